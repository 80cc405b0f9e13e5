#!/bin/sh
# Checks the grammar of every text a pupil reads (tests/textes.sh) with grammalecte, its
# typography options off: spaces, apostrophes, numbers and units are the program's layout.
# Its own spelling check counts too, except for the words of tests/mots.txt, which its
# dictionary does not know either (unit symbols, "QR").
# usage: grammaire.sh SOURCE_DIR [TEXTS_FILE]
set -eu
src=$1
command -v grammalecte-cli >/dev/null || { echo "grammalecte-cli is missing (Debian grammalecte-cli)"; exit 1; }
. "$src/tests/textes.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A second argument: a file of texts, one a line, read instead of the sources' texts.
if [ $# -ge 2 ]; then cp "$2" "$tmp/textes.txt"; else textes_eleve "$src" >"$tmp/textes.txt"; fi
[ -s "$tmp/textes.txt" ] || { echo "no text found under $src"; exit 1; }

# One text a line, each line a paragraph of its own.
grammalecte-cli -f "$tmp/textes.txt" -j -off apos nbsp unit typo num esp >"$tmp/erreurs.json"
python3 - "$tmp/textes.txt" "$tmp/erreurs.json" "$src/tests/mots.txt" <<'EOF'
import json, os, re, sys
lignes = open(sys.argv[1], encoding="utf-8").read().split("\n")
mots = set(open(sys.argv[3], encoding="utf-8").read().split())
# GRAMMAIRE_EXCUSES: lines "rule prefix<TAB>pattern": an error of a rule whose id begins with
# the prefix is excused where the pattern is found around it (what the rule cannot know).
excuses = [l.split("\t", 1) for l in os.environ.get("GRAMMAIRE_EXCUSES", "").split("\n") if "\t" in l]
def excusee(texte, e):
    autour = texte[max(0, e["nStart"] - 60):e["nEnd"] + 20]
    return any(e["sRuleId"].startswith(r) and re.search(m, autour) for r, m in excuses)
erreurs = []
for p in json.load(open(sys.argv[2], encoding="utf-8"))["data"]:
    texte = lignes[p["iParagraph"] - 1]
    for e in p["lGrammarErrors"]:
        if not excusee(texte, e):
            erreurs.append((texte, e, f"{e['sMessage']} ({e['sLineId']} {e['sRuleId']})"))
    erreurs += [(texte, e, "unknown word") for e in p["lSpellingErrors"] if e["sValue"] not in mots]
for texte, e, message in erreurs:
    print(f"{texte}\n  {texte[e['nStart']:e['nEnd']]!r}: {message}")
n = len(lignes) - 1
print(f"{len(erreurs)} error(s) in {n} texts" if erreurs else f"{n} texts without a grammar or spelling error")
sys.exit(1 if erreurs else 0)
EOF
