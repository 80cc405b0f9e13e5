// The conversion table: placing a number, reading it in another unit by moving the marker,
// the conversion line, the fit check, the pointer tracking and the two options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/mesures/NombresFrancais.h"
#include "model/tableau/TableConversion.h"

using tableau::TableConversion;

namespace {

const tableau::Quantite& q(int categorie) {
    return *tableau::quantite(categorie);
}

// The cells as one line: a digit, '*' for a zero the reading added, '.' for an empty cell.
std::string motif(const TableConversion& t) {
    std::string r;
    for (const tableau::Case& c : t.cases())
        r += c.texte.empty() ? '.' : c.ajoutee ? (c.texte == "0" ? '*' : '?') : c.texte[0];
    return r;
}

// The line with plain spaces, as the examples are written.
tableau::Ligne lisible(const tableau::Ligne& l) {
    return {espacesOrdinaires(l.conversion), espacesOrdinaires(l.conversion2),
            espacesOrdinaires(l.conversion3), l.cube2, l.cube3};
}

// Where the marker stands over a unit.
double position(int categorie, std::string_view unite) {
    const auto& x = q(categorie);
    for (std::size_t i = 0; i < x.symboles.size(); ++i)
        if (x.symboles[i] == unite) return x.positions[i];
    ADD_FAILURE() << "no unit " << unite;
    return 1e9;
}

struct Exemple {
    int categorie;
    const char* num; // as typed, point as decimal mark
    const char* unite;
    bool zerosInutiles; // the useless-zeros option
    const char* cible;  // where the marker is moved; "" to look at the placement only
    const char* cases;
    tableau::Ligne ligne;
};

const Exemple kExemples[] = {
    {1, "1.5", "km", false, "m", "...15**.....", {"1,5 km = 1 500 m"}},
    {1, "5", "mm", false, "km", "...******5..", {"5 mm = 0,000 005 km"}},
    {2, "5", "kg", false, "q", "..**5.......", {"5 kg = 0,05 q"}},
    {3, "5", "m²", false, "dam²", ".......**5........", {"5 m² = 0,05 dam²"}},
    {4,
     "2",
     "m3",
     false,
     "dm3",
     "...........2***......",
     {"2 m", "correspondent à", "2 000 dm", "3", "3"}},
    {4,
     "1",
     "m3",
     false,
     "dm3",
     "...........1***......",
     {"1 m", "correspond à", "1 000 dm", "3", "3"}},
    {4,
     "01",
     "m3",
     false,
     "dm3",
     "...........1***......",
     {"1 m", "correspond à", "1 000 dm", "3", "3"}},
    {5, "1.5", "kL", false, "L", "...15**.....", {"1,5 kL = 1 500 L"}},
    // Useless zeros dropped, or placed as typed.
    {1, "007.50", "m", false, "", "......75....", {}},
    {1, "007.50", "m", true, "", "....00750...", {}},
    // The smallest readings are not normalised, and read the same.
    {1, "1", "mm", false, "km", "...******1..", {"1 mm = 0,000 001 km"}},
    {1, "0.000001", "km", false, "km", "...0000001..", {"0,000 001 km = 0,000 001 km"}},
    {1, "0.000", "m", true, "m", "......0000..", {"0,0 m = 0,0 m"}},
    {1, "1.00", "m", true, "m", "......100...", {"1,0 m = 1 m"}},
    // Areas and volumes drop no zero of the reading.
    {3, "1.00", "m²", true, "m²", ".........100......", {"1,0 m² = 1,0 m²"}},
    {3, "1.00", "m²", false, "m²", ".........1........", {"1,0 m² = 1 m²"}},
    // The masses' ten-kilogram column takes zeros like any other.
    {2, "3", "t", false, "kg", ".3***.......", {"3 t = 3 000 kg"}},
};

} // namespace

