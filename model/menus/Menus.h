#pragma once
// The table of what each button of a category menu opens. Plain data, no Qt.
#include <array>
#include <string_view>

#include "model/exercices/TableExercices.h"
#include "model/faits/Categories.h"

enum class GenreEntree { Lecon, Outil, Configuration };

struct EntreeMenu {
    int categorie;           // 1 to 5
    std::string_view bouton; // the button of MenuCat that opens it
    GenreEntree genre;
    std::string_view vue;       // lesson or tool view, or configuration view
    std::string_view topBar;    // simple top bar of a lesson or tool
    std::string_view exercice;  // id_exo started by a configuration screen
    std::string_view libelle{}; // a lesson's label, on its menu button and its top bar
};

// The label of every conversion tool.
inline constexpr std::string_view kLibelleOutil = "Tableau de conversion";

// The buttons of a category menu and what each opens.
inline constexpr std::array<EntreeMenu, 40> kEntreesMenu{{
    {1, "btM1", GenreEntree::Lecon, "ExoLC1", "TopLM", "", "Convertir avec le tableau"},
    {1, "btM2", GenreEntree::Lecon, "ExoLC2", "TopLN", "", "Les unités de longueur"},
    {1, "btOutil", GenreEntree::Outil, "ExoL_outils", "TopLO", ""},
    {1, "bt01", GenreEntree::Configuration, "", "", "L1"},
    {1, "bt02", GenreEntree::Configuration, "", "", "L2"},
    {1, "bt03", GenreEntree::Configuration, "", "", "L3"},
    {1, "bt04", GenreEntree::Configuration, "", "", "L4"},
    {1, "bt05", GenreEntree::Configuration, "", "", "L5"},
    {2, "btM1", GenreEntree::Lecon, "ExoMC1", "Top1MM", "", "Convertir avec le tableau"},
    {2, "btM2", GenreEntree::Lecon, "ExoMC2", "Top2MM", "", "Les unités de masse"},
    {2, "btOutil", GenreEntree::Outil, "ExoM_outils", "TopMO", ""},
    {2, "bt01", GenreEntree::Configuration, "", "", "M1"},
    {2, "bt02", GenreEntree::Configuration, "", "", "M2"},
    {2, "bt03", GenreEntree::Configuration, "", "", "M3"},
    {2, "bt04", GenreEntree::Configuration, "", "", "M4"},
    {2, "bt05", GenreEntree::Configuration, "", "", "M5"},
    {3, "btM0", GenreEntree::Lecon, "ExoAC0", "Top0AM", "", "L'aire et ses unités"},
    {3, "btM1", GenreEntree::Lecon, "ExoAC1", "Top1AM", "", "Convertir avec le tableau"},
    {3, "btM2", GenreEntree::Lecon, "ExoAC2", "Top2AM", "", "Les unités agraires"},
    {3, "btOutil", GenreEntree::Outil, "ExoA_outils", "TopAO", ""},
    {3, "bt02", GenreEntree::Configuration, "", "", "A2"},
    {3, "bt03", GenreEntree::Configuration, "", "", "A3"},
    {3, "bt04", GenreEntree::Configuration, "", "", "A4"},
    {3, "bt05", GenreEntree::Configuration, "", "", "A5"},
    {4, "btM0", GenreEntree::Lecon, "ExoVC0", "Top0VM", "", "Le volume et ses unités"},
    {4, "btM1", GenreEntree::Lecon, "ExoVC1", "Top1VM", "", "Convertir avec le tableau"},
    {4, "btM2", GenreEntree::Lecon, "ExoVC2", "Top2VM", "", "Volumes et capacités"},
    {4, "btOutil", GenreEntree::Outil, "ExoV_outils", "TopVO", ""},
    {4, "bt02", GenreEntree::Configuration, "", "", "V2"},
    {4, "bt03", GenreEntree::Configuration, "", "", "V3"},
    {4, "bt04", GenreEntree::Configuration, "", "", "V4"},
    {4, "bt05", GenreEntree::Configuration, "", "", "V5"},
    {5, "btM1", GenreEntree::Lecon, "ExoCC1", "Top1CM", "", "Convertir avec le tableau"},
    {5, "btM2", GenreEntree::Lecon, "ExoCC2", "Top2CM", "", "Les unités de capacité"},
    {5, "btOutil", GenreEntree::Outil, "ExoC_outils", "TopC0", ""},
    {5, "bt01", GenreEntree::Configuration, "", "", "C1"},
    {5, "bt02", GenreEntree::Configuration, "", "", "C2"},
    {5, "bt03", GenreEntree::Configuration, "", "", "C3"},
    {5, "bt04", GenreEntree::Configuration, "", "", "C4"},
    {5, "bt05", GenreEntree::Configuration, "", "", "C5"},
}};

// Every exercise that a button starts is in the table of exercises.
// (By identifier, not through exercice(): under UndefinedBehaviorSanitizer GCC cannot compare
// its pointer with null in a constant expression.)
constexpr bool exercicesConnus() {
    for (const EntreeMenu& e : kEntreesMenu) {
        bool connu = e.genre != GenreEntree::Configuration;
        for (const Exercice& x : kExercices)
            connu = connu || x.id == e.exercice;
        if (!connu) return false;
    }
    return true;
}
static_assert(exercicesConnus());

// The screen index of a menu button: btM1 0, btM2 1, btOutil 2, bt01..bt05 3..7; the extra
// lesson btM0 of areas and volumes takes 3, the place of their missing bt01. -1 otherwise.
constexpr int indexEntree(std::string_view bouton) {
    constexpr std::array<std::string_view, 9> ordre{"btM1", "btM2", "btOutil", "bt01", "bt02",
                                                    "bt03", "bt04", "bt05",    "btM0"};
    for (std::size_t i = 0; i < ordre.size(); ++i)
        if (ordre[i] == bouton) return i == 8 ? 3 : static_cast<int>(i);
    return -1;
}

// Screen n of a category (its index), or nullptr.
constexpr const EntreeMenu* entreeMenu(int categorie, int index) {
    for (const EntreeMenu& e : kEntreesMenu)
        if (e.categorie == categorie && indexEntree(e.bouton) == index) return &e;
    return nullptr;
}

// The screen that a button of a category menu opens, or nullptr.
constexpr const EntreeMenu* entreeDuBouton(int categorie, std::string_view bouton) {
    for (const EntreeMenu& e : kEntreesMenu)
        if (e.categorie == categorie && e.bouton == bouton) return &e;
    return nullptr;
}

// The label of a category menu's button, which is also the title of the screen it opens; empty
// where the category has no such button.
constexpr std::string_view libelleBouton(int categorie, std::string_view bouton) {
    const EntreeMenu* e = entreeDuBouton(categorie, bouton);
    if (!e) return {};
    if (e->genre == GenreEntree::Lecon) return e->libelle;
    if (e->genre == GenreEntree::Outil) return kLibelleOutil;
    const Exercice* x = exercice(e->exercice);
    return x ? titreExercice(*x) : std::string_view{};
}
