#!/usr/bin/env python3
"""Start-up benchmark: wall time from process start to the first frame of the main menu,
and peak memory, for Convertis and for a bare Qt Quick window, offscreen and under Xvfb.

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
programmes = {
    "convertis": [os.path.join(build, "convertis"), "--size", "1024x768", "--first-frame"],
    "bare window": [os.path.join(build, "bench", "fenetre_nue")],
}


def mesure(cmd, env):
    debut = time.perf_counter()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, statut, usage = os.wait4(proc.pid, 0)
    duree = time.perf_counter() - debut
    if statut != 0:
        raise SystemExit(f"{cmd[0]} exited with status {statut}")
    return duree * 1000, usage.ru_maxrss / 1024  # ms, MiB


def campagne(nom_plateforme, env):
    resultats = {}
    for nom, cmd in programmes.items():
        mesure(cmd, env)  # warm the caches once
        temps, memoires = zip(*(mesure(cmd, env) for _ in range(runs)))
        resultats[nom] = (statistics.median(temps), max(memoires))
    c, b = resultats["convertis"], resultats["bare window"]
    print(f"{nom_plateforme}: convertis {c[0]:.0f} ms, {c[1]:.1f} MiB; bare window {b[0]:.0f} ms, "
          f"{b[1]:.1f} MiB; ratios: start-up {c[0] / b[0]:.2f}x, peak memory {c[1] / b[1]:.2f}x")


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
