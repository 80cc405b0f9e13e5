#include "model/parole/Parole.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/faits/Quantites.h"

namespace parole {

namespace {

// --- Characters --------------------------------------------------------------------------------

std::u32string decode(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : c >> 5 == 6 ? 2 : c >> 4 == 14 ? 3 : c >> 3 == 30 ? 4 : 0;
        if (n == 0 || i + static_cast<std::size_t>(n) > s.size()) { // not UTF-8: skipped
            ++i;
            continue;
        }
        char32_t v = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n; ++k)
            v = (v << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        out += v;
        i += static_cast<std::size_t>(n);
    }
    return out;
}

std::string encode(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool chiffre(char32_t c) {
    return c >= U'0' && c <= U'9';
}
// The spaces a number's groups are separated by: ordinary, no-break, narrow no-break.
bool espace(char32_t c) {
    return c == U' ' || c == U'\u00A0' || c == U'\u202F' || c == U'\t' || c == U'\n';
}
bool lettre(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || c == U'²' || c == U'³';
}

// --- Numbers -----------------------------------------------------------------------------------

constexpr std::array<std::string_view, 17> kUnites{
    "zéro", "un",  "deux", "trois", "quatre", "cinq",     "six",    "sept", "huit",
    "neuf", "dix", "onze", "douze", "treize", "quatorze", "quinze", "seize"};
constexpr std::array<std::string_view, 7> kDizaines{"",         "dix",       "vingt",   "trente",
                                                    "quarante", "cinquante", "soixante"};
// The names of the powers of a thousand from the million up: nouns, which take a plural and
// "de" before what they count.
constexpr std::array<std::string_view, 6> kGrands{"million",  "milliard", "billion",
                                                  "billiard", "trillion", "trilliard"};

// 1 to 99. `fin`: nothing follows but a noun, so that "vingts" takes its s (quatre-vingts, but
// quatre-vingt mille).
std::string moinsDeCent(int n, bool feminin, bool fin) {
    if (n == 1) return feminin ? "une" : "un";
    if (n < 17) return std::string(kUnites[static_cast<std::size_t>(n)]);
    if (n < 20) return "dix-" + std::string(kUnites[static_cast<std::size_t>(n - 10)]);
    if (n >= 80) {
        if (n == 80) return fin ? "quatre-vingts" : "quatre-vingt";
        return "quatre-vingt-" + moinsDeCent(n - 80, feminin, fin);
    }
    const int d = n < 70 ? n / 10 : 6, u = n - 10 * d;
    std::string s(kDizaines[static_cast<std::size_t>(d)]);
    if (u == 0) return s;
    if (u == 1 || u == 11) return s + " et " + moinsDeCent(u, feminin, fin);
    return s + "-" + moinsDeCent(u, feminin, fin);
}

// 1 to 999.
std::string moinsDeMille(int n, bool feminin, bool fin) {
    const int c = n / 100, r = n % 100;
    std::string s;
    if (c > 1) s = std::string(kUnites[static_cast<std::size_t>(c)]) + " ";
    if (c > 0) s += c > 1 && r == 0 && fin ? "cents" : "cent";
    if (c > 0 && r > 0) s += " ";
    if (r > 0) s += moinsDeCent(r, feminin, fin);
    return s;
}

// Whole number from its digits, leading zeros allowed. `grand` is set when the words end with a
// noun (million, milliard...), which wants "de" before a unit.
std::string entier(std::u32string_view chiffres, bool feminin, bool* grand = nullptr) {
    while (chiffres.size() > 1 && chiffres.front() == U'0')
        chiffres.remove_prefix(1);
    if (grand) *grand = false;
    if (chiffres.size() > 3 * (kGrands.size() + 2)) { // beyond the names: digit by digit
        std::string s;
        for (char32_t c : chiffres) {
            if (!s.empty()) s += ' ';
            s.append(kUnites[static_cast<std::size_t>(c - U'0')]);
        }
        return s;
    }
    if (chiffres == U"0") return std::string(kUnites[0]);
    std::vector<int> groupes; // of three digits, the units' group first
    for (std::size_t fin = chiffres.size(); fin > 0; fin -= std::min<std::size_t>(3, fin)) {
        int g = 0;
        for (std::size_t i = fin - std::min<std::size_t>(3, fin); i < fin; ++i)
            g = 10 * g + static_cast<int>(chiffres[i] - U'0');
        groupes.push_back(g);
    }
    std::string s;
    for (std::size_t k = groupes.size(); k-- > 0;) {
        const int g = groupes[k];
        if (g == 0) continue;
        std::string mot;
        if (k == 0) {
            mot = moinsDeMille(g, feminin, true);
        } else if (k == 1) { // mille is invariable, and never "un mille"
            mot = g == 1 ? "mille" : moinsDeMille(g, false, false) + " mille";
        } else {
            mot = moinsDeMille(g, false, true) + " " + std::string(kGrands[k - 2]) +
                  (g > 1 ? "s" : "");
        }
        if (!s.empty()) s += ' ';
        s += mot;
        if (grand) *grand = k >= 2;
    }
    return s;
}

// A number read from the text: its integer digits and its decimal digits, without the spaces.
struct Nombre {
    std::u32string entier, decimales;
    bool virgule = false;
};

// The number that begins at i, if one does: digits in groups of three after a first group of
// one to three, then a comma (or a point) and decimals grouped from the comma. On return i is
// just after it.
std::optional<Nombre> litNombre(std::u32string_view t, std::size_t& i) {
    if (i >= t.size() || !chiffre(t[i])) return std::nullopt;
    auto suite = [&](std::size_t j) { // digits from j
        std::size_t k = j;
        while (k < t.size() && chiffre(t[k]))
            ++k;
        return k - j;
    };
    Nombre n;
    std::size_t j = i, l = suite(j);
    n.entier = t.substr(j, l);
    j += l;
    // Another group: a space, exactly three digits, and no digit after them.
    while (l <= 3 && j + 4 <= t.size() && espace(t[j]) && t[j] != U'\n' && suite(j + 1) == 3) {
        n.entier += t.substr(j + 1, 3);
        j += 4;
        l = 3;
    }
    if (j + 1 < t.size() && (t[j] == U',' || t[j] == U'.') && chiffre(t[j + 1])) {
        n.virgule = true;
        l = suite(j + 1);
        n.decimales = t.substr(j + 1, l);
        j += 1 + l;
        // Decimals grouped from the comma: after a full group, a space and one to three digits.
        while (l == 3 && j + 1 < t.size() && espace(t[j]) && t[j] != U'\n' && suite(j + 1) >= 1 &&
               suite(j + 1) <= 3) {
            l = suite(j + 1);
            n.decimales += t.substr(j + 1, l);
            j += 1 + l;
        }
    }
    i = j;
    return n;
}

bool estPluriel(const Nombre& n) {
    std::size_t k = 0;
    while (k + 1 < n.entier.size() && n.entier[k] == U'0')
        ++k;
    return n.entier.size() - k > 1 || n.entier[k] >= U'2';
}

std::string dit(const Nombre& n, bool feminin, bool* grand = nullptr) {
    std::string s = entier(n.entier, feminin && !n.virgule, grand);
    if (!n.virgule) return s;
    if (grand) *grand = false;
    s += " virgule";
    std::size_t k = 0;
    for (; k < n.decimales.size() && n.decimales[k] == U'0'; ++k)
        s += " zéro";
    if (k < n.decimales.size()) s += " " + entier(n.decimales.substr(k), false);
    return s;
}

// --- Units -------------------------------------------------------------------------------------

struct Unite {
    std::string symbole; // as the scale writes it: a volume's 3 as a plain digit
    std::string nom;     // singular
};

// The agrarian units, which the area scale writes as hm², dam² and m².
constexpr std::array<std::array<std::string_view, 2>, 3> kAgraires{
    {{"ha", "hectare"}, {"a", "are"}, {"ca", "centiare"}}};
// The only feminine unit: "une tonne", "vingt et une tonnes".
constexpr std::string_view kFeminin = "tonne";
// Plurals that do not add an s.
constexpr std::array<std::array<std::string_view, 2>, 1> kPlurielsIrreguliers{
    {{"quintal", "quintaux"}}};
// A unit symbol that is also a word of a sentence: the verb "a".
constexpr std::string_view kAmbigu = "a";

// The words after which a plain symbol is a unit ("convertir en km", "le cm", "des m et des
// cm"), and whether the unit is then said in the plural. "en" alone makes "a" the are too.
struct Contexte {
    std::string_view mot;
    bool pluriel = false;
    bool en = false;
    bool liste = false; // not a context: it carries a list of units on
};
constexpr std::array<Contexte, 14> kContextes{{
    {"en", true, true},
    {"le"},
    {"la"},
    {"du"},
    {"les", true},
    {"des", true},
    {"de", true},
    {"et", false, false, true},
    {"ou", false, false, true},
    {"puis", false, false, true},
    // The symbol a text gives a unit ("l'hectare, noté ha"): said by its name, as everywhere.
    {"noté"},
    {"notée"},
    {"notés", true},
    {"notées", true},
}};

const std::vector<Unite>& unites() {
    static const std::vector<Unite> table = [] {
        std::vector<Unite> t;
        for (const tableau::Quantite& q : tableau::kQuantites)
            for (std::size_t i = 0; i < q.symboles.size(); ++i) {
                if (q.symboles[i].empty()) continue;
                std::string nom;
                for (char c : q.nomsLongs[i])
                    if (c != '\n') nom += c; // the marker's break follows a space
                t.push_back({std::string(q.symboles[i]), nom});
            }
        for (const auto& [s, n] : kAgraires)
            t.push_back({std::string(s), std::string(n)});
        return t;
    }();
    return table;
}

const Unite* trouve(std::string_view symbole) {
    std::string s(symbole);
    if (s.ends_with("³"))
        s.replace(s.size() - std::string_view("³").size(), std::string::npos, "3");
    for (const Unite& u : unites())
        if (u.symbole == s) return &u;
    return nullptr;
}

std::string auPluriel(std::string_view nom) {
    std::string out;
    std::size_t debut = 0;
    while (debut <= nom.size()) {
        std::size_t fin = nom.find(' ', debut);
        if (fin == std::string_view::npos) fin = nom.size();
        std::string mot(nom.substr(debut, fin - debut));
        bool fait = false;
        for (const auto& [un, plusieurs] : kPlurielsIrreguliers)
            if (mot == un) {
                mot = plusieurs;
                fait = true;
            }
        if (!fait && !mot.ends_with('s') && !mot.ends_with('x')) mot += 's';
        if (!out.empty()) out += ' ';
        out += mot;
        debut = fin + 1;
    }
    return out;
}

std::string nomUnite(const Unite& u, bool pluriel) {
    return pluriel ? auPluriel(u.nom) : u.nom;
}

// "de" before a unit's name, "d'" before a vowel or a mute h (every unit's h is): the names
// begin with a small letter without an accent.
std::string de(std::string_view nom) {
    constexpr std::string_view voyelles = "aeiouyh";
    return !nom.empty() && voyelles.find(nom[0]) != std::string_view::npos ? "d'" : "de ";
}

std::string disMesure(const Nombre& n, const Unite& u) {
    const bool feminin = u.nom == kFeminin;
    bool grand = false;
    std::string s = dit(n, feminin, &grand);
    const std::string nom = nomUnite(u, estPluriel(n));
    return s + " " + (grand ? de(nom) : "") + nom;
}

// --- Reading a text ----------------------------------------------------------------------------

struct Lecteur {
    std::u32string t;
    std::size_t i = 0;
    std::string out;
    // The last measure or number said, for the verbs that follow it; cleared by a word.
    struct Sujet {
        bool pluriel = false, feminin = false;
        bool apresEgal = false; // itself the right side of an "="
    };
    std::optional<Sujet> sujet;
    bool apresEgal = false;             // the last thing said was an "="
    const Contexte* contexte = nullptr; // the last word, when it makes a symbol a unit
    bool enListe = false;               // the last word said was a unit, or a list goes on
    bool listePluriel = false;          // the list's units are said in the plural

    void dire(std::string_view s) { out += s; }

    // The word (letters, ², ³, a volume's final 3) at j, without moving.
    std::u32string_view motEn(std::size_t j) const {
        std::size_t k = j;
        while (k < t.size() && lettre(t[k]))
            ++k;
        // "dm3": a volume's 3 written as a digit, when that makes a unit.
        auto finDeMot = [&](std::size_t f) {
            return f >= t.size() || !(lettre(t[f]) || chiffre(t[f]) || t[f] == U'\'' ||
                                      t[f] == U'’' || t[f] == U'-');
        };
        if (k < t.size() && t[k] == U'3' && finDeMot(k + 1) &&
            trouve(encode(t.substr(j, k - j + 1))))
            ++k;
        return std::u32string_view(t).substr(j, k - j);
    }
    std::size_t apresEspaces(std::size_t j) const {
        while (j < t.size() && espace(t[j]))
            ++j;
        return j;
    }
    // A unit symbol at j (after spaces), and where it ends.
    const Unite* uniteEn(std::size_t j, std::size_t& fin) const {
        j = apresEspaces(j);
        if (j >= t.size() || !lettre(t[j])) return nullptr;
        const std::u32string_view m = motEn(j);
        fin = j + m.size();
        // The symbol must stand as a word of its own, not begin one.
        if (fin < t.size() && (lettre(t[fin]) || chiffre(t[fin]) || t[fin] == U'\'' ||
                               t[fin] == U'’' || t[fin] == U'-'))
            return nullptr;
        return trouve(encode(m));
    }
    // Whether the symbol of `u`, ending at j, begins a list of units: a comma, "et", "ou" or
    // "puis", then another unit's symbol ("on trouve t, q", "les unités km, hm et m"). A unit
    // said twice is no list ("ha, ha"), nor is the verb "a" one.
    bool debutDeListe(const Unite& u, std::size_t j) const {
        j = apresEspaces(j);
        if (j < t.size() && t[j] == U',') {
            ++j;
        } else {
            const std::u32string_view m = j < t.size() ? motEn(j) : std::u32string_view();
            bool lien = false;
            for (const Contexte& c : kContextes)
                lien = lien || (c.liste && encode(m) == c.mot);
            if (!lien) return false;
            j += m.size();
        }
        std::size_t fin = 0;
        const Unite* suivante = uniteEn(j, fin);
        return suivante && suivante != &u && suivante->symbole != kAmbigu;
    }
    // Whether a word follows position j (after spaces).
    bool motSuit(std::size_t j) const {
        j = apresEspaces(j);
        return j < t.size() && (lettre(t[j]) || chiffre(t[j]));
    }
    // Whether what is said next begins a sentence: nothing said yet, or a full stop before.
    bool debutDePhrase() const {
        std::size_t k = out.size();
        const std::string_view insecable = "\u00A0";
        for (bool encore = true; encore;) {
            encore = k > 0 && out[k - 1] == ' ';
            if (encore) --k;
            if (!encore && std::string_view(out).substr(0, k).ends_with(insecable)) {
                k -= insecable.size();
                encore = true;
            }
        }
        // An ellipsis holds a place in the sentence (the sign still to choose): no end.
        const std::string_view avant = std::string_view(out).substr(0, k);
        if (avant.ends_with("...") || avant.ends_with("…")) return false;
        return k == 0 || out[k - 1] == '.' || out[k - 1] == '!' || out[k - 1] == '?';
    }

    void nombre() {
        if (i > 0 && lettre(t[i - 1])) dire(" "); // "L4"
        const bool majuscule = debutDePhrase();
        const std::size_t avant = out.size();
        const Nombre n = *litNombre(t, i);
        std::size_t fin = 0;
        if (const Unite* u = uniteEn(i, fin)) {
            dire(disMesure(n, *u));
            sujet = Sujet{estPluriel(n), u->nom == kFeminin, apresEgal};
            i = fin;
        } else {
            // A bare number: "trois fois cent égale trois cents".
            dire(dit(n, false));
            sujet = Sujet{false, false, apresEgal};
        }
        if (majuscule && avant < out.size() && out[avant] >= 'a' && out[avant] <= 'z')
            out[avant] = static_cast<char>(out[avant] - 'a' + 'A');
        apresEgal = false;
        contexte = nullptr;
        enListe = false;
    }

    void mot() {
        const std::u32string_view m = motEn(i);
        const std::string s = encode(m);
        const std::size_t fin = i + m.size();
        const bool seul = apresEspaces(0) == i && apresEspaces(fin) == t.size();
        // Before an apostrophe or a hyphen the letters are part of a word ("l'", "a-t-il").
        const bool lie = fin < t.size() && (t[fin] == U'\'' || t[fin] == U'’' || t[fin] == U'-');
        const Unite* u = lie ? nullptr : trouve(s);
        std::string bas = s; // the word in small letters, for the table of words
        if (!bas.empty() && bas[0] >= 'A' && bas[0] <= 'Z')
            bas[0] = static_cast<char>(bas[0] - 'A' + 'a');
        const Contexte* apres = contexte;
        contexte = nullptr;
        for (const Contexte& c : kContextes)
            if (c.mot == bas) contexte = &c;
        // A symbol with its power (², ³, a volume's 3 as a digit) is no word of a sentence: a
        // unit wherever it stands.
        const bool puissance = s.ends_with("²") || s.ends_with("³") || s.ends_with('3');
        const bool ambigu = s == kAmbigu;
        // After "et", "ou", "puis" only inside a list of units, as after a comma.
        const bool apresUnMot =
            (apres ? !apres->liste || enListe : enListe) || (u && debutDeListe(*u, fin));
        bool dite = false;
        if (u && (seul || (apres && apres->en && !(ambigu && motSuit(fin))) ||
                  (!ambigu && (puissance || apresUnMot)))) {
            // A list of units keeps the number its first one took.
            if (apres && !apres->liste) listePluriel = apres->pluriel;
            dire(nomUnite(*u, apres && !apres->liste ? apres->pluriel : enListe && listePluriel));
            dite = true;
        } else {
            dire(s);
            sujet.reset();
            if (!(enListe && contexte && contexte->liste)) listePluriel = false;
        }
        // A list of units goes on after a comma, "et", "ou", "puis".
        enListe = dite || (enListe && contexte && contexte->liste);
        apresEgal = false;
        i = fin;
    }

    // The entry's "?": "combien d'hectogrammes ?" with the unit that follows it, "combien ?"
    // after an "=" without one; any other "?" ends a question.
    void question() {
        std::size_t fin = 0;
        const Unite* u = uniteEn(i + 1, fin);
        const bool entree = u || apresEgal;
        if (!entree) {
            dire("?");
            ++i;
            sujet.reset();
            return;
        }
        // Said as words, the entry is no punctuation: an ordinary space before it.
        if (out.ends_with("\u00A0"))
            out.replace(out.size() - std::string_view("\u00A0").size(), std::string::npos, " ");
        if (u) {
            const std::string nom = nomUnite(*u, true);
            dire("combien " + de(nom) + nom + "\u00A0?");
            i = fin;
        } else {
            dire("combien\u00A0?");
            ++i;
        }
        sujet.reset();
        apresEgal = false;
        contexte = nullptr;
        enListe = false;
    }

    void egal() {
        if (sujet && sujet->apresEgal) {
            // A chain, 25 cL = 0,25 L = 0,25 dm³: the third is said as another way of the second.
            while (out.ends_with(' ') || out.ends_with("\u00A0"))
                out.erase(out.size() -
                          (out.ends_with(' ') ? 1 : std::string_view("\u00A0").size()));
            dire(", soit ");
        } else {
            dire(sujet && sujet->pluriel ? " égalent " : " égale ");
        }
        ++i;
        apresEgal = true;
        contexte = nullptr;
        enListe = false;
        sujet.reset();
    }

    void compare(bool plusPetit) {
        const bool p = sujet && sujet->pluriel, f = sujet && sujet->feminin;
        dire(std::string(p ? " sont plus " : " est plus ") + (plusPetit ? "petit" : "grand") +
             (f ? "e" : "") + (p ? "s" : "") + " que ");
        ++i;
        apresEgal = false;
        contexte = nullptr;
        enListe = false;
        sujet.reset();
    }

    void lis() {
        while (i < t.size()) {
            const char32_t c = t[i];
            if (chiffre(c)) {
                nombre();
            } else if (lettre(c)) {
                mot();
            } else if (c == U'=') {
                egal();
            } else if (c == U'<' || c == U'>') {
                compare(c == U'<');
            } else if (c == U'?') {
                question();
            } else if (c == U'×') {
                dire(" fois ");
                ++i;
            } else if (c == U'÷') {
                dire(" divisé par ");
                ++i;
            } else if (c == U'%') {
                dire(" pour cent ");
                ++i;
            } else {
                if (!espace(c)) {
                    sujet.reset();
                    contexte = nullptr;
                    enListe = enListe && c == U',';
                }
                // Spaces as one ordinary space, except the no-break space before : ; ? ! and
                // after an opening quote.
                if (espace(c)) {
                    const std::size_t j = apresEspaces(i);
                    const bool insecable =
                        (j < t.size() &&
                         std::u32string_view(U":;?!»").find(t[j]) != std::u32string_view::npos) ||
                        (!out.empty() && out.ends_with("«"));
                    dire(insecable ? "\u00A0" : " ");
                    i = j;
                } else {
                    dire(encode(std::u32string_view(&t[i], 1)));
                    ++i;
                }
            }
        }
    }
};

// "que un" is "qu'un", "de un" is "d'un", as a number's words came after the word.
std::string elide(std::string s) {
    for (std::string_view mot : {"que", "de"})
        for (std::string_view un : {"un", "une"}) {
            const std::string avant = std::string(mot) + " " + std::string(un);
            for (std::size_t p = s.find(avant); p != std::string::npos; p = s.find(avant, p + 1)) {
                const std::size_t f = p + avant.size();
                if (f < s.size() && s[f] != ' ' && s[f] != ',' && s[f] != '.') continue;
                if (p > 0 && s[p - 1] != ' ') continue;
                s.replace(p, mot.size() + 1, std::string(mot.substr(0, mot.size() - 1)) + "'");
            }
        }
    return s;
}

} // namespace

std::string nombre(std::string_view texte, bool feminin) {
    const std::u32string t = decode(texte);
    std::size_t i = 0;
    const auto n = litNombre(t, i);
    return n ? dit(*n, feminin) : std::string();
}

bool pluriel(std::string_view texte) {
    const std::u32string t = decode(texte);
    std::size_t i = 0;
    const auto n = litNombre(t, i);
    return n && estPluriel(*n);
}

std::string unite(std::string_view symbole, bool pluriel) {
    const Unite* u = trouve(symbole);
    return u ? nomUnite(*u, pluriel) : std::string();
}

std::string mesure(std::string_view nombreTexte, std::string_view symbole) {
    const std::u32string t = decode(nombreTexte);
    std::size_t i = 0;
    const auto n = litNombre(t, i);
    const Unite* u = trouve(symbole);
    if (!n) return unite(symbole);
    return u ? disMesure(*n, *u) : dit(*n, false) + " " + std::string(symbole);
}

std::string enClair(std::string_view riche) {
    std::string out;
    for (std::size_t i = 0; i < riche.size();) {
        // A tag opens on a letter or a slash and closes before any other "<"; a "<" otherwise is
        // the sign.
        const std::size_t fin = riche[i] == '<' ? riche.find('>', i) : std::string_view::npos;
        const bool balise =
            fin != std::string_view::npos && i + 1 < riche.size() &&
            (std::isalpha(static_cast<unsigned char>(riche[i + 1])) || riche[i + 1] == '/') &&
            riche.substr(i + 1, fin - i - 1).find('<') == std::string_view::npos;
        if (balise) {
            std::string tag(riche.substr(i + 1, fin - i - 1));
            for (char& c : tag)
                c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            // A raised 2 or 3 is the power of the unit before it.
            std::string apres(riche.substr(fin + 1, std::string_view("2</sup>").size()));
            for (char& c : apres)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (tag == "sup" && (apres == "2</sup>" || apres == "3</sup>")) {
                out += apres[0] == '2' ? "²" : "³";
                i = fin + 1 + std::string_view("2</sup>").size();
                continue;
            }
            if (tag.starts_with("br") || tag.starts_with("p") || tag.starts_with("/p")) out += ' ';
            i = fin + 1;
            continue;
        }
        if (riche[i] == '&') {
            static constexpr std::array<std::array<std::string_view, 2>, 7> kEntites{{
                {"&nbsp;", "\u00A0"},
                {"&lt;", "<"},
                {"&gt;", ">"},
                {"&amp;", "&"},
                {"&quot;", "\""},
                {"&apos;", "'"},
                {"&#39;", "'"},
            }};
            bool fait = false;
            for (const auto& [e, c] : kEntites)
                if (riche.substr(i, e.size()) == e) {
                    out += c;
                    i += e.size();
                    fait = true;
                    break;
                }
            if (fait) continue;
            // A numeric entity, decimal or hexadecimal.
            const std::size_t point = riche.find(';', i);
            if (point != std::string_view::npos && point - i <= 10 && riche.substr(i, 2) == "&#") {
                const bool hexa = point > i + 2 && (riche[i + 2] == 'x' || riche[i + 2] == 'X');
                std::uint32_t v = 0;
                bool bon = point > i + (hexa ? 3 : 2);
                for (std::size_t k = i + (hexa ? 3 : 2); k < point && bon; ++k) {
                    const char c = riche[k];
                    const int d = c >= '0' && c <= '9'           ? c - '0'
                                  : hexa && c >= 'a' && c <= 'f' ? c - 'a' + 10
                                  : hexa && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                                 : -1;
                    bon = d >= 0 && v < 0x110000;
                    v = v * (hexa ? 16 : 10) + static_cast<std::uint32_t>(d);
                }
                if (bon && v > 0 && v < 0x110000) {
                    out += encode(std::u32string(1, static_cast<char32_t>(v)));
                    i = point + 1;
                    continue;
                }
            }
        }
        out += riche[i] == '\n' ? ' ' : riche[i];
        ++i;
    }
    return out;
}

std::string parle(std::string_view texte) {
    Lecteur l;
    l.t = decode(enClair(texte));
    l.lis();
    // One space between words, none at either end.
    std::string s;
    for (std::size_t k = 0; k < l.out.size(); ++k) {
        const char c = l.out[k];
        // No space before a full stop, a comma or a closing bracket, but an ellipsis's.
        const bool ferme =
            c == ',' || c == ')' || (c == '.' && l.out.substr(k, 3) != "..." && !s.ends_with('.'));
        if (ferme && s.ends_with(' ')) s.pop_back();
        if (c != ' ' || (!s.empty() && s.back() != ' ')) s += c;
    }
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return elide(s);
}

} // namespace parole
