/*
 * Checks measures from the text typed in to the converted result: reading and writing numbers,
 * moving the decimal point between units, comparing digit by digit, and drawing random values and
 * units. Most tests build a measure with the helper mesure and convert it with en, then compare
 * the French text. The random tests first put a scripted or seeded source in scope, because the
 * draws take their numbers from it. Scripted cases often check how many numbers were consumed as
 * well, which exposes a missing or extra draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <random>
#include <set>

#include "model/mesures/Echelles.h"
#include "model/mesures/Mesure.h"
#include "support/SourceScriptee.h"

namespace {

// Ignores whether the value was accepted, and sets the unit without checking it, so that tests can
// also build measures in units off their scale, such as "ha" or an empty one.
Mesure mesure(const TabMesure& echelle, const char* valeur, const char* unite) {
    Mesure m(echelle);
    m.setValeur(valeur);
    m.setUnite(unite);
    return m;
}

// A conversion that must succeed; a refusal is reported and leaves the measure as it was.
Mesure en(const Mesure& m, const std::string& cible) {
    // EXPECT rather than ASSERT, since ASSERT may only be used in a function returning void.
    // Falling back to m lets a chain of conversions go on to its own comparison.
    const auto r = m.convertirMesure(cible);
    EXPECT_TRUE(r) << m.toString() << " in " << cible;
    return r.value_or(m);
}

TEST(MesureTexte, PlainAndFrenchForms) {
    struct Cas {
        const char *lu, *plain, *francais;
    };
    // The plain form has a point and no spaces; the French one has a comma and groups of three
    // counted outwards from it, so 0,0001 gives "0,000 1". Needless zeros go in both. The last row
    // has 33 whole digits, three more than a fresh array has places for.
    const Cas cas[] = {
        {"1 234,5", "1234.5", "1 234,5"},
        {"1234,50", "1234.5", "1 234,5"},
        {"007", "7", "7"},
        {"12,50", "12.5", "12,5"},
        {"0", "0", "0"},
        {"0,0", "0", "0"},
        {"0,05", "0.05", "0,05"},
        {"0,0001", "0.0001", "0,000 1"},
        {"1000000", "1000000", "1 000 000"},
        {"1234567.891011", "1234567.891011", "1 234 567,891 011"},
        {"5.", "5", "5"},
        {",5", "0.5", "0,5"},
        // The no-break spaces of word processors read as spaces.
        {"1\u00A0234,5", "1234.5", "1 234,5"},
        {"2\u202F500\u202F000", "2500000", "2 500 000"},
        {"123456789012345678901234567890123", "123456789012345678901234567890123",
         "123 456 789 012 345 678 901 234 567 890 123"},
    };
    for (const auto& c : cas) {
        Mesure m(tabLongueurs());
        EXPECT_TRUE(m.setValeur(c.lu)) << c.lu;
        EXPECT_EQ(m.getValeurStringSansFormat(), c.plain) << c.lu;
        EXPECT_EQ(m.getValeurString(), c.francais) << c.lu;
    }
}

TEST(MesureTexte, FreshArrayHasThirtyPlacesEachSide) {
    Mesure m(tabLongueurs());
    m.setValeur("12,5");
    // Thirty places, the point at index 30, then thirty more. The 12 of 12,5 fills indexes 28 and
    // 29, and the 5 index 31.
    ASSERT_EQ(m.getTab().size(), 61u);
    EXPECT_EQ(m.getTab()[30], '.');
    EXPECT_EQ(m.getTab().substr(28, 4), "12.5");
}

TEST(MesureTexte, ToStringAndSameFrenchFormForEqualAnswers) {
    EXPECT_EQ(mesure(tabLongueurs(), "1 234,5", "km").toString(), "1 234,5 km");
    // Two spellings of one number give the same text, so answers can be compared as strings.
    EXPECT_EQ(mesure(tabLongueurs(), "1234,50", "m").getValeurString(),
              mesure(tabLongueurs(), "1 234,5", "m").getValeurString());
}

TEST(MesureTexte, TextsThatAreNotNumbersNeverBreakAMeasure) {
    // Signs, exponents, a second mark and digits of other scripts are all refused. So are stray
    // bytes: "1\xC2" ends in the middle of a UTF-8 sequence.
    const char* mauvais[] = {"",    " ",   ",",  "abc", "1,2,3", "1.2,3",  "-5",
                             "1e5", "12a", "+3", "٣",   "\xff",  "\u00A0", "1\xC2"};
    for (const char* t : mauvais) {
        EXPECT_FALSE(estNombre(t)) << t;
        Mesure m(tabLongueurs());
        EXPECT_FALSE(m.setValeur(t)) << t;
        // A refused text leaves a usable zero, not an empty value.
        EXPECT_EQ(m.getValeurString(), "0") << t;
    }
    // Spaces around the number are accepted, the no-break ones included.
    const char* bons[] = {"0", "1 234,5", "1234.5", "007", "5.", ",5", " 12 ", "\u00A012\u202F"};
    for (const char* t : bons)
        EXPECT_TRUE(estNombre(t)) << t;
}

TEST(MesureTexte, AnyTextAtAllLeavesAWellFormedNumber) {
    // Random texts over digits, marks, spaces, letters, signs and stray bytes.
    using namespace std::string_literals;
    // The s suffix keeps the zero byte inside the string; a plain literal would end there. The two
    // bytes of ² are drawn separately, so broken UTF-8 sequences turn up as well.
    const std::string alphabet = "0123456789 ,.,. -+eE\xC2\xB2\xff\n\0"s;
    std::mt19937 engine(5);
    for (int essai = 0; essai < 20000; ++essai) {
        // Lengths run from 0 to 39, so the empty text is tried too.
        std::string texte(engine() % 40, ' ');
        for (char& c : texte)
            c = alphabet[engine() % alphabet.size()];
        Mesure m(tabLongueurs());
        const bool lu = m.setValeur(texte);
        // estNombre and setValeur must agree on every text, since either may be asked first.
        ASSERT_EQ(lu, estNombre(texte));
        const std::string plain = m.getValeurStringSansFormat();
        ASSERT_FALSE(plain.empty());
        ASSERT_TRUE(std::all_of(plain.begin(), plain.end(), [](char c) {
            return (c >= '0' && c <= '9') || c == '.';
        })) << plain;
        ASSERT_LE(std::count(plain.begin(), plain.end(), '.'), 1);
        if (!lu) {
            ASSERT_EQ(plain, "0");
        }
        m.setUnite("m");
        // Even a refused text must leave a measure that converts, here as zero, to km and back
        // without change.
        ASSERT_EQ(en(en(m, "km"), "m").getValeurString(), m.getValeurString());
    }
}

TEST(MesureTexte, OnlyWellFormedDigitArraysAreTaken) {
    // setTab takes raw digits with a point as the mark. The point may be absent or stand at either
    // end, and surplus zeros on both sides do not show in the French form.
    const std::pair<const char*, const char*> bons[] = {
        {"12.5", "12,5"}, {"125", "125"}, {".5", "0,5"},
        {"5.", "5"},      {"0", "0"},     {"000000000000000000000000000012.50", "12,5"},
    };
    for (const auto& [tab, francais] : bons) {
        Mesure m(tabLongueurs());
        m.setUnite("m");
        EXPECT_TRUE(m.setTab(tab)) << tab;
        // The point is present even when the input had none, as in "125"; conversions rely on it
        // because it is what they move.
        EXPECT_EQ(std::count(m.getTab().begin(), m.getTab().end(), '.'), 1) << tab;
        EXPECT_EQ(m.getValeurString(), francais) << tab;
        EXPECT_EQ(en(en(m, "mm"), "m").getValeurString(), francais) << tab;
    }
    using namespace std::string_literals;
    // Stricter than setValeur: commas and spaces are refused here, and so is a digit followed by a
    // no-break space. The s suffix again keeps the zero byte in the string.
    const std::string mauvais[] = {"",    ".",   "..",  "1.2.3", "12a",  "-5",
                                   "1,5", " 12", "1e5", "+3",    "1\0"s, "5\xC2\xA0"};
    for (const std::string& tab : mauvais) {
        Mesure m(tabLongueurs());
        m.setUnite("m");
        // A value other than zero beforehand, so that the "0" below proves that a refused array
        // clears the measure instead of leaving the old number.
        m.setValeur("7");
        EXPECT_FALSE(m.setTab(tab)) << tab;
        EXPECT_EQ(m.getValeurString(), "0") << tab;
        EXPECT_EQ(en(m, "km").getValeurString(), "0") << tab;
    }
}

TEST(MesureConversion, MovesThePointByTheStepsOfTheScale) {
    struct Cas {
        const TabMesure& echelle;
        const char *valeur, *unite, *cible, *attendu;
    };
    // One step moves the point one place for lengths, masses and capacities, two for areas and
    // three for volumes: 3 m² is 300 dm², and mm3 to km3 is six steps, or 18 places. The masses'
    // unnamed column counts as a step, so kg to q is two and 5 becomes 0,05. On capacities "l" is
    // not "L": it lies seven places to the left of mL.
    const Cas cas[] = {
        {tabLongueurs(), "1 234,5", "m", "km", "1,234 5"},
        {tabLongueurs(), "1 234,5", "m", "mm", "1 234 500"},
        {tabMasses(), "5", "kg", "q", "0,05"},
        {tabMasses(), "5", "kg", "t", "0,005"},
        {tabSurface(), "3", "m²", "dm²", "300"},
        {tabVolume(), "2,5", "dm3", "cm3", "2 500"},
        {tabVolume(), "1", "mm3", "km3", "0,000 000 000 000 000 001"},
        {tabCapacite(), "5", "mL", "l", "0,000 000 5"},
        {tabCapacite(), "3", "L", "cL", "300"},
        {tabLongueurs(), "7", "m", "m", "7"},
    };
    for (const auto& c : cas) {
        const Mesure source = mesure(c.echelle, c.valeur, c.unite);
        const Mesure converti = en(source, c.cible);
        EXPECT_EQ(converti.getValeurString(), c.attendu)
            << c.valeur << " " << c.unite << " in " << c.cible;
        EXPECT_EQ(converti.getUnite(), c.cible);
        EXPECT_EQ(source.getUnite(), c.unite) << "the receiver stays unchanged";
        EXPECT_EQ(source.getValeurString(), mesure(c.echelle, c.valeur, c.unite).getValeurString());
    }
}

TEST(MesureConversion, RoundTripsKeepEveryDigitBeyondTheFillerZeros) {
    // 30 decimals in mm3 to km3 moves the point 18 places past the fresh array's zeros.
    const char* trente = "0,123456789012345678901234567891";
    const Mesure m = mesure(tabVolume(), trente, "mm3");
    const Mesure km = en(m, "km3");
    // The 18 zeros come from the move and the 30 decimals follow them unshortened, 48 decimals in
    // all.
    EXPECT_EQ(km.getValeurStringSansFormat(), "0.000000000000000000123456789012345678901234567891");
    EXPECT_EQ(en(km, "mm3").getValeurString(), m.getValeurString());
    EXPECT_EQ(en(en(mesure(tabVolume(), "1", "mm3"), "km3"), "mm3").getValeurString(), "1");

    // And 30 whole digits the other way, twice in a row: the digits of km3 to mm3 read again in
    // km3 and converted again move the point 36 places, 6 past the fresh array's 30 zeros.
    const std::string trenteEntiers = "987654321098765432109876543210";
    // Reads the digits of m as they stand in another unit of the same scale. This changes the
    // quantity on purpose, so that a second conversion pushes the point further the same way.
    auto relu = [](const Mesure& m, const char* unite) {
        Mesure r(m.getType());
        EXPECT_TRUE(r.setTab(m.getTab()));
        r.setUnite(unite);
        return r;
    };
    const Mesure grand = mesure(tabVolume(), trenteEntiers.c_str(), "km3");
    const Mesure petit = en(relu(en(grand, "mm3"), "km3"), "mm3");
    // Two conversions of 18 places each put 36 zeros behind the 30 digits. The next check undoes
    // both and must find the digits intact.
    EXPECT_EQ(petit.getValeurStringSansFormat(), trenteEntiers + std::string(36, '0'));
    EXPECT_EQ(en(relu(en(petit, "km3"), "mm3"), "km3").getValeurStringSansFormat(), trenteEntiers);
    // The same past the zeros on the left: 30 decimals twice from mm3 to km3, and back.
    const Mesure fin = en(relu(en(m, "km3"), "mm3"), "km3");
    EXPECT_EQ(fin.getValeurStringSansFormat(),
              "0." + std::string(36, '0') + "123456789012345678901234567891");
    EXPECT_EQ(en(relu(en(fin, "mm3"), "km3"), "mm3").getValeurString(), m.getValeurString());
}

TEST(MesureComparaison, SignsAndTheDifferentQuantitiesMessage) {
    struct Cas {
        Mesure a, b;
        const char* attendu;
    };
    // Both sides are brought to one unit before the digits are compared, so 2 999 m is less than 3
    // km. The pairs 10 with 9,99 and 0,1 with 0,09 would go wrong if compared as text or by number
    // of digits.
    const Cas cas[] = {
        {mesure(tabCapacite(), "1", "L"), mesure(tabCapacite(), "1 000", "mL"), "="},
        {mesure(tabLongueurs(), "12", "cm"), mesure(tabLongueurs(), "1,2", "dm"), "="},
        {mesure(tabLongueurs(), "3", "km"), mesure(tabLongueurs(), "2 999", "m"), ">"},
        {mesure(tabLongueurs(), "2 999", "m"), mesure(tabLongueurs(), "3", "km"), "<"},
        {mesure(tabLongueurs(), "3", "m"), mesure(tabMasses(), "3", "g"),
         "Les unités ne correspondent pas."},
        {mesure(tabMasses(), "5", "kg"), mesure(tabMasses(), "0,05", "q"), "="},
        {mesure(tabVolume(), "1", "dm3"), mesure(tabVolume(), "999", "cm3"), ">"},
        {mesure(tabCapacite(), "0,5", "hL"), mesure(tabCapacite(), "50", "L"), "="},
        {mesure(tabLongueurs(), "10", "m"), mesure(tabLongueurs(), "9,99", "m"), ">"},
        {mesure(tabLongueurs(), "0,1", "m"), mesure(tabLongueurs(), "0,09", "m"), ">"},
        // Beyond the 15 or so digits that 64-bit reals hold, the digits still decide.
        {mesure(tabLongueurs(), "1234567890123456789", "m"),
         mesure(tabLongueurs(), "1234567890123456788", "m"), ">"},
        {mesure(tabLongueurs(), "0,000000000000000001", "m"), mesure(tabLongueurs(), "0", "m"),
         ">"},
        {mesure(tabVolume(), "1", "mm3"), mesure(tabVolume(), "0,000000001", "m3"), "="},
        {mesure(tabVolume(), "1", "mm3"), mesure(tabVolume(), "2", "mm3"), "<"},
    };
    // The result is an optional, empty when no sign can be given, so the expected text is wrapped
    // in one as well.
    for (const auto& c : cas)
        EXPECT_EQ(c.a.comparerMesure(c.b), std::optional<std::string>(c.attendu))
            << c.a.toString() << " vs " << c.b.toString();
}

TEST(MesureConversion, UnitsOffTheScaleAreRefused) {
    struct Cas {
        const TabMesure& echelle;
        const char *unite, *cible;
    };
    // Symbols must match exactly: "m2" is not "m²", "M" is not "m", and the trailing space in "l "
    // is enough for a refusal. A unit off the scale is refused even as its own target, as with
    // "ca". Litres and dm3 belong to different scales and do not convert into each other.
    const Cas cas[] = {
        // Agrarian units are mapped by their own exercise, never by the area scale.
        {tabSurface(), "ha", "m²"},
        {tabSurface(), "m²", "a"},
        {tabSurface(), "ca", "ca"},
        {tabSurface(), "m²", "m2"},
        {tabLongueurs(), "m", "kg"},
        {tabLongueurs(), "M", "m"},
        {tabCapacite(), "L", "l "},
        {tabVolume(), "dm3", "L"},
        // A measure whose unit was never set, and the masses' unnamed column.
        {tabLongueurs(), "", "m"},
        {tabMasses(), "", "kg"},
        {tabMasses(), "kg", ""},
    };
    for (const auto& c : cas)
        EXPECT_FALSE(mesure(c.echelle, "5", c.unite).convertirMesure(c.cible).has_value())
            << c.unite << " in " << c.cible;
    // Nor do the random conversions guess where such a unit stands.
    const Mesure ha = mesure(tabSurface(), "5", "ha");
    SourceGraine graine(9);
    // With no known column to start from, the random conversions return the measure unchanged.
    EXPECT_EQ(ha.convertirMesureAleatoire(2).toString(), "5 ha");
    EXPECT_EQ(ha.convertirMesureAleatoireDroite(2).toString(), "5 ha");
    EXPECT_EQ(ha.convertirMesureAleatoireEntiere(2).toString(), "5 ha");
    // The reference symbol is a unit of its scale, there and back.
    EXPECT_EQ(en(en(mesure(tabCapacite(), "5", "mL"), "l"), "mL").toString(), "5 mL");
}

TEST(MesureComparaison, UnitsOffTheScaleGiveNoSign) {
    // No sign comes back even for 1 a against 1 a, because neither unit has a place on the scale.
    // The order of the two sides makes no difference. The check for different quantities comes
    // before this one, so 1 ha against 1 kg still gets the message.
    const std::pair<Mesure, Mesure> cas[] = {
        {mesure(tabSurface(), "1", "ha"), mesure(tabSurface(), "1", "hm²")},
        {mesure(tabSurface(), "1", "hm²"), mesure(tabSurface(), "1", "ha")},
        {mesure(tabSurface(), "1", "a"), mesure(tabSurface(), "1", "a")},
        {mesure(tabLongueurs(), "2", "m"), mesure(tabLongueurs(), "2", "")},
    };
    for (const auto& [a, b] : cas)
        EXPECT_EQ(a.comparerMesure(b), std::nullopt) << a.toString() << " vs " << b.toString();
    // Measures of two quantities still get their message, whatever their units.
    EXPECT_EQ(mesure(tabSurface(), "1", "ha").comparerMesure(mesure(tabMasses(), "1", "kg")),
              std::optional<std::string>("Les unités ne correspondent pas."));
}

// setMesure draws a value, then walks from the column depart until the unit has a name and the
// number fits the table. 100 000 drawn at column 0 of the lengths therefore ends at dam.
TEST(MesureAleatoire, UnitWalkReplaysTheWorkedExamples) {
    struct Cas {
        const TabMesure& echelle;
        int kind;
        bool decimales;
        int depart;
        std::vector<double> script;
        const char *valeur, *unite;
    };
    // On the unnamed column the last number is the coin: 0.7 and 0.8 go right to kg, while 0.3 and
    // 0.5 go left to q, one half included. The limit that rejects 812.125 is six characters with
    // the point, so 812.25 just passes after a second round of four draws.
    const Cas cas[] = {
        // 100 (99r rounds to 99) times 10^3 (alea gives 3): six whole digits.
        {tabLongueurs(), 0, false, 0, {0.999, 0.9}, "100 000", "dam"},
        {tabMasses(), 0, true, 0, {0.999, 0.9}, "100 000", "hg"},
        // 1 / 10^6 on capacities walks left from cL to hL.
        {tabCapacite(), 4, true, 5, {0.0, 0.9}, "0,000 001", "hL"},
        // Up to three whole digits on the masses' unnamed column: a coin decides.
        {tabMasses(), 1, false, 2, {0.0, 0.7}, "1", "kg"},
        {tabMasses(), 1, false, 2, {0.0, 0.3}, "1", "q"},
        {tabMasses(), 1, false, 2, {0.0, 0.5}, "1", "q"},
        // Kind 2 with decimals: a (r, then p), b (r, then q); 812.125 is too long, 812.25 stands.
        {tabLongueurs(),
         2,
         true,
         3,
         {0.812, 0.9, 0.125, 0.9, 0.812, 0.9, 0.25, 0.9},
         "812,25",
         "m"},
        {tabLongueurs(), 2, true, 3, {0.0, 0.0, 0.0, 0.0}, "0", "m"},
        {tabMasses(), 2, true, 2, {0.0, 0.0, 0.0, 0.0, 0.8}, "0", "kg"},
        {tabLongueurs(), 3, false, 3, {1.0 - 1e-9}, "30", "m"},
        {tabLongueurs(), 3, true, 3, {0.5, 0.0}, "50,1", "m"},
        {tabCapacite(), 4, false, 6, {0.0}, "1", "mL"},
    };
    for (const auto& c : cas) {
        SourceScriptee source(c.script);
        Mesure m(c.echelle);
        m.setMesure(c.kind, c.decimales, c.depart);
        EXPECT_EQ(m.getValeurString(), c.valeur) << c.kind;
        EXPECT_EQ(m.getUnite(), c.unite) << c.kind << " " << c.valeur;
        // Equality shows that redraws and coins were taken exactly where the script expects them.
        EXPECT_EQ(source.consommes(), c.script.size()) << c.kind << " " << c.valeur;
    }
}

TEST(MesureAleatoire, KindsZeroAndOneIgnoreTheDecimalsFlag) {
    for (int kind : {0, 1}) {
        std::string valeurs[2];
        for (bool decimales : {false, true}) {
            // Both runs replay the same two numbers, so any difference between the texts could
            // only come from the flag.
            SourceScriptee source({0.37, 0.61});
            Mesure m(tabLongueurs());
            m.setMesure(kind, decimales, 3);
            // The flag itself is the index: false fills slot 0 and true slot 1.
            valeurs[decimales] = m.toString();
        }
        EXPECT_EQ(valeurs[0], valeurs[1]) << kind;
    }
}

TEST(MesureAleatoire, DrawsStayWithinTheirKindAndFitTheTable) {
    // Each kind's longest whole part, and the most significant decimals it reaches.
    struct Portee {
        int kind;
        bool decimales;
        int entiers, decimalesAtteintes;
    };
    // The whole digits are an upper bound, but the decimals must be reached exactly, so a kind
    // that stopped producing its longest decimals would fail too. Kind 4 with decimals goes down
    // to a millionth, hence 6.
    const Portee portees[] = {
        {0, false, 6, 0}, {0, true, 6, 0},  {1, false, 3, 0}, {1, true, 3, 0},  {2, false, 4, 0},
        {2, true, 4, 3},  {3, false, 2, 0}, {3, true, 3, 4},  {4, false, 2, 0}, {4, true, 1, 6},
    };
    int entiersVus[5][2] = {}, decimalesVues[5][2] = {};
    SourceGraine graine(7);
    const TabMesure* echelles[] = {&tabLongueurs(), &tabMasses(), &tabCapacite()};
    for (const TabMesure* e : echelles)
        for (int kind = 0; kind <= 4; ++kind)
            for (bool decimales : {false, true})
                for (int essai = 0; essai < 2000; ++essai) {
                    Mesure m(*e);
                    // The remainder takes the starting column through the whole scale, the masses'
                    // unnamed column included.
                    m.setMesure(kind, decimales, essai % e->getLongueur());
                    ASSERT_GE(e->getIndexUnite(m.getUnite()), 0);
                    // The index check alone would let the unnamed column through, as its symbol is
                    // the empty text.
                    ASSERT_FALSE(m.getUnite().empty());
                    const std::string plain = m.getValeurStringSansFormat();
                    if (kind == 2 && decimales) {
                        // The length counts the point: 812.25 is exactly six.
                        ASSERT_LE(plain.size(), 6u) << plain;
                    }
                    // The number fits the table at its unit: whole digits on the left,
                    // significant decimals on the right.
                    const auto point = plain.find('.');
                    const int entiers =
                        static_cast<int>(point == std::string::npos ? plain.size() : point);
                    const int decimalesSignif =
                        point == std::string::npos ? 0 : static_cast<int>(plain.size() - point - 1);
                    const int p = e->getIndexUnite(m.getUnite());
                    // Columns count from 0, so a unit at column p has p + 1 columns up to its own,
                    // plus getDecalG spare ones on the left. 100 000 at column 2 therefore needs
                    // at least three spare. A number that starts with 0 needs only its own column.
                    ASSERT_GE(e->getDecalG() + p + 1, plain == "0" || plain[0] == '0' ? 1 : entiers)
                        << plain;
                    // On the right there are the columns after p and getDecalD spare ones, one for
                    // each decimal.
                    ASSERT_GE(e->getLongueur() + e->getDecalD() - p - 1, decimalesSignif) << plain;
                    // References into the tables, so the maxima build up over all three scales
                    // before they are checked below.
                    int& ev = entiersVus[kind][decimales];
                    int& dv = decimalesVues[kind][decimales];
                    ev = std::max(ev, entiers);
                    dv = std::max(dv, decimalesSignif);
                }
    for (const Portee& x : portees) {
        EXPECT_LE(entiersVus[x.kind][x.decimales], x.entiers) << x.kind << " " << x.decimales;
        EXPECT_EQ(decimalesVues[x.kind][x.decimales], x.decimalesAtteintes)
            << x.kind << " " << x.decimales;
    }
}

// Every result reachable from a measure by a random conversion, over many seeded draws.
template <class F> std::set<std::string> atteints(F conversion) {
    // The seed is the same each time and 2000 draws far outnumber the few possible results.
    // Comparing whole sets then shows both that nothing is missing and that nothing extra appears.
    SourceGraine graine(42);
    std::set<std::string> vus;
    for (int i = 0; i < 2000; ++i)
        vus.insert(conversion().toString());
    return vus;
}

TEST(MesureAleatoire, WholeConversionsOfTwoThousandFiveHundredMetres) {
    // Three steps to the left would reach km, but 2,5 is not whole, so only dam and hm remain on
    // that side.
    const Mesure m = mesure(tabLongueurs(), "2 500", "m");
    EXPECT_EQ(
        atteints([&] { return m.convertirMesureAleatoireEntiere(3); }),
        (std::set<std::string>{"250 dam", "25 hm", "25 000 dm", "250 000 cm", "2 500 000 mm"}));
}

TEST(MesureAleatoire, WholeConversionsNeverReachTheLargestOrTheUnnamedUnit) {
    // Two targets within three steps are missing although their values would be whole: t, the
    // largest unit, where it would be 4, and the unnamed column, where it would be 400.
    const Mesure kg = mesure(tabMasses(), "4 000", "kg");
    const auto vus = atteints([&] { return kg.convertirMesureAleatoireEntiere(3); });
    EXPECT_EQ(vus, (std::set<std::string>{"40 q", "40 000 hg", "400 000 dag", "4 000 000 g"}));
    // From "q" with one step there is no allowed unit at all: the measure comes back as it is.
    const Mesure q = mesure(tabMasses(), "3", "q");
    SourceGraine graine(1);
    EXPECT_EQ(q.convertirMesureAleatoireEntiere(1).toString(), "3 q");
}

TEST(MesureAleatoire, ConversionsInBothDirectionsAndToTheRight) {
    // Decimals are allowed here, so km is a target. Four steps are permitted, but the scale ends
    // three columns away on each side, and the starting unit itself never comes back.
    const Mesure m = mesure(tabLongueurs(), "5", "m");
    EXPECT_EQ(
        atteints([&] { return m.convertirMesureAleatoire(4); }),
        (std::set<std::string>{"0,005 km", "0,05 hm", "0,5 dam", "50 dm", "500 cm", "5 000 mm"}));
    // Two steps are allowed, yet only mm lies to the right of cm.
    const Mesure cm = mesure(tabLongueurs(), "5", "cm");
    EXPECT_EQ(atteints([&] { return cm.convertirMesureAleatoireDroite(2); }),
              (std::set<std::string>{"50 mm"}));
    // From the smallest unit every target lies to the left.
    const Mesure mm = mesure(tabLongueurs(), "5", "mm");
    EXPECT_EQ(atteints([&] { return mm.convertirMesureAleatoire(2); }),
              (std::set<std::string>{"0,5 cm", "0,05 dm"}));
    // The unnamed masses column is never a target.
    const Mesure kg = mesure(tabMasses(), "1", "kg");
    const auto vus = atteints([&] { return kg.convertirMesureAleatoire(1); });
    EXPECT_EQ(vus, (std::set<std::string>{"10 hg"}));
}

TEST(MesureAleatoire, StepCountsOutOfRangeAreRefused) {
    // A step count below 1 or beyond the scale can reach no unit by 1 to n steps: the measure
    // comes back as it is instead of drawing for ever.
    const Mesure km = mesure(tabLongueurs(), "3", "km");
    const Mesure m = mesure(tabLongueurs(), "5", "m");
    SourceGraine graine(3);
    // 8 is the first count past the seven columns of the lengths, and 7 is still accepted below.
    // The two ends of int are tried as well.
    for (const int n :
         {0, -1, -5, 8, 1000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        // One measure at the left end of the scale and one in its middle, so a refusal cannot be
        // due to the position alone.
        for (const Mesure* x : {&km, &m}) {
            EXPECT_EQ(x->convertirMesureAleatoireEntiere(n).toString(), x->toString()) << n;
            EXPECT_EQ(x->convertirMesureAleatoire(n).toString(), x->toString()) << n;
            EXPECT_EQ(x->convertirMesureAleatoireDroite(n).toString(), x->toString()) << n;
        }
    }
    // The length of the scale itself is a step count like any other.
    EXPECT_NE(m.convertirMesureAleatoire(7).toString(), m.toString());
}

TEST(MesureAleatoire, ScriptedStepsOfTheRandomConversions) {
    // d = floor(r n + 1), then the direction; an unnamed target is drawn again.
    SourceScriptee source({0.1, 0.2, 0.1, 0.9});
    // 0.1 gives floor(0.1 × 2 + 1) = 1 step and 0.2 sends it left, onto the unnamed column. The
    // second pair gives 1 step again and 0.9 sends it right, to hg. Both step and direction are
    // drawn anew, hence four numbers.
    EXPECT_EQ(mesure(tabMasses(), "1", "kg").convertirMesureAleatoire(2).toString(), "10 hg");
    EXPECT_EQ(source.consommes(), 4u);
}

} // namespace
