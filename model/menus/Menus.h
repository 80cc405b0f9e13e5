#pragma once
// The table of what each button of a category menu opens. Plain data, no Qt.
#include <array>
#include <string_view>

#include "model/exercices/TableExercices.h"
#include "model/faits/Categories.h"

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
    {1, "btM1", GenreEcran::Lecon, "ExoLC1", "TopLM", "", "Convertir avec le tableau"},
    {1, "btM2", GenreEcran::Lecon, "ExoLC2", "TopLN", "", "Les unités de longueur"},
    {1, "btOutil", GenreEcran::Outil, "ExoL_outils", "TopLO", ""},
    {1, "bt01", GenreEcran::Configuration, "", "", "L1"},
    {1, "bt02", GenreEcran::Configuration, "", "", "L2"},
    {1, "bt03", GenreEcran::Configuration, "", "", "L3"},
    {1, "bt04", GenreEcran::Configuration, "", "", "L4"},
    {1, "bt05", GenreEcran::Configuration, "", "", "L5"},
    {2, "btM1", GenreEcran::Lecon, "ExoMC1", "Top1MM", "", "Convertir avec le tableau"},
    {2, "btM2", GenreEcran::Lecon, "ExoMC2", "Top2MM", "", "Les unités de masse"},
    {2, "btOutil", GenreEcran::Outil, "ExoM_outils", "TopMO", ""},
    {2, "bt01", GenreEcran::Configuration, "", "", "M1"},
    {2, "bt02", GenreEcran::Configuration, "", "", "M2"},
    {2, "bt03", GenreEcran::Configuration, "", "", "M3"},
    {2, "bt04", GenreEcran::Configuration, "", "", "M4"},
    {2, "bt05", GenreEcran::Configuration, "", "", "M5"},
    {3, "btM0", GenreEcran::Lecon, "ExoAC0", "Top0AM", "", "L'aire et ses unités"},
    {3, "btM1", GenreEcran::Lecon, "ExoAC1", "Top1AM", "", "Convertir avec le tableau"},
    {3, "btM2", GenreEcran::Lecon, "ExoAC2", "Top2AM", "", "Les unités agraires"},
    {3, "btOutil", GenreEcran::Outil, "ExoA_outils", "TopAO", ""},
    {3, "bt02", GenreEcran::Configuration, "", "", "A2"},
    {3, "bt03", GenreEcran::Configuration, "", "", "A3"},
    {3, "bt04", GenreEcran::Configuration, "", "", "A4"},
    {3, "bt05", GenreEcran::Configuration, "", "", "A5"},
    {4, "btM0", GenreEcran::Lecon, "ExoVC0", "Top0VM", "", "Le volume et ses unités"},
    {4, "btM1", GenreEcran::Lecon, "ExoVC1", "Top1VM", "", "Convertir avec le tableau"},
    {4, "btM2", GenreEcran::Lecon, "ExoVC2", "Top2VM", "", "Volumes et capacités"},
    {4, "btOutil", GenreEcran::Outil, "ExoV_outils", "TopVO", ""},
    {4, "bt02", GenreEcran::Configuration, "", "", "V2"},
    {4, "bt03", GenreEcran::Configuration, "", "", "V3"},
    {4, "bt04", GenreEcran::Configuration, "", "", "V4"},
    {4, "bt05", GenreEcran::Configuration, "", "", "V5"},
    {5, "btM1", GenreEcran::Lecon, "ExoCC1", "Top1CM", "", "Convertir avec le tableau"},
    {5, "btM2", GenreEcran::Lecon, "ExoCC2", "Top2CM", "", "Les unités de capacité"},
    {5, "btOutil", GenreEcran::Outil, "ExoC_outils", "TopC0", ""},
    {5, "bt01", GenreEcran::Configuration, "", "", "C1"},
    {5, "bt02", GenreEcran::Configuration, "", "", "C2"},
    {5, "bt03", GenreEcran::Configuration, "", "", "C3"},
    {5, "bt04", GenreEcran::Configuration, "", "", "C4"},
    {5, "bt05", GenreEcran::Configuration, "", "", "C5"},
}};

// Every exercise that a button starts is in the table of exercises.
constexpr bool exercicesConnus() {
    for (const Ecran& e : kEcrans)
        if (e.genre == GenreEcran::Configuration && !exercice(e.exercice)) return false;
    return true;
}
static_assert(exercicesConnus());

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
