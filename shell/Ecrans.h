#pragma once
// The five categories, the table of screens reached from a category menu, and the small
// arithmetic of the gauge and the results screen. Plain data, no Qt.
#include <array>
#include <string_view>

#include "exercises/Couleurs.h"
#include "exercises/Serie.h" // proportionArrondie, the rounding of the gauge and the results
#include "exercises/TableExercices.h"
#include "platform/Disposition.h" // estEcranLarge

struct Categorie {
    char lettre;
    std::string_view couleur;                      // the band behind the top bar
    std::string_view teinteQuitter;                // the quit button's fond
    std::array<std::string_view, 4> couleursJauge; // by score band 0 to 3
    std::string_view nom{};                        // the quantity, on its buttons and menus
};

// Categories 1 (lengths) to 5 (capacities), at index number - 1.
inline constexpr std::array<Categorie, 5> kCategories{{
    {'L', "#C465A0", "#6D3859", {"#FB6A7B", couleurs::kJaune, "#3BC0D1", "#7BCA88"}, "Longueurs"},
    {'M', "#FB6A7B", "#9D424D", {"#9E434E", couleurs::kJaune, "#3BC0D1", "#7BCA88"}, "Masses"},
    {'A', "#3BC0D1", "#23737D", {"#FB6A7B", couleurs::kJaune, "#23737D", "#7BCA88"}, "Aires"},
    {'V', "#7BCA88", "#4B7B53", {"#FB6A7B", couleurs::kJaune, "#3BC0D1", "#4B7B53"}, "Volumes"},
    {'C', "#5698E2", "#2D4F75", {"#FB6A7B", couleurs::kJaune, "#2D4F75", "#7BCA88"}, "Capacités"},
}};

// The category of a letter, or nullptr.
constexpr const Categorie* categorieDeLettre(char lettre) {
    for (const Categorie& c : kCategories)
        if (c.lettre == lettre) return &c;
    return nullptr;
}

// The number 1 to 5 of the category of a letter, or 0.
constexpr int numeroCategorie(char lettre) {
    const Categorie* c = categorieDeLettre(lettre);
    return c ? static_cast<int>(c - kCategories.data()) + 1 : 0;
}

// The category of a number 1 to 5, or nullptr.
constexpr const Categorie* categorieNumero(int numero) {
    return numero >= 1 && numero <= static_cast<int>(kCategories.size())
               ? &kCategories[static_cast<std::size_t>(numero - 1)]
               : nullptr;
}

// The quit button's tint is read at the last position but one of the top bar's name.
constexpr std::string_view teinteQuitterDe(std::string_view topBar) {
    if (topBar.size() < 2) return {};
    const Categorie* c = categorieDeLettre(topBar[topBar.size() - 2]);
    return c ? c->teinteQuitter : std::string_view{};
}

enum class GenreEcran { Lecon, Outil, Configuration };

struct Ecran {
    int categorie;           // 1 to 5
    std::string_view bouton; // the button of MenuCat that opens it
    GenreEcran genre;
    std::string_view vue;       // lesson or tool view, or configuration view
    std::string_view topBar;    // simple top bar of a lesson or tool
    std::string_view exercice;  // id_exo started by a configuration screen
    std::string_view libelle{}; // a lesson's label, on its menu button and its top bar
};

// The label of every conversion tool.
inline constexpr std::string_view kLibelleOutil = "Tableau de conversion";

