/*
 * Checks the sets of equal measures that setDataAssociation draws for a quantity letter and a
 * level. Each text such as "12 dm" goes through lue, which splits it at the space and checks its
 * parts, and the two sides are then matched by converting the right one into the unit of the left.
 * The other tests look at forbidden numbers, at the patterns behind the texts and at the units of
 * masses and capacities. The random source must be set up before the first draw, since the draws
 * take it from outside their arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/contenu/EnsemblesEgaux.h"
#include "model/mesures/Echelles.h"
#include "model/mesures/Mesure.h"
#include "support/SourceScriptee.h"

namespace {

// A letter other than L or M falls through to capacities, so 'C' is never tested by name.
const TabMesure& echelle(char lettre) {
    return lettre == 'L' ? tabLongueurs() : lettre == 'M' ? tabMasses() : tabCapacite();
}

// A measure text of a set, read on the quantity's own scale: its unit must be there.
Mesure lue(const std::string& texte, char lettre) {
    // Without a space the expectation fails but the function goes on: npos + 1 wraps to 0, so
    // value and unit both become the whole text and nothing throws.
    const auto espace = texte.find(' ');
    Mesure m(echelle(lettre));
    EXPECT_NE(espace, std::string::npos) << texte;
    const std::string valeur = texte.substr(0, espace), unite = texte.substr(espace + 1);
    EXPECT_TRUE(m.setValeur(valeur)) << texte;
    // Shortest exact form: no exponent, no useless zero, a point as mark.
    EXPECT_EQ(valeur, m.getValeurStringSansFormat()) << texte;
    EXPECT_GE(echelle(lettre).getIndexUnite(unite), 0) << texte << " is not on its scale";
    EXPECT_FALSE(unite.empty()) << texte;
    m.setUnite(unite);
    return m;
}

TEST(EnsemblesEgaux, EveryPairEqualByExactConversion) {
    for (char lettre : {'L', 'M', 'C'})
        for (int niveau = 1; niveau <= 3; ++niveau) {
            // The seed differs for each letter and level, as the level stays below 10: 'L' at
            // level 1 gives 761. A failing draw can thus be met again.
            SourceGraine g(static_cast<unsigned>(lettre * 10 + niveau));
            for (int tirage = 0; tirage < 300; ++tirage) {
                const std::vector<Ensemble> sets = setDataAssociation(lettre, niveau);
                ASSERT_EQ(sets.size(), 8u);
                for (std::size_t s = 0; s < sets.size(); ++s) {
                    const Ensemble& e = sets[s];
                    // A side holds two measures more than the level: three at level 1, five at
                    // level 3.
                    ASSERT_EQ(e.gauche.size(), static_cast<std::size_t>(niveau + 2));
                    ASSERT_EQ(e.egales.size(), e.gauche.size());
                    for (std::size_t i = 0; i < e.gauche.size(); ++i) {
                        const Mesure a = lue(e.gauche[i], lettre), b = lue(e.egales[i], lettre);
                        // Only the right measure is converted. Comparing strings is enough because
                        // both values are in the one shortest form that lue has checked.
                        const auto c = b.convertirMesure(a.getUnite());
                        ASSERT_TRUE(c) << e.egales[i];
                        ASSERT_EQ(c->getValeurStringSansFormat(), a.getValeurStringSansFormat())
                            << lettre << niveau << " set " << s + 1 << ": " << e.gauche[i]
                            << " and " << e.egales[i];
                    }
                }
            }
        }
}

TEST(EnsemblesEgaux, DrawnNumbersKeepTheirBounds) {
    // The measure that a forbidden number would give, in sets whose first left measure is k
    // times a power of ten.
    struct Cas {
        int niveau, numero;
        const char* interdite;
    };
    // The set numbers here count from 1, so the loop takes one off to reach the vector.
    const Cas cas[] = {{1, 4, "1000 m"},
                       {1, 5, "10000 m"},
                       {1, 8, "100 hm"},
                       {1, 6, "40 km"},
                       {1, 7, "500000 mm"}};
    SourceGraine g(3);
    std::vector<int> vus(5, 0);
    for (int tirage = 0; tirage < 2000; ++tirage) {
        const auto sets = setDataAssociation('L', 1);
        for (const Cas& c : cas)
            ASSERT_NE(sets[static_cast<std::size_t>(c.numero - 1)].gauche[0], c.interdite);
        // Level 3 sets 3 and 8 draw j apart from k: 10k cm and 10j dm never meet.
        for (std::size_t s : {2u, 7u}) {
            // Each pass draws anew and copies one set out of the temporary vector, so l3 stays
            // valid after that vector is gone.
            const auto l3 = setDataAssociation('L', 3)[s];
            ASSERT_NE(l3.gauche[0].substr(0, l3.gauche[0].find(' ')),
                      l3.gauche[4].substr(0, l3.gauche[4].find(' ')));
        }
    }
}

TEST(EnsemblesEgaux, PatternWithTwelve) {
    // Level 2 gives four pairs. With k = 12 the first is 12 dm = 1.2 m = 0.12 dam, and the last
    // 120 mm = 0.12 m.
    const MotifEnsemble m = motifEnsemble('L', 2, 3);
    std::vector<std::string> gauche, egales;
    for (std::size_t i = 0; i < 4; ++i) {
        gauche.push_back(mesureDuMotif(m.gauche[i], 12, 0));
        egales.push_back(mesureDuMotif(m.egales[i], 12, 0));
    }
    EXPECT_EQ(gauche, (std::vector<std::string>{"12 dm", "0.012 cm", "12 mm", "120 mm"}));
    EXPECT_EQ(egales, (std::vector<std::string>{"0.12 dam", "0.12 mm", "0.12 dm", "0.12 m"}));
    // A pattern is a factor, an underscore and a unit. The second argument replaces k and the
    // third j: 100j with 3 and 7 gives 700, not 300.
    EXPECT_EQ(mesureDuMotif("1000000k_cm", 19, 0), "19000000 cm");
    EXPECT_EQ(mesureDuMotif("k/10000_km", 29, 0), "0.0029 km");
    EXPECT_EQ(mesureDuMotif("100j_mm", 3, 7), "700 mm");
    EXPECT_EQ(mesureDuMotif("k/10_m", 500, 0), "50 m");
}

TEST(EnsemblesEgaux, QuantitiesOwnSets) {
    SourceGraine g(5);
    const auto m2 = setDataAssociation('M', 2)[7];
    EXPECT_NE(m2.gauche[0].find(" t"), std::string::npos) << m2.gauche[0];
    EXPECT_NE(m2.gauche[1].find(" q"), std::string::npos) << m2.gauche[1];
    const auto c3 = setDataAssociation('C', 3)[0];
    EXPECT_NE(c3.egales[4].find(" hL"), std::string::npos) << c3.egales[4];
    // Elsewhere the length units are renamed column by column.
    const auto m1 = setDataAssociation('M', 1)[2];
    EXPECT_NE(m1.gauche[0].find(" hg"), std::string::npos) << m1.gauche[0];
    const auto c1 = setDataAssociation('C', 1)[2];
    EXPECT_NE(c1.egales[1].find(" mL"), std::string::npos) << c1.egales[1];
}

} // namespace
