/*
 * Holds the fixed description of every exercise and the lookup that finds one by id. Each row ties
 * an id to its kind, the names of its configuration, top bar and view, the question counts and
 * levels on offer, its data file and its titles. A row can be kept by pointer or reference, as
 * GenreExercice does, because the table is a constant that lives as long as the program.
 */
#pragma once
// The 23 exercises as data: what each series shows, asks and reads.
#include <array>
#include <optional>
#include <string_view>

// The nine data files, in the order start-up loads them.
enum class Donnee {
    // Kept at -1 so that the real files start at 0 and their values can index an array: Longueurs
    // is 0, VolumeCapacite 8.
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

struct Exercice {
    // Unique in the table. The first letter also picks the set of unit buttons, so "M1" looks it
    // up with 'M'.
    std::string_view id;           // id_exo: quantity letter and kind digit
    // The number alone does not settle the activity: L2 and A2 both hold 2, yet L2 links lengths
    // and A2 converts agrarian units.
    int genre;                     // 1 choose the unit, 2 link (or agrarian / volume-capacity), 3 table, 4 convert, 5 compare
    std::string_view configuration;
    std::array<int, 3> comptes;    // question counts offered, the first by default
    // 3 for L2, M2, C2, L4, M4 and C4, 2 for the others.
    int niveaux;                   // levels the questions distinguish
    std::string_view topBar;
    // Not to be built from the id: L5, M5, A5 and C5 all use ExoL5, and C4 uses ExoM4.
    std::string_view vue;
    // Aucune where the row names no file; A3 and A4 share AireConv, V3 and V4 share VolumeConv.
    Donnee donnee;
    // Holds a line break and an indent, so whatever shows it needs room for two lines.
    std::string_view intituleLong;
    std::string_view intituleCourt;
    // The quit button goes at the last correction: the series then ends only by continue.
    bool quitteCacheeALaFin;
};

// Values follow the field order of Exercice. The size is part of the type: a 24th row will not
// compile until it is changed, while a missing row would leave an Exercice with an empty id at the
// end.
inline constexpr std::array<Exercice, 23> kExercices{{
    {"L1", 1, "ConfigL1", {5, 8, 10}, 2, "TopL1", "ExoL1", Donnee::Longueurs,
     "Conversion de longueurs :\n    Choisir l'unité adaptée.", "Longueurs : Unité adaptée.", false},
    {"L2", 2, "ConfigL2", {3, 5, 8}, 3, "TopL2", "ExoL2", Donnee::Aucune,
     "Conversion de longueurs :\n    Associer des longueurs.", "Longueurs : Associations.", true},
    {"L3", 3, "ConfigL1", {5, 8, 10}, 2, "TopL3", "ExoL3", Donnee::Aucune,
     "Conversion de longueurs :\n    Convertir (avec tableau).", "Longueurs : Conversions (T).", false},
    {"L4", 4, "ConfigL4", {5, 10, 20}, 3, "TopL4", "ExoL4", Donnee::Aucune,
     "Conversion de longueurs :\n    Convertir (sans tableau).", "Longueurs : Conversions.", false},
    {"L5", 5, "ConfigL1", {5, 10, 20}, 2, "TopL5", "ExoL5", Donnee::Aucune,
     "Conversion de longueurs :\n    Comparer des longueurs.", "Longueurs : Comparaison.", false},
    {"M1", 1, "ConfigM1", {5, 8, 10}, 2, "TopM1", "ExoM1", Donnee::Masses,
     "Conversion de masses :\n    Choisir l'unité adaptée.", "Masses : Unité adaptée.", true},
    {"M2", 2, "ConfigM2", {3, 5, 8}, 3, "TopM2", "ExoM2", Donnee::Aucune,
     "Conversion de masses :\n    Associer des masses.", "Masses : Associations.", true},
    {"M3", 3, "ConfigM1", {5, 8, 10}, 2, "TopM3", "ExoM3", Donnee::Aucune,
     "Conversion de masses :\n    Convertir (avec tableau).", "Masses : Conversions (T).", false},
    {"M4", 4, "ConfigM4", {5, 10, 20}, 3, "TopM4", "ExoM4", Donnee::Aucune,
     "Conversion de masses :\n    Convertir (sans tableau).", "Masses : Conversions.", false},
    {"M5", 5, "ConfigM1", {5, 10, 20}, 2, "TopM5", "ExoL5", Donnee::Aucune,
     "Conversion de masses :\n    Comparer des masses.", "Masses : Comparaison.", false},
    {"A2", 2, "ConfigA1", {5, 10, 20}, 2, "TopA2", "ExoA2", Donnee::AireAgraire,
     "Conversion d'aires :\n    Convertir (unités agraires,sans tableau).", "Aires : Conversions (ag).", false},
    {"A3", 3, "ConfigA1", {5, 8, 10}, 2, "TopA3", "ExoA3", Donnee::AireConv,
     "Conversion d'aires :\n    Convertir (avec tableau).", "Aires : Conversions (T).", false},
    {"A4", 4, "ConfigA1", {5, 10, 20}, 2, "TopA4", "ExoA4", Donnee::AireConv,
     "Conversion d'aires :\n    Convertir (sans tableau).", "Aires : Conversions.", false},
    {"A5", 5, "ConfigA1", {5, 10, 20}, 2, "TopA5", "ExoL5", Donnee::AireComp,
     "Conversion d'aires :\n    Comparer des aires.", "Aires : Comparaison.", false},
    {"V2", 2, "ConfigV1", {5, 10, 20}, 2, "TopV2", "ExoV2", Donnee::VolumeCapacite,
     "Conversion de volumes :\n    Convertir (volumes et capacités).", "Volumes : Conversions (capacités).", false},
    {"V3", 3, "ConfigV1", {5, 8, 10}, 2, "TopV3", "ExoV3", Donnee::VolumeConv,
     "Conversion de volumes :\n    Convertir (avec tableau).", "Volumes : Conversions (T).", false},
    {"V4", 4, "ConfigV1", {5, 10, 20}, 2, "TopV4", "ExoV4", Donnee::VolumeConv,
     "Conversion de volumes :\n    Convertir (sans tableau).", "Volumes : Conversions.", false},
    {"V5", 5, "ConfigV1", {5, 10, 20}, 2, "TopV5", "ExoV5", Donnee::VolumeComp,
     "Conversion de volumes :\n    Comparer des volumes.", "Volumes : Comparaison.", false},
    {"C1", 1, "ConfigC1", {5, 8, 10}, 2, "TopC1", "ExoC1", Donnee::Capacites,
     "Conversion de capacités :\n    Choisir l'unité adaptée.", "Capacités : Unité adaptée.", false},
    {"C2", 2, "ConfigC2", {3, 5, 8}, 3, "TopC2", "ExoC2", Donnee::Aucune,
     "Conversion de capacités :\n    Associer des capacités.", "Capacités : Associations.", true},
    {"C3", 3, "ConfigC1", {5, 8, 10}, 2, "TopC3", "ExoC3", Donnee::Aucune,
     "Conversion de capacités :\n    Convertir (avec tableau).", "Capacités : Conversions (T).", false},
    {"C4", 4, "ConfigC2", {5, 10, 20}, 3, "TopC4", "ExoM4", Donnee::Aucune,
     "Conversion de capacités :\n    Convertir (sans tableau).", "Capacités : Conversions.", false},
    {"C5", 5, "ConfigC1", {5, 10, 20}, 2, "TopC5", "ExoL5", Donnee::Aucune,
     "Conversion de capacités :\n    Comparer des capacités.", "Capacités : Comparaison.", false},
}};

// Compares ids exactly, so "l1" finds nothing. The pointer leads into kExercices and stays valid
// for the whole run; callers must test for null.
constexpr const Exercice* exercice(std::string_view id) {
    for (const Exercice& e : kExercices)
        if (e.id == id) return &e;
    return nullptr;
}
