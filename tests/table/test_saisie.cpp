// The conversion tool's entry: which keys it takes, what it shows, what validating gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/mesures/NombresFrancais.h"
#include "model/tableau/SaisieOutil.h"

using tableau::SaisieOutil;

namespace {

// Presses keys in turn: a digit, "," the comma, "<" the delete key, anything else the unit key
// of that label. Gives '+' for each key taken, '-' for each refused.
std::string tape(SaisieOutil& s, const std::vector<std::string>& touches) {
    std::string r;
    for (const std::string& t : touches) {
        bool prise = false;
        // The size test keeps labels such as "dam" away from the digit branch, while one-letter
        // units such as "m" or "t" fail the range test and end in the last branch.
        if (t.size() == 1 && t[0] >= '0' && t[0] <= '9')
            prise = s.chiffre(t[0] - '0');
        else if (t == ",")
            prise = s.virgule();
        else if (t == "<")
            prise = s.efface();
        else {
            // The unit key is pressed by its index in touches(), so the label is looked up first;
            // -1 means that no key of this quantity bears it.
            int k = -1;
            for (std::size_t i = 0; i < s.touches().size(); ++i)
                if (s.touches()[i] == t) k = static_cast<int>(i);
            EXPECT_GE(k, 0) << "no key " << t;
            prise = s.unite(k);
        }
        // A refused key does not stop the sequence: the next one acts on the entry as it then
        // stands, so "1", ",", "," gives "++-".
        r += prise ? '+' : '-';
    }
    return r;
}

// One row of the key rules: categorie picks the quantity, prises holds one sign for each key in
// touches, and texte is the display after the last key, written with plain spaces.
struct Cas {
    const char* nom;
    int categorie;
    std::vector<std::string> touches;
    const char* prises;
    const char* texte;
};

// An empty entry shows "?". One press of "<" takes off the whole unit, whatever its length: "12
// dam²" goes back to "12", and only a further press would remove the 2.
const Cas kCas[] = {
    {"a unit after a trailing comma", 1, {"1", "2", ",", "km"}, "+++-", "12,"},
    {"a unit after a fraction digit", 1, {"1", "2", ",", "5", "km"}, "+++++", "12,5 km"},
    {"nothing but digits on an empty entry", 1, {",", "km", "<"}, "---", "?"},
    {"one comma", 1, {"1", ",", ","}, "++-", "1,"},
    {"no digit after the unit", 1, {"1", "m", "2", ","}, "++--", "1 m"},
    {"one unit", 1, {"1", "m", "km"}, "++-", "1 m"},
    {"leading zeros", 1, {"0", "0", "7"}, "+++", "007"},
    {"delete the comma, type it again", 1, {"1", ",", "<", ","}, "++++", "1,"},
    {"delete the only digit", 1, {"1", "<", "<"}, "++-", "?"},
    {"delete the unit dam", 1, {"1", "2", "dam", "<"}, "++++", "12"},
    {"delete the unit dag", 2, {"1", "2", "dag", "<"}, "++++", "12"},
    {"delete the unit daL", 5, {"1", "2", "daL", "<"}, "++++", "12"},
    {"delete the unit dam²", 3, {"1", "2", "dam²", "<"}, "++++", "12"},
    {"delete a digit after the unit went", 3, {"1", "2", "m²", "<", "<"}, "+++++", "1"},
    {"volumes show the length symbol", 4, {"2", "m"}, "++", "2 m"},
};

} // namespace

TEST(SaisieOutil, KeyRules) {
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.nom);
        SaisieOutil s(*tableau::quantite(c.categorie));
        EXPECT_EQ(tape(s, c.touches), c.prises);
        // The display joins number and unit with a no-break space, so it is made plain before it
        // is compared with the table.
        EXPECT_EQ(espacesOrdinaires(s.texte()), c.texte);
    }
}

TEST(SaisieOutil, TheNumberAndItsUnitAreJoinedByANoBreakSpace) {
    SaisieOutil s(*tableau::quantite(1));
    tape(s, {"4", "km"});
    EXPECT_EQ(s.texte(), "4\u00A0km");
}

