#pragma once
// How the conversion table and the conversion tool differ from one quantity to the next: one
// row of data per quantity, everything else is the same code. Plain data, no Qt.
#include <array>
#include <span>
#include <string_view>

#include "model/faits/Couleurs.h"
#include "model/mesures/Echelles.h"

namespace tableau {

// Long names of the units, largest first, as the marker shows them (" \n" breaks a line).
inline constexpr std::array<std::string_view, 7> nomsLongueurs{
    "kilomètre", "hectomètre", "décamètre", "mètre", "décimètre", "centimètre", "millimètre"};
// The ten-kilogram column has no name, as it has no symbol.
inline constexpr std::array<std::string_view, 10> nomsMasses{
    "tonne",      "quintal", "",           "kilogramme",  "hectogramme",
    "décagramme", "gramme",  "décigramme", "centigramme", "milligramme"};
inline constexpr std::array<std::string_view, 7> nomsSurface{
    "kilomètre \ncarré", "hectomètre \ncarré", "décamètre \ncarré", "mètre \ncarré",
    "décimètre \ncarré", "centimètre \ncarré", "millimètre \ncarré"};
inline constexpr std::array<std::string_view, 7> nomsVolume{
    "kilomètre \ncube", "hectomètre \ncube", "décamètre \ncube", "mètre \ncube",
    "décimètre \ncube", "centimètre \ncube", "millimètre \ncube"};
inline constexpr std::array<std::string_view, 7> nomsCapacite{
    "kilolitre", "hectolitre", "décalitre", "litre", "décilitre", "centilitre", "millilitre"};

// The marker's place over each unit, in the table's own coordinates, largest unit first.
inline constexpr std::array<double, 7> positionsLongueurs{-193.6, -116.2, -38.8, 38.8,
                                                          116.2,  193.6,  271.1};
// The ten-kilogram column never holds the marker; its place is never read.
inline constexpr std::array<double, 10> positionsMasses{-348.5, -271.1, -193.6, -116.2, -38.8,
                                                        38.8,   116.2,  193.6,  271.1,  348.5};
inline constexpr std::array<double, 7> positionsSurface{-325, -221.6, -118.4, -15.2,
                                                        88.2, 191.5,  294.7};
inline constexpr std::array<double, 7> positionsVolume{-408, -277, -143, -11, 122, 255, 387};

struct Quantite {
    int categorie;                              // 1 (lengths) to 5 (capacities)
    int nbCellules;                             // cells of the table
    int parColonne;                             // cells per column
    int premierRang;                            // the rank (column) of the largest unit
    std::span<const std::string_view> symboles; // by unit, largest first; "" for ten kilograms
    std::span<const std::string_view> nomsLongs;
    std::span<const double> positions;
    double tolerance;           // how far from a marker place the pointer may be, horizontally
    bool normalise;             // the reading drops its useless zeros before it is written out
    bool cube;                  // volumes: symbols end with a 3, shown raised
    std::string_view clavier;   // the tool's keypad panel
    int limite;                 // the characters the tool's entry takes
    std::string_view reference; // the reference unit, whose key stands apart on the keypad
};

inline constexpr std::array<Quantite, 5> kQuantites{{
    {1, 12, 1, 3, labels::longueurs, nomsLongueurs, positionsLongueurs, 39, true, false, "ClavierL",
     12, "m"},
    {2, 12, 1, 1, labels::masses, nomsMasses, positionsMasses, 39, true, false, "ClavierM", 12,
     "g"},
    {3, 18, 2, 1, labels::surface, nomsSurface, positionsSurface, 39, false, false, "ClavierL", 16,
     "m²"},
    {4, 21, 3, 0, labels::volume, nomsVolume, positionsVolume, 50, false, true, "ClavierV", 21,
     "m3"},
    {5, 12, 1, 3, labels::capacite, nomsCapacite, positionsLongueurs, 39, true, false, "ClavierC",
     12, "L"},
}};

// A unit's symbol as the table and the keys write it before its raised 3: "dam" for a volume's
// "dam3", the symbol itself for the other quantities.
constexpr std::string_view symboleSansCube(const Quantite& q, std::string_view symbole) {
    if (q.cube && symbole.ends_with('3')) symbole.remove_suffix(1);
    return symbole;
}

// The row of a category 1 to 5, or nullptr.
constexpr const Quantite* quantite(int categorie) {
    return categorie >= 1 && categorie <= 5 ? &kQuantites[static_cast<std::size_t>(categorie - 1)]
                                            : nullptr;
}

// The colours that tell the table's cells and the tool's keys apart.
namespace couleurs {
inline constexpr std::string_view kChiffre = "#444444"; // a digit of the placed number
// A zero the conversion added: a bright blue, told from the grey digits at a glance (not only
// side by side), that reads on every wash and is neither an answer's green nor its red.
inline constexpr std::string_view kZero = "#2048D8";
struct Groupe {
    std::string_view fond;  // its unit keys' face (their labels are written in its ink)
    std::string_view lavis; // the wash of its columns in the table, under their symbols
};
// Units by group: multiples, the reference unit, submultiples.
inline constexpr std::array<Groupe, 3> kGroupes{
    {{"#7BCA88", "#C1FFCB"}, {"#3BC0D1", "#78F0FF"}, {"#FED772", "#FFF7E4"}}};
// The wash of a column without a unit (the ten kilograms, the margins), where zeros go too.
inline constexpr std::string_view kLavisSansUnite = "#EEF0F3";
inline constexpr std::string_view kChiffreFond = "#FFFFFF";   // digit and comma keys
inline constexpr std::string_view kEffacer = "#C465A0";       // the delete key
inline constexpr std::string_view kValideInactif = "#FB6A7B"; // validate, no unit chosen yet
inline constexpr std::string_view kValideActif = "#7BCA88";
inline constexpr std::string_view kAcceptee = "#C465A0"; // a key that took its press
inline constexpr std::string_view kRefusee = "#FB6A7B";  // a key that refused it
inline constexpr std::string_view kEfface = "#FED772";   // the delete key, when it deleted
} // namespace couleurs

} // namespace tableau
