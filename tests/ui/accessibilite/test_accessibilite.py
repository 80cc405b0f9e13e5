#!/usr/bin/python3
"""The trainer as a screen reader hears it, through AT-SPI.

Runs the real program on its own X server (Xvfb) and its own D-Bus session, walks from the
main menu through a category menu, a configuration screen, the questions of a "choose the
adapted unit" series with their corrections and the quit confirmation, to the results
screen and back, then into a lesson, and checks on each screen that every control shown is
a button (a radio button for a chooser's options) named in French, lying wholly inside the
screen and over no other control, and that the texts a pupil reads are there to be read; in
the lesson, that the page button with nowhere to turn to is disabled. Screens are reached with
real pointer clicks at the middle of the controls' extents, so that the walk does not hang on
how the program answers an assistive technology's press, and so that extents that are not
where the control is drawn miss it.

usage: test_accessibilite.py PROGRAM FACTS WORD_LIST
  PROGRAM    the trainer
  FACTS      the program that prints, from the tables, what should be heard (JSON)
  WORD_LIST  hunspell's list of the right words it does not know (unit symbols ...)
"""
import ctypes
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

DUREE_MAX = 420  # s, the whole walk, whatever happens; it takes about 150
ATTENTE = 10  # s, the longest a screen may take to show
TAILLE = (1024, 768)
SUR_BUS = "CONVERTIS_TEST_SUR_SON_BUS"


# The name of the frame's listen button.
ECOUTER = "Écouter"

class Echec(Exception):
    pass


def besoin(commande, paquet):
    if not shutil.which(commande):
        raise Echec(f"{commande} is missing: install the Debian package {paquet}")


# ------------------------------------------------------------------------------ processes

def _meurt_avec_le_parent():
    # A child dies with this script, even if the script is killed outright.
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


def lance(commande, **options):
    return subprocess.Popen(commande, start_new_session=True,
                            preexec_fn=_meurt_avec_le_parent, **options)


def arrete(processus):
    if processus is None or processus.poll() is not None:
        return
    for sig, delai in ((signal.SIGTERM, 3), (signal.SIGKILL, 3)):
        try:
            os.killpg(processus.pid, sig)
        except ProcessLookupError:
            return
        try:
            processus.wait(delai)
            return
        except subprocess.TimeoutExpired:
            pass


