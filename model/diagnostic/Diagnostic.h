#pragma once
// What went wrong in a wrong answer: the classic mistakes of conversions, each recognised
// exactly from the question and the answer (on the digits, never on a rounded value), with a
// sentence for the pupil and the lesson page that explains it. Plain C++, no Qt.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "model/mesures/Mesure.h"

namespace diagnostic {

enum class Cas : std::uint8_t {
    diviseAuLieuDeMultiplier,
    multiplieAuLieuDeDiviser,
    agraireParDix,
    aireCommeLongueur,
    volumeCommeLongueur,
    litreCommeCm3,
    litreCommeM3,
    pontOublie,
    dixFoisTropGrand,
    dixFoisTropPetit,
    virguleAilleurs,
    chiffres,
    comparaisonSansUnites,
    uniteTropGrande,
    uniteTropPetite,
};

enum class Genre : std::uint8_t { saisie, comparaison, choix };

// What the diagnosis knows of one answer, read exactly from the question and the answer.
struct Faits {
    Genre genre = Genre::saisie;
    // Typed answers. The right value is the given one times 10^places; the answer has the
    // right digits times 10^decalage when memesChiffres; memeGrandeur when its first digit
    // stands in the same column as the right value's.
    bool memesChiffres = false, memeGrandeur = false;
    int decalage = 0, places = 0;
    int placesParPas = 1; // 1 lengths, masses, capacities; 2 areas; 3 volumes; 0 across scales
    bool agraire = false; // ha, a or ca in the question
    int pont = 0;         // across scales: +1 a capacity into a volume, -1 the other way
    // Comparisons: the sign chosen, and the one the two numbers alone would give.
    char choisi = 0, sansUnites = 0, juste = 0;
    // Unit choices: how many units of the scale the chosen one lies above (> 0, larger) or
    // below (< 0) the right one.
    int ecartUnite = 0;
};

// The lesson (its view, as the table of screens names it) and its page, from 1.
struct PageLecon {
    std::string_view lecon;
    int page = 0;
};

struct Fiche {
    Cas cas;
    Genre genre;
    std::string_view phrase;        // one sentence for the correction panel
    std::array<PageLecon, 5> pages; // by quantity: lengths, masses, areas, volumes, capacities
    bool (*reconnait)(const Faits& f);
};

namespace detail {
constexpr bool saisieMemesChiffres(const Faits& f) {
    return f.genre == Genre::saisie && f.memesChiffres;
}
constexpr bool commeAutresColonnes(const Faits& f, int colonnes) {
    // Every step counted with `colonnes` digits instead of placesParPas.
    return f.places % f.placesParPas == 0 &&
           f.decalage == f.places / f.placesParPas * (colonnes - f.placesParPas);
}
constexpr bool unEcart(const Faits& f, int d) {
    return saisieMemesChiffres(f) && f.decalage == d;
}
} // namespace detail

// The cases in their order of precedence: when one answer fits two readings, the first decides.
// clang-format off
inline constexpr std::array<Fiche, 15> kFiches{{
    {Cas::diviseAuLieuDeMultiplier, Genre::saisie,
     "Tu as divisé au lieu de multiplier\u00A0: vers une unité plus petite, le nombre grandit.",
     {{{"ExoLC2", 8}, {"ExoMC2", 6}, {"ExoAC0", 9}, {"ExoVC0", 9}, {"ExoCC2", 5}}},
     [](const Faits& f) { return detail::saisieMemesChiffres(f) && f.placesParPas > 0 &&
                                 f.places > 0 && f.decalage == -2 * f.places; }},
    {Cas::multiplieAuLieuDeDiviser, Genre::saisie,
     "Tu as multiplié au lieu de diviser\u00A0: vers une unité plus grande, le nombre diminue.",
     {{{"ExoLC2", 8}, {"ExoMC2", 7}, {"ExoAC0", 9}, {"ExoVC0", 9}, {"ExoCC2", 6}}},
     [](const Faits& f) { return detail::saisieMemesChiffres(f) && f.placesParPas > 0 &&
                                 f.places < 0 && f.decalage == -2 * f.places; }},
    {Cas::agraireParDix, Genre::saisie,
     "Attention\u00A0: 1 ha = 100 a et 1 a = 100 ca. On compte par 100, et non par 10.",
     {{{}, {}, {"ExoAC2", 8}, {}, {}}},
     [](const Faits& f) { return detail::saisieMemesChiffres(f) && f.agraire &&
                                 f.placesParPas == 2 && detail::commeAutresColonnes(f, 1); }},
    {Cas::aireCommeLongueur, Genre::saisie,
     "Attention\u00A0: pour les aires, on écrit deux chiffres par colonne.",
     {{{}, {}, {"ExoAC0", 10}, {}, {}}},
     [](const Faits& f) { return detail::saisieMemesChiffres(f) && f.placesParPas == 2 &&
                                 detail::commeAutresColonnes(f, 1); }},
    {Cas::volumeCommeLongueur, Genre::saisie,
     "Attention\u00A0: pour les volumes, on écrit trois chiffres par colonne.",
     {{{}, {}, {}, {"ExoVC0", 10}, {}}},
     [](const Faits& f) { return detail::saisieMemesChiffres(f) && f.placesParPas == 3 &&
                                 (detail::commeAutresColonnes(f, 1) ||
                                  detail::commeAutresColonnes(f, 2)); }},
    {Cas::litreCommeCm3, Genre::saisie,
     "Attention\u00A0: 1 L est égal à 1 dm³, et non à 1 cm³.",
     {{{}, {}, {}, {"ExoVC2", 2}, {}}},
     [](const Faits& f) { return detail::unEcart(f, -3 * f.pont) && f.pont != 0; }},
    {Cas::litreCommeM3, Genre::saisie,
     "Attention\u00A0: 1 L est égal à 1 dm³, et non à 1 m³.",
     {{{}, {}, {}, {"ExoVC2", 8}, {}}},
     [](const Faits& f) { return detail::unEcart(f, 3 * f.pont) && f.pont != 0; }},
    {Cas::pontOublie, Genre::saisie,
     "Tu as gardé le même nombre\u00A0: passe d'abord par le litre, car 1 L = 1 dm³.",
     {{{}, {}, {}, {"ExoVC2", 5}, {}}},
     [](const Faits& f) { return detail::unEcart(f, -f.places) && f.pont != 0; }},
    {Cas::dixFoisTropGrand, Genre::saisie,
     "Presque\u00A0: ton nombre est dix fois trop grand. Compte bien les colonnes.",
     {{{"ExoLC1", 7}, {"ExoMC1", 7}, {"ExoAC1", 7}, {"ExoVC1", 7}, {"ExoCC1", 7}}},
     [](const Faits& f) { return detail::unEcart(f, 1); }},
    {Cas::dixFoisTropPetit, Genre::saisie,
     "Presque\u00A0: ton nombre est dix fois trop petit. Compte bien les colonnes.",
     {{{"ExoLC1", 7}, {"ExoMC1", 7}, {"ExoAC1", 7}, {"ExoVC1", 7}, {"ExoCC1", 7}}},
     [](const Faits& f) { return detail::unEcart(f, -1); }},
    {Cas::virguleAilleurs, Genre::saisie,
     "Tu as les bons chiffres, mais la virgule n'est pas à sa place.",
     {{{"ExoLC1", 13}, {"ExoMC1", 13}, {"ExoAC1", 13}, {"ExoVC1", 13}, {"ExoCC1", 13}}},
     [](const Faits& f) { return detail::saisieMemesChiffres(f) && f.decalage != 0; }},
    {Cas::chiffres, Genre::saisie,
     "Ton nombre a la bonne taille, mais relis bien chaque chiffre.",
     {{{"ExoLC1", 3}, {"ExoMC1", 3}, {"ExoAC1", 3}, {"ExoVC1", 3}, {"ExoCC1", 3}}},
     [](const Faits& f) { return f.genre == Genre::saisie && !f.memesChiffres &&
                                 f.memeGrandeur; }},
    {Cas::comparaisonSansUnites, Genre::comparaison,
     "Attention\u00A0: avant de comparer, écris les deux mesures dans la même unité.",
     {{{"ExoLC1", 5}, {"ExoMC1", 5}, {"ExoAC1", 5}, {"ExoVC1", 5}, {"ExoCC1", 5}}},
     [](const Faits& f) { return f.genre == Genre::comparaison && f.choisi != f.juste &&
                                 f.choisi == f.sansUnites; }},
    {Cas::uniteTropGrande, Genre::choix,
     "Cette unité est bien trop grande pour ce que décrit la phrase.",
     {{{"ExoLC2", 3}, {"ExoMC2", 3}, {}, {}, {"ExoCC2", 3}}},
     [](const Faits& f) { return f.genre == Genre::choix && f.ecartUnite > 0; }},
    {Cas::uniteTropPetite, Genre::choix,
     "Cette unité est bien trop petite pour ce que décrit la phrase.",
     {{{"ExoLC2", 2}, {"ExoMC2", 4}, {}, {}, {"ExoCC2", 2}}},
     [](const Faits& f) { return f.genre == Genre::choix && f.ecartUnite < 0; }},
}};
// clang-format on

const Fiche& fiche(Cas cas);
// The lesson page of a case for a quantity (1 lengths ... 5 capacities); the first quantity
// that has one when that one has none.
PageLecon pageLecon(Cas cas, int categorie);

// The first case of the table the facts fit, or none.
std::optional<Cas> premierCas(const Faits& f);

// A typed answer: the measure given, the right one (its unit is the target; a volume for a
// capacity given, or the reverse), what the pupil typed (French or plain form). None when the
// answer is right, is not a number, or fits no case. `agraire`: ha, a or ca in the question.
std::optional<Cas> diagnostiqueSaisie(const Mesure& donnee, const Mesure& attendue,
                                      std::string_view saisie, bool agraire = false);
// A comparison of the left measure with the right one answered with "<", "=" or ">".
std::optional<Cas> diagnostiqueComparaison(const Mesure& gauche, const Mesure& droite,
                                           std::string_view choisi);
// A unit chosen on a scale for a sentence whose right unit is `attendue`.
std::optional<Cas> diagnostiqueChoix(const TabMesure& echelle, std::string_view choisie,
                                     std::string_view attendue);

// The mistakes named in one series, counted.
class Releve {
public:
    void note(Cas cas) { ++comptes_[static_cast<std::size_t>(cas)]; }
    bool vide() const;
    // The cases met with their counts, the most frequent first; equal counts in the table's
    // order.
    std::vector<std::pair<Cas, int>> classement() const;

private:
    std::array<int, kFiches.size()> comptes_{};
};

// A plain number as its significant digits and the power of ten of the last one: 1200 is
// (12, 2), 0.05 is (5, -2), 0 is (0, 0).
struct Chiffres {
    std::string chiffres;
    int exposant = 0;
    // The power of ten of the first digit: the number's order of magnitude.
    int grandeur() const { return exposant + static_cast<int>(chiffres.size()) - 1; }
};
Chiffres chiffresDe(std::string_view plain);
// -1, 0 or 1 as a stands to b, exactly.
int compare(const Chiffres& a, const Chiffres& b);

} // namespace diagnostic
