// The data files shipped in data/: their form, their levels, and every question they make
// asked and answered as the exercises will, the expected answers computed here.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "model/contenu/Decoupage.h"
#include "model/mesures/Echelles.h"
#include "model/mesures/Mesure.h"
#include "model/mesures/NombresFrancais.h"

namespace {

// Paths are taken from CONVERTIS_SOURCE_DIR, so the result does not depend on the working
// directory. Binary mode keeps carriage returns and the byte order mark as they are in the file,
// since the tests below look for both. A file that cannot be opened is a non-fatal failure: the
// caller gets an empty text and its own checks then fail too.
std::string lire(std::string_view chemin) {
    std::ifstream in(std::string(CONVERTIS_SOURCE_DIR) + "/" + std::string(chemin),
                     std::ios::binary);
    EXPECT_TRUE(in) << chemin;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// U+FEFF in UTF-8, the mark that may open a text file; FormePhrases says which files carry it.
const std::string kBom = "\xEF\xBB\xBF";
constexpr std::string_view kInsecable = "\xC2\xA0"; // U+00A0

// The no-break spaces (U+00A0, U+202F) as plain spaces, to compare number texts whatever
// space separates their groups.
std::string espacesSimples(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s.substr(i).starts_with(kInsecable) || s.substr(i).starts_with("\xE2\x80\xAF")) {
            out += ' ';
            // U+00A0 takes two bytes and U+202F three; the loop's own ++i steps over the last one,
            // so only 1 or 2 are skipped here.
            i += s.substr(i).starts_with(kInsecable) ? 1 : 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Level-2 numbers vary: the whole parts of ten and more that come back more than twice.
std::map<std::string, int> partiesEntieresRepetees(const std::vector<Mesure>& nombres) {
    // Counts by whole part alone: 12.5, 12.75 and 12 give {12: 3}, which stays in the result,
    // while two of them would be dropped. An empty map therefore means that the numbers are varied
    // enough.
    std::map<std::string, int> n;
    for (const Mesure& m : nombres) {
        const std::string v = m.getValeurStringSansFormat();
        const std::string entier = v.substr(0, v.find('.'));
        // One-digit whole parts are left out: there are only ten of them, so they must come back
        // in a long file.
        if (entier.size() >= 2) ++n[entier];
    }
    std::erase_if(n, [](const auto& e) { return e.second <= 2; });
    return n;
}

// Works on the plain text, where the decimal mark is a point and not the French comma.
bool estEntier(const Mesure& m) {
    return m.getValeurStringSansFormat().find('.') == std::string::npos;
}

// A value that does not parse is reported without stopping the test, and the measure is still
// returned for the caller to go on with.
Mesure mesure(const TabMesure& echelle, const std::string& valeur, const std::string& unite) {
    Mesure m(echelle);
    EXPECT_TRUE(m.setValeur(valeur)) << valeur;
    m.setUnite(unite);
    return m;
}

// A conversion the data must allow; a refused unit is reported.
Mesure en(const Mesure& m, const std::string& cible) {
    const auto r = m.convertirMesure(cible);
    EXPECT_TRUE(r) << m.toString() << " in " << cible;
    // On a refused unit the measure comes back unconverted, so the test runs on and later
    // comparisons may fail as a consequence of the failure reported here.
    return r.value_or(m);
}

// Types the answer key by key as the pupil would: a digit is taken while the entry is
// shorter than the limit. True when the entry then reads the answer.
bool tapable(const std::string& francais, std::size_t maxChar) {
    // "?" stands for an entry not yet begun: the first digit replaces it, and a comma is refused
    // while it is there.
    std::string saisie = "?";
    for (char c : francais) {
        // Spaces are not keys; they come from the formatting of the entry.
        if (c == ' ') continue;
        if (c == ',') {
            if (saisie == "?" || saisie.find(',') != std::string::npos) return false;
            // The comma is added without looking at maxChar: only digits are held to the limit.
            saisie += ',';
            continue;
        }
        // The length is tested before the digit is added and counts the spaces, so an entry can
        // end longer than the limit. With 16, twelve digits make 15 characters, so a thirteenth is
        // taken and gives 17; a fourteenth is refused.
        if (saisie == "?")
            saisie = std::string(1, c);
        else if (saisie.size() < maxChar)
            saisie += c;
        else
            return false;
        // Each new digit shifts the groups, so the old spaces go before formatting again: "1 234"
        // then 5 gives "1 2345", "12345" and at last "12 345".
        std::erase(saisie, ' ');
        saisie = formatNumber2(saisie);
    }
    // The comparison includes the spaces, so the groups made while typing must also be those of
    // the answer.
    return saisie == francais;
}

// The place-in-table exercises: the number's tiles, right-aligned, dragged so that its
// units digit falls in the units cell of its unit.
struct Tableau {
    // The cell, counted from 0 at the left, that holds the units digit of a number given in that
    // unit.
    std::map<std::string, int> caseUnites;
    int cellules;
    int tuiles;
};

// With its units digit in cell r, a number of ent whole digits and dec decimals covers the cells r
// - ent + 1 to r + dec. Both ends must lie in the table and there must be a tile for each digit, a
// leading 0 included. For 12.5 m² in tableauA3, r is 9, so the cells are 8 to 10 and three tiles
// are used.
bool placable(const Mesure& m, const Tableau& t) {
    const std::string plain = m.getValeurStringSansFormat();
    const auto point = plain.find('.');
    const int ent = static_cast<int>(point == std::string::npos ? plain.size() : point);
    const int dec = point == std::string::npos ? 0 : static_cast<int>(plain.size() - point - 1);
    // at() throws for a unit that the table does not have, which fails the test instead of passing
    // over the entry.
    const int r = t.caseUnites.at(m.getUnite());
    return ent + dec <= t.tuiles && r - ent + 1 >= 0 && r + dec <= t.cellules - 1;
}

// Two cells per unit, as 1 km² = 100 hm², but four for km² (0 to 3). The units cell of mm² is 15,
// which leaves cells 16 and 17 for two decimals.
const Tableau tableauA3{
    {{"km²", 3}, {"hm²", 5}, {"dam²", 7}, {"m²", 9}, {"dm²", 11}, {"cm²", 13}, {"mm²", 15}},
    18,
    14};
// Three cells per unit, as 1 km3 = 1000 hm3. The units cell of mm3 is the last one, 20, so a
// number in mm3 can have no decimals here.
const Tableau tableauV3{
    {{"km3", 2}, {"hm3", 5}, {"dam3", 8}, {"m3", 11}, {"dm3", 14}, {"cm3", 17}, {"mm3", 20}},
    21,
    15};

// Compares two plain decimal texts exactly.
int compareDecimaux(const std::string& a, const std::string& b) {
    const auto part = [](const std::string& s) {
        const auto p = s.find('.');
        return std::pair{s.substr(0, p), p == std::string::npos ? "" : s.substr(p + 1)};
    };
    auto [ea, fa] = part(a);
    auto [eb, fb] = part(b);
    if (ea.size() != eb.size()) return ea.size() < eb.size() ? -1 : 1;
    if (ea != eb) return ea < eb ? -1 : 1;
    // Fractions are compared as texts of equal length, so the shorter one is filled with zeros: .5
    // against .50 becomes 50 against 50, and .05 against .5 becomes 05 against 50.
    const auto n = std::max(fa.size(), fb.size());
    fa.resize(n, '0');
    fb.resize(n, '0');
    return fa == fb ? 0 : (fa < fb ? -1 : 1);
}

// ------------------------------------------------------------------ sentence files

struct FormePhrases {
    const char* chemin;
    bool bom;
    std::size_t records, niveau1, niveau2;
    std::map<std::string, int> unites;
    std::string apresDernierPoint;
};

// The file's name without its folder and extension, for listing and reporting.
std::string nomDuFichier(std::string_view chemin) {
    // Drops the five characters of "data/" and the four of ".txt": "data/masses.txt" gives
    // "masses". The result also names the tests, and GoogleTest accepts only letters, digits and
    // underscores there, which new file names must respect.
    return std::string(chemin.substr(5, chemin.size() - 9));
}

// GoogleTest finds this by the argument's type and uses it to show the parameter; without it the
// raw bytes of the structure would be printed.
void PrintTo(const FormePhrases& f, std::ostream* os) {
    *os << nomDuFichier(f.chemin);
}

class FichierPhrases : public testing::TestWithParam<FormePhrases> {};

TEST_P(FichierPhrases, AUneFormeExacte) {
    const FormePhrases& f = GetParam();
    const std::string texte = lire(f.chemin);
    EXPECT_EQ(texte.starts_with(kBom), f.bom);
    // A full stop ends each record, so one anywhere else, in an abbreviation or as a decimal mark,
    // would break this count.
    EXPECT_EQ(static_cast<std::size_t>(std::count(texte.begin(), texte.end(), '.')), f.records);
    EXPECT_EQ(texte.substr(texte.rfind('.') + 1), f.apresDernierPoint);

    const Listes l = decoupePhrases(texte, *fichierDonnees(f.chemin));
    EXPECT_FALSE(l.niveau1.empty());
    ASSERT_EQ(l.niveau2.size(), f.records) << "every record is usable";
    EXPECT_EQ(l.niveau1.size(), f.niveau1);
    // Every record carries its level, 1 or 2: one without would be asked at level 2 only,
    // whatever its number.
    std::size_t un = 0, deux = 0;
    std::map<std::string, int> unites;
    for (const Entree& e : l.niveau2) {
        ++unites[e[1]];
        ASSERT_EQ(e.size(), 3u) << e[0];
        EXPECT_TRUE(e[2] == "1" || e[2] == "2") << e[0] << " has the level " << e[2];
        un += e[2] == "1";
        deux += e[2] == "2";
    }
    EXPECT_EQ(un, f.niveau1);
    EXPECT_EQ(deux, f.niveau2);
    EXPECT_EQ(unites, f.unites);
}

TEST_P(FichierPhrases, PhrasesEcritesPourLesEleves) {
    const FormePhrases& f = GetParam();
    const Listes l = decoupePhrases(lire(f.chemin), *fichierDonnees(f.chemin));
    // The groups of a number are joined by no-break spaces, so that no line parts them.
    const std::regex nombreFinal("(^|[^0-9,])([0-9]{1,3}(\xC2\xA0[0-9]{3})*(,[0-9]+)?)$");
    // Needed besides nombreFinal, which in "3 500" written with a plain space would accept 500 as
    // the whole number.
    const std::regex groupesSepares("[0-9] [0-9]");
    std::set<std::string> vues;
    int entiers1 = 0, decimaux2 = 0, n1 = 0, n2 = 0;
    for (const Entree& e : l.niveau2) {
        const std::string& p = e[0];
        SCOPED_TRACE(p);
        EXPECT_TRUE(vues.insert(p).second) << "twice";
        ASSERT_FALSE(p.empty());
        EXPECT_NE(p.front(), ' ');
        // Read as unsigned, because the bytes of accented letters are 0x80 and above and would be
        // negative where char is signed.
        for (unsigned char c : p)
            EXPECT_GE(c, 0x20) << "no line break or control character";
        // An accented capital starts with a byte of 0xC3 or more in UTF-8: É is C3 89.
        EXPECT_TRUE((p[0] >= 'A' && p[0] <= 'Z') || static_cast<unsigned char>(p[0]) >= 0xC3)
            << "begins with a capital";
        EXPECT_FALSE(std::regex_search(p, groupesSepares)) << "a plain space inside a number";
        std::smatch m;
        ASSERT_TRUE(std::regex_search(p, m, nombreFinal)) << "ends with its number";
        const std::string nombre = espacesSimples(m[2].str());
        // The length scale only serves to build a measure; the sentence's unit plays no part in
        // checking how the number is written.
        Mesure v(tabLongueurs());
        ASSERT_TRUE(v.setValeur(nombre));
        // The number is read and written back: a text that the program would write differently
        // fails. Spaces are made plain on both sides, as their kind was settled by the pattern
        // above.
        EXPECT_EQ(espacesSimples(v.getValeurString()), nombre) << "number in French form";
        const bool decimal = nombre.find(',') != std::string::npos;
        if (e.size() == 3 && e[2] == "1") {
            ++n1;
            entiers1 += !decimal;
        } else {
            ++n2;
            decimaux2 += decimal;
        }
    }
    // Shares are compared in whole numbers: nine in ten here, so 70 sentences need at least 63
    // whole numbers, and seven in ten below, so 18 sentences need at least 13 decimals.
    EXPECT_GE(entiers1 * 10, n1 * 9) << "level 1: whole numbers";
    EXPECT_GE(decimaux2 * 10, n2 * 7) << "level 2: mostly decimals";
    EXPECT_GE(l.niveau1.size(), 25u);
}

INSTANTIATE_TEST_SUITE_P(
    Donnees, FichierPhrases,
    testing::Values(
        FormePhrases{"data/longueurs.txt",
                     true,
                     100,
                     70,
                     30,
                     {{"m", 31}, {"km", 11}, {"cm", 35}, {"mm", 23}},
                     ""},
        FormePhrases{"data/masses.txt",
                     false,
                     101,
                     83,
                     18,
                     {{"kg", 31}, {"g", 50}, {"mg", 6}, {"t", 14}},
                     " "},
        FormePhrases{
            "data/capacites.txt", true, 41, 26, 15, {{"L", 21}, {"hL", 8}, {"cL", 12}}, ""}),
    [](const auto& info) { return nomDuFichier(info.param.chemin); });

// ------------------------------------------------------------------ item files

// One question as an exercise builds it from an entry: the measure given, the expected
// answer, and whether its units are next to each other (a level-1 conversion).
struct Question {
    Mesure donnee;
    Mesure attendue;
    bool voisines;
};

const std::map<std::string, std::string> kAgraires{{"ha", "hm²"}, {"a", "dam²"}, {"ca", "m²"}};

// A unit that is not agrarian comes back unchanged, so both units of an entry can be passed
// through without a test.
std::string equivalenceUniteAgraire(const std::string& u) {
    const auto it = kAgraires.find(u);
    return it == kAgraires.end() ? u : it->second;
}

// Reads an entry as value, unit given, unit asked. Both units must belong to the scale, and they
// are neighbours when their indexes differ by exactly 1.
Question conversion(const TabMesure& echelle, const Entree& e) {
    const Mesure m = mesure(echelle, e[0], e[1]);
    return {m, en(m, e[2]),
            std::abs(echelle.getIndexUnite(e[2]) - echelle.getIndexUnite(e[1])) == 1};
}

// An agrarian unit and its square unit (1 ha = 1 hm²) are neighbours too.
Question agraire(const Entree& e) {
    // The conversion is made between square units only: 2,5 ha to a is worked out as 2,5 hm² to
    // dam², which gives 250. The measure given in the Question therefore bears the square unit
    // too.
    const std::string u = equivalenceUniteAgraire(e[1]), t = equivalenceUniteAgraire(e[2]);
    Question q = conversion(tabSurface(), {e[0], u, t});
    // Set again because conversion() wants a distance of exactly 1, while ha to hm² has become hm²
    // to hm², at distance 0.
    q.voisines = std::abs(tabSurface().getIndexUnite(u) - tabSurface().getIndexUnite(t)) <= 1;
    return q;
}

// Through the litre and the cubic decimetre, as the volume-and-capacity exercise does.
Question volumeCapacite(const Entree& e) {
    // Capacity units end in L and volume units do not, so the unit given settles the direction.
    const bool capacite = e[1].ends_with("L");
    const TabMesure& de = capacite ? tabCapacite() : tabVolume();
    const TabMesure& vers = capacite ? tabVolume() : tabCapacite();
    const Mesure m = mesure(de, e[0], e[1]);
    // The two scales share no unit, so the value crosses at 1 L = 1 dm3. For 250 cL to dm3: 250 cL
    // is 2.5 L, carried over as 2.5 dm3, and the answer is 2,5.
    const Mesure pivot = en(m, capacite ? "L" : "dm3");
    const Mesure report = mesure(vers, pivot.getValeurStringSansFormat(), capacite ? "dm3" : "L");
    // The litre and the millilitre with their twins 1 dm3 and 1 cm3.
    const std::set<std::string> simples{"L", "dm3", "mL", "cm3"};
    // Indexes from two different scales cannot be subtracted, so a fixed set decides. L to cm3
    // counts as simple as well, although it multiplies by 1000.
    return {m, en(report, e[2]), simples.contains(e[1]) && simples.contains(e[2])};
}

struct Clavier {
    const char* exercice;
    // Compared with the length of the entry, spaces included, as in tapable().
    std::size_t maxChar;
};

// The conversion tests use question, claviers and tableau; the comparison tests use only echelle.
// Calling an empty question would throw, so every file in kConversions needs one.
struct FormeItems {
    const char* chemin;
    std::function<Question(const Entree&)> question; // none for comparison files
    const TabMesure& (*echelle)();
    std::vector<Clavier> claviers;
    const Tableau* tableau; // the place-in-table exercise reading the file, if any
};

class FichierItems : public testing::TestWithParam<FormeItems> {
protected:
    void SetUp() override {
        const FormeItems& f = GetParam();
        texte = lire(f.chemin);
        fichier = fichierDonnees(f.chemin);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use fichier
        // without checking it.
        ASSERT_NE(fichier, nullptr);
        listes = decoupeItems(texte, *fichier);
    }
    // An entry asked at level 1, from its flag (conversion entries keep no flag).
    bool niveau1(const Entree& e) const {
        // The fields before the flag identify an entry: they are cut out and looked for in the
        // level-1 list. The match needs that list's entries to stop just before the flag.
        const auto q = static_cast<std::ptrdiff_t>(fichier->positionNiveau);
        return std::find(listes.niveau1.begin(), listes.niveau1.end(),
                         Entree(e.begin(), e.begin() + q)) != listes.niveau1.end();
    }
    std::string texte;
    const FichierDonnees* fichier = nullptr;
    Listes listes;
};

TEST_P(FichierItems, ChaqueLigneEstUneQuestion) {
    EXPECT_FALSE(texte.starts_with(kBom));
    ASSERT_FALSE(texte.empty());
    EXPECT_EQ(texte.back(), '\n');
    EXPECT_EQ(texte.find('\r'), std::string::npos);
    std::set<std::string> lignes;
    std::size_t n = 0;
    // Walks from one line feed to the next; text after the last one would not be counted, hence
    // the check above that the file ends with one.
    for (std::size_t debut = 0, fin; (fin = texte.find('\n', debut)) != std::string::npos;
         debut = fin + 1, ++n) {
        const std::string ligne = texte.substr(debut, fin - debut);
        EXPECT_TRUE(lignes.insert(ligne).second) << "twice: " << ligne;
        EXPECT_TRUE(ligne.ends_with(";1") || ligne.ends_with(";2")) << ligne;
        // Fields are separated by semicolons, so there is one fewer than there are fields.
        EXPECT_EQ(std::count(ligne.begin(), ligne.end(), ';'), fichier->nbChamps - 1) << ligne;
    }
    EXPECT_EQ(listes.niveau2.size(), n) << "every line is usable";
    EXPECT_GE(listes.niveau1.size(), 25u);
    // The level-2 list also holds the level-1 entries, so the difference is the number asked at
    // level 2 only.
    EXPECT_GE(listes.niveau2.size() - listes.niveau1.size(), 25u);
    EXPECT_FALSE(listes.niveau1.empty());
}

TEST_P(FichierItems, NombresEnFormeFrancaise) {
    for (const Entree& e : listes.niveau2)
        for (int i = 0; i < fichier->positionNiveau; ++i)
            if (fichier->champs[static_cast<std::size_t>(i)] == Champ::nombre) {
                // Any scale would do to read and rewrite the number. Unlike in the sentence files,
                // the text must match exactly, spaces included.
                Mesure m(tabSurface());
                ASSERT_TRUE(m.setValeur(e[static_cast<std::size_t>(i)]));
                EXPECT_EQ(m.getValeurString(), e[static_cast<std::size_t>(i)]);
                EXPECT_NE(m.getValeurString(), "0");
            }
}

// These add nothing to the fixture: they are separate suites, so that conversion and comparison
// files get their own tests while those of FichierItems run on both.
class FichierConversions : public FichierItems {};
class FichierComparaisons : public FichierItems {};

TEST_P(FichierConversions, ReponsesTapablesEtNiveauxGradues) {
    const FormeItems& f = GetParam();
    std::size_t n1 = 0, renommees = 0;
    std::vector<Mesure> donnees2;
    for (const Entree& e : listes.niveau2) {
        SCOPED_TRACE(e[0] + " " + e[1] + " -> " + e[2]);
        const Question q = f.question(e);
        EXPECT_NE(e[1], e[2]);
        const std::string reponse = q.attendue.getValeurString();
        EXPECT_NE(reponse, "0");
        // Answers of both levels must fit every keyboard listed for the file, since one entry can
        // serve several exercises.
        for (const Clavier& c : f.claviers)
            EXPECT_TRUE(tapable(reponse, c.maxChar)) << c.exercice << ": " << reponse;
        if (f.tableau) {
            EXPECT_TRUE(placable(q.donnee, *f.tableau)) << q.donnee.toString();
        }
        if (niveau1(e)) {
            EXPECT_TRUE(estEntier(q.donnee) && estEntier(q.attendue)) << "level 1: whole numbers";
            EXPECT_TRUE(q.voisines) << "level 1: neighbouring units";
            ++n1;
            renommees += q.donnee.getValeurString() == reponse;
        } else {
            // The exact opposite of the two level-1 conditions: an entry that meets both is too
            // easy for level 2 and must be marked 1.
            EXPECT_TRUE(!estEntier(q.donnee) || !estEntier(q.attendue) || !q.voisines)
                << "level 2: decimals or longer jumps";
            donnees2.push_back(q.donnee);
        }
    }
    // 1 ha = 1 hm² and 1 L = 1 dm3 are worth a few questions; the others move the comma.
    EXPECT_LE(renommees * 5, n1) << "level 1: questions that only rename the unit";
    // Compared with an empty map rather than tested with empty(), so that a failure prints the
    // whole parts concerned and their counts.
    EXPECT_EQ(partiesEntieresRepetees(donnees2), (std::map<std::string, int>{}))
        << "level 2: whole parts that come back";
}

TEST_P(FichierComparaisons, ExactesEtVariees) {
    const FormeItems& f = GetParam();
    const TabMesure& echelle = f.echelle();
    std::vector<Mesure> nombres2;
    // The second list contains the first, so level-1 entries are met twice; the test on niveau1(e)
    // further down keeps them out of the level-2 rules.
    for (const auto* liste : {&listes.niveau1, &listes.niveau2}) {
        std::map<std::string, int> reponses;
        for (const Entree& e : *liste) {
            SCOPED_TRACE(e[0] + " " + e[1] + " ? " + e[2] + " " + e[3]);
            const Mesure g = mesure(echelle, e[0], e[1]);
            const Mesure d = mesure(echelle, e[2], e[3]);
            const auto signe = g.comparerMesure(d);
            ASSERT_TRUE(signe);
            const std::string& r = *signe;
            ++reponses[r];
            // Exactly, in the smaller of the two units.
            const std::string& petite =
                echelle.getIndexUnite(e[1]) > echelle.getIndexUnite(e[3]) ? e[1] : e[3];
            // Going to the smaller unit only moves the point to the right, so it adds no decimals.
            // For 3 hm² and 250 dam² the comparison is 300 against 250, hence ">".
            const int c = compareDecimaux(en(g, petite).getValeurStringSansFormat(),
                                          en(d, petite).getValeurStringSansFormat());
            EXPECT_EQ(r, c < 0 ? "<" : c > 0 ? ">" : "=");
            const int pas = std::abs(echelle.getIndexUnite(e[1]) - echelle.getIndexUnite(e[3]));
            EXPECT_GE(pas, 1);
            if (liste == &listes.niveau1) {
                EXPECT_TRUE(estEntier(g) && estEntier(d)) << "level 1: whole numbers";
                EXPECT_EQ(pas, 1) << "level 1: next unit";
            } else if (!niveau1(e)) {
                EXPECT_TRUE(!estEntier(g) || !estEntier(d) || pas >= 2);
                // Both sides are counted, so a whole part shared by the two measures of one entry
                // already counts twice.
                nombres2.insert(nombres2.end(), {g, d});
            }
        }
        // Every answer was checked above to be one of the three signs, so three distinct ones
        // means that all appear, in each list separately.
        EXPECT_EQ(reponses.size(), 3u) << "<, = and > are all asked";
    }
    EXPECT_EQ(partiesEntieresRepetees(nombres2), (std::map<std::string, int>{}))
        << "level 2: whole parts that come back";
}

// The limits include spaces: 16 lets a whole number reach 13 digits, and 21 lets it reach 16,
// which fill exactly 21 characters.
const FormeItems kConversions[] = {
    {"data/aires.txt",
     [](const Entree& e) { return conversion(tabSurface(), e); },
     tabSurface,
     {{"A3", 16}, {"A4", 21}},
     &tableauA3},
    {"data/volumes.txt",
     [](const Entree& e) { return conversion(tabVolume(), e); },
     tabVolume,
     {{"V3", 16}, {"V4", 21}},
     &tableauV3},
    {"data/airesAgraire.txt", agraire, tabSurface, {{"A2", 21}}, nullptr},
    {"data/volumeCapacite.txt", volumeCapacite, tabVolume, {{"V2", 21}}, nullptr},
};
// No question, keyboard or table: the pupil's answer is a sign, which comparerMesure gives
// directly.
const FormeItems kComparaisons[] = {
    {"data/airesComp.txt", {}, tabSurface, {}, nullptr},
    {"data/volumesComp.txt", {}, tabVolume, {}, nullptr},
};

void PrintTo(const FormeItems& f, std::ostream* os) {
    *os << nomDuFichier(f.chemin);
}

std::string nomDesItems(const testing::TestParamInfo<FormeItems>& info) {
    return nomDuFichier(info.param.chemin);
}

// One suite, two sets of files: the prefixes Conversions and Comparaisons keep their tests apart.
INSTANTIATE_TEST_SUITE_P(Conversions, FichierItems, testing::ValuesIn(kConversions), nomDesItems);
INSTANTIATE_TEST_SUITE_P(Comparaisons, FichierItems, testing::ValuesIn(kComparaisons), nomDesItems);
INSTANTIATE_TEST_SUITE_P(Donnees, FichierConversions, testing::ValuesIn(kConversions), nomDesItems);
INSTANTIATE_TEST_SUITE_P(Donnees, FichierComparaisons, testing::ValuesIn(kComparaisons),
                         nomDesItems);

// One agrarian unit is enough: with none, the entry would be a plain area conversion, which
// agraire() would accept without complaint.
TEST(DonneesLivrees, AgrairesAvecUneUniteAgraire) {
    const Listes l =
        decoupeItems(lire("data/airesAgraire.txt"), *fichierDonnees("data/airesAgraire.txt"));
    for (const Entree& e : l.niveau2)
        EXPECT_TRUE(kAgraires.contains(e[1]) || kAgraires.contains(e[2])) << e[1] << " " << e[2];
}

// The oracles above, on the worked examples they must agree with.
TEST(DonneesLivrees, OraclesDuClavierEtDuTableau) {
    // Nine digits make 11 characters, below 13, so the tenth is taken and the entry ends at 13;
    // the eleventh digit of the next case is then refused.
    EXPECT_TRUE(tapable("1 234 567 890", 13));
    EXPECT_FALSE(tapable("12 345 678 901", 13));
    EXPECT_TRUE(tapable("1 234 567 890 123", 16)); // 13 digits, 17 characters
    EXPECT_FALSE(tapable("12 345 678 901 234", 16));
    EXPECT_TRUE(tapable("0,000 001", 13));
    EXPECT_TRUE(placable(mesure(tabSurface(), "12,5", "m²"), tableauA3));
    // Three decimals from cell 15 would reach cell 18, past the last one, 17.
    EXPECT_FALSE(placable(mesure(tabSurface(), "0,005", "mm²"), tableauA3));
    // Five whole digits ending in cell 3 would start at cell -1; 1 234 km3 below fails in the same
    // way from cell 2, where 123 just fits.
    EXPECT_FALSE(placable(mesure(tabSurface(), "12 345", "km²"), tableauA3));
    EXPECT_TRUE(placable(mesure(tabVolume(), "123", "km3"), tableauV3));
    EXPECT_FALSE(placable(mesure(tabVolume(), "1 234", "km3"), tableauV3));
    const Question q = volumeCapacite({"250", "cL", "dm3"});
    EXPECT_EQ(q.attendue.getValeurString(), "2,5");
    // The other direction, from volume to capacity: 1,5 dm3 is 1.5 L, then 150 cL.
    EXPECT_EQ(volumeCapacite({"1,5", "dm3", "cL"}).attendue.getValeurString(), "150");
    EXPECT_EQ(agraire({"2,5", "ha", "a"}).attendue.getValeurString(), "250");
    EXPECT_EQ(compareDecimaux("10.5", "9.75"), 1);
    EXPECT_EQ(compareDecimaux("0.50", "0.5"), 0);
}

} // namespace