def serveur_x():
    """Its own Xvfb on a free display: the display it chose, and the process."""
    besoin("Xvfb", "xvfb")
    lecture, ecriture = os.pipe()
    xvfb = lance(["Xvfb", "-displayfd", str(ecriture), "-nolisten", "tcp",
                  "-screen", "0", f"{TAILLE[0]}x{TAILLE[1]}x24"],
                 pass_fds=(ecriture,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(ecriture)
    numero = b""
    with os.fdopen(lecture, "rb") as tube:
        while not numero.endswith(b"\n"):
            morceau = tube.read(1)
            if not morceau:
                break
            numero += morceau
    if not numero.strip().isdigit():
        arrete(xvfb)
        raise Echec("Xvfb did not start")
    return ":" + numero.decode().strip(), xvfb


# ------------------------------------------------------------------------------ the tree

class Noeud:
    """One accessible object as read at one moment."""

    def __init__(self, objet, parent):
        import pyatspi
        # What the library keeps of an object (its states, its interfaces: Qt offers the
        # extents of an item only once it is shown) is read afresh.
        objet.clear_cache()
        self.objet = objet
        self.parent = parent
        self.role = objet.getRoleName()
        self.nom = objet.name or ""
        self.montre = objet.getState().contains(pyatspi.STATE_SHOWING)
        self.cle = objet.path  # the same object, read again, has the same path
        self.coche = objet.getState().contains(pyatspi.STATE_CHECKED)
        self.focalise = objet.getState().contains(pyatspi.STATE_FOCUSED)
        self.actif = objet.getState().contains(pyatspi.STATE_ENABLED)
        try:
            action = objet.queryAction()
            self.actions = {action.getName(i) for i in range(action.nActions)}
        except NotImplementedError:
            self.actions = set()
        try:
            e = objet.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            self.x, self.y = e.x, e.y
            self.largeur, self.hauteur = e.width, e.height
        except NotImplementedError:
            self.x = self.y = self.largeur = self.hauteur = 0

    def dans(self, ancetre):
        p = self.parent
        while p is not None and p.cle != ancetre.cle:
            p = p.parent
        return p is not None

    def __repr__(self):
        return (f"{self.role} {self.nom!r} at {self.x},{self.y} {self.largeur}x{self.hauteur}"
                + (" checked" if self.coche else "") + ("" if self.actif else " disabled"))

    def recouvre(self, autre):
        """How much of the smaller of the two boxes the other one covers, from 0 to 1."""
        l = min(self.x + self.largeur, autre.x + autre.largeur) - max(self.x, autre.x)
        h = min(self.y + self.hauteur, autre.y + autre.hauteur) - max(self.y, autre.y)
        plus_petite = min(self.largeur * self.hauteur, autre.largeur * autre.hauteur)
        return max(0, l) * max(0, h) / plus_petite if plus_petite > 0 else 0


BOUTONS = {"push button", "radio button", "check box", "toggle button"}


class Ecran:
    """What the program shows at one moment: its showing accessible objects."""

    def __init__(self, application):
        self.tous = []
        pile = [(application, None)]
        while pile:
            objet, parent = pile.pop()
            noeud = Noeud(objet, parent)
            self.tous.append(noeud)
            for i in range(objet.childCount - 1, -1, -1):
                enfant = objet.getChildAtIndex(i)
                if enfant is not None:
                    pile.append((enfant, noeud))
        self.montres = [n for n in self.tous if n.montre]

    def controles(self):
        return [n for n in self.montres if n.role in BOUTONS]

    def boutons(self, nom=None):
        # The listen button of the frame is there only on a machine with a French voice: the
        # checks count the screens' own controls.
        return [n for n in self.montres
                if n.role == "push button" and n.nom != ECOUTER and (nom is None or n.nom == nom)]

    def radios(self):
        """The radio buttons by rows, each left to right; a button under the pointer grows
        a little, so a row is what lies within 30 pixels of its top."""
        rangs = []
        for n in sorted((n for n in self.montres if n.role == "radio button"),
                        key=lambda n: n.y):
            if not rangs or n.y - rangs[-1][0].y > 30:
                rangs.append([])
            rangs[-1].append(n)
        return [n for rang in rangs for n in sorted(rang, key=lambda n: n.x)]

    def textes(self):
        return [n for n in self.montres if n.role == "label"]

    def noms_des_textes(self):
        return [n.nom for n in self.textes()]

    def groupes(self):
        return [n for n in self.montres if n.role == "panel"]

    def __str__(self):
        def profondeur(n):
            return 0 if n.parent is None else 1 + profondeur(n.parent)
        return "\n".join(f"  {'  ' * profondeur(n)}{n!r}" for n in self.montres)


class Programme:
    """The trainer, running under AT-SPI on its own display."""

    def __init__(self, chemin, affichage, dossier):
        import pyatspi
        self.pyatspi = pyatspi
        self.journal = open(os.path.join(dossier, "sortie.txt"), "w+")
        environnement = dict(os.environ, DISPLAY=affichage, QT_QPA_PLATFORM="xcb",
                             QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                             QT_QUICK_BACKEND="software",
                             XDG_RUNTIME_DIR=dossier,
                             XDG_CACHE_HOME=os.path.join(dossier, "cache"))
        self.processus = lance([chemin, "--size", f"{TAILLE[0]}x{TAILLE[1]}"],
                               env=environnement, stdout=self.journal,
                               stderr=subprocess.STDOUT)
        self.affichage = affichage
        self.application = self.attends(
            self._application, "the program on the AT-SPI bus (is at-spi2-core there?)")

    def _application(self):
        if self.processus.poll() is not None:
            raise Echec(f"the program stopped (status {self.processus.returncode})")
        bureau = self.pyatspi.Registry.getDesktop(0)
        for i in range(bureau.childCount):
            app = bureau.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.processus.pid:
                return app
        return None

    def quand(self, test, attendu):
        """The screen once test(screen) holds."""
        return self.attends(lambda: (lambda e: e if test(e) else None)(self.ecran()), attendu)

    def sortie(self):
        self.journal.flush()
        self.journal.seek(0)
        return self.journal.read()

    def ecran(self):
        return Ecran(self.application)

    def attends(self, quoi, attendu, delai=ATTENTE):
        """Polls until quoi() gives something; its last screen is shown on a timeout."""
        fin = time.monotonic() + delai
        while True:
            try:
                r = quoi()
            except Exception as e:  # the tree changes under the walk: read it again
                if isinstance(e, Echec):
                    raise
                r = None
            if r:
                return r
            if time.monotonic() > fin:
                dernier = str(self.ecran()) if hasattr(self, "application") else "(nothing)"
                raise Echec(f"waited {delai} s for {attendu}; on screen:\n{dernier}")
            time.sleep(0.1)

    def immobile(self, noeud):
        """Waits until noeud has stood still for half a second: transitions last 0.3 s,
        some after a delay of 0.2 s, and fades do not move."""
        depuis, place = time.monotonic(), None

        def arrive():
            nonlocal depuis, place
            noeud.objet.clear_cache()
            e = noeud.objet.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
            if (e.x, e.y, e.width, e.height) != place:
                depuis, place = time.monotonic(), (e.x, e.y, e.width, e.height)
            return time.monotonic() - depuis >= 0.5

        self.attends(arrive, f"{noeud!r} to stand still")

    def pose(self):
        """The screen once its controls have stood still for half a second: none comes,
        goes or moves."""
        depuis, vu, ecran = time.monotonic(), None, None

        def calme():
            nonlocal depuis, vu, ecran
            ecran = self.ecran()
            signature = sorted((c.cle, c.x, c.y, c.largeur, c.hauteur)
                               for c in ecran.controles())
            if signature != vu:
                depuis, vu = time.monotonic(), signature
            return time.monotonic() - depuis >= 0.5

        self.attends(calme, "the screen to settle")
        return ecran

    def presse(self, noeud):
        """A real click at the middle of noeud's extents."""
        self.immobile(noeud)
        noeud.objet.clear_cache()
        e = noeud.objet.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        x = e.x + e.width // 2
        y = e.y + e.height // 2
        for geste in (["mousemove", "--sync", str(x), str(y)], ["sleep", "0.2"], ["click", "1"]):
            subprocess.run(["xdotool", *geste], env=dict(os.environ, DISPLAY=self.affichage),
                           check=True, timeout=ATTENTE)

    def touches(self, *noms):
        """Keys typed on the keyboard, one after the other."""
        subprocess.run(["xdotool", "key", "--delay", "150", *noms],
                       env=dict(os.environ, DISPLAY=self.affichage), check=True, timeout=ATTENTE)

    def focus(self, test, attendu):
        """The screen and its focused object once test(that object) holds."""
        def lu():
            e = self.ecran()
            f = [n for n in e.montres if n.focalise]
            return (e, f[0]) if len(f) == 1 and test(f[0]) else None
        return self.attends(lu, attendu)

    def arrete(self):
        arrete(self.processus)


# ------------------------------------------------------------------------------ checks

class Controle:
    def __init__(self):
        self.fautes = []
        self.noms = set()

    def verifie(self, condition, message):
        if not condition:
            self.fautes.append(message)

    def ecran(self, quoi, ecran, programme):
        """Every control shown is a button with a name, wholly inside the screen and over no
        other control (a button under the pointer grows a little); a chooser's options are
        radio buttons that tell whether they are chosen."""
        ecran = programme.pose()
        controles = ecran.controles()
        self.verifie(controles, f"{quoi}: no control is exposed")
        for c in controles:
            self.verifie(c.nom.strip(), f"{quoi}: {c!r} has no name")
            self.verifie(c.largeur > 0 and c.hauteur > 0 and 0 <= c.x and 0 <= c.y
                         and c.x + c.largeur <= TAILLE[0] and c.y + c.hauteur <= TAILLE[1],
                         f"{quoi}: {c!r} does not lie inside the screen")
            # What an assistive technology may do with it (Qt does not tell AT-SPI that a
            # radio button or a check box is checkable: its toggle action says so).
            if c.role in ("radio button", "check box"):
                self.verifie({"Toggle", "Press"} <= c.actions, f"{quoi}: {c!r} cannot toggle")
            else:
                self.verifie(c.role == "push button", f"{quoi}: {c!r} is not a push button")
                self.verifie("Press" in c.actions, f"{quoi}: {c!r} cannot be pressed")
            self.verifie(not [n for n in ecran.montres if n.dans(c)],
                         f"{quoi}: {c!r} reads its label a second time")
            self.noms.add(c.nom)
        for k, c in enumerate(controles):
            for d in controles[k + 1:]:
                self.verifie(c.recouvre(d) < 0.1, f"{quoi}: {c!r} lies over {d!r}")
        for t in ecran.textes():
            self.noms.add(t.nom)
        self.verifie(all("<" not in n.nom for n in ecran.montres),
                     f"{quoi}: a name holds markup")
        print(f"{quoi}: {len(controles)} controls, {len(ecran.textes())} texts")
        return ecran

    def en_francais(self, liste_de_mots):
        """hunspell knows every word of every name heard."""
        besoin("hunspell", "hunspell and hunspell-fr")
        textes = "\n".join(sorted(n for n in self.noms if n.strip()))
        inconnus = subprocess.run(
            ["hunspell", "-d", "fr_FR", "-p", liste_de_mots, "-l"], input=textes,
            # hunspell ignores the word list when HOME is not set.
            capture_output=True, text=True,
            env=dict(os.environ, LC_ALL="C.UTF-8", HOME=os.environ.get("HOME", "/tmp")),
            check=True).stdout.split()
        self.verifie(not inconnus, f"names not in French: {sorted(set(inconnus))}")


def mots(texte):
    return re.findall(r"\w+", texte)


# ------------------------------------------------------------------------------ the walk

def parcours(p, faits, controle):
    verifie = controle.verifie
    categories = faits["categories"]

    # The main menu: one button per category, named after it, left to right.
    e = p.quand(lambda e: set(categories) <= {b.nom for b in e.boutons()}, "the main menu")
    e = controle.ecran("main menu", e, p)
    cartes = sorted((b for b in e.boutons() if b.nom in categories), key=lambda b: b.x)
    verifie([b.nom for b in cartes] == categories,
            f"main menu: category buttons {[b.nom for b in cartes]}, not {categories}")
    verifie(p.application.name in e.noms_des_textes(), "main menu: its title is not read")
    p.presse(cartes[0])

    # The lengths menu: its buttons named by their labels, and a way back.
    menu = set(faits["menu"])

    def menu_categorie(e):
        noms = {b.nom for b in e.boutons()}
        return menu <= noms and len(noms - menu) == 1

    e = p.quand(menu_categorie, f"the menu of {categories[0]}")
    e = controle.ecran("category menu", e, p)
    retour = ({b.nom for b in e.boutons()} - menu).pop()
    bouton = e.boutons(faits["exercice"])
    verifie(len(bouton) == 1, f"category menu: no single button {faits['exercice']!r}")
    p.presse(bouton[0])

    # The configuration: its title, then levels and counts as radio buttons; one of each
    # chosen at first, and the choice follows the pointer.
    niveaux, comptes = faits["niveaux"], faits["comptes"]
    e = p.quand(lambda e: len(e.radios()) == niveaux + len(comptes) and e.boutons(retour),
                "the configuration screen")
    e = controle.ecran("configuration", e, p)
    verifie(faits["exercice"] in e.noms_des_textes(), "configuration: its title is not read")
    options = e.radios()
    for k, o in enumerate(options[:niveaux], 1):
        verifie(str(k) in mots(o.nom), f"configuration: level {k} is heard as {o.nom!r}")
    for n, o in zip(comptes, options[niveaux:]):
        verifie(str(n) in mots(o.nom), f"configuration: count {n} is heard as {o.nom!r}")
    verifie([o.coche for o in options] == [k in (0, niveaux) for k in range(len(options))],
            f"configuration: checked at first {[o.nom for o in options if o.coche]}")
    p.presse(options[1])
    noms_des_niveaux = [o.nom for o in options[:niveaux]]
    e = p.quand(lambda e: [o.nom for o in e.radios() if o.coche and o.nom in noms_des_niveaux]
                == [noms_des_niveaux[1]], "level 2 to be checked alone among the levels")
    valider = [b for b in e.boutons() if b.nom != retour]
    verifie(len(valider) == 1, "configuration: no single button to start")
    p.presse(valider[0])

    # The questions, each answered with the first unit, until the results.
    unites, noms, dites = faits["unites"], faits["noms"], faits["dites"]

    def question():
        e = p.ecran()
        # The sentence alone; the instruction read with it is what has the focus.
        phrases = [t for t in e.textes() if t.nom.endswith("...") and not t.focalise]
        boutons = {b.nom for b in e.boutons()}
        return (e, phrases[0]) if len(phrases) == 1 and not e.groupes() and boutons >= set(
            noms) and len(boutons) == len(noms) + 1 else None

    e, phrase = p.attends(question, "the first question")
    e = controle.ecran("question", e, p)
    lue = [t for t in e.textes() if t.focalise]
    verifie(len(lue) == 1 and lue[0].nom.endswith(phrase.nom),
            f"question: the focus is not on the instruction and the sentence ({lue!r})")
    quitter = [b for b in e.boutons() if b.nom not in noms]
    verifie(len(quitter) == 1, "question: no single quit button")

    # The quit confirmation, then back to the same question.
    avant = {b.cle for b in e.boutons() + e.textes()}

    def nouveaux(e):
        return [n for n in e.montres if n.cle not in avant and n.nom != ECOUTER]

    p.presse(quitter[0])
    e = p.quand(lambda e: len([n for n in nouveaux(e) if n.role == "push button"]) == 2,
                "the quit confirmation")
    e = controle.ecran("quit confirmation", e, p)
    # What lies under its veil is out of the reader's way.
    derriere = [n for n in e.montres if n.cle in avant]
    verifie(not derriere, f"quit confirmation: the question is exposed behind it: {derriere!r}")
    verifie([n for n in nouveaux(e) if n.role == "label" and n.nom],
            "quit confirmation: its question is not read")
    # Its question takes the focus, so that a reader says it.
    p.attends(lambda: [t for t in p.ecran().textes()
                       if t.focalise and t.nom.startswith("Veux-tu vraiment arrêter")] or None,
              "the quit confirmation's question to have the focus")
    dialogue = sorted((n for n in nouveaux(e) if n.role == "push button"), key=lambda b: b.x)
    p.presse(dialogue[0])  # the first, on the left, resumes
    e, encore = p.attends(lambda: (lambda q: q if q and not [
        b for b in nouveaux(q[0]) if b.role == "push button"] else None)(question()),
        "the question again")
    verifie(encore.nom == phrase.nom, "quit confirmation: the question changed on resuming")
    p.attends(lambda: [t for t in p.ecran().textes()
                       if t.focalise and t.nom.endswith(phrase.nom)] or None,
              "the question to have the focus again")

    for numero in range(1, max(comptes) + 2):
        unite = unites[0]
        # The answered sentence ends with the unit said in full, after its number.
        fins = tuple(d + "." for d in dites[0])
        p.presse(e.boutons(noms[0])[0])

        def correction():
            e = p.ecran()
            groupes = [g for g in e.groupes() if any(
                b.dans(g) for b in e.boutons())]
            return (e, groupes[0]) if len(groupes) == 1 else None

        e, groupe = p.attends(correction, f"the correction of question {numero}")
        if numero == 1:
            e = controle.ecran("correction", e, p)
        lue = [t for t in e.textes()
               if t.nom.startswith(phrase.nom[:-len("...")]) and not t.dans(groupe)]
        verifie(len(lue) == 1 and lue[0].nom.endswith(fins),
                f"correction {numero}: the answered sentence reads {[t.nom for t in lue]}")
        lignes = [t.nom for t in e.textes() if t.dans(groupe) and t.nom]
        verifie(groupe.nom and lignes and all(l in groupe.nom for l in lignes),
                f"correction {numero}: the panel reads {groupe.nom!r}, its lines are {lignes}")
        continuer = [b for b in e.boutons() if b.dans(groupe)]
        verifie(len(continuer) == 1, f"correction {numero}: no single button to go on")
        p.presse(continuer[0])

        def suite():
            q = question()
            if q and q[1].nom != phrase.nom:
                return q
            e = p.ecran()
            return (e, None) if set(e.noms_des_textes()) & set(faits["verdicts"]) else None

        e, phrase = p.attends(suite, f"question {numero + 1} or the results")
        if phrase is None:
            break
        if numero == 1:
            e = controle.ecran("question 2", e, p)
    else:
        raise Echec(f"no results after {max(comptes) + 1} questions")

    # The results: the exercise, the verdict and three buttons, the way back among them; and a
    # button to the lesson for each mistake listed, at most three.
    e = controle.ecran("results", e, p)
    verifie(faits["intitule"] in e.noms_des_textes(), "results: the exercise is not read")
    lecons = [b for b in e.boutons() if b.nom == "Revoir la leçon"]
    verifie(len(e.boutons()) - len(lecons) == 3 and e.boutons(retour),
            "results: not the three buttons")
    verifie(len(lecons) <= 3, "results: more than three lessons offered")
    p.presse(e.boutons(retour)[0])
    e = controle.ecran("category menu again",
                       p.quand(menu_categorie, "the category menu again"), p)

    # A lesson: on its first page, the way back is greyed and disabled, the way on is not;
    # one page on, both can be pressed.
    p.presse(e.boutons(faits["lecon"])[0])

    def pages(e):
        prec, suiv = e.boutons("Page précédente"), e.boutons("Page suivante")
        return (prec[0], suiv[0]) if len(prec) == 1 and len(suiv) == 1 else None

    e = p.quand(pages, "the lesson's page buttons")
    e = controle.ecran("lesson", e, p)
    prec, suiv = pages(e)
    verifie(not prec.actif and suiv.actif,
            f"lesson: on the first page, the page buttons are {prec!r} and {suiv!r}")
    p.presse(suiv)
    e = p.quand(lambda e: pages(e) and pages(e)[0].actif, "the way back to be enabled")
    verifie(pages(e)[1].actif, f"lesson: on the second page, {pages(e)[1]!r}")
    # Out of the lesson, back to the category menu.
    p.presse(e.boutons("Quitter la leçon")[0])
    controle.ecran("category menu after the lesson",
                   p.quand(menu_categorie, "the category menu after the lesson"), p)
    return retour


def liaison_au_clavier(p, faits, controle, retour):
    """From the lengths menu, one linking question played with the keys alone: the question
    read first; Tab over the dots in their screen order, each named with its measure and its
    link; Return on a dot picks it (checked), Return on a dot of the other column links the
    two, and both say so; validate; the correction read whole, line by line."""
    verifie = controle.verifie
    e = p.quand(lambda e: e.boutons(faits["liaison"]), "the linking exercise in the menu")
    p.presse(e.boutons(faits["liaison"])[0])
    e = p.quand(lambda e: e.radios() and len(e.boutons()) == 2 and e.boutons(retour),
                "the linking exercise's configuration")
    p.presse([b for b in e.boutons() if b.nom != retour][0])  # level 1: three dots a column
    gauche, droite = "Mesure de gauche\u00a0: ", "Mesure de droite\u00a0: "
    libre = ", pas encore reliée"
    e, lecture = p.focus(lambda f: f.nom.startswith("Relie chaque mesure"),
                         "the linking question read first")
    e = controle.ecran("linking question", e, p)
    points = [b for b in e.controles() if b.nom.startswith((gauche, droite))]
    # The screen's order: the left column from the top, then the right one.
    ecran = (sorted((b for b in points if b.nom.startswith(gauche)), key=lambda b: b.y)
             + sorted((b for b in points if b.nom.startswith(droite)), key=lambda b: b.y))
    n = len(ecran) // 2
    verifie(n == 3 and all(b.nom.endswith(libre) for b in ecran),
            f"linking: the dots read {[b.nom for b in ecran]}")
    mesure = [b.nom[len(gauche):-len(libre)] for b in ecran]
    vus = []
    for k in range(2 * n):
        p.touches("Tab")
        vus.append(p.focus(lambda f: f.cle not in [v.cle for v in vus] and f.role in BOUTONS,
                           f"Tab {k + 1} on the linking question")[1])
    verifie([v.cle for v in vus] == [b.cle for b in ecran],
            f"linking: Tab meets {[v.nom for v in vus]}, not the screen's order")
    # Left dot k to the right dot of row k; Tab and Shift+Tab walk between them.
    p.touches(*["shift+Tab"] * (2 * n - 1))
    for k in range(n):
        p.touches("Return")
        p.focus(lambda f: f.cle == ecran[k].cle and f.coche, f"left dot {k + 1} checked")
        p.touches(*["Tab"] * n)
        p.focus(lambda f: f.cle == ecran[n + k].cle, f"right dot {k + 1}")
        p.touches("Return")
        _, f = p.focus(lambda f: f.nom == droite + mesure[n + k] + ", reliée à " + mesure[k],
                       f"right dot {k + 1} to say its link")
        e = p.ecran()
        dit = [b.nom for b in e.controles() if b.cle == ecran[k].cle]
        verifie(dit == [gauche + mesure[k] + ", reliée à " + mesure[n + k]],
                f"linking: left dot {k + 1} reads {dit}")
        if k < n - 1:
            p.touches(*["shift+Tab"] * (n - 1))
    p.touches("Tab")
    p.focus(lambda f: f.role == "push button" and f.nom == "Valider", "validate after the dots")
    p.touches("Return")
    e, panneau = p.focus(lambda f: f.role == "panel", "the correction to have the focus")
    if panneau.nom.startswith("Bravo"):
        verifie(panneau.nom == "Bravo\u00a0! Toutes tes liaisons sont justes.",
                f"linking: the right answer reads {panneau.nom!r}")
    else:
        lignes = panneau.nom[len("Correction\u00a0: "):].rstrip(".").split(". ")
        verifie(panneau.nom.startswith("Correction\u00a0: ") and len(lignes) == n
                and all(l.lower().startswith(m.lower() + " ") for l, m in zip(lignes, mesure)),
                f"linking: the correction reads {panneau.nom!r}")
    print(f"linking question: {panneau.nom}")
    p.touches("Return")
    p.focus(lambda f: f.nom.startswith("Relie chaque mesure"), "the next question read first")


def menu_des_longueurs(p, faits):
    """From the main menu to the first category's menu."""
    e = p.quand(lambda e: set(faits["categories"]) <= {b.nom for b in e.boutons()}, "the main menu")
    p.presse(min((b for b in e.boutons() if b.nom in faits["categories"]), key=lambda b: b.x))


def tableau_au_clavier(p, faits, controle):
    """From the lengths menu, one question of the table exercise played with the keyboard
    alone: what has the focus at each step, and what it says."""
    verifie = controle.verifie

    def touche(nom):
        subprocess.run(["xdotool", "key", nom], env=dict(os.environ, DISPLAY=p.affichage),
                       check=True, timeout=ATTENTE)

    def focalise(debut, contient=""):
        return p.attends(lambda: [n for n in p.ecran().montres if n.focalise and n.nom.startswith(
            debut) and contient in n.nom] or None, f"the focus on {debut!r} {contient!r}")[0]

    p.presse(p.quand(lambda e: e.boutons(faits["tableau"]), "the table exercise's button")
             .boutons(faits["tableau"])[0])
    # Once the menu has gone: its buttons leave the tree as it fades.
    p.quand(lambda e: len(e.radios()) > 2 and not set(faits["menu"]) & {
        b.nom for b in e.boutons()}, "its configuration")
    e = p.pose()
    depart = [b for b in e.boutons() if b.y > max(r.y for r in e.radios())]
    verifie(len(depart) == 1, "table configuration: no single button to start")
    p.presse(depart[0])

    # The question: the instruction and the number read together.
    lue = focalise("Un. Place ce nombre dans le tableau.")
    controle.ecran("table question", p.ecran(), p)
    nombre = None
    for _ in range(30):
        touche("Tab")
        time.sleep(0.1)
        nombre = [n for n in p.ecran().montres if n.focalise]
        if nombre and nombre[0].nom.startswith("Nombre à placer dans le tableau"):
            break
    verifie(nombre and nombre[0].role == "push button",
            f"table question: Tab does not reach the number to place ({nombre!r})")
    if not nombre:
        return
    valeur = nombre[0].nom.split("\u00a0: ", 1)[-1]
    verifie(lue.nom.lower().endswith(valeur.lower()),
            f"table question: the number is named {nombre[0].nom!r}, read as {lue.nom!r}")
    # Over a column, then dropped: its column said.
    touche("Right")
    dessus = focalise("Nombre à placer dans le tableau", ". ")
    verifie("au-dessus de la colonne des " in dessus.nom or "dépasse du tableau" in dessus.nom
            or "une colonne sans unité" in dessus.nom,
            f"table question: over the table, the number says {dessus.nom!r}")
    touche("Return")
    # The second step, read first once the keypad is in; the value typed.
    etape = focalise("Deux. Convertis cette longueur en ", " combien ")
    touche("7")
    saisie = p.attends(lambda: [n for n in p.ecran().montres if n.nom == "Ta réponse" and
                                n.objet.queryText().getText(0, -1) == "7"] or None,
                       "the entry to read 7")
    verifie(saisie, "table question: the entry does not read what was typed")
    touche("Return")
    correction = p.attends(lambda: [n for n in p.ecran().montres if n.focalise and (
        n.nom.startswith("Bravo") or n.nom.startswith("Placement dans le tableau"))] or None,
        "the table correction to have the focus")[0]
    verifie("Conversion" in correction.nom or "conversion" in correction.nom,
            f"table correction: read as {correction.nom!r}")
    controle.ecran("table correction", p.ecran(), p)
    touche("Return")
    suivante = focalise("Un. Place ce nombre dans le tableau.")
    print(f"table question by keyboard: {lue.nom!r} / {dessus.nom!r} / {etape.nom!r} / "
          f"{correction.nom!r} / {suivante.nom!r}")


# ------------------------------------------------------------------------------ the keys alone

# A unit's symbol or power, which a reader should say in words.
SYMBOLE = r"[²³]|\b(?:[kdcmh]?m|dam|ha|ca|[kdcmh]?g|dag|[kdcm]?L|daL)\b(?!['’])"


class Clavier:
    """The program played with the keys alone. Each change of screen, question or panel is
    followed by what has the focus, printed as a reader says it (role, name, value, state):
    the transcript of what a screen reader tells the pupil."""

    def __init__(self, p, controle, titre):
        self.p, self.controle = p, controle
        print(f"-- {titre}")
        # The window takes the keyboard as a window manager would give it.
        env = dict(os.environ, DISPLAY=p.affichage)
        fenetre = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                  str(p.processus.pid)], env=env, capture_output=True,
                                 text=True, timeout=ATTENTE).stdout.split()
        subprocess.run(["xdotool", "windowfocus", "--sync", fenetre[0]], env=env,
                       check=True, timeout=ATTENTE)

    @staticmethod
    def valeur(n):
        try:
            return n.objet.queryText().getText(0, -1)
        except (NotImplementedError, AttributeError):
            return ""

    def dit(self, etape, n):
        etats = ("coché" if n.coche else "") + ("" if n.actif else " désactivé")
        valeur = self.valeur(n)
        print(f"{etape}: {n.role} « {n.nom} »" + (f" = « {valeur} »" if valeur else "")
              + (f" [{etats.strip()}]" if etats.strip() else ""))
        # What a reader says of a measure is in words: never a unit's symbol or power.
        # (A unit's button shows its symbol after its name, in brackets.)
        self.controle.verifie(not re.search(SYMBOLE, re.sub(r"\(.*?\)", "", n.nom)),
                              f"{etape}: {n.nom!r} says a symbol")
        return n

    def suit(self, etape, test, attendu):
        """Waits for the focus to hold test, never on nothing, and says it."""
        return self.dit(etape, self.p.focus(test, f"{attendu} ({etape})")[1])

    def tab(self, etape, test, attendu, touche="Tab", fois=30):
        """Tab until the focus holds test (it may already); the focus is on something after
        every press."""
        for _ in range(fois):
            f = self.p.focus(lambda f: True, f"the focus on something ({etape})")[1]
            if test(f):
                return self.dit(etape, f)
            self.p.touches(touche)
        raise Echec(f"{etape}: {fois} presses of {touche} do not reach {attendu}")

    def va(self, etape, nom, touche="Return"):
        """Tab to the control named nom, then Return (on a keypad, where Return validates,
        the space bar presses the key that has the focus)."""
        self.tab(f"{etape}, {touche} on", lambda f: f.nom == nom and f.role in BOUTONS, repr(nom))
        self.p.pose()  # nothing answers while it comes in
        self.p.touches(touche)


