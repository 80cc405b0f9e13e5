#!/bin/sh
# Checks the spelling of every text a pupil reads (tests/textes.sh) with hunspell.
# Words it does not know but which are right (unit symbols, QR) belong in tests/mots.txt.
# usage: orthographe.sh SOURCE_DIR [TEXTS_FILE]
set -eu
src=$1
# hunspell ignores the word list when HOME is not set.
export HOME="${HOME:-${TMPDIR:-/tmp}}"
command -v hunspell >/dev/null || { echo "hunspell is missing (Debian hunspell, hunspell-fr)"; exit 1; }
. "$src/tests/textes.sh"

# A second argument: a file of texts, one a line, read instead of the sources' texts.
if [ $# -ge 2 ]; then textes=$(cat "$2"); else textes=$(textes_eleve "$src"); fi
[ -n "$textes" ] || { echo "no text found under $src"; exit 1; }

unknown=$(printf '%s\n' "$textes" | hunspell -d fr_FR -p "$src/tests/mots.txt" -l | sort -u)
if [ -n "$unknown" ]; then
    echo "Unknown words:"
    printf '%s\n' "$unknown"
    exit 1
fi
echo "$(printf '%s\n' "$textes" | wc -l) texts spelt right"
