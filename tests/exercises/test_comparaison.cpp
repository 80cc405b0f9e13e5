/*
 * Tests the exercise where two measures are compared: the drawing of the pair, the sign between
 * them and the three lines of the correction. Scripted numbers pin down single draws, while seeded
 * series check the rules over thousands of them. There the sign is checked against compare, which
 * works on whole numbers and does not call the code under test. A source has to be created before
 * the draw it feeds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/exercices/Comparaison.h"
#include "model/mesures/Echelles.h"
#include "support/SourceScriptee.h"

namespace {

const std::string nb = "\u00A0"; // joins a number's groups and its unit

// The plain value and unit of a measure, as the tests read them.
std::string plain(const Mesure& m) {
    return m.getValeurStringSansFormat() + " " + m.getUnite();
}

// An exact comparison of our own: each value as a whole number times a power of ten of the
// scale's reference unit, compared on whole numbers.
int compare(const Mesure& a, const Mesure& b) {
    // Returns the digits as a whole number and sets the power of ten that goes with it. Ten
    // between neighbouring columns is taken for granted, so areas and volumes must not be compared
    // this way.
    auto entier = [](const Mesure& m, int& puissance) {
        std::string v = m.getValeurStringSansFormat();
        const auto point = v.find('.');
        puissance = -m.getType().getIndexUnite(m.getUnite()); // one place per column
        if (point != std::string::npos) {
            // Each decimal taken in lowers the power by one: 1.2 becomes 12 with one power less.
            puissance -= static_cast<int>(v.size() - point - 1);
            v.erase(point, 1);
        }
        return std::stoll(v);
    };
    int pa = 0, pb = 0;
    long long x = entier(a, pa), y = entier(b, pb);
    // At most one of the two loops runs, bringing the higher power down to the lower so that no
    // digit is lost. For 37 m and 3745 cm, two columns apart, 37 grows to 3700 and the answer is
    // -1. The products must fit in a long long.
    for (; pa > pb; --pa)
        x *= 10;
    for (; pb > pa; --pb)
        y *= 10;
    return x < y ? -1 : x > y ? 1 : 0;
}

TEST(Comparaison, WorkedExamplesOfTheDraw) {
    struct Cas {
        const char* nom;
        int niveau;
        std::vector<double> script; // case, side, (shift), value, unit, step, offset
        const char* gauche;
        const char* droite;
        const char* relation;
    };
    // The signs can be checked by hand: 37 m is 3700 cm, below 3745; 5 hm is 5000 dm; 0.007 km is
    // 0.07 hm, above 0.065; 999 dam is 9990 m, below 9995. Level 2 takes one number more, for the
    // shift.
    const Cas cas[] = {
        {"smaller, anchor on the left",
         1,
         {0.0, 0.0, 0.3637, 0.8, 0.5, 0.44},
         "37 m",
         "3745 cm",
         "<"},
        {"equal, anchor on the right",
         1,
         {0.99, 0.99, 0.0455, 0.3, 0.99, 0.5},
         "5000 dm",
         "5 hm",
         "="},
        {"no offset makes them equal", 1, {0.0, 0.0, 0.3637, 0.8, 0.0, 0.0}, "37 m", "370 dm", "="},
        {"level 2 keeps every digit",
         2,
         {0.5, 0.0, 0.99, 0.0657, 0.0, 0.0, 0.5},
         "0.007 km",
         "0.065 hm",
         ">"},
        {"level 2 anchors of the first two cases reach 999",
         2,
         {0.0, 0.0, 0.0, 0.9999, 0.5, 0.0, 0.44},
         "999 dam",
         "9995 m",
         "<"},
    };
    for (const Cas& c : cas) {
        SourceScriptee s(c.script);
        const DeuxMesures m = choisir2Mesures(tabLongueurs(), c.niveau);
        EXPECT_EQ(plain(m.gauche), c.gauche) << c.nom;
        EXPECT_EQ(plain(m.droite), c.droite) << c.nom;
        EXPECT_EQ(relation(m), c.relation) << c.nom;
        // The draw must use up the script exactly. One number more or less would hand the later
        // steps values meant for others.
        EXPECT_EQ(s.consommes(), c.script.size()) << c.nom;
    }
}

TEST(Comparaison, SecondMeasureNeverNothingOrLess) {
    // A 1 less an offset of 10 gives 0: the draw starts again, and the next one is kept.
    SourceScriptee s({0.0, 0.99, 0.0, 0.8, 0.0, 0.95, 0.99, 0.0, 0.3637, 0.8, 0.5, 0.5});
    const DeuxMesures m = choisir2Mesures(tabLongueurs(), 1);
    EXPECT_EQ(plain(m.gauche), "37 m");
    EXPECT_EQ(plain(m.droite), "3700 cm");
    // Twelve is two full draws of six: a refused pair starts again from the first number, not just
    // from the offset.
    EXPECT_EQ(s.consommes(), 12u);
}

TEST(Comparaison, ManyDrawsArePositiveAndSignedExactly) {
    for (const VarianteComparaison& v : kVariantesComparaison) {
        // Variants fed from a list do not draw their measures this way.
        if (v.depuisListe) continue;
        const TabMesure& t = v.echelle();
        for (int niveau : {1, 2}) {
            SourceGraine g(static_cast<unsigned>(niveau * 100 + v.lettre));
            int egales = 0;
            for (int i = 0; i < 20000; ++i) {
                const DeuxMesures m = choisir2Mesures(t, niveau);
                // Zero is written in a unit of the same scale so that compare can take it. Both
                // measures must be strictly above it.
                const Mesure zero = [&] {
                    Mesure z(t);
                    z.setValeur("0");
                    z.setUnite(m.droite.getUnite());
                    return z;
                }();
                ASSERT_GT(compare(m.gauche, zero), 0) << plain(m.gauche);
                ASSERT_GT(compare(m.droite, zero), 0) << plain(m.droite);
                const int c = compare(m.gauche, m.droite);
                ASSERT_EQ(relation(m), c < 0   ? "<"
                                       : c > 0 ? ">"
                                               : "=")
                    << plain(m.gauche) << " / " << plain(m.droite);
                // Adds 1 for an equal pair.
                egales += c == 0;
                // Whole numbers at level 1; never the masses' unnamed column.
                if (niveau == 1) {
                    ASSERT_EQ(m.gauche.getValeurStringSansFormat().find('.'), std::string::npos);
                }
                ASSERT_FALSE(m.gauche.getUnite().empty());
                ASSERT_FALSE(m.droite.getUnite().empty());
                const int ig = t.getIndexUnite(m.gauche.getUnite());
                const int id = t.getIndexUnite(m.droite.getUnite());
                // The two units are never the same and lie at most three columns apart.
                ASSERT_GE(std::abs(ig - id), 1);
                ASSERT_LE(std::abs(ig - id), 3);
            }
            // A fifth of 20000 is 4000; the limits leave 2000 on each side, wide enough for
            // chance.
            EXPECT_GT(egales, 2000) << "about one in five is equal";
            EXPECT_LT(egales, 6000);
        }
    }
}

TEST(Comparaison, MassesFromTonnesAndQuintals) {
    SourceGraine g(7);
    for (int i = 0; i < 5000; ++i) {
        const DeuxMesures m = choisir2Mesures(tabMasses(), 1);
        // The lower index is the larger unit. Both names refer to strings held by m, so m has to
        // outlive them.
        const std::string& grande = tabMasses().getIndexUnite(m.gauche.getUnite()) <
                                            tabMasses().getIndexUnite(m.droite.getUnite())
                                        ? m.gauche.getUnite()
                                        : m.droite.getUnite();
        // The address tells which side grande came from. This relies on getUnite returning the
        // stored string itself, not a copy.
        const std::string& petite =
            &grande == &m.gauche.getUnite() ? m.droite.getUnite() : m.gauche.getUnite();
        if (grande == "t") {
            // The column two below the tonne has no name and is never drawn, so one to three
            // columns down leaves only q and kg. From the quintal that column is the next one,
            // which leaves kg and hg.
            ASSERT_TRUE(petite == "q" || petite == "kg") << petite;
        }
        if (grande == "q") {
            ASSERT_TRUE(petite == "kg" || petite == "hg") << petite;
        }
    }
}

TEST(Comparaison, ListEntryOnEitherSide) {
    const Entree e{"5 000", "cm²", "50", "dm²"};
    {
        // The single number drawn picks the side: 0.7 keeps the entry's order and 0.3 swaps it.
        // The measures stay equal either way.
        SourceScriptee s({0.7});
        const DeuxMesures m = deuxMesuresDe(tabSurface(), e);
        EXPECT_EQ(plain(m.gauche), "5000 cm²");
        EXPECT_EQ(plain(m.droite), "50 dm²");
        EXPECT_EQ(relation(m), "=");
    }
    {
        SourceScriptee s({0.3});
        const DeuxMesures m = deuxMesuresDe(tabSurface(), e);
        EXPECT_EQ(plain(m.gauche), "50 dm²");
        EXPECT_EQ(plain(m.droite), "5000 cm²");
    }
}

TEST(Comparaison, ThreeCorrectionLines) {
    auto mesure = [](const TabMesure& t, const char* v, const char* u) {
        Mesure m(t);
        m.setValeur(v);
        m.setUnite(u);
        return m;
    };
    struct Cas {
        DeuxMesures m;
        std::array<std::string, 3> lignes;
    };
    // The first line is the comparison as asked, the second converts the measure with the larger
    // unit, and the third compares again in the smaller unit. In the second case 0,007 hg becomes
    // 0,7 g, which makes 0,065 < 0,7 plain to see.
    const Cas cas[] = {
        {{mesure(tabLongueurs(), "37", "m"), mesure(tabLongueurs(), "3745", "cm")},
         {"37" + nb + "m < 3" + nb + "745" + nb + "cm",
          "37" + nb + "m = 3" + nb + "700" + nb + "cm",
          "3" + nb + "700" + nb + "cm < 3" + nb + "745" + nb + "cm"}},
        // The larger unit on the right: the right measure is converted.
        {{mesure(tabMasses(), "0.065", "g"), mesure(tabMasses(), "0.007", "hg")},
         {"0,065" + nb + "g < 0,007" + nb + "hg", "0,007" + nb + "hg = 0,7" + nb + "g",
          "0,065" + nb + "g < 0,7" + nb + "g"}},
        {{mesure(tabSurface(), "5000", "cm²"), mesure(tabSurface(), "50", "dm²")},
         {"5" + nb + "000" + nb + "cm² = 50" + nb + "dm²",
          "50" + nb + "dm² = 5" + nb + "000" + nb + "cm²",
          "5" + nb + "000" + nb + "cm² = 5" + nb + "000" + nb + "cm²"}},
    };
    for (const Cas& c : cas) {
        const auto l = correctionComparaison(c.m, false);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(texteLigne(l[i]), c.lignes[i]);
    }
}

TEST(Comparaison, VolumesWriteTheirThreeRaised) {
    Mesure a(tabVolume()), b(tabVolume());
    a.setValeur("48");
    a.setUnite("dam3");
    b.setValeur("48500");
    b.setUnite("m3");
    // With true, the 3 leaves the unit's text and goes into exposant. 48 dam³ is 48 000 m³, below
    // 48 500, and that converted value must appear in the second and third lines.
    const auto l = correctionComparaison({a, b}, true);
    EXPECT_EQ(l[0].gauche.texte, "48" + nb + "dam");
    EXPECT_EQ(l[0].gauche.exposant, "3");
    EXPECT_EQ(l[0].lien, "<");
    EXPECT_EQ(l[0].droite.texte, "48" + nb + "500" + nb + "m");
    EXPECT_EQ(l[1].droite.texte, "48" + nb + "000" + nb + "m");
    EXPECT_EQ(l[2].gauche.texte, "48" + nb + "000" + nb + "m");
    EXPECT_EQ(l[2].droite.exposant, "3");
    // Without raised figures the unit keeps its 3.
    EXPECT_EQ(texteMesure(a, false).texte, "48" + nb + "dam3");
    EXPECT_EQ(texteMesure(a, false).exposant, "");
}

} // namespace