TEST(TableConversion, PlacesAndReadsThePartsExamples) {
    for (const Exemple& e : kExemples) {
        SCOPED_TRACE(std::string(e.num) + " " + e.unite + " to " + e.cible);
        TableConversion t(q(e.categorie));
        if (e.zerosInutiles) t.chooseC2(false);
        ASSERT_TRUE(t.placeTab(e.num, e.unite));
        EXPECT_TRUE(t.marqueVisible());
        EXPECT_TRUE(t.informationVisible());
        EXPECT_TRUE(t.suiviActif());
        if (*e.cible) {
            ASSERT_TRUE(t.configMarque(position(e.categorie, e.cible), 0));
            EXPECT_EQ(t.marqueX(), position(e.categorie, e.cible));
        }
        EXPECT_EQ(motif(t), e.cases);
        EXPECT_EQ(lisible(t.ligne()), e.ligne);
    }
}

TEST(TableConversion, JoinsNumbersToTheirUnitsAndTheirGroupsByNoBreakSpaces) {
    TableConversion t(q(1));
    ASSERT_TRUE(t.placeTab("1.5", "km"));
    ASSERT_TRUE(t.configMarque(position(1, "m"), 0));
    EXPECT_EQ(t.ligne().conversion, "1,5\u00A0km = 1\u00A0500\u00A0m");
}

TEST(TableConversion, MovingBackToTheTypedUnitRestoresThePlacement) {
    TableConversion t(q(3));
    ASSERT_TRUE(t.placeTab("2.5", "dam²"));
    const std::string place = motif(t);
    ASSERT_TRUE(t.configMarque(position(3, "cm²"), 0));
    EXPECT_NE(motif(t), place);
    ASSERT_TRUE(t.configMarque(position(3, "dam²"), 0));
    EXPECT_EQ(motif(t), place);
    EXPECT_EQ(lisible(t.ligne()).conversion, "2,5 dam² = 2,5 dam²");
}

// The most digits each table takes before and after the units cell, at its largest and its
// smallest unit; one more does not fit.
struct Limite {
    int categorie;
    const char* unite;
    int entiers, fraction;
};
const Limite kLimites[] = {
    {1, "km", 4, 8},   {1, "mm", 10, 2},  {2, "t", 2, 10},   {2, "mg", 11, 1}, {3, "km²", 4, 14},
    {3, "mm²", 16, 2}, {4, "km3", 3, 18}, {4, "mm3", 21, 0}, {5, "kL", 4, 8},  {5, "mL", 10, 2},
};

TEST(TableConversion, FitCheckAtBothEndsOfEachTable) {
    for (const Limite& l : kLimites) {
        SCOPED_TRACE(l.unite);
        const TableConversion t(q(l.categorie));
        const std::string entiers(static_cast<std::size_t>(l.entiers), '1');
        EXPECT_TRUE(t.checkValTab(entiers, l.unite));
        EXPECT_FALSE(t.checkValTab(entiers + "1", l.unite));
        const std::string fraction = "1." + std::string(static_cast<std::size_t>(l.fraction), '0');
        EXPECT_TRUE(t.checkValTab(l.fraction ? fraction : "1", l.unite));
        EXPECT_FALSE(t.checkValTab(fraction + "1", l.unite));
    }
    // Zeros count as typed, before any is dropped.
    const TableConversion l(q(1));
    EXPECT_TRUE(l.checkValTab("1234.5", "km"));
    EXPECT_FALSE(l.checkValTab("12345", "km"));
    EXPECT_FALSE(l.checkValTab("1.234", "mm"));
    EXPECT_FALSE(l.checkValTab("00001", "km"));
    EXPECT_TRUE(l.checkValTab("0.000001", "km"));
    EXPECT_FALSE(l.checkValTab("5", "kg")) << "a unit of another table";
}

