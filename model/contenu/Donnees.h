#pragma once
// The nine data files as data: where each lives, how it is cut, which fields a record has,
// which units each field accepts, and which lists and flag of the Application it fills.
#include <array>
#include <span>
#include <string_view>

#include "model/mesures/Echelles.h"

enum class Famille {
    phrases, // records ended by a full stop
    items,   // one record per line
};

enum class RegleNiveau {
    unEtAutres, // 1: levels 1 and 2; anything else, or no flag: level 2 only
    conversion, // 1: levels 1 and 2; 2: level 2 only; anything else: not used
};

enum class Champ { aucun, phrase, nombre, unite, niveau };

namespace unites {
inline constexpr std::string_view boutonsLongueurs[] = {"km", "m", "cm", "mm"};
inline constexpr std::string_view boutonsMasses[] = {"t", "kg", "g", "mg"};
inline constexpr std::string_view boutonsCapacites[] = {"hL", "L", "cL"};

template <std::size_t N, std::size_t M>
constexpr std::array<std::string_view, N + M> joint(const std::array<std::string_view, N>& a,
                                                    const std::array<std::string_view, M>& b) {
    std::array<std::string_view, N + M> r{};
    for (std::size_t i = 0; i < N; ++i)
        r[i] = a[i];
    for (std::size_t i = 0; i < M; ++i)
        r[N + i] = b[i];
    return r;
}

inline constexpr auto& aires = labels::surface;
inline constexpr auto airesEtAgraires =
    joint(labels::surface, std::array<std::string_view, 3>{"ha", "a", "ca"});
inline constexpr auto& volumes = labels::volume;
inline constexpr auto volumesEtCapacites = joint(labels::volume, labels::capacite);
} // namespace unites

using Unites = std::span<const std::string_view>;

struct FichierDonnees {
    std::string_view chemin;
    Famille famille;
    int nbChamps;       // fields of a full record, the level flag included
    int positionNiveau; // index of the level flag; the fields before it make a question
    RegleNiveau regle;
    std::array<Champ, 5> champs;
    std::array<Unites, 5> unites; // accepted units of each unit field, empty elsewhere
    // The unit and the target unit must be one capacity (ending with "L") and one volume.
    bool echellesCroisees;
};

namespace detail {
using C = Champ;
inline constexpr std::array<Champ, 5> phrase{C::phrase, C::unite, C::niveau, C::aucun, C::aucun};
inline constexpr std::array<Champ, 5> conversion{C::nombre, C::unite, C::unite, C::niveau,
                                                 C::aucun};
inline constexpr std::array<Champ, 5> comparaison{C::nombre, C::unite, C::nombre, C::unite,
                                                  C::niveau};
inline constexpr Unites rien{};
} // namespace detail

inline constexpr std::array<FichierDonnees, 9> fichiersDonnees{{
    {"data/longueurs.txt",
     Famille::phrases,
     3,
     2,
     RegleNiveau::unEtAutres,
     detail::phrase,
     {detail::rien, unites::boutonsLongueurs},
     false},
    {"data/masses.txt",
     Famille::phrases,
     3,
     2,
     RegleNiveau::unEtAutres,
     detail::phrase,
     {detail::rien, unites::boutonsMasses},
     false},
    {"data/capacites.txt",
     Famille::phrases,
     3,
     2,
     RegleNiveau::unEtAutres,
     detail::phrase,
     {detail::rien, unites::boutonsCapacites},
     false},
    {"data/airesComp.txt",
     Famille::items,
     5,
     4,
     RegleNiveau::unEtAutres,
     detail::comparaison,
     {detail::rien, unites::aires, detail::rien, unites::aires},
     false},
    {"data/aires.txt",
     Famille::items,
     4,
     3,
     RegleNiveau::conversion,
     detail::conversion,
     {detail::rien, unites::aires, unites::aires},
     false},
    {"data/airesAgraire.txt",
     Famille::items,
     4,
     3,
     RegleNiveau::unEtAutres,
     detail::conversion,
     {detail::rien, unites::airesEtAgraires, unites::airesEtAgraires},
     false},
    {"data/volumes.txt",
     Famille::items,
     4,
     3,
     RegleNiveau::conversion,
     detail::conversion,
     {detail::rien, unites::volumes, unites::volumes},
     false},
    {"data/volumesComp.txt",
     Famille::items,
     5,
     4,
     RegleNiveau::unEtAutres,
     detail::comparaison,
     {detail::rien, unites::volumes, detail::rien, unites::volumes},
     false},
    {"data/volumeCapacite.txt",
     Famille::items,
     4,
     3,
     RegleNiveau::unEtAutres,
     detail::conversion,
     {detail::rien, unites::volumesEtCapacites, unites::volumesEtCapacites},
     true},
}};

// The row of a file by its path ("data/aires.txt"); nullptr for any other path.
constexpr const FichierDonnees* fichierDonnees(std::string_view chemin) {
    for (const auto& f : fichiersDonnees)
        if (f.chemin == chemin) return &f;
    return nullptr;
}
