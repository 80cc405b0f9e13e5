#pragma once
// Where each view rests on the screen, from the display's size measured once at start-up and the
// view's design size. Plain arithmetic, no Qt, in the model library: the screens, the kinds and
// the tools place their views with it, and the screen tests check them against it.
#include <algorithm>
#include <string_view>

struct Taille {
    double largeur = 0;
    double hauteur = 0;
};

// A view at rest: its top-left corner, its scale (origin top-left) and its size on screen.
struct Place {
    double x = 0;
    double y = 0;
    double echelle = 1;
    double largeur = 0;
    double hauteur = 0;
};

// Full screen is asked for when the system's name holds "Windows" anywhere.
constexpr bool estWindows(std::string_view nomSysteme) {
    return nomSysteme.find("Windows") != std::string_view::npos;
}

// The square buttons inside the right end of a top bar of height haut (quit, and listen left of
// it): their side and the margin around them.
struct CarreBarre {
    double cote = 0;
    double marge = 0;
};
constexpr CarreBarre carreBarre(double haut) {
    return {haut * 6 / 7, haut / 14};
}

// The wide-screen rule: a ratio of 1.35 or more.
constexpr bool estEcranLarge(double largeur, double hauteur) {
    return largeur / hauteur >= 1.35;
}

enum class Regle {
    BarreIcone,      // the main menu's top bar: the whole width, at the top
    Titre,           // the main menu's title, under that bar; three quarters of a wide screen
    BoutonMenu,      // the five category squares: a fifth of the height, six equal gaps
    PanneauSousMenu, // the category menu's white panel: 80 % of the screen, centred (sized)
    MenuCat,         // the category menu: 95 % of the panel's height, centred
    BoutonRetour,    // the category menu's back button, centred on the panel's top-right corner
    Dialogue,        // dialogs and configuration screens: 60 % of the height, centred
    BarreHaut,       // an exercise's top bar: the whole width, or a tenth of a wide screen's height
    BoutonQuitter,   // the quit button, inside the right end of the top bar
    Exercice,        // an exercise, lesson or tool: as large as fits below the top bar, centred
    Bilan,           // the results panel: 80 % of the screen at most, centred
    Clavier,         // the conversion tool's keypad: as wide as its panel, centred, on the bottom
    FenetreQR,       // the QR window: the height of the band (half the screen), centred, at the top
    PanneauMenu,     // the about and more-apps panels: 95 % of the screen at most, centred
};

// rang is the category button's place in the row (0 to 4); haut is the top bar's height on screen
// (Titre, BoutonQuitter, Exercice); large the width on screen of the panel a keypad spans
// (Clavier).
Place disposition(Regle regle, Taille ecran, Taille vue, double haut = 0, int rang = 0,
                  double large = 0);
