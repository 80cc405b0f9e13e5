#!/usr/bin/env python3
"""Start-up benchmark: the wall time from process start until the main menu has finished
entering (what a pupil waits for), and until its first frame, beside a bare Qt Quick window's
first frame, with peak memory; offscreen and under Xvfb. The programs run in turn (A B C, then
B C A, ...), so that a noisy machine weighs on all of them alike.

    python3 bench/demarrage.py [build-dir] [runs]
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
convertis = [os.path.join(build, "convertis"), "--size", "1024x768"]
programmes = {
    "menu shown": convertis + ["--menu-shown"],
    "first frame": convertis + ["--first-frame"],
    "bare window": [os.path.join(build, "bench", "fenetre_nue")],
}
ENTREE_MS = 300  # the main menu's entrance


def mesure(cmd, env):
    # The programs print the moment on the monotonic clock (the one Python's time.monotonic_ns
    # reads), so that their exit, which the pupil does not wait for, is not counted.
    debut = time.monotonic_ns()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    sortie = proc.stdout.read()
    _, statut, usage = os.wait4(proc.pid, 0)
    if statut != 0:
        raise SystemExit(f"{cmd[0]} exited with status {statut}")
    instant = int(sortie.split()[-1])
    return (instant - debut) / 1e6, usage.ru_maxrss / 1024  # ms, MiB


def campagne(nom_plateforme, env):
    noms = list(programmes)
    temps = {n: [] for n in noms}
    memoire = {n: 0.0 for n in noms}
    for n in noms:
        mesure(programmes[n], env)  # warm the caches once
    for i in range(runs):
        ordre = noms[i % len(noms):] + noms[:i % len(noms)]
        for n in ordre:
            t, m = mesure(programmes[n], env)
            temps[n].append(t)
            memoire[n] = max(memoire[n], m)
    med = {n: statistics.median(temps[n]) for n in noms}
    nue = med["bare window"]
    cible = (nue + ENTREE_MS) * 1.15
    # Each round against its own bare window, run beside it: the target holds in every round,
    # not only at the median.
    ecarts = [(menu, (fenetre + ENTREE_MS) * 1.15)
              for menu, fenetre in zip(temps["menu shown"], temps["bare window"])]
    tenus = sum(menu <= c for menu, c in ecarts)
    pire = max(ecarts, key=lambda e: e[0] / e[1])
    print(f"{nom_plateforme}: main menu shown {med['menu shown']:.0f} ms "
          f"(target {cible:.0f} ms: the bare window's first frame + {ENTREE_MS} ms + 15 %), "
          f"first frame {med['first frame']:.0f} ms, bare window {nue:.0f} ms; "
          f"within the target in {tenus} of {runs} rounds, the furthest {pire[0]:.0f} ms against "
          f"{pire[1]:.0f} ms; "
          f"peak memory {memoire['menu shown']:.1f} MiB against {memoire['bare window']:.1f} MiB "
          f"({memoire['menu shown'] / memoire['bare window']:.2f}x)")


runtime = tempfile.mkdtemp()
os.chmod(runtime, 0o700)
base = dict(os.environ, XDG_RUNTIME_DIR=runtime, XDG_CACHE_HOME=os.path.join(runtime, "cache"))
campagne("offscreen", dict(base, QT_QPA_PLATFORM="offscreen"))

if shutil.which("Xvfb"):
    xvfb = subprocess.Popen(["Xvfb", ":97", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1.5)
        campagne("Xvfb", dict(base, QT_QPA_PLATFORM="xcb", DISPLAY=":97"))
    finally:
        xvfb.terminate()
        xvfb.wait()
else:
    print("Xvfb: not installed, skipped")