TEST(SaisieOutil, EntryLimitCountsTheComma) {
    for (const auto& [categorie, limite] : {std::pair{1, 12}, {2, 12}, {3, 16}, {4, 21}, {5, 12}}) {
        SCOPED_TRACE(categorie);
        SaisieOutil s(*tableau::quantite(categorie));
        // These two keys already count towards the limit, hence the loop from 2: for lengths, "1,"
        // and ten nines make 12.
        std::vector<std::string> touches{"1", ","};
        for (int i = 2; i < limite; ++i)
            touches.push_back("9");
        EXPECT_EQ(tape(s, touches), std::string(static_cast<std::size_t>(limite), '+'));
        EXPECT_EQ(tape(s, {"9"}), "-");
        // Counting bytes works here because digits and the comma take one byte each and no unit is
        // typed; it also shows that the refused 9 left no trace.
        EXPECT_EQ(s.texte().size(), static_cast<std::size_t>(limite));
    }
}

TEST(SaisieOutil, ValidateGivesTheNumberWithAPointAndTheTablesUnit) {
    SaisieOutil l(*tableau::quantite(1));
    EXPECT_FALSE(l.valide()) << "no unit yet";
    tape(l, {"1", "2", ",", "5"});
    EXPECT_FALSE(l.valide());
    tape(l, {"km"});
    // An assertion that ends the test on failure, because the lines below dereference the result.
    ASSERT_TRUE(l.valide());
    EXPECT_EQ(l.valide()->num, "12.5");
    EXPECT_EQ(l.valide()->unit, "km");
    tape(l, {"<"});
    EXPECT_FALSE(l.valide()) << "the unit has gone";
    SaisieOutil v(*tableau::quantite(4));
    tape(v, {"2", "m"});
    ASSERT_TRUE(v.valide());
    // The volume key is labelled "m", yet validating gives the table's own "m3"; an area key's
    // label, as with "hm²" below, comes back unchanged.
    EXPECT_EQ(v.valide()->unit, "m3");
    SaisieOutil a(*tableau::quantite(3));
    tape(a, {"0", ",", "5", "hm²"});
    EXPECT_EQ(a.valide()->num, "0.5");
    EXPECT_EQ(a.valide()->unit, "hm²");
}

TEST(SaisieOutil, UnitKeysInTheirGroups) {
    struct Attendu {
        int categorie;
        std::vector<std::string> touches;
        // How many keys stand before the base unit, which is also the base unit's index.
        int multiples;
    };
    const Attendu attendus[] = {
        {1, {"km", "hm", "dam", "m", "dm", "cm", "mm"}, 3},
        {2, {"t", "q", "kg", "hg", "dag", "g", "dg", "cg", "mg"}, 5},
        {3, {"km²", "hm²", "dam²", "m²", "dm²", "cm²", "mm²"}, 3},
        {4, {"km", "hm", "dam", "m", "dm", "cm", "mm"}, 3},
        {5, {"kL", "hL", "daL", "L", "dL", "cL", "mL"}, 3},
    };
    for (const Attendu& a : attendus) {
        SCOPED_TRACE(a.categorie);
        const SaisieOutil s(*tableau::quantite(a.categorie));
        EXPECT_EQ(s.touches(), a.touches);
        // Group 0 holds the multiples, 1 the base unit alone, 2 the submultiples. For masses, with
        // 5 multiples, keys 0 to 4 (t to dag) give 0, key 5 (g) gives 1 and the rest give 2.
        for (int k = 0; k < static_cast<int>(a.touches.size()); ++k)
            EXPECT_EQ(s.groupe(k), k < a.multiples ? 0 : k == a.multiples ? 1 : 2) << k;
    }
}

// A reader says each unit key's unit whole, with its power and its symbol.
TEST(SaisieOutil, UnitKeysNamedWithTheirPowerAndSymbol) {
    const struct {
        // touche is an index among the keys, not a rank in the conversion table: kg is key 2 here,
        // but the marker stands at rank 4 for it.
        int categorie, touche;
        std::string nom;
    } cas[] = {
        {1, 2, "décamètre (dam)"},       {2, 0, "tonne (t)"},
        {2, 1, "quintal (q)"},           {2, 2, "kilogramme (kg)"},
        {3, 3, "mètre carré (m²)"},      {4, 2, "décamètre cube (dam³)"},
        {4, 6, "millimètre cube (mm³)"}, {5, 3, "litre (L)"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(SaisieOutil(*tableau::quantite(c.categorie)).nomLong(c.touche), c.nom);
    }
}
