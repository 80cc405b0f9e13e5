/*
 * Checks the random draws on a grid, first by their frequencies over many seeded draws, then by
 * scripted draws whose results can be worked out by hand. A source object replaces the system's
 * random source while it is in scope, so it has to be declared before the first draw. The last
 * test checks that the system's source is back afterwards.
 */
#include <gtest/gtest.h>

#include <map>

#include "model/mesures/Hasard.h"
#include "support/SourceScriptee.h"

namespace {

// Gives the share of draws that fell on each value. The seed is the same on each run, so the
// shares are too.
std::map<double, double> frequences(double low, double high, double step, double excluded,
                                    int tirages) {
    SourceGraine graine(2024);
    std::map<double, double> f;
    for (int i = 0; i < tirages; ++i)
        f[alea(low, high, step, excluded)] += 1.0 / tirages;
    return f;
}

// Rounding to the nearest grid value leaves the ends only half an interval: from 1 to 3, 1 takes 1
// to 1.5, 2 takes 1.5 to 2.5 and 3 the rest.
TEST(Alea, TheEndsComeHalfAsOftenAsTheInnerValues) {
    struct Cas {
        double low, high, excluded;
        std::map<double, double> chances;
    };
    // The excluded values, 0 and 4, lie outside their ranges here and so remove nothing.
    const Cas cas[] = {
        {1, 3, 0, {{1, 0.25}, {2, 0.5}, {3, 0.25}}},
        {1, 4, 0, {{1, 1.0 / 6}, {2, 1.0 / 3}, {3, 1.0 / 3}, {4, 1.0 / 6}}},
        {1, 5, 0, {{1, 0.125}, {2, 0.25}, {3, 0.25}, {4, 0.25}, {5, 0.125}}},
        {0, 3, 4, {{0, 1.0 / 6}, {1, 1.0 / 3}, {2, 1.0 / 3}, {3, 1.0 / 6}}},
    };
    for (const auto& c : cas) {
        const auto f = frequences(c.low, c.high, 1, c.excluded, 200000);
        ASSERT_EQ(f.size(), c.chances.size()) << c.low << ".." << c.high;
        // Over 200000 draws the standard error of a share of 0.5 is about 0.0011, so 0.006 leaves
        // more than five of them.
        for (const auto& [valeur, chance] : c.chances)
            EXPECT_NEAR(f.at(valeur), chance, 0.006)
                << c.low << ".." << c.high << " value " << valeur;
    }
}

TEST(Alea, AnExcludedValueInsideTheRangeNeverComesAndTheOthersKeepTheirChances) {
    const auto f = frequences(31, 49, 1, 40, 200000);
    EXPECT_EQ(f.count(40), 0u);
    ASSERT_EQ(f.size(), 18u);
    // Weights: ends 1/2, inner values 1; 40 is gone, so 17 in all.
    for (double v = 31; v <= 49; ++v) {
        if (v == 40) continue;
        const double attendu = (v == 31 || v == 49) ? 0.5 / 17 : 1.0 / 17;
        EXPECT_NEAR(f.at(v), attendu, 0.004) << v;
    }
}

TEST(Alea, GridStepAndFourDecimals) {
    // 0.3 + 0.37 * 0.2 = 0.374 rounds to the grid of 0.05: 0.35.
    SourceScriptee source({0.37});
    EXPECT_DOUBLE_EQ(alea(0.3, 0.5, 0.05, -1), 0.35);
    // 0.4 is nearest to one step of a third, and the result is then cut to four decimals.
    SourceScriptee tiers({0.4});
    EXPECT_DOUBLE_EQ(alea(0, 1, 1.0 / 3, -1), 0.3333);
}

TEST(Alea, AnExcludedDrawIsDrawnAgain) {
    // 0.5 gives 2, which is excluded; 0.1 then gives 1.
    SourceScriptee source({0.5, 0.1});
    EXPECT_EQ(alea(1, 3, 1, 2), 1);
    EXPECT_EQ(source.consommes(), 2u);
}

TEST(Hasard, TheSystemSourceComesBackAndStaysInRange) {
    {
        SourceScriptee source({0.25});
        EXPECT_EQ(hasard(), 0.25);
    }
    for (int i = 0; i < 10000; ++i) {
        const double r = hasard();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

} // namespace
