/*
 * Pins the text that a QR code carries and the rules for the names inside it. nomSaisi cleans and
 * shortens what was typed, refusNoms judges the two names together, texteRefus words a refusal,
 * and contenuQR joins the values with semicolons. Lengths are counted in code points, so many
 * cases use accented letters, whose byte count is larger.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "model/qr/ContenuQR.h"

namespace {

TEST(ContenuQR, SevenFieldsJoinedBySemicolons) {
    // No argument supplies the leading 10, and the percentage is passed without its sign: 80
    // becomes "80%".
    EXPECT_EQ(contenuQR("ABCD", "Éfgh", "Longueurs : Unité adaptée.", 1, 10, 80),
              "10;ABCD;Éfgh;Longueurs : Unité adaptée.;1;10;80%");
    EXPECT_EQ(contenuQR("N'DIAYE-SALL", "Zoé", "Aires : Comparaisons.", 3, 20, 0),
              "10;N'DIAYE-SALL;Zoé;Aires : Comparaisons.;3;20;0%");
}

TEST(ContenuQR, CharactersAreCodePointsNotBytes) {
    EXPECT_EQ(caracteres(""), 0u);
    EXPECT_EQ(caracteres("Zoé"), 3u);
    EXPECT_EQ(caracteres("ÉÈÀ"), 3u);
    EXPECT_EQ(caracteres("a b"), 3u);
    EXPECT_EQ(caracteres("\xF0\x9F\x98\x80"), 1u); // outside the basic plane
    EXPECT_EQ(caracteres("a\xC3"), 2u);            // a sequence cut short counts its byte
}

struct CasNoms {
    const char* cas;
    std::string nom, prenom;
    Refus attendu;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// CasNoms; without it a failing case would be listed by its raw bytes.
void PrintTo(const CasNoms& c, std::ostream* os) {
    *os << c.cas;
}

class Noms : public ::testing::TestWithParam<CasNoms> {};

TEST_P(Noms, RefusedOrAccepted) {
    const CasNoms& c = GetParam();
    EXPECT_EQ(refusNoms(c.nom, c.prenom), c.attendu);
}

const std::string k40(40, 'a'), k41(41, 'a');
// Repeats a whole string because "é" takes two bytes and does not fit in a char: 40 copies make 80
// bytes but 40 characters, which must pass the limit.
std::string repete(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

// Both ends of the range are accepted, 3 and 40 characters. One bad name is enough to refuse the
// pair, whichever of the two it is.
INSTANTIATE_TEST_SUITE_P(
    Cas, Noms,
    ::testing::Values(CasNoms{"ExactlyThreeEach", "ABC", "Léa", Refus::Aucun},
                      CasNoms{"TwoLetterFirstName", "ABCD", "Al", Refus::TropCourt},
                      CasNoms{"TwoLetterName", "LY", "Lucas", Refus::TropCourt},
                      CasNoms{"TwoAccentedLettersAreTwo", "ÉÈ", "Lucas", Refus::TropCourt},
                      CasNoms{"SpacesCount", "A B", "  x", Refus::Aucun},
                      CasNoms{"Empty", "", "", Refus::TropCourt},
                      CasNoms{"FortyCharacters", k40, k40, Refus::Aucun},
                      CasNoms{"FortyAccentedCharacters", repete("é", 40), "Zoé", Refus::Aucun},
                      CasNoms{"FortyOneCharacters", "ABC", k41, Refus::TropLong},
                      CasNoms{"SemicolonInName", "DU;PONT", "Lucas", Refus::Separateur},
                      CasNoms{"SemicolonInFirstName", "DUPONT", "Lu;cas", Refus::Separateur},
                      CasNoms{"LineFeed", "DUPONT", "Lu\ncas", Refus::Separateur},
                      CasNoms{"CarriageReturn", "DU\rPONT", "Lucas", Refus::Separateur},
                      CasNoms{"Tab", "DUPONT", "Lu\tcas", Refus::Separateur},
                      CasNoms{"LineSeparator", "DUPONT", "Lu\u2028cas", Refus::Separateur},
                      CasNoms{"NextLine", "DUPONT", "Lu\u0085cas", Refus::Separateur},
                      CasNoms{"ApostropheAndHyphen", "N'DIAYE-SALL", "Jean-Éric", Refus::Aucun}));

TEST(ContenuQR, AFieldKeepsNoLineBreakAndFortyCharacters) {
    struct Cas {
        std::string saisi, garde;
        bool coupe;
    };
    // Line breaks go before the length is counted: 50 line feeds and "abc" make 53 characters, yet
    // "abc" comes back uncut. The flag tells only of characters lost to the limit, so removing a
    // break leaves it false.
    const Cas cas[] = {
        {"Dupont", "Dupont", false},
        {"Dupont\n", "Dupont", false},
        {"Du\r\npont", "Dupont", false},
        {"Du\u2028po\u2029nt\u0085", "Dupont", false},
        {"Jean Éric", "Jean Éric", false},
        {k40, k40, false},
        {k41, k40, true},
        {repete("é", 45), repete("é", 40), true},
        {repete("\n", 50) + "abc", "abc", false},
        {"Lu;cas\t", "Lu;cas\t", false}, // refused at validation, with its warning
    };
    for (const Cas& c : cas) {
        const NomSaisi n = nomSaisi(c.saisi);
        EXPECT_EQ(n.texte, c.garde) << c.saisi;
        EXPECT_EQ(n.coupe, c.coupe) << c.saisi;
    }
}

TEST(ContenuQR, EveryRefusalHasItsWarning) {
    EXPECT_EQ(texteRefus(Refus::Aucun), "");
    EXPECT_EQ(texteRefus(Refus::TropCourt),
              "Les nom et prénom doivent contenir plus de 2\u00A0caractères.");
    EXPECT_EQ(texteRefus(Refus::TropLong),
              "Les nom et prénom doivent contenir au plus 40\u00A0caractères.");
    for (Refus r : {Refus::Separateur, Refus::CodeImpossible})
        EXPECT_FALSE(texteRefus(r).empty());
}

} // namespace
