#!/bin/sh
# Every QML module that the trainer's drawings (views/), the QML written in its scene layer
# (platform/) and the teacher's program's drawings (classe/) import belongs to a package the
# Debian package depends on: the package that owns the module's qmldir, as dpkg knows it.
# usage: imports.sh FOLDER SOURCE_DIR
set -eu
deb=$(ls "$1"/convertis_*.deb) source=$2
qml=$(qtpaths6 --query QT_INSTALL_QML)
depends=$(dpkg-deb -f "$deb" Depends | sed 's/([^)]*)//g; s/|/,/g' | tr ',' '\n' | tr -d ' ')
imports=$(grep -rhoE 'import [A-Z][A-Za-z0-9_.]*' "$source/views" "$source/platform" "$source/classe" \
              --include='*.qml' --include='*.cpp' | sed 's/^import //' | grep -v '^Convertis\.' |
          sort -u)
[ -n "$imports" ] || { echo "no QML import found in views/, platform/ and classe/"; exit 1; }
manque=
for uri in $imports; do
    qmldir="$qml/$(printf '%s' "$uri" | tr . /)/qmldir"
    paquet=$(dpkg -S "$qmldir" 2>/dev/null | cut -d: -f1) ||
        { echo "$uri is imported but $qmldir belongs to no package"; exit 1; }
    printf '%s\n' "$depends" | grep -qx "$paquet" || manque="$manque $paquet ($uri)"
done
[ -z "$manque" ] || { echo "imported but not among the package's dependencies:$manque"; exit 1; }
echo "the imports" $imports "are all in packages it depends on"
