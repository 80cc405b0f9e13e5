#pragma once
// The 23 exercises as data: what each series shows, asks and reads.
#include <array>
#include <string_view>
#include <vector>

#include "model/contenu/Decoupage.h"

// The nine data files, in the order start-up loads them.
enum class Donnee {
    Aucune = -1,
    Longueurs,
    Masses,
    Capacites,
    AireComp,
    AireConv,
    AireAgraire,
    VolumeConv,
    VolumeComp,
    VolumeCapacite,
};

// The seven kinds of exercise; the identifier's digit alone does not tell them apart, since
// kind 2 of areas and volumes is its own exercise.
enum class Genre {
    ChoixUnite,       // choose the adapted unit
    Liaison,          // link equal measures
    Tableau,          // place a number in the table
    Conversion,       // convert without the table
    Comparaison,      // compare two measures
    Agraires,         // agrarian units
    VolumesCapacites, // volumes and capacities
    Fin,              // not a kind: their number, which the table of kinds checks itself against
};

struct Exercice {
    std::string_view id; // id_exo: quantity letter and kind digit
    Genre genre;
    std::string_view configuration;
    std::array<int, 3> comptes; // question counts offered, the first by default
    int niveaux;                // levels its questions distinguish
    std::string_view topBar;
    std::string_view vue;
    Donnee donnee;
    // The keypad's input limit, set before the first question; 0 for the exercises answered
    // without the keypad.
    int maxChar;
    // The quit button goes at the last correction: the series then ends only by continue.
    bool quitteCacheeALaFin;
    std::string_view intituleLong; // two lines: the quantity, then what the pupil does
    std::string_view intituleCourt;
};

// Whether a series of an exercise can be asked at a level, from that level's list of its data file
// (null when it reads none): each kind's question source says it, before the series starts.
using Posable = bool (*)(const Exercice& exercice, int niveau, const std::vector<Entree>* donnees);

