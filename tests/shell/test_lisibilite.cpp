#include <gtest/gtest.h>

#include <array>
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
static void PrintTo(const TraitSurFond& t, std::ostream* os) {
    *os << t.trait << " on " << t.fond;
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

// The CIE L*a*b* distance of two colours (D65): about 2 is the least an eye sees side by side;
// from about 50 two colours read as different colours at a glance.
double ecart(std::string_view a, std::string_view b) {
    const auto lab = [](std::string_view code) {
        const auto canal = [&](std::size_t i) {
            const double c = std::stoi(std::string(code.substr(i, 2)), nullptr, 16) / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        const double r = canal(1), g = canal(3), b = canal(5);
        const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
        const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
        const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
        const auto f = [](double t) {
            return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
        };
        return std::array<double, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
    };
    const auto p = lab(a), q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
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

TEST(Lisibilite, ColourDistanceOfKnownPairs) {
    EXPECT_NEAR(ecart("#000000", "#FFFFFF"), 100.0, 0.01);
    EXPECT_NEAR(ecart("#444444", "#444444"), 0.0, 1e-9);
    EXPECT_NEAR(ecart("#FF0000", "#000000"), 117.34, 0.05); // L 53.24, a 80.09, b 67.20
}

// In the conversion table the zeros a conversion added stand out from the number's own digits
// at a glance, in every wash: a deep cyan beside the grey did not.
TEST(Lisibilite, AddedZerosAreAnotherColourThanTheDigits) {
    using namespace tableau::couleurs;
    EXPECT_GE(ecart(kZero, kChiffre), 50.0) << kZero << " beside " << kChiffre;
    EXPECT_LT(ecart("#0B6C78", kChiffre), 50.0);
    for (std::string_view lavis :
         {kGroupes[0].lavis, kGroupes[1].lavis, kGroupes[2].lavis, kLavisSansUnite}) {
        EXPECT_GE(contraste(kZero, lavis), seuilContraste(Corps::Normal)) << lavis;
        EXPECT_GE(contraste(kChiffre, lavis), seuilContraste(Corps::Normal)) << lavis;
    }
    // Nor is it an answer's colour.
    for (std::string_view reponse : {couleurs::kJusteTexte, couleurs::kFauxTexte})
        EXPECT_GE(ecart(kZero, reponse), 50.0) << reponse;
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

class Traits : public testing::TestWithParam<TraitSurFond> {};

// Each edge or line that tells something stands out on what lies beside it: 3 to 1.
TEST_P(Traits, StandOutOnWhatLiesBesideThem) {
    const TraitSurFond& t = GetParam();
    ASSERT_TRUE(estCode(t.trait) && estCode(t.fond)) << t.trait << " on " << t.fond;
    EXPECT_GE(contraste(t.trait, t.fond), kSeuilGraphique) << t.trait << " on " << t.fond;
}

INSTANTIATE_TEST_SUITE_P(Lisibilite, Traits, testing::ValuesIn(kTraitsSurFonds),
                         [](const testing::TestParamInfo<TraitSurFond>& i) {
                             return std::string(i.param.trait.substr(1)) + "_sur_" +
                                    std::string(i.param.fond.substr(1)) + "_" +
                                    std::to_string(i.index);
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
