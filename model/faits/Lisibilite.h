#pragma once
// Every colour of text the drawings write, on every fill they write it on: the only pairs a view
// may use, each as readable as its size needs. Plain data, no Qt.
#include <array>
#include <cstddef>
#include <string_view>

#include "model/faits/Categories.h"
#include "model/faits/Couleurs.h"
#include "model/faits/Quantites.h"

// Big letters read with less contrast: 24 px, or 19 px in bold, on a screen 768 px high.
enum class Corps { Normal, Grand };

constexpr bool estGrand(double pixels, bool gras) {
    return pixels >= 24 || (gras && pixels >= 19);
}

// The contrast a pair must reach: 4.5 to 1, or 3 to 1 for big letters only.
constexpr double seuilContraste(Corps corps) {
    return corps == Corps::Grand ? 3.0 : 4.5;
}

// The words of each category, in the order of the categories. On its colour, a deep shade of it,
// as white does not read there; on the light background, for big letters, its colour deepened
// just enough. The masses' colour is the wrong answer's and the volumes' the right answer's:
// their words are the same.
struct TextesCategorie {
    char lettre;
    std::string_view encre;
    std::string_view vive;
};

inline constexpr std::array<TextesCategorie, 5> kTextesCategories{{
    {'L', "#2E0F26", "#C465A0"},
    {'M', couleurs::kSurFaux, "#E25F6F"},
    {'A', "#0F4148", "#2E97A5"},
    {'V', couleurs::kSurJuste, "#5C9765"},
    {'C', "#0D2645", "#508DD1"},
}};

constexpr bool memesCategories() {
    for (std::size_t i = 0; i < kCategories.size(); ++i)
        if (kTextesCategories[i].lettre != kCategories[i].lettre) return false;
    return kTextesCategories.size() == kCategories.size();
}
// One row of words per category, in their order.
static_assert(memesCategories());

// The words of category 1 to 5, or nullptr.
constexpr const TextesCategorie* textesCategorie(int numero) {
    return categorieNumero(numero) ? &kTextesCategories[static_cast<std::size_t>(numero - 1)]
                                   : nullptr;
}

struct TexteSurFond {
    std::string_view texte;
    std::string_view fond;
    Corps corps; // the smallest letters it may be written in
};

// The first pair of a fill gives the ink of that fill: what its buttons' labels are written in.
inline constexpr auto kTextesSurFonds = [] {
    using namespace couleurs;
    const TexteSurFond fixes[] = {
        {kEncre, kPanneau, Corps::Normal},       // panels
        {kEncreDouce, kPanneau, Corps::Normal},  // labels and second lines on panels
        {kJusteTexte, kPanneau, Corps::Normal},  // a right answer's words
        {kFauxTexte, kPanneau, Corps::Normal},   // a wrong answer's words
        {kNeutreTexte, kPanneau, Corps::Normal}, // what is not answered yet
        {kEncre, kFond, Corps::Normal},          // the background, boxes of the results
        {kFauxTexte, kFond, Corps::Normal},      // the unit to convert to, in an instruction
        {kEncreDouce, kFond, Corps::Normal},     // the main menu's subtitle
        {kPanneau, kEncre, Corps::Normal},       // the score on its dark marker
        {kSurJuste, kJuste, Corps::Normal},      // buttons that go on
        {kSurFaux, kFaux, Corps::Normal},        // buttons that stop
        {kEncre, kJaune, Corps::Normal},         // the conversion tool's button
    };
    std::array<TexteSurFond, sizeof fixes / sizeof fixes[0] + 4 * kCategories.size() +
                                 3 * (tableau::couleurs::kGroupes.size() + 1)>
        r{};
    std::size_t n = 0;
    for (const TexteSurFond& t : fixes)
        r[n++] = t;
    // The table's columns: the unit symbols over them, the digits of the number in them and
    // the zeros a conversion added, in the columns of a unit and in those without one.
    const auto colonne = [&](std::string_view lavis) {
        r[n++] = {kEncre, lavis, Corps::Normal};
        r[n++] = {tableau::couleurs::kChiffre, lavis, Corps::Normal};
        r[n++] = {tableau::couleurs::kZero, lavis, Corps::Normal};
    };
    for (const tableau::couleurs::Groupe& g : tableau::couleurs::kGroupes)
        colonne(g.lavis);
    colonne(tableau::couleurs::kLavisSansUnite);
    for (std::size_t i = 0; i < kCategories.size(); ++i) {
        const Categorie& c = kCategories[i];
        const TextesCategorie& t = kTextesCategories[i];
        r[n++] = {t.encre, c.couleur, Corps::Normal};        // the top band, the category's buttons
        r[n++] = {c.teinteQuitter, kPanneau, Corps::Normal}; // headings on panels
        r[n++] = {c.teinteQuitter, kFond, Corps::Normal};    // an exercise's instruction
        r[n++] = {t.vive, kFond, Corps::Grand};              // the main menu's title
    }
    return r;
}();

// The ink of a fill, or the ordinary ink for a fill that has no text of its own.
constexpr std::string_view encreSur(std::string_view fond) {
    for (const TexteSurFond& t : kTextesSurFonds)
        if (t.fond == fond) return t.texte;
    return couleurs::kEncre;
}

// A graphic that carries meaning reads at 3 to 1 against what lies next to it.
inline constexpr double kSeuilGraphique = 3.0;

struct TraitSurFond {
    std::string_view trait; // an edge, a line or a fill
    std::string_view fond;  // what it stands on
};

// Every edge and line that tells something, on each colour beside it. The gauge's fills are
// light and dark at once, so no track stands out from all of them: the gauge is outlined in
// the ink, and the end of its fill is drawn in the ink too.
inline constexpr auto kTraitsSurFonds = [] {
    using namespace couleurs;
    const TraitSurFond fixes[] = {
        {kEncre, kTrait},        // the gauge's outline and the end of its fill, on its track
        {kEncre, kPanneau},      // the gauge's outline, on its white box
        {kBord, kPanneau},       // an option not chosen, a field, on their panel and on their face
        {kBord, kFond},          // a field on the background
        {kEncreDouce, kPanneau}, // the edge of an option under the pointer, on its panel
        {kEncreDouce, kLavis},   // and on its grey wash
        {kEncre, kFond},         // a focused field
        {kNeutre, kPanneau},     // a level's empty dot in the top bar
    };
    std::array<TraitSurFond, sizeof fixes / sizeof fixes[0] + 2 * kCategories.size()> r{};
    std::size_t n = 0;
    for (const TraitSurFond& t : fixes)
        r[n++] = t;
    for (const Categorie& c : kCategories) {
        r[n++] = {c.teinteQuitter, kPanneau}; // a chosen option's edge, a ticked box, a level's dot
        r[n++] = {c.teinteQuitter, kFond};    // a unit button's edge, on the background
    }
    return r;
}();
