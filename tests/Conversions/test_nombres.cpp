/*
 * Checks the French number helpers, the cell comparison and the list shuffle. Most formatting
 * tests walk a table of input and expected text, and stream the input so that a failing row can be
 * told from the others. The shuffle tests first declare a source of draws, seeded or scripted,
 * which is not passed to randomize but has to be in place before it is called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "model/mesures/NombresFrancais.h"
#include "support/SourceScriptee.h"

namespace {

// Takes a decimal point and writes a comma. Leading zeros go, and so do trailing decimal zeros,
// but one decimal stays when a point was given: 5.00 becomes 5,0. The integer part is grouped from
// the right and the decimals from the left, hence 1 234,567 8. The 21-digit row is beyond a 64-bit
// integer and a double's precision, so it fails if the digits pass through either.
TEST(NombresFrancais, FormatNumber) {
    const std::pair<const char*, const char*> cas[] = {
        {"1234567", "1 234 567"},
        {"0012", "12"},
        {"12.50", "12,5"},
        {"5.00", "5,0"},
        {"0.000001", "0,000 001"},
        {"1234.5678", "1 234,567 8"},
        {"", "0"},
        {"000", "0"},
        {"0.000", "0,0"},
        {"1000000.0", "1 000 000,0"},
        {"123456789012345678901", "123 456 789 012 345 678 901"},
        {".5", "0,5"},
        {"0.1000", "0,1"},
    };
    for (const auto& [entree, attendu] : cas)
        EXPECT_EQ(formatNumber(entree), attendu) << entree;
}

// Only the number is rewritten; the unit after the space comes back untouched, including the digit
// in mm3.
TEST(NombresFrancais, FormatConversion) {
    EXPECT_EQ(formatConversion("1234.5 km"), "1 234,5 km");
    EXPECT_EQ(formatConversion("0.05 dm²"), "0,05 dm²");
    EXPECT_EQ(formatConversion("1000 mm3"), "1 000 mm3");
}

// Input already has its comma here. Unlike formatNumber, nothing is added or dropped except
// grouping spaces: empty text stays empty and ",5" gains no zero.
TEST(NombresFrancais, FormatNumber2KeepsEveryZeroAndTheTrailingComma) {
    const std::pair<const char*, const char*> cas[] = {
        {"1234", "1 234"}, {"1234,56789", "1 234,567 89"},
        {"0012", "0 012"}, {"12,", "12,"},
        {"", ""},          {"123456", "123 456"},
        {",5", ",5"},      {"1000,000", "1 000,000"},
    };
    for (const auto& [entree, attendu] : cas)
        EXPECT_EQ(formatNumber2(entree), attendu) << entree;
}

// Grouping runs left to right, as for decimals, so a short group falls last, and a full last group
// leaves no trailing space.
TEST(NombresFrancais, AjouteZerosGroupsFromTheStart) {
    EXPECT_EQ(ajouteZeros("7654321"), "765 432 1");
    EXPECT_EQ(ajouteZeros("123456"), "123 456");
    EXPECT_EQ(ajouteZeros("12"), "12");
    EXPECT_EQ(ajouteZeros(""), "");
}

// A space is joined only inside one number: one to three digits before it and exactly three after,
// so "12 25" and "3 1234" stay. After a comma the last group may be shorter, as in "0,000 1".
TEST(NombresFrancais, GroupsOfANumberJoinedForThePupilsEyes) {
    const std::string nb(kInsecable);
    const std::pair<std::string, std::string> cas[] = {
        {"La piste mesure 1 500", "La piste mesure 1" + nb + "500"},
        {"1 234 567,891 011", "1" + nb + "234" + nb + "567,891" + nb + "011"},
        {"Il reste 0,000 1", "Il reste 0,000" + nb + "1"},
        {"1 234,567 8 et 12 345", "1" + nb + "234,567" + nb + "8 et 12" + nb + "345"},
        // Spaces that part a number from a word, or two numbers that are no groups, stay.
        {"Ces 2 sacs pèsent 40", "Ces 2 sacs pèsent 40"},
        {"Entre 10 et 20 000", "Entre 10 et 20" + nb + "000"},
        {"Les 3 1234 billes", "Les 3 1234 billes"},
        {"Les 12 25 élèves", "Les 12 25 élèves"},
        {"Les 123 4 élèves", "Les 123 4 élèves"},
        {"1 " + nb + "500", "1 " + nb + "500"},
        {"", ""},
        {" 500", " 500"},
    };
    for (const auto& [phrase, attendu] : cas)
        EXPECT_EQ(groupesInsecables(phrase), attendu) << phrase;
}

// Each no-break space, two bytes for U+00A0 and three for U+202F in UTF-8, becomes one ordinary
// space, so a pair stays a pair.
TEST(NombresFrancais, NoBreakSpacesReadAsSpaces) {
    EXPECT_EQ(espacesOrdinaires("1\u00A0234\u202F567,5"), "1 234 567,5");
    EXPECT_EQ(espacesOrdinaires("a\u00A0\u00A0b"), "a  b");
    // Other characters, and bytes that only begin a no-break space, are kept as they are.
    EXPECT_EQ(espacesOrdinaires("m² \xC2 \xE2\x80 é"), "m² \xC2 \xE2\x80 é");
    // The French form that answers are checked on keeps its ordinary spaces.
    EXPECT_EQ(formatNumber("1234567.5"), "1 234 567,5");
}

// An empty cell equals zero, and text meets a number by value, but two texts must match exactly:
// "5" differs from "05". Text that is no number does not count as zero, and lists of different
// lengths are unequal.
TEST(NombresFrancais, AreEqualCellByCell) {
    using V = std::vector<Cellule>;
    EXPECT_TRUE(areEqual(V(12, std::string()), V(12, 0.0)));
    EXPECT_TRUE(areEqual(V{std::string("5")}, V{std::string("5")}));
    EXPECT_TRUE(areEqual(V{std::string("0"), 3.0}, V{0.0, std::string("3")}));
    EXPECT_FALSE(areEqual(V{std::string("5")}, V{std::string("05")}));
    EXPECT_FALSE(areEqual(V{1.0, 2.0}, V{1.0, 2.0, 3.0}));
    EXPECT_FALSE(areEqual(V{std::string("x")}, V{0.0}));
    EXPECT_FALSE(areEqual(V{std::string("4")}, V{5.0}));
    EXPECT_TRUE(areEqual(V{}, V{}));
}

// Sorting the shuffled list must give back 0 to n-1, which exposes a lost or repeated element.
TEST(Randomize, KeepsEveryElementExactlyOnce) {
    SourceGraine graine(3);
    for (std::size_t n : {0u, 1u, 2u, 7u, 100u}) {
        std::vector<int> liste(n);
        std::iota(liste.begin(), liste.end(), 0);
        randomize(liste);
        std::vector<int> trie = liste;
        std::sort(trie.begin(), trie.end());
        std::vector<int> attendu(n);
        std::iota(attendu.begin(), attendu.end(), 0);
        EXPECT_EQ(trie, attendu) << n;
    }
    std::vector<std::string> seul{"m"};
    randomize(seul);
    EXPECT_EQ(seul, std::vector<std::string>{"m"});
}

// Three elements have six orders, so each is expected about 10000 times in 60000; the tolerance
// allows 600 either way.
TEST(Randomize, EveryOrderIsEquallyLikely) {
    SourceGraine graine(11);
    std::map<std::vector<int>, int> ordres;
    const int tirages = 60000;
    for (int i = 0; i < tirages; ++i) {
        std::vector<int> liste{1, 2, 3};
        randomize(liste);
        ++ordres[liste];
    }
    // Needed before the loop, which visits only the orders that came up and would miss an absent
    // one.
    ASSERT_EQ(ordres.size(), 6u);
    for (const auto& [ordre, n] : ordres)
        EXPECT_NEAR(n / double(tirages), 1.0 / 6, 0.01);
}

TEST(Randomize, EvenTheHighestDrawStaysInTheList) {
    // The first value rounds to exactly 1.0 as a double, so scaling it by the list's size alone
    // would give an index one past the end.
    SourceScriptee source({1.0 - 1e-17, 0.99999999999, 0.0});
    std::vector<int> liste{1, 2, 3, 4};
    randomize(liste);
    std::sort(liste.begin(), liste.end());
    EXPECT_EQ(liste, (std::vector<int>{1, 2, 3, 4}));
}

} // namespace
