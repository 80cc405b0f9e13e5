#!/bin/sh
# Checks the grammar of every text a pupil reads (tests/textes.sh) with grammalecte, its
# typography options off: spaces, apostrophes, numbers and units are the program's layout.
# Spelling is orthographe.sh's, with its word list: grammalecte's own dictionary knows neither
# the unit symbols nor "QR", so only its grammar errors count here.
# usage: grammaire.sh SOURCE_DIR
set -eu
src=$1
command -v grammalecte-cli >/dev/null || { echo "grammalecte-cli is missing (Debian grammalecte-cli)"; exit 1; }
. "$src/tests/textes.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
textes_eleve "$src" >"$tmp/textes.txt"
[ -s "$tmp/textes.txt" ] || { echo "no text found under $src"; exit 1; }

# One text a line, each line a paragraph of its own.
grammalecte-cli -f "$tmp/textes.txt" -j -off apos nbsp unit typo num esp >"$tmp/erreurs.json"
python3 - "$tmp/textes.txt" "$tmp/erreurs.json" <<'EOF'
import json, sys
lignes = open(sys.argv[1], encoding="utf-8").read().split("\n")
erreurs = [(p["iParagraph"], e) for p in json.load(open(sys.argv[2], encoding="utf-8"))["data"]
           for e in p["lGrammarErrors"]]
for i, e in erreurs:
    texte = lignes[i - 1]
    print(f"{texte}\n  {texte[e['nStart']:e['nEnd']]!r}: {e['sMessage']} ({e['sLineId']} {e['sRuleId']})")
n = len(lignes) - 1
print(f"{len(erreurs)} grammar errors in {n} texts" if erreurs else f"{n} texts without a grammar error")
sys.exit(1 if erreurs else 0)
EOF
