#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "model/exercices/Saisie.h"
#include "model/faits/Couleurs.h"
#include "model/faits/Lisibilite.h"
#include "model/menus/Menus.h"

// A pair is listed by its colours, the same from run to run.
static void PrintTo(const TexteSurFond& t, std::ostream* os) {
    *os << t.texte << " on " << t.fond;
}

namespace {

// The relative luminance of a "#RRGGBB" colour, from its sRGB channels.
double luminance(std::string_view code) {
    const auto canal = [&](std::size_t i) {
        const double c = std::stoi(std::string(code.substr(i, 2)), nullptr, 16) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(1) + 0.7152 * canal(3) + 0.0722 * canal(5);
}

double contraste(std::string_view a, std::string_view b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool estCode(std::string_view c) {
    if (c.size() != 7 || c[0] != '#') return false;
    for (char x : c.substr(1))
        if (!((x >= '0' && x <= '9') || (x >= 'A' && x <= 'F'))) return false;
    return true;
}

// The measure itself, on pairs whose ratios are known.
TEST(Lisibilite, ContrastRatioOfKnownPairs) {
    const struct {
        const char* a;
        const char* b;
        double ratio;
    } cas[] = {
        {"#000000", "#FFFFFF", 21.0}, {"#FFFFFF", "#000000", 21.0}, {"#777777", "#FFFFFF", 4.48},
        {"#767676", "#FFFFFF", 4.54}, {"#FF0000", "#FFFFFF", 4.00}, {"#0000FF", "#FFFFFF", 8.59},
        {"#3A3B3C", "#3A3B3C", 1.0},
    };
    for (const auto& c : cas)
        EXPECT_NEAR(contraste(c.a, c.b), c.ratio, 0.005) << c.a << " on " << c.b;
}

class Paires : public testing::TestWithParam<TexteSurFond> {};

// Each text of the table reads on its fill: 4.5 to 1, or 3 to 1 where only big letters go.
TEST_P(Paires, ReachTheContrastOfTheirSize) {
    const TexteSurFond& t = GetParam();
    ASSERT_TRUE(estCode(t.texte) && estCode(t.fond)) << t.texte << " on " << t.fond;
    EXPECT_GE(contraste(t.texte, t.fond), seuilContraste(t.corps)) << t.texte << " on " << t.fond;
}

INSTANTIATE_TEST_SUITE_P(Lisibilite, Paires, testing::ValuesIn(kTextesSurFonds),
                         [](const testing::TestParamInfo<TexteSurFond>& i) {
                             std::string nom = std::string(i.param.texte.substr(1)) + "_sur_" +
                                               std::string(i.param.fond.substr(1));
                             return nom + "_" + std::to_string(i.index);
                         });

// Buttons write their labels in the ink of their face: every face the drawings fill has one
// that reads at any size, a deep shade of the category colour on a category's buttons.
TEST(Lisibilite, EveryFaceHasAnInkThatReadsAtAnySize) {
    using namespace couleurs;
    std::vector<std::string_view> faces{kJuste, kFaux, kJaune, kPanneau, kFond, kEncre};
    for (int n = 1; n <= static_cast<int>(kCategories.size()); ++n) {
        const std::string_view couleur = categorieNumero(n)->couleur;
        faces.push_back(couleur);
        EXPECT_EQ(encreSur(couleur), textesCategorie(n)->encre) << n;
    }
    EXPECT_EQ(textesCategorie(0), nullptr);
    EXPECT_EQ(textesCategorie(6), nullptr);
    for (std::string_view f : faces)
        EXPECT_GE(contraste(encreSur(f), f), seuilContraste(Corps::Normal)) << f;
    EXPECT_EQ(encreSur(kPanneau), kEncre);
    EXPECT_EQ(encreSur("#123456"), kEncre) << "a face of no text of its own";
}

// The fixed colours keep their meaning; the answers are written in deeper shades of them.
TEST(Lisibilite, AnswersAreWrittenInDeeperShadesOfTheirColours) {
    using namespace couleurs;
    const std::pair<std::string_view, std::string_view> cas[] = {
        {kJuste, kJusteTexte}, {kFaux, kFauxTexte}, {kNeutre, kNeutreTexte}};
    for (const auto& [couleur, texte] : cas) {
        EXPECT_LT(luminance(texte), luminance(couleur)) << texte;
        EXPECT_GE(contraste(texte, kPanneau), seuilContraste(Corps::Normal)) << texte;
    }
}

// The coloured words of an instruction (on the background) and of a correction (on its panel),
// written inside their rich text, read like any other text.
TEST(Lisibilite, ColouredWordsOfInstructionsAndCorrectionsRead) {
    int mots = 0;
    for (char lettre : {'L', 'M', 'C'})
        for (int q = 1; q <= 4; ++q) {
            const QuestionSaisie question = tireConversion(*varianteConversion(lettre), 1, q, 13);
            for (const std::string* texte :
                 {&question.consigne, &question.lignes[0], &question.lignes[1]})
                for (std::size_t i = texte->find("color=\""); i != std::string::npos;
                     i = texte->find("color=\"", i + 1)) {
                    const std::string couleur = texte->substr(i + 7, 7);
                    ++mots;
                    for (std::string_view fond : {couleurs::kFond, couleurs::kPanneau})
                        EXPECT_GE(contraste(couleur, fond), seuilContraste(Corps::Normal))
                            << couleur << " on " << fond << " in " << *texte;
                }
        }
    EXPECT_GT(mots, 0) << "every instruction colours its target unit";
}

TEST(Lisibilite, BigLettersFrom24PixelsOr19InBold) {
    const struct {
        double pixels;
        bool gras;
        bool grand;
    } cas[] = {
        {24, false, true},   {23.9, false, false}, {40, false, true},  {19, true, true},
        {18.9, true, false}, {19, false, false},   {22, false, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(estGrand(c.pixels, c.gras), c.grand) << c.pixels << (c.gras ? " bold" : "");
    EXPECT_EQ(seuilContraste(Corps::Normal), 4.5);
    EXPECT_EQ(seuilContraste(Corps::Grand), 3.0);
}

} // namespace
