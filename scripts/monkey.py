#!/usr/bin/env python3
"""Random use of the trainer on a virtual display, to find crashes, hangs, warnings and leaks.

    scripts/monkey.py [--minutes 30] [--seed 1] [--size 1024x768] [--program build/convertis]

Starts Xvfb and the program, then sends seeded random presses, drags, double clicks and keys.
Half of the events go to the controls of the screen that is up: Tab (every button is a keyboard
control) a random number of times, then Return or Space. Fails (exit status 1) on a crash, a main
thread that spins or stays blocked on a lock, a program that does not end when asked, any line on stderr that is not the program's
trace of the views it builds (a QML warning, for instance), or memory that keeps growing. Prints a
report: events, screens reached, warnings, memory at start and end.
"""
import argparse
import collections
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The program names every view it builds on this logging category when asked to.
TRACE = re.compile(r"convertis\.vues: (\S+)")
TRACE_RULES = "convertis.vues.info=true"
SAMPLE_S = 10          # memory, liveness and stderr are looked at this often
WARMUP_S = 60          # caches and first views settle before the memory baseline
GROWTH = 1.25          # end of run over the baseline beyond which memory "keeps growing"
SPIN_S = 60            # a main thread busy, or blocked on a lock, this long has hung


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def main_thread_ticks(pid):
    with open(f"/proc/{pid}/task/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def main_thread_blocked(pid):
    # An idle event loop waits in poll; a thread stuck on a mutex waits on a futex.
    with open(f"/proc/{pid}/task/{pid}/wchan") as f:
        return "futex" in f.read()


def free_display():
    for n in range(90, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return f":{n}"
    sys.exit("no free X display")


class Singe:
    def __init__(self, env, largeur, hauteur, rng):
        self.env, self.w, self.h, self.rng = env, largeur, hauteur, rng
        self.events = collections.Counter()

    def xdo(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def point(self):
        return self.rng.randrange(self.w), self.rng.randrange(self.h)

    def controle(self):
        tabs = self.rng.randrange(1, 12)
        shift = self.rng.random() < 0.2
        self.xdo("key", "--delay", "20", *(["shift+Tab" if shift else "Tab"] * tabs))
        self.xdo("key", self.rng.choice(["Return", "space"]))
        self.events["control"] += 1

    def clic(self):
        self.xdo("mousemove", *self.point(), "click", 1)
        self.events["press"] += 1

    def double_clic(self):
        self.xdo("mousemove", *self.point(), "click", "--repeat", 2, "--delay", 60, 1)
        self.events["double click"] += 1

    def glisse(self):
        (x1, y1), (x2, y2) = self.point(), self.point()
        self.xdo("mousemove", x1, y1, "mousedown", 1)
        for k in range(1, 6):
            self.xdo("mousemove", x1 + (x2 - x1) * k // 5, y1 + (y2 - y1) * k // 5)
        self.xdo("mouseup", 1)
        self.events["drag"] += 1

    def touche(self):
        touches = ["Escape", "Tab", "Return", "space", "BackSpace", "comma", "period",
                   "Left", "Right", "Up", "Down"] + [str(d) for d in range(10)]
        self.xdo("key", self.rng.choice(touches))
        self.events["key"] += 1

    def un_evenement(self):
        r = self.rng.random()
        if r < 0.5:
            self.controle()
        elif r < 0.7:
            self.clic()
        elif r < 0.8:
            self.double_clic()
        elif r < 0.9:
            self.glisse()
        else:
            self.touche()


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--minutes", type=float, default=30)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--size", default="1024x768")
    p.add_argument("--program", default="build/convertis")
    a = p.parse_args()
    for outil in ("Xvfb", "xdotool"):
        if not shutil.which(outil):
            sys.exit(f"{outil} is missing (./setup.sh build installs it)")
    largeur, hauteur = map(int, a.size.split("x"))
    rng = random.Random(a.seed)

    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{largeur}x{hauteur}x24",
                             "-nolisten", "tcp"], stderr=subprocess.DEVNULL)
    runtime = tempfile.mkdtemp()
    # The links of the panels open through xdg-open: a stand-in that opens nothing, so that
    # random presses start no browser and no mail program (nor warn when there is none).
    bin_ = os.path.join(runtime, "bin")
    os.mkdir(bin_)
    with open(os.path.join(bin_, "xdg-open"), "w") as f:
        f.write("#!/bin/sh\nexit 0\n")
    os.chmod(os.path.join(bin_, "xdg-open"), 0o755)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime,
               XDG_CACHE_HOME=os.path.join(runtime, "cache"), QT_LOGGING_RULES=TRACE_RULES,
               PATH=bin_ + os.pathsep + os.environ.get("PATH", ""))
    env.pop("WAYLAND_DISPLAY", None)
    for _ in range(100):
        if os.path.exists(f"/tmp/.X11-unix/X{display[1:]}"):
            break
        time.sleep(0.1)

    journal = tempfile.TemporaryFile(mode="w+")
    prog = subprocess.Popen([a.program, "--size", a.size], env=env, stderr=journal,
                            stdout=subprocess.DEVNULL)
    singe = Singe(env, largeur, hauteur, rng)
    ecrans, avertissements, memoire, fautes = collections.Counter(), [], [], []
    lu = 0

    def lit_journal():
        nonlocal lu
        journal.seek(lu)
        texte = journal.read()
        # Only whole lines; the rest waits for the next look.
        fin = texte.rfind("\n") + 1
        lu += len(texte[:fin].encode())
        for ligne in texte[:fin].splitlines():
            m = TRACE.search(ligne)
            if m:
                ecrans[m.group(1)] += 1
            elif ligne.strip():
                avertissements.append(ligne)

    debut = time.monotonic()
    fin = debut + a.minutes * 60
    prochain = debut + SAMPLE_S
    ticks, depuis = None, debut
    bloque_depuis = None
    hz = os.sysconf("SC_CLK_TCK")
    time.sleep(2)
    while time.monotonic() < fin:
        if prog.poll() is not None:
            fautes.append(f"the program ended during the run (status {prog.returncode})")
            break
        singe.un_evenement()
        time.sleep(rng.uniform(0.02, 0.25))
        if time.monotonic() >= prochain:
            prochain += SAMPLE_S
            lit_journal()
            try:
                t = time.monotonic() - debut
                memoire.append((t, rss_kb(prog.pid)))
                occupe = main_thread_ticks(prog.pid)
                bloque = main_thread_blocked(prog.pid)
            except OSError:
                continue
            bloque_depuis = (bloque_depuis or time.monotonic()) if bloque else None
            if bloque_depuis and time.monotonic() - bloque_depuis > SPIN_S:
                fautes.append(f"the main thread stayed blocked on a lock for {SPIN_S} s")
                break
            # A main thread that never rests: an endless loop.
            if ticks is None or occupe - ticks < 0.9 * hz * (time.monotonic() - depuis):
                ticks, depuis = occupe, time.monotonic()
            elif time.monotonic() - depuis > SPIN_S:
                fautes.append(f"the main thread spun for {SPIN_S} s")
                break

    # Closing the window must end the program.
    if prog.poll() is None:
        prog.send_signal(signal.SIGTERM)
        try:
            prog.wait(timeout=15)
        except subprocess.TimeoutExpired:
            fautes.append("the program did not end when asked to")
            prog.kill()
            prog.wait()
    elif prog.returncode < 0 and not fautes:
        fautes.append(f"the program died of signal {-prog.returncode}")
    lit_journal()
    xvfb.terminate()
    xvfb.wait()
    shutil.rmtree(runtime, ignore_errors=True)

    base = [kb for t, kb in memoire if t >= WARMUP_S][:3] or [kb for _, kb in memoire][:1]
    queue = [kb for _, kb in memoire][-3:]
    if base and queue and min(queue) > GROWTH * max(base):
        fautes.append(f"memory kept growing: {max(base)} kB after warm-up, {min(queue)} kB at the end")
    if avertissements:
        fautes.append(f"{len(avertissements)} lines on stderr")

    duree = time.monotonic() - debut
    print(f"monkey: seed {a.seed}, {a.size}, {duree / 60:.1f} min")
    print(f"events: {sum(singe.events.values())} ({', '.join(f'{k} {v}' for k, v in sorted(singe.events.items()))})")
    print(f"views built: {len(ecrans)} classes, {sum(ecrans.values())} in all")
    print("  " + ", ".join(f"{k} {v}" for k, v in sorted(ecrans.items())))
    if memoire:
        print(f"memory (RSS): {memoire[0][1]} kB at {memoire[0][0]:.0f} s, "
              f"{base[0] if base else 0} kB after warm-up, {memoire[-1][1]} kB at the end, "
              f"{max(kb for _, kb in memoire)} kB at most")
    print(f"warnings: {len(avertissements)}")
    for ligne in avertissements[:20]:
        print("  " + ligne)
    for f in fautes:
        print("FAULT: " + f)
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main())
