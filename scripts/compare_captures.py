#!/usr/bin/env python3
"""Compares two folders of screen grabs (tests/ui/captures, same seed, same size) pixel by pixel
with ImageMagick: for each PNG of the first folder, how many pixels differ, what share of the
picture that is, and the largest difference of one channel (0 to 255). Prints only the grabs
that differ, then a summary line; exits 1 when a grab is missing from the second folder.
Given a third folder, grabbed again from the first build, the grabs that differ between the two
runs of that build are not compared but listed as unstable.

    python3 scripts/compare_captures.py BEFORE-DIR AFTER-DIR [BEFORE-AGAIN-DIR]
"""
import os
import subprocess
import sys


def metrique(nom, a, b):
    # compare prints the measure on stderr and exits 1 when the pictures differ.
    r = subprocess.run(["compare", "-metric", nom, a, b, "null:"], capture_output=True, text=True)
    if r.returncode > 1:
        raise SystemExit(f"compare {a} {b}: {r.stderr.strip()}")
    return r.stderr.split()[0]


def pixels_differents(a, b):
    return int(float(metrique("AE", a, b)))


def main():
    avant, apres = sys.argv[1], sys.argv[2]
    encore = sys.argv[3] if len(sys.argv) > 3 else None
    noms = sorted(n for n in os.listdir(avant) if n.endswith(".png"))
    manquants, instables, differents = [], [], 0
    for nom in noms:
        a, b = os.path.join(avant, nom), os.path.join(apres, nom)
        if not os.path.exists(b):
            manquants.append(nom)
            continue
        if encore and pixels_differents(a, os.path.join(encore, nom)) != 0:
            instables.append(nom)
            continue
        pixels = pixels_differents(a, b)
        if pixels == 0:
            continue
        differents += 1
        # PAE prints "65535 (1)": the peak on 16 bits, then as a share of the maximum.
        pic = round(float(metrique("PAE", a, b).strip("()")) / 257)
        largeur, hauteur = (int(v) for v in subprocess.run(
            ["identify", "-format", "%w %h", a], capture_output=True, text=True,
            check=True).stdout.split())
        print(f"{nom:48} {pixels:9d} pixels ({100 * pixels / (largeur * hauteur):6.3f} %), "
              f"largest difference {pic}")
    if instables:
        print(f"unstable (differ between two runs of the first build): {' '.join(instables)}")
    print(f"{len(noms)} grabs, {differents} differ, {len(instables)} unstable, "
          f"{len(manquants)} missing" + (": " + " ".join(manquants) if manquants else ""))
    return 1 if manquants else 0


if __name__ == "__main__":
    sys.exit(main())