TEST(TableConversion, ANumberThatDoesNotFitLeavesTheTableAsItWasAndSaysWhy) {
    TableConversion t(q(1));
    ASSERT_TRUE(t.placeTab("1.5", "km"));
    const std::string avant = motif(t);
    EXPECT_FALSE(t.placeTab("1.234", "mm"));
    EXPECT_EQ(motif(t), avant);
    EXPECT_EQ(t.ligne().conversion, tableau::kNeTientPas);
    EXPECT_FALSE(t.informationVisible());
    EXPECT_FALSE(t.suiviActif());
    EXPECT_FALSE(t.configMarque(position(1, "m"), 0)) << "nothing to read";
    EXPECT_EQ(t.ligne().conversion, tableau::kNeTientPas);
}

TEST(TableConversion, ClearingEmptiesCellsMarkerAndLine) {
    TableConversion t(q(4));
    ASSERT_TRUE(t.placeTab("2", "m3"));
    ASSERT_TRUE(t.configMarque(position(4, "dm3"), 0));
    t.initTab();
    EXPECT_EQ(motif(t), std::string(21, '.'));
    EXPECT_FALSE(t.marqueVisible());
    EXPECT_EQ(t.ligne(), tableau::Ligne{});
}

TEST(TableConversion, TheMarkerShowsItsUnitsSymbolAndLongName) {
    TableConversion v(q(4));
    ASSERT_TRUE(v.placeTab("2", "m3"));
    EXPECT_EQ(v.uniteCourte(), "m");
    EXPECT_EQ(v.uniteLongue(), "mètre \ncube");
    EXPECT_EQ(v.marqueX(), -11);
    TableConversion a(q(3));
    EXPECT_EQ(a.trouveRangUnite("dam²"), 3);
    EXPECT_EQ(a.uniteCourte(), "dam²");
    EXPECT_EQ(a.uniteLongue(), "décamètre \ncarré");
    TableConversion m(q(2));
    EXPECT_EQ(m.trouveRangUnite("mg"), 10);
    EXPECT_EQ(m.trouveRangUnite(""), -1) << "ten kilograms has no symbol";
    EXPECT_FALSE(m.trouveUniteRang(3));
    EXPECT_EQ(m.uniteLongue(), "milligramme");
}

TEST(TableConversion, TrackingFindsTheFirstRankWithinTheTolerance) {
    TableConversion a(q(3));
    ASSERT_TRUE(a.placeTab("5", "m²"));
    // Between two area columns, or too far above the table: the marker stays.
    EXPECT_FALSE(a.configMarque((-325 + -221.6) / 2, 0));
    EXPECT_FALSE(a.configMarque(-325, 150));
    EXPECT_FALSE(a.configMarque(-325, -150));
    EXPECT_EQ(a.rangActuel(), 4);
    EXPECT_TRUE(a.configMarque(-325 + 39, 149));
    EXPECT_EQ(a.rangActuel(), 1);
    EXPECT_EQ(a.uniteCourte(), "km²");
    TableConversion v(q(4));
    ASSERT_TRUE(v.placeTab("5", "m3"));
    EXPECT_TRUE(v.configMarque(387 - 50, 0));
    EXPECT_EQ(v.rangActuel(), 6);
    EXPECT_FALSE(v.configMarque(387 + 51, 0));
    // The ten-kilogram column never holds the marker.
    TableConversion m(q(2));
    ASSERT_TRUE(m.placeTab("5", "kg"));
    EXPECT_FALSE(m.configMarque(-193.6, 0));
    EXPECT_EQ(m.rangActuel(), 4);
}

