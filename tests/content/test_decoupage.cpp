// Cutting the text of a data file into its two lists.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "model/contenu/Decoupage.h"

namespace {

// Hands back the table's own entry for a path, by reference, so nothing is copied and the entry
// can be compared by address. The path is written into the failure message, so a path missing from
// the table is named.
const FichierDonnees& fichier(std::string_view chemin) {
    const FichierDonnees* f = fichierDonnees(chemin);
    EXPECT_NE(f, nullptr) << chemin;
    return *f;
}

// The short functions from here on each fix one path. They are functions, not constants, so that a
// case can hold a pointer to one and the table is looked up only when the test body calls it, not
// while the cases are being built.
const FichierDonnees& longueurs() {
    return fichier("data/longueurs.txt");
}
const FichierDonnees& masses() {
    return fichier("data/masses.txt");
}
const FichierDonnees& aires() {
    return fichier("data/aires.txt");
}
const FichierDonnees& airesComp() {
    return fichier("data/airesComp.txt");
}
const FichierDonnees& agraires() {
    return fichier("data/airesAgraire.txt");
}
const FichierDonnees& volCapa() {
    return fichier("data/volumeCapacite.txt");
}

using E = Entree;

// One row of the parameterised test: a text, the data file whose rules it is read by, and the two
// lists expected.
struct Cas {
    const char* nom;
    // Called in the test body. The same text can give different lists under another file, as the
    // units accepted and the fields kept depend on it.
    const FichierDonnees& (*fichier)();
    // A std::string, so that a case can be put together from pieces such as the byte order mark.
    std::string texte;
    // Entries here never carry the level flag, whichever file is read.
    std::vector<Entree> niveau1;
    // Holds the level-1 records again, followed in text order by the level-2 ones. For sentences
    // and some item files the flag is kept as a last field, as it was written, blanks included;
    // for data/aires.txt it is left out.
    std::vector<Entree> niveau2;
};

// Listed and reported by its name, not by its bytes.
void PrintTo(const Cas& c, std::ostream* os) {
    *os << c.nom;
}

// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique
// within its instantiation. A name such as bomRetire can serve in both tables because the prefixes
// Phrases and Items tell them apart.
std::string nomDuCas(const testing::TestParamInfo<Cas>& info) {
    return info.param.nom;
}

// Holds no state: the fixture exists so that one test body can run over both tables below.
class Decoupage : public testing::TestWithParam<Cas> {};

// Whole lists are compared, so a record that is lost, doubled, out of order or cut at another
// place fails the case.
TEST_P(Decoupage, DonneLesDeuxListes) {
    const Cas& c = GetParam();
    const Listes l = decoupeFichier(c.texte, c.fichier());
    EXPECT_EQ(l.niveau1, c.niveau1);
    EXPECT_EQ(l.niveau2, c.niveau2);
}

// The UTF-8 byte order mark. It stays a string of its own because a hex escape takes in every hex
// digit after it: in one literal with "A 1", the A would be read as part of the last byte.
const std::string bom = "\xEF\xBB\xBF";

// Sentence files: a point ends a record and semicolons part its fields. A missing or non-numeric
// flag leaves the record to level 2, and a unit must match exactly, so "cm " and "M" are refused.
// The line break after a point belongs to the next sentence, hence "\nB 2". In "mesure 1.5;cm;2."
// the piece before the point has no fields and "5;cm;2" begins like the rest of a sentence, so
// both are dropped; after "n'importe quoi." the capital of "Un seau" opens a new sentence, which
// is kept.
INSTANTIATE_TEST_SUITE_P(
    Phrases, Decoupage,
    testing::Values(
        Cas{"deuxNiveaux",
            longueurs,
            "Un crayon mesure 15;cm;1.La piste mesure 1,5;km;2.",
            {E{"Un crayon mesure 15", "cm"}},
            {E{"Un crayon mesure 15", "cm", "1"}, E{"La piste mesure 1,5", "km", "2"}}},
        Cas{"sansDrapeauNiveau2Seul", masses, "Un sac pèse 2;kg. ", {}, {E{"Un sac pèse 2", "kg"}}},
        Cas{"drapeauAvecBlancs",
            masses,
            "Un sac pèse 2;kg; 1\n.",
            {E{"Un sac pèse 2", "kg"}},
            {E{"Un sac pèse 2", "kg", " 1\n"}}},
        Cas{"drapeauNonNumeriqueNiveau2",
            masses,
            "Un sac pèse 2;kg;x.",
            {},
            {E{"Un sac pèse 2", "kg", "x"}}},
        Cas{"virguleEtSautDeLigneGardes",
            longueurs,
            "Le chat mesure,\n sans sa queue, 45;cm;1.",
            {E{"Le chat mesure,\n sans sa queue, 45", "cm"}},
            {E{"Le chat mesure,\n sans sa queue, 45", "cm", "1"}}},
        Cas{"blancApresPointAuRecordSuivant",
            longueurs,
            "A 1;m;1.\nB 2;m;1.",
            {E{"A 1", "m"}, E{"\nB 2", "m"}},
            {E{"A 1", "m", "1"}, E{"\nB 2", "m", "1"}}},
        Cas{"crlfCommeLf",
            longueurs,
            "A,\r\nb 1;m;1.\r\n",
            {E{"A,\nb 1", "m"}},
            {E{"A,\nb 1", "m", "1"}}},
        Cas{"bomRetire", longueurs, bom + "A 1;m;1.", {E{"A 1", "m"}}, {E{"A 1", "m", "1"}}},
        Cas{"dernierSansPointGarde",
            longueurs,
            "A 1;m;1.B 2;cm;1",
            {E{"A 1", "m"}, E{"B 2", "cm"}},
            {E{"A 1", "m", "1"}, E{"B 2", "cm", "1"}}},
        Cas{"dernierSansPointNiDrapeau", masses, "A 1;g", {}, {E{"A 1", "g"}}},
        Cas{"dernierIncompletPerdu",
            longueurs,
            "A 1;m;1.Une phrase coup",
            {E{"A 1", "m"}},
            {E{"A 1", "m", "1"}}},
        Cas{"uniteRefusee",
            longueurs,
            "A 1;dm;1.B 2;M;1.C 3;cm ;1.D 4;m;1.",
            {E{"D 4", "m"}},
            {E{"D 4", "m", "1"}}},
        Cas{"uniteDUnAutreExercice", masses, "A 1;m;1.B 2;L;1.", {}, {}},
        Cas{"champsManquants", longueurs, "Sans unité 3.;m;1.", {}, {}},
        Cas{"phraseVide", longueurs, " \n;m;1.", {}, {}}, Cas{"fichierVide", longueurs, "", {}, {}},
        Cas{"rienQueDesBlancs", longueurs, bom + " \r\n\t", {}, {}},
        Cas{"dechets", longueurs, "\x01\x02;;;.;;.....n'importe quoi", {}, {}},
        // A point written for a comma cuts its sentence in two: neither half is asked.
        Cas{"pointDansUnNombre",
            longueurs,
            "Le crayon mesure 1.5;cm;2.La règle mesure 30;cm;1.",
            {E{"La règle mesure 30", "cm"}},
            {E{"La règle mesure 30", "cm", "1"}}},
        Cas{"deuxPointsDansUnNombre",
            longueurs,
            "Il mesure 1.2.5;m;1.B 2;m;1.",
            {E{"B 2", "m"}},
            {E{"B 2", "m", "1"}}},
        Cas{"pointsEtSautDeLigneDansUnePhrase",
            longueurs,
            "Il mesure 1.\n.5 fois plus, soit 3;m;1.B 2;m;1.",
            {E{"B 2", "m"}},
            {E{"B 2", "m", "1"}}},
        Cas{"recordSansChampsPuisPhraseNouvelle",
            longueurs,
            "A 1;m;1.\r\nn'importe quoi.Un seau mesure 10;cm;1.xyz.Émile mesure 1,2;m;1.",
            {E{"A 1", "m"}, E{"Un seau mesure 10", "cm"}, E{"Émile mesure 1,2", "m"}},
            {E{"A 1", "m", "1"}, E{"Un seau mesure 10", "cm", "1"},
             E{"Émile mesure 1,2", "m", "1"}}},
        Cas{"resteDePhraseCommencantParUnAccent",
            longueurs,
            "Il mesure 1.écrit 5 fois, soit 3;m;1.B 2;m;1.",
            {E{"B 2", "m"}},
            {E{"B 2", "m", "1"}}},
        Cas{"pointDansLeDernier",
            longueurs,
            "A 1;m;1.B 1.5;cm;1",
            {E{"A 1", "m"}},
            {E{"A 1", "m", "1"}}},
        Cas{"pointApresUnPointVirgule",
            longueurs,
            "Le crayon; le bleu, mesure 1.5;cm;2.A 1;m;1.",
            {E{"A 1", "m"}},
            {E{"A 1", "m", "1"}}},
        Cas{"insecablesGardesDansLaPhrase",
            longueurs,
            "La piste mesure 1\u00A0500;m;1.Le fleuve mesure 1\u202F012;km;2\u00A0.",
            {E{"La piste mesure 1\u00A0500", "m"}},
            {E{"La piste mesure 1\u00A0500", "m", "1"},
             E{"Le fleuve mesure 1\u202F012", "km", "2\u00A0"}}}),
    nomDuCas);

// Item files: a line is a record, and its flag is required. In conversionDrapeaux, flag 1 goes to
// both lists, flag 2 to the second only, and flag 3 or an empty flag to neither, which leaves one
// entry and two. The value must be a number but is kept as typed, no-break spaces included. In
// volumeEtCapaciteCroises the two units must be of different kinds: L with dm3 passes, L with cL
// and m3 with dm3 do not.
INSTANTIATE_TEST_SUITE_P(
    Items, Decoupage,
    testing::Values(
        Cas{"conversionDrapeaux",
            aires,
            "3;m²;dm²;1\n4,5;dam²;m²;2\n5;km²;hm²;3\n6;m²;cm²;\n",
            {E{"3", "m²", "dm²"}},
            {E{"3", "m²", "dm²"}, E{"4,5", "dam²", "m²"}}},
        Cas{"conversionSansDrapeauInutilisee", aires, "3;m²;dm²\n", {}, {}},
        Cas{"drapeauSuiviDUneTabulation",
            aires,
            "3;m²;dm²;1\t\n4;m²;dm²;2\t\n",
            {E{"3", "m²", "dm²"}},
            {E{"3", "m²", "dm²"}, E{"4", "m²", "dm²"}}},
        Cas{"comparaisonQuatreEtCinqChamps",
            airesComp,
            "1;m²;100;dm²;1\n2;m²;3;dam²;2\n",
            {E{"1", "m²", "100", "dm²"}},
            {E{"1", "m²", "100", "dm²", "1"}, E{"2", "m²", "3", "dam²", "2"}}},
        Cas{"crlfCommeLf",
            aires,
            "3;m²;dm²;1\r\n4;m²;dm²;2\r\n",
            {E{"3", "m²", "dm²"}},
            {E{"3", "m²", "dm²"}, E{"4", "m²", "dm²"}}},
        Cas{"bomRetire", aires, bom + "3;m²;dm²;1\n", {E{"3", "m²", "dm²"}}, {E{"3", "m²", "dm²"}}},
        Cas{"derniereLigneSansSautGardee",
            agraires,
            "2,5;ha;a;1\n450;ca;a;2",
            {E{"2,5", "ha", "a"}},
            {E{"2,5", "ha", "a", "1"}, E{"450", "ca", "a", "2"}}},
        Cas{"derniereLigneTronqueePerdue",
            aires,
            "3;m²;dm²;1\n4;m²;dm²",
            {E{"3", "m²", "dm²"}},
            {E{"3", "m²", "dm²"}}},
        Cas{"lignesVidesEtBlancsIgnores",
            aires,
            "\n3;m²;dm²;1\n\n  \n",
            {E{"3", "m²", "dm²"}},
            {E{"3", "m²", "dm²"}}},
        Cas{"valeurNonNombre",
            aires,
            "trois;m²;dm²;1\n1,2,3;m²;dm²;1\n-3;m²;dm²;1\n;m²;dm²;1\n",
            {},
            {}},
        Cas{"valeurAvecEspaces",
            aires,
            "1 234,5;m²;dm²;1\n",
            {E{"1 234,5", "m²", "dm²"}},
            {E{"1 234,5", "m²", "dm²"}}},
        Cas{"valeursAvecInsecables",
            aires,
            "1\u00A0234,5;m²;dm²;1\n2\u202F500;m²;dm²;\u00A01\u00A0\n1\u00A0;m²;dm²;2\n\u00A0\n",
            {E{"1\u00A0234,5", "m²", "dm²"}, E{"2\u202F500", "m²", "dm²"}},
            {E{"1\u00A0234,5", "m²", "dm²"}, E{"2\u202F500", "m²", "dm²"},
             E{"1\u00A0", "m²", "dm²"}}},
        Cas{"uniteHorsEchelle", aires, "3;m2;dm²;1\n3;ha;a;1\n3;m²;dm3;1\n", {}, {}},
        Cas{"agrairesAcceptees",
            agraires,
            "3;ha;m²;1\n3;m;a;1\n",
            {E{"3", "ha", "m²"}},
            {E{"3", "ha", "m²", "1"}}},
        Cas{"volumeEtCapaciteCroises",
            volCapa,
            "3;L;dm3;1\n3;dm3;mL;1\n3;L;cL;1\n3;m3;dm3;1\n3;l;dm3;1\n",
            {E{"3", "L", "dm3"}, E{"3", "dm3", "mL"}},
            {E{"3", "L", "dm3", "1"}, E{"3", "dm3", "mL", "1"}}},
        Cas{"fichierVide", aires, "", {}, {}}),
    nomDuCas);

// How many records each level's list receives: a level-1 record serves both levels, a level-2
// record the second only, a record that cannot be read neither.
TEST(Decoupage, ChaqueNiveauSaListe) {
    // The two numbers are the sizes expected for level 1 and level 2, in that order.
    const std::tuple<std::string, const FichierDonnees& (*)(), std::size_t, std::size_t> cas[] = {
        {"", aires, 0, 0},
        {"x;y;z;1\n", aires, 0, 0},
        {"3;m²;dm²;2\n", aires, 0, 1},
        {"3;m²;dm²;1\n", aires, 1, 1},
        {"A 2;kg;1.", masses, 1, 1},
    };
    // Inside the loop, fichier is the pointer held by the row and hides the function of the same
    // name, so fichier() below takes no path.
    for (const auto& [texte, fichier, n1, n2] : cas) {
        const Listes l = decoupeFichier(texte, fichier());
        EXPECT_EQ(l.niveau1.size(), n1) << texte;
        EXPECT_EQ(l.niveau2.size(), n2) << texte;
    }
}

// Blanks around the flag are dropped, no-break ones included, and what remains must be a plain
// number from end to end: "1x", "1 2" and "1e0" give no level at all, not 1.
TEST(Decoupage, LireNiveau) {
    struct {
        const char* texte;
        // A level is read as a decimal number, so "1", "01" and "1.0" are the same level. An empty
        // optional means the text is no number.
        std::optional<double> attendu;
    } cas[] = {{"1", 1.0},
               {" 2\r\n", 2.0},
               {"01", 1.0},
               {"1.0", 1.0},
               {"", std::nullopt},
               {"x", std::nullopt},
               {"1x", std::nullopt},
               {"1 2", std::nullopt},
               {"1e0", std::nullopt},
               {"\u00A02\u202F", 2.0},
               {"1\t", 1.0},
               {"1\u00A02", std::nullopt}};
    for (const auto& c : cas)
        EXPECT_EQ(lireNiveau(c.texte), c.attendu) << c.texte;
}

TEST(Decoupage, NormaliseTexte) {
    // A lone CR becomes a line break even as the very last character, where no LF can follow it.
    EXPECT_EQ(normaliseTexte(bom + "a\r\nb\rc\r"), "a\nb\nc\n");
    // CR LF counts as one break, but LF CR as two: "\r\r\n" is a lone CR and then a pair, giving
    // two breaks, and "\n\r" gives two as well.
    EXPECT_EQ(normaliseTexte("a\r\r\nb\n\rc"), "a\n\nb\n\nc");
    EXPECT_EQ(normaliseTexte("a" + bom), "a" + bom); // only a leading mark is dropped
    // One mark is dropped, not a run of them.
    EXPECT_EQ(normaliseTexte(bom + bom), bom);
}

TEST(Decoupage, CaracteresDeControleEcartes) {
    // Drawn as an empty box: the record that holds one makes no question, in whatever field;
    // a line break stays ordinary text of a sentence (a carriage return is one, see below).
    const std::string controles[] = {
        std::string(1, '\0'), "\x01", "\t", "\x1B", "\x7F", "\u0085", "\u009F"};
    for (const std::string& c : controles) {
        // The last byte is enough to name the case: U+0085 is stored as two bytes, C2 85, and the
        // second equals its code, 133.
        const std::string nom = "code " + std::to_string(static_cast<unsigned char>(c.back()));
        // The control character stands in turn inside a sentence, before a word and after a unit,
        // between two sound records that must come through whole.
        const std::string phrases = "Il y a" + c + " 3;m;1.Le pont mesure 30;m;1.Un fil " + c +
                                    "de 2;cm;2.Une corde de 3;m" + c + ";1.\nLa rue,\nde 9;m;1.";
        const Listes p = decoupeFichier(phrases, longueurs());
        EXPECT_EQ(p.niveau1, (std::vector<E>{{"Le pont mesure 30", "m"}, {"\nLa rue,\nde 9", "m"}}))
            << nom;
        // The two level-1 records and nothing else: the sentence about "Un fil", flagged 2, would
        // make a third if its control character were let through.
        EXPECT_EQ(p.niveau2.size(), 2u) << nom;
        // Here it follows the value, then a unit. A tab is refused in both places, though the
        // Items table accepts one after the flag.
        const std::string items = "3" + c + ";m²;dm²;1\n4;m²;dm²;1\n5;m²" + c + ";dm²;1\n";
        const Listes it = decoupeFichier(items, aires());
        EXPECT_EQ(it.niveau1, (std::vector<E>{{"4", "m²", "dm²"}})) << nom;
    }
}

// Files saved with LF, CRLF, a lone CR (old editors) or a mix of them read alike: the CR ends
// the line, it neither hides an item line nor stays in a sentence.
TEST(Decoupage, ToutesLesFinsDeLigne) {
    const struct {
        const char* nom;
        const char* fins[3];
    } cas[] = {
        {"LF", {"\n", "\n", "\n"}},
        {"CRLF", {"\r\n", "\r\n", "\r\n"}},
        {"CR", {"\r", "\r", "\r"}},
        {"mixed", {"\r", "\n", "\r\n"}},
    };
    for (const auto& c : cas) {
        // Names the kind of line ending in any failure below, as the texts themselves would look
        // alike.
        SCOPED_TRACE(c.nom);
        // Each ending closes an item line here; if a lone CR did not, the three lines would run
        // into one.
        const std::string items = std::string("3;m²;dm²;1") + c.fins[0] + "4,5;dam²;m²;2" +
                                  c.fins[1] + "5;km²;hm²;1" + c.fins[2];
        const Listes it = decoupeFichier(items, aires());
        EXPECT_EQ(it.niveau1, (std::vector<E>{{"3", "m²", "dm²"}, {"5", "km²", "hm²"}}));
        EXPECT_EQ(it.niveau2.size(), 3u);
        // The first ending falls inside a sentence, the second between two records and the third
        // after the last point, where the blank left over must not make a record.
        const std::string phrases = std::string("Le chat mesure,") + c.fins[0] +
                                    " sans sa queue, 45;cm;1." + c.fins[1] + "B 2;m;2." + c.fins[2];
        const Listes p = decoupeFichier(phrases, longueurs());
        // Whatever ending was written, the sentence comes out with a single LF.
        EXPECT_EQ(p.niveau1, (std::vector<E>{{"Le chat mesure,\n sans sa queue, 45", "cm"}}));
        EXPECT_EQ(p.niveau2, (std::vector<E>{{"Le chat mesure,\n sans sa queue, 45", "cm", "1"},
                                             {"\nB 2", "m", "2"}}));
    }
}

// A record is not cut further than the fields a record can have: what lies past them stays
// one last piece. A file at the size cap made of field separators is cut right, and the
// records around such a piece keep their fields.
TEST(Decoupage, SeparateursDeChampsEnTropNeSontPasCoupes) {
    // 4,194,304 semicolons with no point and no line break, so the whole text is a single record
    // under either way of cutting.
    const std::string separateurs(4 * 1024 * 1024, ';');
    const Listes rien = decoupeFichier(separateurs, longueurs());
    EXPECT_TRUE(rien.niveau1.empty() && rien.niveau2.empty());
    EXPECT_TRUE(decoupeFichier(separateurs, aires()).niveau2.empty());

    // The long run sits between two points and so is a record of its own, with nothing in its
    // fields. It must be dropped without taking "B 2" with it.
    const Listes p =
        decoupeFichier("A 1;m;1." + separateurs + ".B 2;cm;1.C 3;m;2;x;y;z.", longueurs());
    EXPECT_EQ(p.niveau1, (std::vector<E>{{"A 1", "m"}, {"B 2", "cm"}}));
    // A sentence is cut into four pieces at most: past the flag of "C 3", "x;y;z" stays whole as
    // the fourth and is kept in the entry.
    EXPECT_EQ(p.niveau2,
              (std::vector<E>{{"A 1", "m", "1"}, {"B 2", "cm", "1"}, {"C 3", "m", "2", "x;y;z"}}));
    // For items the flag is still read as 1 or 2 with semicolons behind it, and what follows it
    // does not reach the entry.
    const Listes it = decoupeFichier("3;m²;dm²;1" + separateurs + "\n4;m²;dm²;2;;\n", aires());
    EXPECT_EQ(it.niveau1, (std::vector<E>{{"3", "m²", "dm²"}}));
    EXPECT_EQ(it.niveau2, (std::vector<E>{{"3", "m²", "dm²"}, {"4", "m²", "dm²"}}));
}

TEST(Decoupage, FichierDePlusieursMegaOctets) {
    std::string phrases, items;
    const int n = 120000;
    for (int i = 0; i < n; ++i) {
        // Every third sentence, from number 0 on, is level 2; for the items below it is every
        // fourth.
        phrases += "Le ruban numéro " + std::to_string(i) + " mesure 12;cm;" +
                   (i % 3 == 0 ? "2" : "1") + ".\n";
        items += std::to_string(i) + ",5;m²;dm²;" + (i % 4 == 0 ? "2" : "1") + "\n";
    }
    // Stops the test if the text is ever made too short to be the large file it is meant to try.
    ASSERT_GT(phrases.size(), 4'000'000u);
    const Listes p = decoupeFichier(phrases, longueurs());
    EXPECT_EQ(p.niveau2.size(), std::size_t(n));
    // Numbers 0 to n - 1 hold n / 3, rounded up, multiples of 3: 40,000 of 120,000, which leaves
    // 80,000 sentences for level 1.
    EXPECT_EQ(p.niveau1.size(), std::size_t(n - (n + 2) / 3));
    // The last sentence begins with the line break that followed the point of the one before.
    EXPECT_EQ(p.niveau2.back()[0], "\nLe ruban numéro " + std::to_string(n - 1) + " mesure 12");
    const Listes it = decoupeFichier(items, aires());
    EXPECT_EQ(it.niveau2.size(), std::size_t(n));
    // Likewise 30,000 multiples of 4 are taken out, and 90,000 items remain.
    EXPECT_EQ(it.niveau1.size(), std::size_t(n - (n + 3) / 4));
    // The last number, 119,999, is no multiple of 4, so that item is level 1 and closes this list.
    EXPECT_EQ(it.niveau1.back(), (E{std::to_string(n - 1) + ",5", "m²", "dm²"}));
}

TEST(Donnees, TableDesNeufFichiers) {
    ASSERT_EQ(fichiersDonnees.size(), 9u);
    for (const auto& f : fichiersDonnees) {
        SCOPED_TRACE(std::string(f.chemin));
        // Compares addresses, so the lookup must return this very entry; two entries with one path
        // would fail here.
        EXPECT_EQ(fichierDonnees(f.chemin), &f);
        EXPECT_EQ(f.champs[static_cast<std::size_t>(f.positionNiveau)], Champ::niveau);
        // The level is the last field that counts, so a record's own fields all come before it.
        EXPECT_EQ(f.positionNiveau, f.nbChamps - 1);
        // A field lists accepted units exactly when it is a unit field: a unit field with no list,
        // or a list on another field, fails.
        for (int i = 0; i < f.nbChamps; ++i)
            EXPECT_EQ(f.champs[static_cast<std::size_t>(i)] == Champ::unite,
                      !f.unites[static_cast<std::size_t>(i)].empty());
    }
    // An unknown path gives null, not some default entry, so callers have to check for it.
    EXPECT_EQ(fichierDonnees("data/inconnu.txt"), nullptr);
}

} // namespace
