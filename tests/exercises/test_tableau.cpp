/*
 * Checks the conversion table exercise, where a number is cut into digit tiles, dropped on a
 * column and written into cells, and its converted value is typed. A drop goes through
 * colonneColle, which finds the column, then celluleDeDepot, which turns the column of the last
 * tile into the cell of the units digit, then placeTabZero, which fills the row. arrayTab builds
 * the expected row from the number and its unit, and verifie compares the two and judges the typed
 * value separately. The last tests cover which questions may be asked, drawn or read from data.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "model/contenu/Donnees.h"
#include "model/exercices/Tableau.h"
#include "model/mesures/Echelles.h"
#include "model/saisie/SaisieNumerique.h"
#include "support/SourceScriptee.h"

namespace {

const std::string nb = "\u00A0";
const VarianteTableau& L = *varianteTableau('L');

// The tests give the value with a decimal point, while the texts made from it show a comma.
Mesure mesure(const TabMesure& echelle, const char* valeur, const char* unite) {
    Mesure m(echelle);
    m.setValeur(valeur);
    m.setUnite(unite);
    return m;
}

// The full row starts with "0" in every cell, as placeTabZero and arrayTab fill the cells around
// the number; placeTab leaves those cells as empty strings.
std::vector<std::string> zeros(std::size_t n) {
    return std::vector<std::string>(n, "0");
}

} // namespace

TEST(Tableau, TilesCarryTheCommaOnTheUnitsDigit) {
    // The comma shares the tile of the units digit and takes no cell of its own, so "12.5" is
    // three tiles and not four.
    EXPECT_EQ(tuiles("12.5"), (std::vector<std::string>{"1", "2,", "5"}));
    EXPECT_EQ(tuiles("0.05"), (std::vector<std::string>{"0,", "0", "5"}));
    EXPECT_EQ(tuiles("120"), (std::vector<std::string>{"1", "2", "0"}));
    // For lengths, 8 tiles give 62 + 78 * 7 = 608; for volumes the distance is a plain multiple of
    // 44.2.
    EXPECT_DOUBLE_EQ(distanceAncre(L, 8), 62 + 78 * 7);
    EXPECT_DOUBLE_EQ(distanceAncre(*varianteTableau('V'), 15), 44.2 * 15);
}

TEST(Tableau, UnitsCellOfEveryUnit) {
    struct Cas {
        char lettre;
        const char* unite;
        int cellule;
    };
    // Consecutive units are one cell apart for lengths and capacities, two for areas and three for
    // volumes: from km² to m² is three steps, so 3 + 6 = 9. In the mass table q is at 2 and kg at
    // 4, with one cell between them. An empty unit, or one from another scale, gives -1.
    for (const Cas& c : std::initializer_list<Cas>{{'L', "km", 3},
                                                   {'L', "m", 6},
                                                   {'L', "mm", 9},
                                                   {'M', "t", 1},
                                                   {'M', "q", 2},
                                                   {'M', "kg", 4},
                                                   {'M', "mg", 10},
                                                   {'A', "km²", 3},
                                                   {'A', "m²", 9},
                                                   {'A', "mm²", 15},
                                                   {'V', "km3", 2},
                                                   {'V', "m3", 11},
                                                   {'V', "mm3", 20},
                                                   {'C', "kL", 3},
                                                   {'C', "L", 6},
                                                   {'C', "mL", 9},
                                                   {'M', "", -1},
                                                   {'L', "km²", -1}})
        EXPECT_EQ(celluleUnites(*varianteTableau(c.lettre), c.unite), c.cellule)
            << c.lettre << " " << c.unite;
}

// Each drop position snaps its own column, up to the tolerance and not beyond; where windows
// overlap (volumes) the left column wins.
TEST(Tableau, DropsSnapToTheNearestColumnWithinTolerance) {
    for (const VarianteTableau& v : kTableaux) {
        // One snap position per cell: a column index found from a drop is used directly as a cell
        // index.
        ASSERT_EQ(static_cast<int>(v.arrayColle.size()), quantiteDe(v).nbCellules);
        for (std::size_t c = 0; c < v.arrayColle.size(); ++c) {
            const double x = v.arrayColle[c];
            EXPECT_EQ(colonneColle(v, x), static_cast<int>(c)) << v.lettre << c;
            // Staying 0.01 inside the limit keeps rounding of the sum from deciding the result,
            // which matters for positions that are not whole.
            EXPECT_EQ(colonneColle(v, x + v.tolerance - 0.01), static_cast<int>(c))
                << v.lettre << c;
            // The volume windows overlap and the left column wins, so a drop just left of a volume
            // column may belong to its neighbour. The left side is therefore checked for the other
            // tables alone.
            if (v.lettre != 'V') {
                EXPECT_EQ(colonneColle(v, x - v.tolerance + 0.01), static_cast<int>(c));
                // Exactly at the tolerance still snaps (whole positions: no rounding).
                EXPECT_EQ(colonneColle(v, x + v.tolerance), static_cast<int>(c)) << v.lettre << c;
                EXPECT_EQ(colonneColle(v, x - v.tolerance), static_cast<int>(c)) << v.lettre << c;
            }
        }
        // The outer edges are strict as well: half a unit past the tolerance of the first or last
        // column gives no column.
        EXPECT_FALSE(colonneColle(v, v.arrayColle.front() - v.tolerance - 0.5));
        EXPECT_FALSE(colonneColle(v, v.arrayColle.back() + v.tolerance + 0.5));
    }
    EXPECT_FALSE(colonneColle(L, 110)); // between m and dm
    EXPECT_EQ(colonneColle(*varianteTableau('V'), -396.5), 0);
}

// 12,5 m: the last tile on column 7 puts the units digit in cell 6, the metre's.
TEST(Tableau, PlacingWithZerosWritesTheDigitsAboutTheUnitsCell) {
    // The arguments are the number, the column of its last tile and the number of cells. One
    // decimal puts the units digit one cell to the left: 7 - 1 = 6.
    const auto r = celluleDeDepot("12.5", 7, 12);
    ASSERT_EQ(r, 6);
    std::vector<std::string> attendu = zeros(12);
    attendu[5] = "1", attendu[6] = "2", attendu[7] = "5";
    EXPECT_EQ(placeTabZero("12.5", *r, 12), attendu);
    // The row built from the drop and the one built from the unit must be identical, since verifie
    // relies on comparing them.
    EXPECT_EQ(arrayTab(L, "12.5", "m"), attendu);
    std::vector<std::string> seuls(12);
    seuls[5] = "1", seuls[6] = "2", seuls[7] = "5";
    EXPECT_EQ(placeTab(L, "12.5", "m"), seuls);
    // A whole number: the last tile's column is the units cell itself.
    EXPECT_EQ(celluleDeDepot("125", 4, 12), 4);
}

// A drop is placed only when every digit lands inside the table, not the units digit alone.
TEST(Tableau, ADropThatWouldOverflowIsNotPlaced) {
    EXPECT_FALSE(celluleDeDepot("125", 1, 12)); // the 1 would fall left of cell 0
    // The leftmost column that works: the three digits take cells 0, 1 and 2.
    EXPECT_EQ(celluleDeDepot("125", 2, 12), 2);
    EXPECT_FALSE(celluleDeDepot("12.5", 0, 12)); // the units digit itself outside
    // Three decimals put the units digit at 2 - 3 = -1; one column further right it lands on cell
    // 0.
    EXPECT_FALSE(celluleDeDepot("0.125", 2, 12));
    EXPECT_EQ(celluleDeDepot("0.125", 3, 12), 0);
    EXPECT_TRUE(placeTabZero("125", 1, 12).empty());
    // A decimal one cell past the table: nothing is written, not even the digits that fit.
    EXPECT_TRUE(placeTabZero("12.5", 11, 12).empty());
    // With 12 cells the last valid column is 11.
    EXPECT_FALSE(celluleDeDepot("12.5", 12, 12));
    // Here the units digit is in cell 10 and the decimal in cell 11, the last one, so the number
    // just fits.
    EXPECT_EQ(placeTabZero("12.5", 10, 12).back(), "5");
}

TEST(Tableau, BothVerdictsAreNeededForThePoint) {
    const QuestionTableau q = questionTableau(L, mesure(tabLongueurs(), "12.5", "m"),
                                              mesure(tabLongueurs(), "1250", "cm"));
    const auto juste = arrayTab(L, "12.5", "m");
    // The same digits one cell too far right: the units digit is in cell 7 and not in the metre's
    // cell 6.
    const auto decale = placeTabZero("12.5", 7, 12);
    struct Cas {
        const char* saisie;
        std::vector<std::string> table;
        bool valeur, place;
    };
    // Value and placement are judged apart. "1 250,0" and "01 250" have the right value, "125"
    // does not even with a correct table, and an empty table counts as not placed.
    for (const Cas& c : std::initializer_list<Cas>{{"1 250", juste, true, true},
                                                   {"1 250,0", juste, true, true},
                                                   {"01 250", decale, true, false},
                                                   {"125", juste, false, true},
                                                   {"1 250", {}, true, false},
                                                   {"?", {}, false, false}}) {
        const Verdict v = verifie(L, q, c.saisie, c.table);
        EXPECT_EQ(v.conversionCorrecte, c.valeur) << c.saisie;
        EXPECT_EQ(v.nombrePlace, c.place) << c.saisie;
        EXPECT_EQ(v.juste(), c.valeur && c.place) << c.saisie;
    }
}

TEST(Tableau, QuestionTexts) {
    const QuestionTableau l = questionTableau(L, mesure(tabLongueurs(), "12.5", "m"),
                                              mesure(tabLongueurs(), "1250", "cm"));
    // For lengths the text next to the table includes the equals sign.
    EXPECT_EQ(l.nombreText, "12,5" + nb + "m" + nb + "=");
    EXPECT_EQ(l.uniteText1, "m");
    EXPECT_EQ(l.uniteText2, "cm");
    EXPECT_EQ(l.consigne,
              "2. Convertis cette longueur en <font color=\"#C62838\">cm</font>\u00A0: ");
    EXPECT_EQ(l.val, "Lorsqu'on convertit cette longueur en cm, on obtient\u00A0:");
    EXPECT_EQ(l.val2, "12,5" + nb + "m = 1" + nb + "250" + nb + "cm");
    const VarianteTableau& V = *varianteTableau('V');
    const QuestionTableau v =
        questionTableau(V, mesure(tabVolume(), "2.5", "dm3"), mesure(tabVolume(), "2500", "cm3"));
    // For volumes this text and the two unit texts leave out both the exponent and the equals
    // sign, while the instruction and the correction below keep cm³.
    EXPECT_EQ(v.nombreText, "2,5" + nb + "dm");
    EXPECT_EQ(v.uniteText1, "dm");
    EXPECT_EQ(v.uniteText2, "cm");
    EXPECT_EQ(v.consigne, "2. Convertis ce volume en <font color=\"#C62838\">cm³</font>\u00A0: ");
    EXPECT_EQ(v.val2, "2,5" + nb + "dm³ = 2" + nb + "500" + nb + "cm³");
}

// Without drawing again, M3 at level 2 gives a few answers in a thousand that cannot be typed
// under 13 characters, and a 0 now and then; every draw here can be asked and placed.
TEST(Tableau, RandomDrawsCanAlwaysBeAnsweredAndPlaced) {
    SourceGraine graine(12);
    for (const char lettre : {'L', 'M', 'C'}) {
        const VarianteTableau& v = *varianteTableau(lettre);
        for (int niveau = 1; niveau <= 2; ++niveau)
            for (int i = 0; i < 4000; ++i) {
                // Question numbers run from 1 to 10 in turn, and 13 is the longest answer in
                // characters.
                const QuestionTableau q = tireTableau(v, niveau, i % 10 + 1, 13);
                SCOPED_TRACE(std::string{lettre} + std::to_string(niveau) + ": " +
                             q.mesure1.toString() + " in " + q.mesure2.getUnite());
                ASSERT_NE(q.mesure1.getValeurString(), "0");
                ASSERT_TRUE(saisissable(q.mesure2.getValeurString(), 13));
                // The number must not need more tiles than the exercise has.
                ASSERT_LE(static_cast<int>(q.tuiles.size()), v.nbTuiles);
                // An empty row means that the number does not fit the table in its given unit.
                ASSERT_FALSE(
                    arrayTab(v, q.mesure1.getValeurStringSansFormat(), q.mesure1.getUnite())
                        .empty());
                // Level 1 gives whole numbers, so its tiles carry no comma.
                if (niveau == 1) {
                    ASSERT_EQ(q.mesure1.getValeurString().find(','), std::string::npos);
                }
            }
    }
}

TEST(Tableau, DataEntriesThatCannotBeAskedAreLeftOut) {
    const VarianteTableau& A = *varianteTableau('A');
    EXPECT_TRUE(tableauDeDonnee(A, {"12,5", "m²", "dm²"}, 16));
    EXPECT_FALSE(tableauDeDonnee(A, {"0", "m²", "dm²"}, 16)); // every column right
    // Zero is recognised by its value and not by its spelling.
    EXPECT_FALSE(tableauDeDonnee(A, {"0,00", "m²", "dm²"}, 16));
    EXPECT_FALSE(tableauDeDonnee(A, {"12", "m²", "m²"}, 16));
    // The units digit of a number in km² goes to cell 3, so the five digits of 12345 would start
    // at cell -1.
    EXPECT_FALSE(tableauDeDonnee(A, {"12345", "km²", "m²"}, 16)); // does not fit the table
    EXPECT_FALSE(tableauDeDonnee(A, {"12", "m3", "dm3"}, 16));
    // Only the third entry can be asked: the first is zero, and the are is not a unit of this
    // table. That is why the three questions below all show 7.
    const std::vector<Entree> liste{{"0", "m²", "dm²"}, {"3", "a", "m²"}, {"7", "dm²", "cm²"}};
    const Exercice& a3 = *exercice("A3");
    ASSERT_TRUE(QuestionsTableau::posables(a3, 1, &liste));
    const QuestionsTableau qs(A, 1, 16, &liste);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(qs.question(n)->mesure1.getValeurString(), "7");
    const std::vector<Entree> vide{{"0", "m²", "dm²"}};
    EXPECT_FALSE(QuestionsTableau::posables(a3, 1, &vide));
    EXPECT_FALSE(QuestionsTableau::posables(a3, 1, nullptr));
    EXPECT_TRUE(QuestionsTableau::posables(*exercice("L3"), 1, nullptr)); // drawn at random
}

// The delivered lists: every entry of both levels can be asked and placed.
TEST(Tableau, DeliveredListsCanAllBeAsked) {
    // Each letter is paired with its data file. The enumerator's value is the index into
    // fichiersDonnees, so the array has to keep the order of Donnee.
    for (const auto& [lettre, d] :
         {std::pair{'A', Donnee::AireConv}, std::pair{'V', Donnee::VolumeConv}}) {
        const FichierDonnees& f = fichiersDonnees[static_cast<std::size_t>(d)];
        // The path starts from the source directory, so the test does not depend on where it is
        // run.
        std::ifstream in(std::string(CONVERTIS_SOURCE_DIR) + "/" + std::string(f.chemin));
        std::stringstream texte;
        texte << in.rdbuf();
        const Listes l = decoupeFichier(normaliseTexte(texte.str()), f);
        // Both levels together must hold 40 entries; without this minimum, a file that could not
        // be read would leave the loops empty and the test green.
        ASSERT_GE(l.niveau1.size() + l.niveau2.size(), 40u) << f.chemin;
        for (const auto* liste : {&l.niveau1, &l.niveau2})
            for (const Entree& e : *liste)
                EXPECT_TRUE(tableauDeDonnee(*varianteTableau(lettre), e, 16))
                    << lettre << " " << e[0] << " " << e[1] << " " << e[2];
    }
}