def lu(debut):
    return lambda f: f.nom.startswith(debut)


def vers_exercice(k, faits, categorie, bouton):
    """From the main menu to an exercise's first question: the category, its button, start."""
    k.suit("main menu", lambda f: f.nom in faits["categories"], "a category")
    k.va("main menu", categorie)
    k.suit("category menu", lambda f: f.role == "push button" and f.nom not in faits["categories"],
           "the menu's first button")
    k.va("category menu", bouton)
    k.suit("configuration", lambda f: f.role == "radio button" and f.coche, "the level chosen")
    k.va("configuration", "C'est parti\u00a0!")


def reponse_tapee(k, faits, id_):
    """A typed conversion (L4, A2, V2): read first; digits typed into the entry; Return; the
    correction read whole; Return; the next question read first."""
    categorie, bouton = faits["clavier"][id_]
    vers_exercice(k, faits, categorie, bouton)
    question = k.suit(f"{id_} question", lambda f: f.role == "label" and "combien" in f.nom,
                      "the question read first")
    k.p.touches("7", "0")
    entree = k.p.attends(lambda: [n for n in k.p.ecran().montres if n.nom == "Ta réponse"
                                  and Clavier.valeur(n) == "70"] or None, "the entry to read 70")
    k.dit(f"{id_} typed", entree[0])
    k.p.touches("Return")
    panneau = k.suit(f"{id_} correction", lambda f: f.role == "panel",
                     "the correction to have the focus")
    k.controle.verifie(panneau.nom.startswith(("Bravo", "Correction\u00a0: ")),
                       f"{id_}: the correction reads {panneau.nom!r}")
    k.p.touches("Return")
    k.suit(f"{id_} next question", lambda f: f.role == "label" and "combien" in f.nom
           and f.nom != question.nom, "the next question read first")


