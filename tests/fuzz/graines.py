#!/usr/bin/env python3
"""Seeds of the fuzz targets, from the data files: graines.py SOURCE_DIR CORPUS_DIR.

fuzz_decoupage: each data file, behind the byte that picks its row of the data table (read
from model/contenu/Donnees.h, in its order). fuzz_mesure: the numbers of the item files, two by
two, behind twelve bytes of scale, units, seed and draw arguments.
"""
import hashlib
import os
import re
import sys


def ecrit(dossier, contenu):
    os.makedirs(dossier, exist_ok=True)
    with open(os.path.join(dossier, hashlib.sha1(contenu).hexdigest()), "wb") as f:
        f.write(contenu)


def main(source, corpus):
    with open(os.path.join(source, "model", "contenu", "Donnees.h")) as f:
        fichiers = re.findall(r'\{"(data/[^"]+)",\s*Famille::(\w+)', f.read())
    nombres = []
    for i, (chemin, famille) in enumerate(fichiers):
        with open(os.path.join(source, chemin), "rb") as f:
            texte = f.read()
        ecrit(os.path.join(corpus, "fuzz_decoupage"), bytes([i]) + texte)
        if famille == "items":
            for ligne in texte.decode("utf-8-sig").splitlines():
                champs = ligne.split(";")
                nombres += [champs[0]] + ([champs[2]] if len(champs) == 5 else [])
    for k, (a, b) in enumerate(zip(nombres, nombres[1:])):
        entete = bytes([k % 5, k % 7, (k * 3) % 10, (k * 5) % 10]) + k.to_bytes(6, "big")
        entete += bytes([1 + k % 5, k % 256])
        ecrit(os.path.join(corpus, "fuzz_mesure"), entete + f"{a};{b}".encode())


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
