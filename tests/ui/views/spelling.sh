#!/bin/sh
# Checks the French of every label drawn in the views with hunspell.
# Words it does not know but which are right belong in the word list.
# usage: spelling.sh VIEWS_DIR WORD_LIST
set -eu
views=$1
words=$2
command -v hunspell >/dev/null || { echo "hunspell is missing (Debian hunspell, hunspell-fr)"; exit 1; }

# Placeholders show their class name, which is no French.
texts=$(grep -rhoE '(text|texte|titre|message|libelle|nom|outil|bt0[1-5]|btM[0-2]): *"[^"]*"' "$views" --include='*.qml' |
    sed -E 's/^[^"]*"//; s/"$//' | grep -v '^Exo[A-Z]'
    grep -rhoE 'noms: *\[[^]]*\]' "$views" --include='*.qml' | grep -oE '"[^"]+"' | tr -d '"')
[ -n "$texts" ] || { echo "no label found in $views"; exit 1; }

unknown=$(printf '%s\n' "$texts" | hunspell -d fr_FR -p "$words" -l | sort -u)
if [ -n "$unknown" ]; then
    echo "Unknown words in the views' labels:"
    printf '%s\n' "$unknown"
    exit 1
fi
echo "$(printf '%s\n' "$texts" | wc -l) labels spelt right"
