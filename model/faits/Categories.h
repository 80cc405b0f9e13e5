#pragma once
// The five categories: their letters, names and colours. Plain data, no Qt.
#include <array>
#include <string_view>

#include "model/faits/Couleurs.h"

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
