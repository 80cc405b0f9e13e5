#!/bin/sh
# The four settings given as build options reach the program and the package's metadata: the
# project configured afresh with a school's own values, and the settings printed as compiled.
# usage: reglages.sh SOURCE_DIR
set -eu
source=$1
construction=$(mktemp -d)
trap 'rm -rf "$construction"' EXIT
site='https://mesures.ecole-jules-ferry.fr/'
mail='maitre.dupont@ecole-jules-ferry.fr'
# Quotes, a backslash and accents must come through a C++ literal unharmed.
sujet='Convertis « l'\''école » "CM2" \ Jules'
sociale='https://mastodon.ecole-jules-ferry.fr/@cm2'
cmake -S "$source" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCONVERTIS_SITE="$site" -DCONVERTIS_MAIL="$mail" -DCONVERTIS_SUJET_MAIL="$sujet" \
    -DCONVERTIS_PAGE_SOCIALE="$sociale" >"$construction/cmake.log" 2>&1 ||
    { cat "$construction/cmake.log"; exit 1; }
cmake --build "$construction" --target affiche_reglages >"$construction/build.log" 2>&1 ||
    { cat "$construction/build.log"; exit 1; }
attendu=$(printf '%s\n' "$site" "$mail" "$sujet" "$sociale")
compile=$("$construction/tests/shell/affiche_reglages")
[ "$compile" = "$attendu" ] || { printf 'compiled:\n%s\nexpected:\n%s\n' "$compile" "$attendu"; exit 1; }
grep -q "<url type=\"homepage\">$site</url>" "$construction"/packaging/*.metainfo.xml ||
    { echo "the AppStream metadata does not name $site"; exit 1; }
grep -q "CPACK_PACKAGE_CONTACT \"Convertis <$mail>\"" "$construction/CPackConfig.cmake" ||
    { echo "the package's maintainer is not $mail"; exit 1; }
# An address that is not one stops the configuration, with its name.
if cmake -S "$source" -B "$construction" -DCONVERTIS_SITE=mesures.ecole.fr \
    >"$construction/faux.log" 2>&1; then
    echo "CONVERTIS_SITE=mesures.ecole.fr was taken"; exit 1
fi
grep -q "CONVERTIS_SITE is not a web address" "$construction/faux.log" ||
    { cat "$construction/faux.log"; exit 1; }
echo "the four settings given at configuration are the program's"
