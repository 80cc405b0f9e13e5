/*
 * Plays key presses on a numeric entry and checks what it shows, whether it took the key and
 * whether it can be validated. The main test runs tables of keys, each on a fresh entry, and
 * compares the state after every press. The others look at the longest entry under each limit, the
 * comma flag, the grouping of digits, and whether a given answer could be typed at all. An empty
 * entry shows a question mark.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/saisie/SaisieNumerique.h"

namespace {

// Keys as characters: a digit, ',' the comma, '<' delete, '=' validate. Each press answers
// whether it was taken.
bool appuie(SaisieNumerique& c, char touche) {
    if (touche == ',') return c.appuieVirgule();
    if (touche == '<') return c.appuieBack();
    if (touche == '=') return c.valide();
    // Any other character is taken as a digit by its distance from '0', so the tables must hold
    // only digits besides the three signs above.
    return c.appuieTouche(touche - '0');
}

// One key and the state expected just after it.
struct Pas {
    char touche;
    const char* saisie; // the entry after the key
    // Apart from validable on purpose: at the limit a digit is refused while the entry can still
    // be validated.
    bool acceptee;
    bool validable;
};

// A run of keys on one entry; nom appears in the failure messages.
struct Sequence {
    const char* nom;
    // The limit counts the spaces and the comma as well as the digits: 1 234 567 890 has ten
    // digits but 13 characters, so under 13 the next digit is refused.
    int maxChar;
    std::vector<Pas> pas;
};

TEST(SaisieNumerique, SequencesOfKeys) {
    // An entry ending in a comma cannot be validated until a digit follows, or until a digit is
    // refused at the limit, after which it is validated with its comma. A deletion on the empty
    // entry is refused, while the one that empties it is taken.
    const Sequence sequences[] = {
        {"digits then decimals, grouped live",
         13,
         {{'1', "1", true, true},
          {'2', "12", true, true},
          {'3', "123", true, true},
          {'4', "1 234", true, true},
          {',', "1 234,", true, false},
          {'5', "1 234,5", true, true},
          {'6', "1 234,56", true, true},
          {'7', "1 234,567", true, true},
          {'8', "1 234,567 8", true, true}}},
        {"limit 13: ten digits, the eleventh refused",
         13,
         {{'1', "1", true, true},
          {'2', "12", true, true},
          {'3', "123", true, true},
          {'4', "1 234", true, true},
          {'5', "12 345", true, true},
          {'6', "123 456", true, true},
          {'7', "1 234 567", true, true},
          {'8', "12 345 678", true, true},
          {'9', "123 456 789", true, true},
          {'0', "1 234 567 890", true, true},
          {'1', "1 234 567 890", false, true}}},
        {"limit 13: a comma at the limit, the digit after it refused but validation on",
         13,
         {{'1', "1", true, true},
          {',', "1,", true, false},
          {'2', "1,2", true, true},
          {'3', "1,23", true, true},
          {'4', "1,234", true, true},
          {'5', "1,234 5", true, true},
          {'6', "1,234 56", true, true},
          {'7', "1,234 567", true, true},
          {'8', "1,234 567 8", true, true},
          {'9', "1,234 567 89", true, true},
          {'0', "1,234 567 890", true, true},
          {'1', "1,234 567 890", false, true}}},
        {"the comma at the limit of an integer entry",
         13,
         {{'1', "1", true, true},
          {'2', "12", true, true},
          {'3', "123", true, true},
          {'4', "1 234", true, true},
          {'5', "12 345", true, true},
          {'6', "123 456", true, true},
          {'7', "1 234 567", true, true},
          {'8', "12 345 678", true, true},
          {'9', "123 456 789", true, true},
          {'0', "1 234 567 890", true, true},
          {',', "1 234 567 890,", true, false},
          {'5', "1 234 567 890,", false, true},
          {'=', "1 234 567 890,", true, false}}},
        {"no comma first, no second comma",
         13,
         {{',', "?", false, false},
          {'0', "0", true, true},
          {',', "0,", true, false},
          {',', "0,", false, false},
          {'5', "0,5", true, true},
          {',', "0,5", false, true}}},
        {"leading zeros stay on screen",
         13,
         {{'0', "0", true, true}, {'0', "00", true, true}, {'7', "007", true, true}}},
        {"deletions back to the empty entry",
         13,
         {{'<', "?", false, false},
          {'1', "1", true, true},
          {'2', "12", true, true},
          {',', "12,", true, false},
          {'3', "12,3", true, true},
          {'<', "12,", true, false},
          {'<', "12", true, true},
          {'<', "1", true, true},
          {'<', "?", true, false},
          {'<', "?", false, false},
          {'=', "?", false, false}}},
        {"a deletion groups again",
         13,
         {{'1', "1", true, true},
          {'2', "12", true, true},
          {'3', "123", true, true},
          {'4', "1 234", true, true},
          {'<', "123", true, true},
          {'4', "1 234", true, true},
          {',', "1 234,", true, false},
          {'5', "1 234,5", true, true},
          {'<', "1 234,", true, false}}},
        {"a fraction loses its last group",
         13,
         {{'0', "0", true, true},
          {',', "0,", true, false},
          {'1', "0,1", true, true},
          {'2', "0,12", true, true},
          {'3', "0,123", true, true},
          {'4', "0,123 4", true, true},
          {'<', "0,123", true, true}}},
        {"validate twice: one answer, then no key",
         13,
         {{'4', "4", true, true},
          {'=', "4", true, false},
          {'=', "4", false, false},
          {'5', "4", false, false},
          {'<', "4", false, false}}},
    };
    for (const Sequence& s : sequences) {
        // Each sequence needs its own entry, because a validated one takes no more keys.
        SaisieNumerique c(s.maxChar);
        EXPECT_EQ(c.saisie(), "?") << s.nom;
        EXPECT_FALSE(c.validable()) << s.nom;
        // Counts keys from 1, so that a failure names the press that caused it.
        int n = 0;
        for (const Pas& p : s.pas) {
            ++n;
            // The press has to come first, as the two checks after it read the state it leaves.
            EXPECT_EQ(appuie(c, p.touche), p.acceptee) << s.nom << ", key " << n;
            EXPECT_EQ(c.saisie(), p.saisie) << s.nom << ", key " << n;
            EXPECT_EQ(c.validable(), p.validable) << s.nom << ", key " << n;
        }
    }
}

// The longest entries of each limit: the test is made before the digit is added, and the
// grouping may then add a space.
TEST(SaisieNumerique, LongestEntryOfEachLimit) {
    struct Cas {
        int maxChar;
        const char* entiere;
        const char* decimale;
    };
    // Under 16, the entry 123 456 789 012 has 15 characters, so one more digit is taken;
    // regrouping then gives 1 234 567 890 123, which has 17. With a comma, 1,234 567 890 12 has 16
    // already and the next digit is refused.
    const Cas cas[] = {
        {13, "1 234 567 890", "1,234 567 890"},
        {16, "1 234 567 890 123", "1,234 567 890 12"},
        {21, "1 234 567 890 123 456", "1,234 567 890 123 456"},
    };
    for (const Cas& k : cas) {
        SaisieNumerique entiere(k.maxChar), decimale(k.maxChar);
        // Thirty presses go past every limit here, so the surplus must be refused without changing
        // the text. The digits run 1 to 9, then 0, and start over.
        for (int i = 0; i < 30; ++i)
            entiere.appuieTouche((i + 1) % 10);
        decimale.appuieTouche(1);
        decimale.appuieVirgule();
        // The run starts at 2 because the 1 is already typed before the comma.
        for (int i = 0; i < 30; ++i)
            decimale.appuieTouche((i + 2) % 10);
        EXPECT_EQ(entiere.saisie(), k.entiere) << k.maxChar;
        EXPECT_EQ(decimale.saisie(), k.decimale) << k.maxChar;
    }
}

TEST(SaisieNumerique, CommaFlagFollowsTheEntry) {
    SaisieNumerique c(13);
    c.appuieTouche(3);
    EXPECT_FALSE(c.hasVirgule());
    c.appuieVirgule();
    EXPECT_TRUE(c.hasVirgule());
    // Deleting the comma must clear the flag too, or the comma typed next would be refused as a
    // second one.
    c.appuieBack();
    EXPECT_FALSE(c.hasVirgule());
    c.appuieVirgule();
    c.appuieTouche(5);
    // The entry holds 3,5 here, which could be validated, so both results below come from this
    // call.
    c.rendInerte(); // removed
    EXPECT_FALSE(c.hasVirgule());
    EXPECT_FALSE(c.validable());
}

TEST(SaisieNumerique, LiveFormatting) {
    // Spaces already in the text are dropped before grouping. The whole part is grouped from the
    // right and the decimals from the left, so 12345,67891 becomes 12 345,678 91.
    EXPECT_EQ(conversionALaVolee("1 23 4"), "1 234");
    EXPECT_EQ(conversionALaVolee("12345,67891"), "12 345,678 91");
    EXPECT_EQ(conversionALaVolee("000"), "000");
    // The final comma has to survive, since the entry is formatted while the decimals are still to
    // come.
    EXPECT_EQ(conversionALaVolee("12,"), "12,");
}

TEST(SaisieNumerique, WhatCanBeTyped) {
    struct Cas {
        const char* francais;
        int maxChar;
        bool saisissable;
    };
    // What counts is the length before the last digit. Under 16, 1 234 567 890 123 passes although
    // it has 17 characters, as only 15 stand before its last digit. Under 13, 0,000 000 000 9
    // fails because 0,000 000 000 already fills the limit.
    const Cas cas[] = {
        {"1 234 567 890", 13, true},           {"12 345 678 901", 13, false},
        {"0,000 000 000 9", 13, false}, // 0,000 09 dag in t
        {"0,000 000 000 9", 21, true},         {"1,234 567 890", 13, true},
        {"1 234 567 890 123", 16, true},       {"1 234 567 890 123 456", 21, true},
        {"12 345 678 901 234 567", 21, false}, {"250", 13, true},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(saisissable(k.francais, k.maxChar), k.saisissable)
            << k.francais << " under " << k.maxChar;
}

} // namespace