// The arrow keys take the marker one unit at a time, over the column of ten kilograms, and
// never past either end; they do nothing before a number stands in the table.
TEST(TableConversion, ArrowKeysMoveTheMarkerOneUnitAtATime) {
    const struct {
        int categorie;
        const char *num, *unit;
        std::vector<int> sens;
        bool bouge; // the last arrow moved the marker
        int rang;
        std::string unite, ligne;
    } cas[] = {
        {1, "1.5", "km", {1, 1, 1}, true, 6, "m", "1,5 km = 1 500 m"},
        {1, "1.5", "km", {-1}, false, 3, "km", ""},
        {1, "5", "mm", {1}, false, 9, "mm", ""},
        {1, "5", "mm", {-1, -1, 1}, true, 8, "cm", "5 mm = 0,5 cm"},
        {2, "5", "kg", {-1}, true, 2, "q", "5 kg = 0,05 q"},
        {2, "5", "q", {1}, true, 4, "kg", "5 q = 500 kg"},
        {2, "5", "t", {-1}, false, 1, "t", ""},
        {2, "5", "mg", {1}, false, 10, "mg", ""},
        {3, "5", "m²", {-1}, true, 3, "dam²", "5 m² = 0,05 dam²"},
        {4, "2", "m3", {1}, true, 4, "dm", "2 000 dm"},
        {4, "2", "km3", {-1}, false, 0, "km", ""},
        {5, "7", "L", {1}, true, 7, "dL", "7 L = 70 dL"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.num) + " " + c.unit);
        TableConversion t(q(c.categorie));
        EXPECT_FALSE(t.deplaceMarque(1)) << "no number in the table";
        ASSERT_TRUE(t.placeTab(c.num, c.unit));
        bool bouge = false;
        for (int s : c.sens)
            bouge = t.deplaceMarque(s);
        EXPECT_EQ(bouge, c.bouge);
        EXPECT_EQ(t.rangActuel(), c.rang);
        EXPECT_EQ(t.uniteCourte(), c.unite);
        const tableau::Ligne l = lisible(t.ligne());
        EXPECT_EQ(c.categorie == 4 ? l.conversion3 : l.conversion, c.ligne);
    }
    // Stopped with the pointer's tracking, as a new entry does: the arrows move nothing.
    TableConversion t(q(1));
    ASSERT_TRUE(t.placeTab("3", "m"));
    t.arreteSuivi();
    EXPECT_FALSE(t.deplaceMarque(1));
    EXPECT_EQ(t.rangActuel(), 6);
}

// A reader hears the column of a cell by its unit's name, in the plural, and its symbol.
TEST(TableConversion, ColumnsAreNamedByTheirUnit) {
    const struct {
        int categorie, cellule;
        std::string lu;
    } cas[] = {
        {1, 0, "une colonne sans unité"},
        {1, 3, "la colonne des kilomètres (km)"},
        {1, 5, "la colonne des décamètres (dam)"},
        {1, 9, "la colonne des millimètres (mm)"},
        {1, 11, "une colonne sans unité"},
        {1, -1, "une colonne sans unité"},
        {2, 1, "la colonne des tonnes (t)"},
        {2, 2, "la colonne des quintaux (q)"},
        {2, 3, "une colonne sans unité"},
        {2, 10, "la colonne des milligrammes (mg)"},
        {3, 1, "une colonne sans unité"},
        {3, 2, "la colonne des kilomètres carrés (km²)"},
        {3, 3, "la colonne des kilomètres carrés (km²)"},
        {3, 17, "une colonne sans unité"},
        {4, 0, "la colonne des kilomètres cubes (km³)"},
        {4, 20, "la colonne des millimètres cubes (mm³)"},
        {5, 6, "la colonne des litres (L)"},
        {5, 4, "la colonne des hectolitres (hL)"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.lu);
        EXPECT_EQ(tableau::colonneLue(q(c.categorie), c.cellule), c.lu);
    }
    EXPECT_EQ(tableau::nomLu(q(2), 2), "") << "ten kilograms has no name";
    EXPECT_EQ(tableau::nomLu(q(4), 3), "mètre cube (m³)");
}