// The buttons of a category menu and what each opens.
inline constexpr std::array<Ecran, 40> kEcrans{{
    {1, "btM1", GenreEcran::Lecon, "ExoLC1", "TopLM", "", "Les unités de longueur"},
    {1, "btM2", GenreEcran::Lecon, "ExoLC2", "TopLN", "", "Convertir des longueurs"},
    {1, "btOutil", GenreEcran::Outil, "ExoL_outils", "TopLO", ""},
    {1, "bt01", GenreEcran::Configuration, "", "", "L1"},
    {1, "bt02", GenreEcran::Configuration, "", "", "L2"},
    {1, "bt03", GenreEcran::Configuration, "", "", "L3"},
    {1, "bt04", GenreEcran::Configuration, "", "", "L4"},
    {1, "bt05", GenreEcran::Configuration, "", "", "L5"},
    {2, "btM1", GenreEcran::Lecon, "ExoMC1", "Top1MM", "", "Les unités de masse"},
    {2, "btM2", GenreEcran::Lecon, "ExoMC2", "Top2MM", "", "Convertir des masses"},
    {2, "btOutil", GenreEcran::Outil, "ExoM_outils", "TopMO", ""},
    {2, "bt01", GenreEcran::Configuration, "", "", "M1"},
    {2, "bt02", GenreEcran::Configuration, "", "", "M2"},
    {2, "bt03", GenreEcran::Configuration, "", "", "M3"},
    {2, "bt04", GenreEcran::Configuration, "", "", "M4"},
    {2, "bt05", GenreEcran::Configuration, "", "", "M5"},
    {3, "btM0", GenreEcran::Lecon, "ExoAC0", "Top0AM", "", "Qu'est-ce qu'une aire\u00A0?"},
    {3, "btM1", GenreEcran::Lecon, "ExoAC1", "Top1AM", "", "Les unités d'aire"},
    {3, "btM2", GenreEcran::Lecon, "ExoAC2", "Top2AM", "", "Les unités agraires"},
    {3, "btOutil", GenreEcran::Outil, "ExoA_outils", "TopAO", ""},
    {3, "bt02", GenreEcran::Configuration, "", "", "A2"},
    {3, "bt03", GenreEcran::Configuration, "", "", "A3"},
    {3, "bt04", GenreEcran::Configuration, "", "", "A4"},
    {3, "bt05", GenreEcran::Configuration, "", "", "A5"},
    {4, "btM0", GenreEcran::Lecon, "ExoVC0", "Top0VM", "", "Qu'est-ce qu'un volume\u00A0?"},
    {4, "btM1", GenreEcran::Lecon, "ExoVC1", "Top1VM", "", "Les unités de volume"},
    {4, "btM2", GenreEcran::Lecon, "ExoVC2", "Top2VM", "", "Volumes et capacités"},
    {4, "btOutil", GenreEcran::Outil, "ExoV_outils", "TopVO", ""},
    {4, "bt02", GenreEcran::Configuration, "", "", "V2"},
    {4, "bt03", GenreEcran::Configuration, "", "", "V3"},
    {4, "bt04", GenreEcran::Configuration, "", "", "V4"},
    {4, "bt05", GenreEcran::Configuration, "", "", "V5"},
    {5, "btM1", GenreEcran::Lecon, "ExoCC1", "Top1CM", "", "Les unités de capacité"},
    {5, "btM2", GenreEcran::Lecon, "ExoCC2", "Top2CM", "", "Convertir des capacités"},
    {5, "btOutil", GenreEcran::Outil, "ExoC_outils", "TopC0", ""},
    {5, "bt01", GenreEcran::Configuration, "", "", "C1"},
    {5, "bt02", GenreEcran::Configuration, "", "", "C2"},
    {5, "bt03", GenreEcran::Configuration, "", "", "C3"},
    {5, "bt04", GenreEcran::Configuration, "", "", "C4"},
    {5, "bt05", GenreEcran::Configuration, "", "", "C5"},
}};

// The screen index of a menu button: btM1 0, btM2 1, btOutil 2, bt01..bt05 3..7; the extra
// lesson btM0 of areas and volumes takes 3, the place of their missing bt01. -1 otherwise.
constexpr int indexEcran(std::string_view bouton) {
    constexpr std::array<std::string_view, 9> ordre{"btM1", "btM2", "btOutil", "bt01", "bt02",
                                                    "bt03", "bt04", "bt05",    "btM0"};
    for (std::size_t i = 0; i < ordre.size(); ++i)
        if (ordre[i] == bouton) return i == 8 ? 3 : static_cast<int>(i);
    return -1;
}

// Screen n of a category (its index), or nullptr.
constexpr const Ecran* ecran(int categorie, int index) {
    for (const Ecran& e : kEcrans)
        if (e.categorie == categorie && indexEcran(e.bouton) == index) return &e;
    return nullptr;
}

// The screen that a button of a category menu opens, or nullptr.
constexpr const Ecran* ecranDuBouton(int categorie, std::string_view bouton) {
    for (const Ecran& e : kEcrans)
        if (e.categorie == categorie && e.bouton == bouton) return &e;
    return nullptr;
}

// The label of a category menu's button, which is also the title of the screen it opens; empty
// where the category has no such button.
constexpr std::string_view libelleBouton(int categorie, std::string_view bouton) {
    const Ecran* e = ecranDuBouton(categorie, bouton);
    if (!e) return {};
    if (e->genre == GenreEcran::Lecon) return e->libelle;
    if (e->genre == GenreEcran::Outil) return kLibelleOutil;
    const Exercice* x = exercice(e->exercice);
    return x ? titreExercice(*x) : std::string_view{};
}

// Gauge band: 3 from 0.75, 2 from 0.5, 1 from 0.25, else 0.
int bandeJauge(double pourcentage);

// The verdict of the results screen.
std::string_view verdict(double scoreFinal);

// Full screen is asked for when the system's name holds "Windows" anywhere.
constexpr bool estWindows(std::string_view nomSysteme) {
    return nomSysteme.find("Windows") != std::string_view::npos;
}