def comparaison(k, faits):
    """A comparison (L5): read first with its pending sign in words; Tab to a sign, Return
    checks it; Tab to Valider; the correction read whole; the next question."""
    vers_exercice(k, faits, *faits["clavier"]["L5"])
    question = k.suit("L5 question", lu("Compare les deux mesures"), "the question read first")
    k.controle.verifie("quel signe\u00a0?" in question.nom,
                       f"comparison: the pending sign is not asked: {question.nom!r}")
    signe = k.tab("L5 sign", lambda f: f.role == "radio button", "a sign")
    k.p.touches("Return")
    k.suit("L5 sign chosen", lambda f: f.cle == signe.cle and f.coche, "the sign checked")
    k.va("L5 validate", "Valider")
    panneau = k.suit("L5 correction", lambda f: f.role == "panel", "the correction")
    k.controle.verifie(panneau.nom.startswith(("Bravo", "Correction\u00a0: ")),
                       f"comparison: the correction reads {panneau.nom!r}")
    k.p.touches("Return")
    k.suit("L5 next question", lambda f: lu("Compare les deux mesures")(f)
           and f.nom != question.nom, "the next question read first")


def choix_et_bilan(k, faits):
    """A whole series of unit choices (L1) by the keys, each question read, answered, corrected;
    the results read first; the QR code's window: the names typed, the code made and shown,
    its window closed, the focus back on its button."""
    vers_exercice(k, faits, *faits["clavier"]["L1"])
    premier = faits["noms"][0]
    for numero in range(1, faits["comptes"][0] + 1):
        k.suit(f"L1 question {numero}", lu("Choisis l'unité qui convient"), "the question")
        k.va(f"L1 unit {numero}", premier)
        panneau = k.suit(f"L1 correction {numero}", lambda f: f.role == "panel", "the correction")
        k.controle.verifie(panneau.nom.startswith(("Bravo", "Ce n'est pas la bonne unité")),
                           f"unit choice: the correction reads {panneau.nom!r}")
        k.p.touches("Return")
    k.suit("results", lu("Mes résultats"), "the results read first")
    k.va("results", "Mon code QR pour l'enseignant")
    k.suit("QR code", lambda f: f.nom == "Nom" and f.role == "text", "the name field")
    k.p.touches("L", "e", "a")
    k.suit("QR code name", lambda f: f.nom == "Nom" and Clavier.valeur(f) == "Lea", "Lea typed")
    k.p.touches("Return")
    k.suit("QR code", lambda f: f.nom == "Prénom" and f.role == "text", "the first name field")
    k.p.touches("B", "o", "n")
    k.suit("QR code first name", lambda f: f.nom == "Prénom" and Clavier.valeur(f) == "Bon",
           "Bon typed")
    k.p.touches("Return")
    k.suit("QR code made", lu("Ton code QR"), "the code to have the focus")
    k.va("QR code", "Fermer")
    k.suit("results again", lambda f: f.nom == "Mon code QR pour l'enseignant",
           "the focus back on the code's button")


