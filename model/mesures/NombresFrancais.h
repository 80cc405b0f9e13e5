#pragma once
// Number texts in French form (decimal comma, groups of three digits separated by one
// space) and the shuffle that every list of questions goes through.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "model/mesures/Hasard.h"

// Plain digits with an optional point, to French form; leading zeros and trailing decimal
// zeros go, an empty fraction shows as 0: "12.50" gives "12,5", "5.00" gives "5,0".
std::string formatNumber(std::string_view texte);
// "1234.5 km" gives "1 234,5 km".
std::string formatConversion(std::string_view texte);
// The keypad's live display: groups digits with an optional comma and keeps every zero.
std::string formatNumber2(std::string_view texte);
std::string ajouteZeros(std::string_view texte);

// The no-break spaces of French typography, in UTF-8: U+00A0 and the narrow U+202F that word
// processors put between the groups of a number.
inline constexpr std::string_view kInsecable = "\u00A0";
inline constexpr std::string_view kInsecableEtroite = "\u202F";
// The text with its no-break spaces made ordinary spaces, so that a number reads the same
// whichever space separates its groups.
std::string espacesOrdinaires(std::string_view texte);
// A sentence for the pupil's eyes: the space between two groups of digits of a number
// ("1 500", "0,125 5") becomes a no-break space, so that no line breaks inside the number.
std::string groupesInsecables(std::string_view texte);

// A table cell: a text, or a number.
using Cellule = std::variant<std::string, double>;
// Same length and equal cell by cell; a text equals a number when it reads as that number
// (the empty text reads as 0).
bool areEqual(const std::vector<Cellule>& a, const std::vector<Cellule>& b);

// Shuffles in place: a uniform random order (Fisher-Yates) drawn from the one random source.
template <class T> void randomize(std::vector<T>& liste) {
    for (std::size_t i = liste.size(); i > 1; --i) {
        auto j = static_cast<std::size_t>(std::floor(hasard() * static_cast<double>(i)));
        std::swap(liste[i - 1], liste[std::min(j, i - 1)]);
    }
}
