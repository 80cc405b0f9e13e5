#!/bin/sh
# Builds the Debian package afresh into FOLDER, as ./setup.sh package does, and checks its name.
# usage: construit.sh CPACK_CONFIG FOLDER VERSION
set -eu
config=$1 dossier=$2 version=$3
rm -rf "$dossier"
cpack --config "$config" -B "$dossier" >"$dossier.log" 2>&1 || { cat "$dossier.log"; exit 1; }
attendu="$dossier/convertis_${version}_$(dpkg --print-architecture).deb"
[ -f "$attendu" ] || { echo "no $attendu among:"; ls "$dossier"; exit 1; }
echo "built $attendu"