TEST(TableConversion, CommaOptionShowsTheMarkersCommaOnlyBeforeADigit) {
    TableConversion t(q(1));
    t.chooseC1();
    ASSERT_TRUE(t.placeTab("1.25", "km"));
    EXPECT_TRUE(t.virguleVisible());
    ASSERT_TRUE(t.configMarque(position(1, "m"), 0));
    EXPECT_FALSE(t.virguleVisible()) << "1 250 m: no digit after the column";
    ASSERT_TRUE(t.configMarque(position(1, "hm"), 0));
    EXPECT_TRUE(t.virguleVisible());
    t.chooseC1();
    EXPECT_FALSE(t.virguleVisible());
    EXPECT_FALSE(t.afficheVirgule());
    t.chooseC1();
    EXPECT_TRUE(t.virguleVisible()) << "at once, at the marker's rank";
    // The smallest cubic unit has no cell after it.
    TableConversion v(q(4));
    v.chooseC1();
    ASSERT_TRUE(v.placeTab("5", "m3"));
    ASSERT_TRUE(v.configMarque(position(4, "mm3"), 0));
    EXPECT_FALSE(v.virguleVisible());
}

TEST(TableConversion, UselessZerosOptionPlacesTheValidatedNumberAgain) {
    TableConversion t(q(1));
    ASSERT_TRUE(t.placeTab("007.50", "m"));
    ASSERT_TRUE(t.configMarque(position(1, "cm"), 0));
    t.chooseC2(true);
    EXPECT_TRUE(t.afficheZeroInutile());
    EXPECT_EQ(motif(t), "....00750...");
    EXPECT_EQ(t.rangActuel(), 6) << "back at the typed unit";
    EXPECT_EQ(t.ligne(), tableau::Ligne{}) << "empty until the marker moves";
    t.chooseC2(true);
    EXPECT_EQ(motif(t), "......75....");
    // While the number is being typed, the option waits for the next placing.
    TableConversion u(q(1));
    u.chooseC2(false);
    EXPECT_FALSE(u.marqueVisible());
    EXPECT_EQ(motif(u), std::string(12, '.'));
    // A number that does not fit shows its message again.
    TableConversion n(q(1));
    EXPECT_FALSE(n.placeTab("12345", "km"));
    n.chooseC2(true);
    EXPECT_EQ(n.ligne().conversion, tableau::kNeTientPas);
}

// A rank left by another quantity's table (the masses' milligram, rank 10, would be cell 21 of
// the 18 of areas) is never used as a cell index.
TEST(TableConversion, ARankFromAnotherTableTouchesNoCell) {
    TableConversion a(q(3));
    a.setRangActuel(10);
    a.chooseC1();
    EXPECT_FALSE(a.virguleVisible());
    EXPECT_FALSE(a.visualiseConversion(10));
    EXPECT_FALSE(a.trouveUniteRang(10));
    ASSERT_TRUE(a.placeTab("1.25", "km²"));
    const std::string place = motif(a);
    EXPECT_FALSE(a.visualiseConversion(10));
    EXPECT_FALSE(a.visualiseConversion(-1));
    EXPECT_FALSE(a.chiffreApres(8));
    EXPECT_EQ(motif(a), place);
    TableConversion v(q(4));
    v.setRangActuel(10);
    v.chooseC1();
    EXPECT_FALSE(v.virguleVisible());
    EXPECT_EQ(v.marqueX(), 0);
    // One rank past the last unit of each table is no unit, the last one is.
    for (int categorie = 1; categorie <= 5; ++categorie) {
        TableConversion t(q(categorie));
        const int dernier =
            q(categorie).premierRang + static_cast<int>(q(categorie).symboles.size()) - 1;
        ASSERT_TRUE(t.placeTab("1", q(categorie).symboles.back()));
        const std::string place = motif(t);
        EXPECT_TRUE(t.trouveUniteRang(dernier)) << categorie;
        EXPECT_FALSE(t.trouveUniteRang(dernier + 1)) << categorie;
        EXPECT_FALSE(t.visualiseConversion(dernier + 1)) << categorie;
        EXPECT_EQ(motif(t), place) << categorie;
        t.setRangActuel(dernier + 1);
        EXPECT_EQ(t.marqueX(), 0) << categorie;
    }
}
