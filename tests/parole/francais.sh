#!/bin/sh
# The spoken forms go through the spelling and grammar checks of every text a pupil reads.
# usage: francais.sh ECHANTILLON SOURCE_DIR
set -eu
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$1" >"$tmp/dits.txt"
[ -s "$tmp/dits.txt" ] || { echo "no spoken form"; exit 1; }
"$2/tests/orthographe.sh" "$2" "$tmp/dits.txt"
# A decimal is said digit group by digit group: its unit agrees with its whole part ("zéro
# virgule cinq litre"), its "un" is no article of "virgule", and its zeros are each said; "six
# cent un grammes" takes the plural, its "un" is a number. A list of units named after "les
# unités" is a noun's apposition: its "kilomètre" is no verb (kilométrer).
tab=$(printf '\t')
GRAMMAIRE_EXCUSES="g3__gn_nombre_lettres_1m${tab}virgule
g3__gn_un_1m${tab}(?i)(virgule|cent|mille|quatre-vingt)[ -]une?\\b|\\bune? virgule
doublon${tab}zéro zéro
gv2__conj_les_nom${tab}unités kilomètre," "$2/tests/grammaire.sh" "$2" "$tmp/dits.txt"
