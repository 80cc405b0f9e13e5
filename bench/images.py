#!/usr/bin/env python3
"""Frame benchmark: the frame work (from the start of the scene's synchronisation to the swap of
its frame) of each of the real program's transitions against a bare animated Qt Quick scene,
at 1920x1080, run in turn in one session (the order rotated at each round), after one run of
each that fills the shader caches, on the software renderer (offscreen) and on OpenGL under Xvfb
(llvmpipe), and on the software renderer under Xvfb. For reference, it also prints what a bare
fade of the whole window costs there. Each phase starts before the input that causes it, so that
its first frame is counted even when it is drawn inside the input's own processing; beside its
median and p99, each phase's heaviest frame is printed, against the bare scene's p99 and against
the bare fade's p99.

    python3 bench/images.py [build-dir] [rounds] [before-build-dir]

With a second build (another commit, built the same way), both programs run in the same
session, the order rotated at each round, and each phase is printed before and after.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build"
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 3
images = os.path.join(build, "bench", "images")
# The programs measured, the one before (if any) first; the bare scene is this build's.
programs = {"after": images}
if len(sys.argv) > 3:
    programs = {"before": os.path.join(sys.argv[3], "bench", "images"), **programs}
SIZE = "1920x1080"


def run(binary, mode, env):
    out = subprocess.run([binary, mode, SIZE], env=env, capture_output=True, text=True,
                         timeout=180, check=True).stdout
    phases = {}
    for line in out.splitlines():
        name, *works = line.split()
        phases.setdefault(name, []).extend(int(w) / 1000 for w in works)
    return phases


def p99(values):
    values = sorted(values)
    return values[min(len(values) - 1, int(0.99 * len(values)))]


def campaign(name, env):
    # Once each, unrecorded: the first run on a machine compiles the shaders (Qt's and the
    # driver's caches, under XDG_CACHE_HOME), which every later start finds ready.
    runs = [(who, binary, "programme") for who, binary in programs.items()]
    runs.append(("bare", images, "nue"))
    for _, binary, mode in runs:
        run(binary, mode, env)
    measured = {who: {} for who in programs}
    bare, fondu = [], []
    for i in range(rounds):
        for who, binary, mode in runs[i % len(runs):] + runs[:i % len(runs)]:
            phases = run(binary, mode, env)
            if who == "bare":
                bare.extend(phases.get("scene-nue", []))
                fondu.extend(phases.get("fondu-nu", []))
                continue
            for phase, works in phases.items():
                measured[who].setdefault(phase, []).extend(works)
    if not bare:
        raise SystemExit(f"{name}: the bare scene drew no frame")
    b_med, b_p99 = statistics.median(bare), p99(bare)
    print(f"\n{name}: bare scene {len(bare)} frames, median {b_med:.2f} ms, p99 {b_p99:.2f} ms")
    f_p99 = p99(fondu) if fondu else None
    if fondu:
        # Not a yardstick: what a bare fade of the whole window costs on this renderer.
        print(f"  for reference, a bare fade of the whole window: median "
              f"{statistics.median(fondu):.2f} ms, p99 {f_p99:.2f} ms, heaviest {max(fondu):.2f} ms "
              f"({f_p99 / b_p99:.1f}x the bare scene's p99)")
    label = {who: f"{who} frames" if len(programs) > 1 else "frames" for who in programs}
    head = "".join(f" | {label[who]:>13} {'median':>7} {'p99':>7} {'max':>7} {'x med':>6}"
                   f" {'x p99':>6} {'max x p99':>9} {'max x fade':>10}" for who in programs)
    print(f"{'phase':16}{head}")
    # This build's phases in their order, then any that only the other build has.
    names = dict.fromkeys([*measured["after"], *(p for m in measured.values() for p in m)])
    for phase in names:
        line = f"{phase:16}"
        for who in programs:
            works = measured[who].get(phase, [])
            if not works:
                line += f" | {0:13d} {'(no frame drawn)':>57}"
                continue
            med, hi, top = statistics.median(works), p99(works), max(works)
            fade = f"{top / f_p99:10.2f}" if f_p99 else f"{'':10}"
            line += (f" | {len(works):13d} {med:7.2f} {hi:7.2f} {top:7.2f} {med / b_med:6.2f}"
                     f" {hi / b_p99:6.2f} {top / b_p99:9.2f} {fade}")
        print(line.rstrip(), flush=True)


runtime = tempfile.mkdtemp()
os.chmod(runtime, 0o700)
base = dict(os.environ, XDG_RUNTIME_DIR=runtime, XDG_CACHE_HOME=os.path.join(runtime, "cache"))
campaign("software renderer, offscreen", dict(base, QT_QPA_PLATFORM="offscreen"))

if shutil.which("Xvfb"):
    xvfb = subprocess.Popen(["Xvfb", ":96", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1.5)
        x = dict(base, QT_QPA_PLATFORM="xcb", DISPLAY=":96")
        campaign("OpenGL (llvmpipe), Xvfb", x)
        campaign("software renderer, Xvfb", dict(x, QT_QUICK_BACKEND="software"))
    finally:
        xvfb.terminate()
        xvfb.wait()
else:
    print("Xvfb: not installed, skipped")
