#!/bin/sh
# lintian on the package: no error, no warning. Skipped (77) where lintian is not installed.
# usage: lintian.sh FOLDER
set -eu
command -v lintian >/dev/null || { echo "lintian is not installed"; exit 77; }
deb=$(ls "$1"/convertis_*.deb)
# lintian's status is 1 when it found an error, more when it could not look.
rapport=$(lintian --allow-root "$deb" 2>&1) && statut=0 || statut=$?
echo "$rapport"
[ "$statut" -le 1 ] || exit 1
! printf '%s\n' "$rapport" | grep -Eq '^[EW]:'