// clang-format off
inline constexpr std::array<Exercice, 23> kExercices{{
    // id  kind  configuration  counts  levels  top bar  view  data  maxChar  quit hidden  titles
    {"L1", Genre::ChoixUnite, "ConfigL1", {5, 8, 10}, 2, "TopL1", "ExoL1", Donnee::Longueurs, 0, false, "Conversion de longueurs\u00A0:\n    Choisir l'unité adaptée.", "Longueurs : Unité adaptée."},
    {"L2", Genre::Liaison, "ConfigL2", {3, 5, 8}, 3, "TopL2", "ExoL2", Donnee::Aucune, 0, true, "Conversion de longueurs\u00A0:\n    Associer des longueurs.", "Longueurs : Associations."},
    {"L3", Genre::Tableau, "ConfigL1", {5, 8, 10}, 2, "TopL3", "ExoL3", Donnee::Aucune, 13, false, "Conversion de longueurs\u00A0:\n    Convertir (avec tableau).", "Longueurs : Conversions (T)."},
    {"L4", Genre::Conversion, "ConfigL4", {5, 10, 20}, 3, "TopL4", "ExoL4", Donnee::Aucune, 13, false, "Conversion de longueurs\u00A0:\n    Convertir (sans tableau).", "Longueurs : Conversions."},
    {"L5", Genre::Comparaison, "ConfigL1", {5, 10, 20}, 2, "TopL5", "ExoL5", Donnee::Aucune, 0, false, "Conversion de longueurs\u00A0:\n    Comparer des longueurs.", "Longueurs : Comparaison."},
    {"M1", Genre::ChoixUnite, "ConfigM1", {5, 8, 10}, 2, "TopM1", "ExoM1", Donnee::Masses, 0, true, "Conversion de masses\u00A0:\n    Choisir l'unité adaptée.", "Masses : Unité adaptée."},
    {"M2", Genre::Liaison, "ConfigM2", {3, 5, 8}, 3, "TopM2", "ExoM2", Donnee::Aucune, 0, true, "Conversion de masses\u00A0:\n    Associer des masses.", "Masses : Associations."},
    {"M3", Genre::Tableau, "ConfigM1", {5, 8, 10}, 2, "TopM3", "ExoM3", Donnee::Aucune, 13, false, "Conversion de masses\u00A0:\n    Convertir (avec tableau).", "Masses : Conversions (T)."},
    {"M4", Genre::Conversion, "ConfigM4", {5, 10, 20}, 3, "TopM4", "ExoM4", Donnee::Aucune, 13, false, "Conversion de masses\u00A0:\n    Convertir (sans tableau).", "Masses : Conversions."},
    {"M5", Genre::Comparaison, "ConfigM1", {5, 10, 20}, 2, "TopM5", "ExoL5", Donnee::Aucune, 0, false, "Conversion de masses\u00A0:\n    Comparer des masses.", "Masses : Comparaison."},
    {"A2", Genre::Agraires, "ConfigA1", {5, 10, 20}, 2, "TopA2", "ExoA2", Donnee::AireAgraire, 21, false, "Conversion d'aires\u00A0:\n    Convertir (unités agraires, sans tableau).", "Aires : Conversions (ag)."},
    {"A3", Genre::Tableau, "ConfigA1", {5, 8, 10}, 2, "TopA3", "ExoA3", Donnee::AireConv, 16, false, "Conversion d'aires\u00A0:\n    Convertir (avec tableau).", "Aires : Conversions (T)."},
    {"A4", Genre::Conversion, "ConfigA1", {5, 10, 20}, 2, "TopA4", "ExoA4", Donnee::AireConv, 21, false, "Conversion d'aires\u00A0:\n    Convertir (sans tableau).", "Aires : Conversions."},
    {"A5", Genre::Comparaison, "ConfigA1", {5, 10, 20}, 2, "TopA5", "ExoL5", Donnee::AireComp, 0, false, "Conversion d'aires\u00A0:\n    Comparer des aires.", "Aires : Comparaison."},
    {"V2", Genre::VolumesCapacites, "ConfigV1", {5, 10, 20}, 2, "TopV2", "ExoV2", Donnee::VolumeCapacite, 21, false, "Conversion de volumes\u00A0:\n    Convertir (volumes et capacités).", "Volumes : Conversions (capacités)."},
    {"V3", Genre::Tableau, "ConfigV1", {5, 8, 10}, 2, "TopV3", "ExoV3", Donnee::VolumeConv, 16, false, "Conversion de volumes\u00A0:\n    Convertir (avec tableau).", "Volumes : Conversions (T)."},
    {"V4", Genre::Conversion, "ConfigV1", {5, 10, 20}, 2, "TopV4", "ExoV4", Donnee::VolumeConv, 21, false, "Conversion de volumes\u00A0:\n    Convertir (sans tableau).", "Volumes : Conversions."},
    {"V5", Genre::Comparaison, "ConfigV1", {5, 10, 20}, 2, "TopV5", "ExoV5", Donnee::VolumeComp, 0, false, "Conversion de volumes\u00A0:\n    Comparer des volumes.", "Volumes : Comparaison."},
    {"C1", Genre::ChoixUnite, "ConfigC1", {5, 8, 10}, 2, "TopC1", "ExoC1", Donnee::Capacites, 0, false, "Conversion de capacités\u00A0:\n    Choisir l'unité adaptée.", "Capacités : Unité adaptée."},
    {"C2", Genre::Liaison, "ConfigC2", {3, 5, 8}, 3, "TopC2", "ExoC2", Donnee::Aucune, 0, true, "Conversion de capacités\u00A0:\n    Associer des capacités.", "Capacités : Associations."},
    {"C3", Genre::Tableau, "ConfigC1", {5, 8, 10}, 2, "TopC3", "ExoC3", Donnee::Aucune, 13, false, "Conversion de capacités\u00A0:\n    Convertir (avec tableau).", "Capacités : Conversions (T)."},
    {"C4", Genre::Conversion, "ConfigC2", {5, 10, 20}, 3, "TopC4", "ExoM4", Donnee::Aucune, 13, false, "Conversion de capacités\u00A0:\n    Convertir (sans tableau).", "Capacités : Conversions."},
    {"C5", Genre::Comparaison, "ConfigC1", {5, 10, 20}, 2, "TopC5", "ExoL5", Donnee::Aucune, 0, false, "Conversion de capacités\u00A0:\n    Comparer des capacités.", "Capacités : Comparaison."},
}};
// clang-format on

constexpr const Exercice* exercice(std::string_view id) {
    for (const Exercice& e : kExercices)
        if (e.id == id) return &e;
    return nullptr;
}

// What the pupil does, the long title's second line: the label of its category-menu button.
constexpr std::string_view titreExercice(const Exercice& e) {
    const std::string_view t = e.intituleLong;
    const std::size_t fin = t.find('\n');
    if (fin == std::string_view::npos) return t;
    const std::size_t debut = t.find_first_not_of(' ', fin + 1);
    return debut == std::string_view::npos ? std::string_view{} : t.substr(debut);
}
