#!/bin/sh
# Checks the French of the data files and of the labels drawn in the views with hunspell.
# Words it does not know but which are right (unit symbols, QR) belong in tests/mots.txt.
# usage: orthographe.sh SOURCE_DIR
set -eu
src=$1
# hunspell ignores the word list when HOME is not set.
export HOME="${HOME:-${TMPDIR:-/tmp}}"
command -v hunspell >/dev/null || { echo "hunspell is missing (Debian hunspell, hunspell-fr)"; exit 1; }

# Data files: fields are cut at ";" and sentences at ".".
data=$(cat "$src"/data/*.txt | tr ';.' ' \n')
# Views: every quoted label; placeholders show their class name, which is no French.
labels=$(grep -rhoE '(text|texte|titre|message|libelle|nom|outil|bt0[1-5]|btM[0-2]): *"[^"]*"' "$src/views" --include='*.qml' |
    sed -E 's/^[^"]*"//; s/"$//' | grep -v '^Exo[A-Z]'
    grep -rhoE 'noms: *\[[^]]*\]' "$src/views" --include='*.qml' | grep -oE '"[^"]+"' | tr -d '"')
[ -n "$data" ] && [ -n "$labels" ] || { echo "no text found under $src"; exit 1; }

unknown=$(printf '%s\n%s\n' "$data" "$labels" | hunspell -d fr_FR -p "$src/tests/mots.txt" -l | sort -u)
if [ -n "$unknown" ]; then
    echo "Unknown words:"
    printf '%s\n' "$unknown"
    exit 1
fi
echo "data files and $(printf '%s\n' "$labels" | wc -l) labels spelt right"