def lecon_et_outil(k, faits):
    """A lesson's page turned by the keys; the conversion tool: a number typed, validated, a
    unit pressed, the marker moved with the arrows."""
    k.suit("main menu", lambda f: f.nom in faits["categories"], "a category")
    k.va("main menu", faits["categories"][0])
    k.suit("category menu", lambda f: f.role == "push button" and f.nom not in faits["categories"],
           "the menu's first button")
    k.va("category menu", faits["lecon"])
    k.tab("lesson", lambda f: f.nom == "Page suivante" and f.actif, "the next page")
    k.p.pose()
    k.p.touches("Return")
    k.p.attends(lambda: [b for b in k.p.ecran().boutons("Page précédente") if b.actif] or None,
                "the way back to be enabled")
    k.suit("lesson page 2", lambda f: True, "the focus on something")
    k.va("lesson", "Quitter la leçon")
    k.suit("category menu", lambda f: f.role == "push button" and f.nom not in faits["categories"],
           "the menu's first button")
    k.va("category menu", faits["outil"])
    k.suit("tool", lambda f: True, "the tool's focus")
    k.p.touches("6", "3", "0")
    entree = k.p.attends(lambda: [n for n in k.p.ecran().montres if n.nom == "Nombre à convertir"
                                  and Clavier.valeur(n) == "630"] or None, "the entry to read 630")
    k.dit("tool typed", entree[0])
    # Its unit, then validate: the measure is placed, and read.
    k.va("tool unit", "mètre (m)", "space")
    k.va("tool validate", "Valider")
    k.suit("tool placed", lambda f: f.role == "label" and f.nom.startswith(
        "La mesure six cent trente mètres est placée"), "the measure placed read first")
    # The marker, moved by the arrows: each column read with the line in words.
    avant = k.tab("tool marker", lambda f: f.objet.description.startswith("Déplace-le"),
                  "the marker")
    k.p.touches("Right")
    apres = k.suit("tool marker right", lambda f: f.cle == avant.cle and f.nom != avant.nom,
                   "the marker to move")
    k.p.touches("Left")
    k.suit("tool marker left", lambda f: f.cle == avant.cle and f.nom != apres.nom
           and f.nom.startswith(avant.nom), "the marker to come back")
    k.controle.verifie(apres.nom.lower().endswith(
        "six cent trente mètres égalent six mille trois cents décimètres"),
        f"tool: the marker reads {apres.nom!r}")


