#!/bin/sh
# The desktop entry and the AppStream metadata, as they are installed: no error, no warning.
# usage: metadonnees.sh DESKTOP_FILE METAINFO_FILE
set -eu
rapport=$(desktop-file-validate "$1" 2>&1) || { echo "$rapport"; exit 1; }
[ -z "$rapport" ] || { echo "$rapport"; exit 1; }
rapport=$(appstreamcli validate --no-net "$2" 2>&1) || { echo "$rapport"; exit 1; }
echo "$rapport"
! printf '%s\n' "$rapport" | grep -Eq '^[[:space:]]*[EW]:'
