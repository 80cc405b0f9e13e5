#pragma once
// The five unit scales, built once for the run and shared by every measure of their quantity.
#include <array>
#include <string_view>

#include "model/mesures/TabMesure.h"

// The symbols of each scale, largest unit first, for the tables that name units too.
namespace labels {
inline constexpr std::array<std::string_view, 7> longueurs{"km", "hm", "dam", "m",
                                                           "dm", "cm", "mm"};
// The empty label holds the place of the ten-kilogram unit, which has no symbol.
inline constexpr std::array<std::string_view, 10> masses{"t",   "q", "",   "kg", "hg",
                                                         "dag", "g", "dg", "cg", "mg"};
inline constexpr std::array<std::string_view, 7> surface{"km²", "hm²", "dam²", "m²",
                                                         "dm²", "cm²", "mm²"};
inline constexpr std::array<std::string_view, 7> volume{"km3", "hm3", "dam3", "m3",
                                                        "dm3", "cm3", "mm3"};
inline constexpr std::array<std::string_view, 7> capacite{"kL", "hL", "daL", "L", "dL", "cL", "mL"};
} // namespace labels

const TabMesure& tabLongueurs();
const TabMesure& tabMasses();
const TabMesure& tabSurface();
const TabMesure& tabVolume();
const TabMesure& tabCapacite();

// The scale of a category 1 (lengths) to 5 (capacities); nullptr for any other number.
const TabMesure* echelleDeCategorie(int categorie);