def au_clavier(faits):
    """The walks with the keys alone: a title and a walk each; the typed kinds share one."""
    tapees = [(f"typed conversion {i}", lambda k, i=i: reponse_tapee(k, faits, i))
              for i in ("L4", "A2", "V2")]
    return tapees + [
        ("comparison L5", lambda k: comparaison(k, faits)),
        ("unit choices L1, results and QR code", lambda k: choix_et_bilan(k, faits)),
        ("lesson and tool", lambda k: lecon_et_outil(k, faits))]


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    programme, faits_exe, liste_de_mots = sys.argv[1:]
    if os.environ.get(SUR_BUS) != "1":
        # Its own D-Bus session, which ends with it: AT-SPI's buses live in it.
        besoin("dbus-run-session", "dbus-daemon")
        os.environ[SUR_BUS] = "1"
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])

    def interrompu(signal_recu, _):
        raise Echec(f"interrupted by signal {signal_recu}")

    def trop_long(*_):
        raise Echec(f"the walk took more than {DUREE_MAX} s")

    for s in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(s, interrompu)
    signal.signal(signal.SIGALRM, trop_long)
    signal.alarm(DUREE_MAX)

    xvfb = programme_lance = None
    dossier = tempfile.mkdtemp(prefix="convertis-a11y-")
    os.chmod(dossier, 0o700)
    try:
        try:
            import pyatspi  # noqa: F401
        except ImportError:
            raise Echec("pyatspi is missing: install the Debian package python3-pyatspi")
        besoin("xdotool", "xdotool")
        if not os.path.exists("/usr/share/dbus-1/services/org.a11y.Bus.service"):
            raise Echec("AT-SPI cannot start: install the Debian package at-spi2-core")
        faits = json.loads(subprocess.run([faits_exe], capture_output=True, text=True,
                                          check=True).stdout)
        affichage, xvfb = serveur_x()
        programme_lance = Programme(programme, affichage, dossier)
        controle = Controle()
        retour = parcours(programme_lance, faits, controle)
        liaison_au_clavier(programme_lance, faits, controle, retour)
        # The table question from a fresh start, the linking series being left mid-way.
        programme_lance.arrete()
        programme_lance = Programme(programme, affichage, dossier)
        menu_des_longueurs(programme_lance, faits)
        tableau_au_clavier(programme_lance, faits, controle)
        # Every other kind with the keys alone, each from a fresh start.
        for titre, marche in au_clavier(faits):
            programme_lance.arrete()
            programme_lance = Programme(programme, affichage, dossier)
            marche(Clavier(programme_lance, controle, titre))
        controle.en_francais(liste_de_mots)
        if controle.fautes:
            raise Echec("\n".join(controle.fautes))
    except Exception as e:
        print(f"FAILED: {e}" if isinstance(e, Echec) else f"FAILED:\n{traceback.format_exc()}")
        if programme_lance is not None and programme_lance.sortie().strip():
            print("The program said:\n" + programme_lance.sortie())
        return 1
    finally:
        signal.alarm(0)
        if programme_lance is not None:
            programme_lance.arrete()
        arrete(xvfb)
        shutil.rmtree(dossier, ignore_errors=True)
    print("Every screen read through AT-SPI: named buttons, texts to read")
    return 0


if __name__ == "__main__":
    sys.exit(main())
