#!/bin/sh
# Every QML module that the given source folders import (the trainer's drawings, the QML written
# in its scene layer, the teacher's program's drawings: the folders the package's dependencies
# are read from) belongs to a package the Debian package depends on: the package that owns the
# module's qmldir, as dpkg knows it.
# usage: imports.sh FOLDER SOURCE_DIR SOURCE_FOLDER...
set -eu
deb=$(ls "$1"/convertis_*.deb) source=$2
shift 2
[ $# -gt 0 ] || { echo "no source folder to read"; exit 1; }
for d in "$@"; do [ -d "$source/$d" ] || { echo "$source/$d: no such folder"; exit 1; }; done
qml=$(qtpaths6 --query QT_INSTALL_QML)
depends=$(dpkg-deb -f "$deb" Depends | sed 's/([^)]*)//g; s/|/,/g' | tr ',' '\n' | tr -d ' ')
imports=$(cd "$source" && grep -rhoE 'import [A-Z][A-Za-z0-9_.]*' "$@" --include='*.qml' --include='*.cpp' |
          sed 's/^import //' | grep -v '^Convertis\.' | sort -u)
[ -n "$imports" ] || { echo "no QML import found in $*"; exit 1; }
manque=
for uri in $imports; do
    qmldir="$qml/$(printf '%s' "$uri" | tr . /)/qmldir"
    paquet=$(dpkg -S "$qmldir" 2>/dev/null | cut -d: -f1) ||
        { echo "$uri is imported but $qmldir belongs to no package"; exit 1; }
    printf '%s\n' "$depends" | grep -qx "$paquet" || manque="$manque $paquet ($uri)"
done
[ -z "$manque" ] || { echo "imported but not among the package's dependencies:$manque"; exit 1; }
echo "the imports" $imports "are all in packages it depends on"
