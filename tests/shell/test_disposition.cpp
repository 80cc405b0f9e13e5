/*
 * Checks where a view comes to rest on the screen and at what scale, for each layout rule in the
 * tables below. A case gives the rule, the screen's size, the view's own size and, where the rule
 * needs them, a height already taken and a rank; disposition returns the corner, the scale and the
 * scaled size. Expected values are worked out by hand from the proportions of each rule, on a 4:3
 * screen, a wide one and a few narrow ones.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "model/faits/Disposition.h"

namespace {

struct Cas {
    // Also becomes the name of the test, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest requires.
    const char* nom;
    Regle regle;
    Taille ecran, vue;
    // The height already taken at the top of the screen. With 108 on a screen 1080 high, an
    // exercise starts at y = 108 and has 972 left.
    double haut;
    // Counts from 0: the fifth menu button has rank 4, hence five gaps and four sides to its left.
    int rang;
    Place attendue;
};

void PrintTo(const Cas& c, std::ostream* os) {
    *os << c.nom;
}

class Disposition : public ::testing::TestWithParam<Cas> {};

TEST_P(Disposition, RestingPlaceOfTheView) {
    const Cas& c = GetParam();
    const Place p = disposition(c.regle, c.ecran, c.vue, c.haut, c.rang);
    // The comparison allows four units in the last place, so the table keeps its expected values
    // as expressions; a quotient such as 972.0 / 760 rounded to a few decimals would fail.
    EXPECT_DOUBLE_EQ(p.x, c.attendue.x);
    EXPECT_DOUBLE_EQ(p.y, c.attendue.y);
    EXPECT_DOUBLE_EQ(p.echelle, c.attendue.echelle);
    EXPECT_DOUBLE_EQ(p.largeur, c.attendue.largeur);
    EXPECT_DOUBLE_EQ(p.hauteur, c.attendue.hauteur);
}

constexpr Taille k1024{1024, 768}, k1920{1920, 1080};

// Where a view is bounded both ways, the smaller ratio wins. The wide exercise takes 972 / 760,
// about 1.28, since 1920 / 1280 = 1.5 would overflow the height; the narrow one takes 1024 / 1280
// = 0.8 rather than 672 / 600 = 1.12. For the menu squares, a side is 768 / 5 = 153.6 and a gap
// (1024 - 768) / 6, about 42.67. The return button is centred on the panel's top right corner:
// 102.4 + 819.2 = 921.6, less half its side of 76.8.
INSTANTIATE_TEST_SUITE_P(
    Regles, Disposition,
    ::testing::Values(
        // The main menu: the bar across, the title under it, five squares of a fifth of the
        // height with six equal gaps, centred half a side below mid-height.
        Cas{"barre_icone", Regle::BarreIcone, k1024, {1280, 100}, 0, 0, {0, 0, 0.8, 1024, 80}},
        Cas{"titre", Regle::Titre, k1024, {1024, 200}, 80, 0, {0, 80, 1, 1024, 200}},
        Cas{"titre_large", Regle::Titre, k1920, {960, 200}, 90, 0, {240, 90, 1.5, 1440, 300}},
        Cas{"bouton_1",
            Regle::BoutonMenu,
            k1024,
            {200, 200},
            0,
            0,
            {(1024 - 768.0) / 6, 384, 0.768, 153.6, 153.6}},
        Cas{"bouton_5",
            Regle::BoutonMenu,
            k1024,
            {200, 200},
            0,
            4,
            {5 * (1024 - 768.0) / 6 + 4 * 153.6, 384, 0.768, 153.6, 153.6}},
        // The category menu.
        Cas{"panneau", Regle::PanneauSousMenu, k1024, {1, 1}, 0, 0, {102.4, 76.8, 1, 819.2, 614.4}},
        Cas{"menu",
            Regle::MenuCat,
            k1024,
            {1100, 800},
            0,
            0,
            {(1024 - 1100 * 0.7296) / 2, (768 - 800 * 0.7296) / 2, 0.7296, 802.56, 583.68}},
        Cas{"retour",
            Regle::BoutonRetour,
            k1024,
            {100, 100},
            0,
            0,
            {921.6 - 38.4, 76.8 - 38.4, 0.768, 76.8, 76.8}},
        // Dialogs: 60 % of the height, centred.
        Cas{"dialogue",
            Regle::Dialogue,
            k1024,
            {900, 660},
            0,
            0,
            {(1024 - 900 * 768 * 0.6 / 660) / 2, (768 - 460.8) / 2, 768 * 0.6 / 660,
             900 * 768 * 0.6 / 660, 460.8}},
        // The exercise frame: the bar across a 4:3 screen, a tenth of a wide one's height.
        Cas{"barre", Regle::BarreHaut, k1024, {1280, 120}, 0, 0, {0, 0, 0.8, 1024, 96}},
        Cas{"barre_large", Regle::BarreHaut, k1920, {1280, 120}, 0, 0, {0, 0, 0.9, 1152, 108}},
        Cas{"quitter",
            Regle::BoutonQuitter,
            k1920,
            {100, 100},
            108,
            0,
            {1920 - 108.0 / 14 - 108.0 * 6 / 7, 108.0 / 14, 108.0 * 6 / 7 / 100, 108.0 * 6 / 7,
             108.0 * 6 / 7}},
        Cas{"exercice_large",
            Regle::Exercice,
            k1920,
            {1280, 760},
            108,
            0,
            {(1920 - 1280 * 972.0 / 760) / 2, 108, 972.0 / 760, 1280 * 972.0 / 760, 972}},
        Cas{"exercice_etroit", Regle::Exercice, k1024, {1280, 600}, 96, 0, {0, 96, 0.8, 1024, 480}},
        // Results: 80 % of the screen at most.
        Cas{"bilan",
            Regle::Bilan,
            k1024,
            {1000, 900},
            0,
            0,
            {(1024 - 614.4 * 1000 / 900) / 2, 76.8, 614.4 / 900, 614.4 * 1000 / 900, 614.4}},
        Cas{"bilan_etroit",
            Regle::Bilan,
            {800, 1000},
            {1000, 700},
            0,
            0,
            {80, (1000 - 448) / 2.0, 0.64, 640, 448}},
        // The QR window: the band's height, half the screen's, centred at the top; as wide as a
        // screen that is higher than wide.
        Cas{"fenetre_qr",
            Regle::FenetreQR,
            k1024,
            {1024, 391},
            0,
            0,
            {(1024 - 384 * 1024.0 / 391) / 2, 0, 384 / 391.0, 384 * 1024.0 / 391, 384}},
        Cas{"fenetre_qr_large",
            Regle::FenetreQR,
            k1920,
            {1024, 391},
            0,
            0,
            {(1920 - 540 * 1024.0 / 391) / 2, 0, 540 / 391.0, 540 * 1024.0 / 391, 540}},
        Cas{"fenetre_qr_haute",
            Regle::FenetreQR,
            {768, 1024},
            {1024, 391},
            0,
            0,
            {0, 0, 0.75, 768, 391 * 0.75}},
        // The about and more-apps panels: 95 % of the screen at most, centred.
        Cas{"panneau_menu",
            Regle::PanneauMenu,
            k1024,
            {1200, 780},
            0,
            0,
            {(1024 - 1200 * (0.95 * 1024 / 1200)) / 2, (768 - 780 * 0.95 * 1024 / 1200) / 2,
             0.95 * 1024 / 1200, 972.8, 780 * 0.95 * 1024 / 1200}},
        Cas{"panneau_menu_large",
            Regle::PanneauMenu,
            k1920,
            {900, 620},
            0,
            0,
            {(1920 - 900 * 1026.0 / 620) / 2, 27, 1026.0 / 620, 900 * 1026.0 / 620, 1026}}),
    [](const ::testing::TestParamInfo<Cas>& info) { return std::string(info.param.nom); });

// The tool's keypad spans its panel, centred, and rests on the bottom edge of the screen.
TEST(Disposition, KeypadSpansItsPanelOnTheBottomEdge) {
    struct Clavier {
        Taille ecran, vue;
        // The width the keypad must fill, which sets its scale: 1536 / 1024 = 1.5. The rest of the
        // screen is shared between the sides, (1920 - 1536) / 2 = 192.
        double large;
        Place attendue;
    };
    const Clavier cas[] = {
        {k1024, {1024, 222.25}, 1024, {0, 768 - 222.25, 1, 1024, 222.25}},
        {k1920, {1024, 255.25}, 1536, {192, 1080 - 255.25 * 1.5, 1.5, 1536, 255.25 * 1.5}},
    };
    for (const Clavier& c : cas) {
        // The width is a last argument that the other rules leave to its default; height taken and
        // rank play no part here, so both are 0.
        const Place p = disposition(Regle::Clavier, c.ecran, c.vue, 0, 0, c.large);
        EXPECT_DOUBLE_EQ(p.x, c.attendue.x);
        EXPECT_DOUBLE_EQ(p.y, c.attendue.y);
        EXPECT_DOUBLE_EQ(p.echelle, c.attendue.echelle);
        EXPECT_DOUBLE_EQ(p.largeur, c.attendue.largeur);
        EXPECT_DOUBLE_EQ(p.hauteur, c.attendue.hauteur);
    }
}

// The dialogue rule scales by a share of the screen's height over the view's height, which has no
// meaning for a height of 0. The scale must then be 1 and the width 0, rather than infinite or not
// a number.
TEST(Disposition, AViewWithoutSizeIsNotPlaced) {
    const Place p = disposition(Regle::Dialogue, k1024, {0, 0});
    EXPECT_EQ(p.echelle, 1);
    EXPECT_EQ(p.largeur, 0);
}

} // namespace
