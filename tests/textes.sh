# Sourced by the French checks (orthographe.sh, grammaire.sh): the texts a pupil reads,
# written once here so that both checks read the same ones, wherever a text lives.
#
# textes_eleve SOURCE_DIR prints one text a line:
# - data/: a sentence record as the pupil reads it once answered, "sentence unit."
#   (records end at ".", fields at ";"); an item record as its measures, "value unit".
#   A file whose first record begins with a digit is an item file.
# - the program's C++ and QML sources (tests, benchmarks, the test harness and build
#   folders left out): every string literal that holds a space (U+00A0 and U+202F count as
#   spaces), a non-ASCII letter or an apostrophe, or that is one capitalised word
#   ("Continuer"); adjacent C++ literals are one text. Left out as no text for a pupil:
#   colours "#...", paths, addresses and file names (one word with a "/", a scheme or an
#   extension), what is left of format strings and markup once their placeholders and
#   tags are gone when no letter remains, QML source held in C++, the names of the views
#   (a view is created from its file name: "Bilan"), the font's and a system's names, and
#   literals in a statement that logs or declares a command-line option or argument (English, for
#   whoever runs the program).
# - packaging/: the French names, comments and keywords of the desktop entry (the menu a
#   pupil opens it from) and the French texts of the AppStream metadata.
# No-break spaces come out as plain spaces, line breaks inside a literal as spaces.
# With TEXTES_BRUTS=1 (the typography check) no-break spaces stay as they are, and the C++
# and QML literals that only carry punctuation to join to a text (" :") come out too.
textes_eleve() {
    command -v python3 >/dev/null || { echo "python3 is missing" >&2; return 1; }
    python3 - "$1" <<'EOF'
import os, re, sys

src = sys.argv[1]
ESPACES = "\u00a0\u202f"
NON_FRANCAIS = {"Andika", "Windows"}  # the font's family, a system's name
SAUTES = {"tests", "bench", "testing", ".git"}

BRUTS = os.environ.get("TEXTES_BRUTS") == "1"

def normalise(s):
    for e in ESPACES if not BRUTS else "":
        s = s.replace(e, " ")
    return re.sub(r"[ \t]*\n[ \t]*", " ", s)

# ------------------------------------------------------------------ data files
def donnees():
    dossier = os.path.join(src, "data")
    for nom in sorted(os.listdir(dossier)):
        if not nom.endswith(".txt"):
            continue
        texte = open(os.path.join(dossier, nom), encoding="utf-8").read().lstrip("\ufeff")
        if re.match(r"\s*[0-9]", texte):
            for ligne in texte.split("\n"):
                champs = ligne.split(";")
                for i in range(0, len(champs) - 1, 2):
                    if re.match(r"[0-9]", champs[i]):
                        yield champs[i] + " " + champs[i + 1]
        else:
            for record in texte.split(".")[:-1]:
                champs = record.split(";")
                if len(champs) >= 2:
                    yield champs[0].strip() + " " + champs[1] + "."

# ------------------------------------------------------------------ menu entry, metadata
def paquet():
    dossier = os.path.join(src, "packaging")
    for nom in sorted(os.listdir(dossier)) if os.path.isdir(dossier) else []:
        texte = open(os.path.join(dossier, nom), encoding="utf-8").read()
        if nom.endswith(".desktop.in"):
            for cle, valeur in re.findall(r"^(\w+)\[fr\]=(.*)$", texte, re.M):
                yield from valeur.split(";") if cle == "Keywords" else [valeur]
        elif nom.endswith(".xml.in"):
            for _, valeur in re.findall(r'<(\w+) xml:lang="fr">(.*?)</\1>', texte, re.S):
                yield valeur

# ------------------------------------------------------------------ sources
def sources():
    for racine, dossiers, fichiers in os.walk(src):
        dossiers[:] = sorted(d for d in dossiers if d not in SAUTES and not d.startswith("build")
                             and not os.path.exists(os.path.join(racine, d, "CMakeCache.txt")))
        for f in sorted(fichiers):
            if f.endswith((".cpp", ".h", ".hpp", ".qml", ".js", ".mjs")):
                yield os.path.join(racine, f)

def vues():
    noms = set()
    for racine, _, fichiers in os.walk(os.path.join(src, "views")):
        noms |= {f[:-4] for f in fichiers if f.endswith(".qml")}
    return noms

ECHAPPEMENTS = {"n": "\n", "t": "\t", "r": "", "0": ""}
ECHAPPEMENT = re.compile(r"\\(x[0-9a-fA-F]{1,2}|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|.)", re.S)

def decode(corps, cpp):
    # In C++ an x escape is a byte of the UTF-8 text, in QML a character; u and U escapes
    # are characters in both.
    octets = bytearray()
    for i, morceau in enumerate(ECHAPPEMENT.split(corps)):
        if i % 2 == 0:
            octets += morceau.encode("utf-8")
        elif morceau[0] == "x":
            v = int(morceau[1:], 16)
            octets += bytes([v]) if cpp else chr(v).encode("utf-8")
        elif morceau[0] in "uU" and len(morceau) > 1:
            octets += chr(int(morceau[1:], 16)).encode("utf-8")
        else:
            octets += ECHAPPEMENTS.get(morceau, morceau).encode("utf-8")
    return octets.decode("utf-8", errors="replace")

BRUT = re.compile(r'"([^()\\\s]{0,16})\(')  # R"delimiter(

def litteraux(texte, cpp):
    """Each string literal as (start, end, text); comments skipped, C++ character literals
    and digit separators skipped, C++ raw strings read."""
    out, i, n = [], 0, len(texte)
    while i < n:
        c = texte[i]
        if texte.startswith("//", i):
            j = texte.find("\n", i)
            i = n if j < 0 else j
        elif texte.startswith("/*", i):
            j = texte.find("*/", i + 2)
            i = n if j < 0 else j + 2
        elif cpp and c == '"' and i > 0 and texte[i - 1] == "R" and BRUT.match(texte, i):
            m = BRUT.match(texte, i)
            fin = texte.find(")" + m.group(1) + '"', m.end())
            out.append((i, fin + len(m.group(1)) + 2, texte[m.end():fin]))
            i = fin + len(m.group(1)) + 2
        elif c == '"' or c == "'" or (not cpp and c == "`"):
            if cpp and c == "'" and i > 0 and (texte[i - 1].isdigit()
                                               or re.search(r"\b0[xX][0-9a-fA-F']*$", texte[:i])):
                i += 1  # 1'000, 0xFF'FF; not U';', whose quote opens a character literal
                continue
            j = i + 1
            while j < n and texte[j] != c:
                j += 2 if texte[j] == "\\" else 1
            if c == '"' or not cpp:
                out.append((i, j + 1, decode(texte[i + 1:j], cpp)))
            i = j + 1
        else:
            i += 1
    return out

def joint(texte, lits):
    """Adjacent C++ literals ("a" "b") make one."""
    out = []
    for d, f, s in lits:
        if out and texte[out[-1][1]:d].strip() == "":
            out[-1] = (out[-1][0], f, out[-1][2] + s)
        else:
            out.append((d, f, s))
    return out

DEVELOPPEUR = re.compile(r"\b(q(Debug|Info|Warning|Critical|Fatal)|QCommandLineOption|addPositionalArgument|console\s*\.)\b")

def pour_developpeur(texte, debut, cpp):
    # The statement in C++, the line in QML.
    fins = ";{}" if cpp else "\n"
    d = max(texte.rfind(c, 0, debut) for c in fins)
    f = texte.find(fins[0], debut)
    return DEVELOPPEUR.search(texte, d + 1, f if f >= 0 else len(texte)) is not None

def est_texte(s, noms_vues):
    if s in noms_vues or s in NON_FRANCAIS:
        return False
    if s.lstrip().startswith("#") or re.search(r"\bimport\s|[{}]", s):
        return False  # colour, QML source
    if re.fullmatch(r"\S*/\S*|[a-z]+:\S*|\S*\.[a-z0-9]{2,4}", s):
        return False  # path, address, file name
    # markup, placeholders (Qt's %1, printf's %s, %lld ...)
    nu = re.sub(r"<[^>]*(>|$)|&\w+;|%\d+|%[-+ #0-9.]*(hh|h|ll|l|z|j|t|L)?[a-zA-Z]", "", s)
    if not re.search(r"[^\W\d_]", nu):
        return False
    return bool(re.search(r"[\s'’" + ESPACES + r"]|[^\x00-\x7f]", nu)
                or re.fullmatch(r"[A-Z][a-zàâäçéèêëîïôöûüùÿœæ]+", nu))

def litteraux_francais():
    noms_vues = vues()
    for chemin in sources():
        cpp = not chemin.endswith((".qml", ".js", ".mjs"))
        texte = open(chemin, encoding="utf-8").read()
        lits = litteraux(texte, cpp)
        if cpp:
            lits = joint(texte, lits)
        for d, _, s in lits:
            ponctue = BRUTS and re.fullmatch(r"[ \u00a0\u202f]+[:;?!][ \u00a0\u202f]*", s)
            if (ponctue or est_texte(s, noms_vues)) and not pour_developpeur(texte, d, cpp):
                yield s

for t in list(donnees()) + list(paquet()) + list(litteraux_francais()):
    t = normalise(t).strip()
    if t:
        print(t)
EOF
}
