#!/bin/sh
# Checks the French typography of every text a pupil reads (tests/textes.sh): a colon, a
# semicolon, a question or an exclamation mark is joined to the word before it by a no-break
# space, never a plain one, so that it never starts a line on its own. The short titles of the
# exercises are left out: they are fields of the QR code's line, written as the teacher's
# program reads them, not texts on the screen.
# usage: typographie.sh SOURCE_DIR
set -eu
src=$1
. "$src/tests/textes.sh"
textes=$(TEXTES_BRUTS=1 textes_eleve "$src")
[ -n "$textes" ] || { echo "no text found under $src"; exit 1; }
printf '%s\n' "$textes" | python3 -c '
import os, re, sys
src = sys.argv[1]
courts = set()
for racine, dossiers, fichiers in os.walk(src):
    dossiers[:] = [d for d in dossiers if not d.startswith(("build", ".git"))]
    if "TableExercices.h" in fichiers:
        for ligne in open(os.path.join(racine, "TableExercices.h"), encoding="utf-8"):
            m = re.search(r"\"([^\"]*)\"\},\s*$", ligne)
            if m:
                courts.add(m.group(1))
if not courts:
    sys.exit("the short titles of the exercises were not found")
fautes = [t for t in sys.stdin.read().split("\n")
          if t and t not in courts and re.search(r" [:;?!]", t)]
if fautes:
    print("A plain space before : ; ? or ! (a no-break space, U+00A0, belongs there):")
    print("\n".join(fautes))
    sys.exit(1)
' "$src"
echo "no plain space before : ; ? or !"
