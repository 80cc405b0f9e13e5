#!/usr/bin/env python3
"""The folders of the sources and the includes between them: no loop, and no Qt in the model.

Prints the graph, one folder a line with the folders it includes; exits 1 on a loop or on a
Qt header included under model/.
"""
import os
import re
import sys

racine = sys.argv[1]
dossiers = ["model", "platform", "screens", "views", "shell", "classe"]
inclusion = re.compile(r'^\s*#\s*include\s+([<"])([^>"]+)[>"]', re.M)

graphe = {}
fautes = []
for haut in dossiers:
    for dossier, _, fichiers in os.walk(os.path.join(racine, haut)):
        ici = os.path.relpath(dossier, racine)
        for f in fichiers:
            if not f.endswith((".h", ".cpp")):
                continue
            texte = open(os.path.join(dossier, f), encoding="utf-8").read()
            for genre, entete in inclusion.findall(texte):
                if genre == "<" and ici.startswith("model") and re.match(r"Q[A-Za-z]|qt", entete):
                    fautes.append(f"{ici}/{f} includes <{entete}>, but the model has no Qt")
                la = os.path.dirname(entete)
                if genre == '"' and la and la != ici and os.path.isdir(os.path.join(racine, la)):
                    graphe.setdefault(ici, set()).add(la)

for d in sorted(graphe):
    print(f"{d} -> {' '.join(sorted(graphe[d]))}")

# A loop is a folder reached again while its own includes are still being walked.
etat = {}


def parcours(d, chemin):
    etat[d] = "en cours"
    for s in sorted(graphe.get(d, ())):
        if etat.get(s) == "en cours":
            fautes.append("loop: " + " -> ".join(chemin[chemin.index(s):] + [s]))
        elif s not in etat:
            parcours(s, chemin + [s])
    etat[d] = "fait"


for d in sorted(graphe):
    if d not in etat:
        parcours(d, [d])
for f in fautes:
    print(f, file=sys.stderr)
sys.exit(1 if fautes else 0)
