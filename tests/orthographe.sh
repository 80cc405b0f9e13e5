#!/bin/sh
# Checks the French of the data files, of the labels drawn in the views and of the labels the
# views read from the program's tables, with hunspell.
# Words it does not know but which are right (unit symbols, QR) belong in tests/mots.txt.
# usage: orthographe.sh SOURCE_DIR
set -eu
src=$1
# hunspell ignores the word list when HOME is not set.
export HOME="${HOME:-${TMPDIR:-/tmp}}"
command -v hunspell >/dev/null || { echo "hunspell is missing (Debian hunspell, hunspell-fr)"; exit 1; }

# Data files: fields are cut at ";" and sentences at ".".
data=$(cat "$src"/data/*.txt | tr ';.' ' \n')
# Views: every quoted label.
labels=$(grep -rhoE '(text|texte|titre|message|libelle|nom|outil|bt0[1-5]|btM[0-2]): *"[^"]*"' "$src/views" --include='*.qml' |
    sed -E 's/^[^"]*"//; s/"$//'
    # Tables: the quoted texts of more than one word, outside comments (names of views are one).
    grep -hv '^ *//' "$src/shell/Ecrans.h" "$src/exercises/TableExercices.h" |
        grep -oE '"[^"]*"' | tr -d '"' | sed 's/\\n/ /g' | grep ' ')
[ -n "$data" ] && [ -n "$labels" ] || { echo "no text found under $src"; exit 1; }

unknown=$(printf '%s\n%s\n' "$data" "$labels" | hunspell -d fr_FR -p "$src/tests/mots.txt" -l | sort -u)
if [ -n "$unknown" ]; then
    echo "Unknown words:"
    printf '%s\n' "$unknown"
    exit 1
fi
echo "data files and $(printf '%s\n' "$labels" | wc -l) labels spelt right"
