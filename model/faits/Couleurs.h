#pragma once
// The colours that carry the same meaning on every screen, and the greys every drawing writes
// and paints with. Plain data, no Qt. Every code is "#RRGGBB" in capitals, so that colours compare
// as texts.
#include <string>
#include <string_view>

namespace couleurs {
inline constexpr std::string_view kJuste = "#7BCA88";  // a right answer
inline constexpr std::string_view kFaux = "#FB6A7B";   // a wrong answer
inline constexpr std::string_view kNeutre = "#818384"; // not answered yet, nothing chosen
// Halfway: the gauge's second band, the verdict bands' middle, the conversion tool's button.
inline constexpr std::string_view kJaune = "#FED772";

// The light background behind every screen, the white of the panels.
inline constexpr std::string_view kFond = "#F4F7FB";
inline constexpr std::string_view kPanneau = "#FFFFFF";
// The ink of every text on a light face, and a softer one for labels and second lines.
inline constexpr std::string_view kEncre = "#3A3B3C";
inline constexpr std::string_view kEncreDouce = "#6B6C6D";

// Lines that only part things, and the gauge's track; the edge of a white control that is not
// chosen, which has to stand out on white; the grey wash of a white control under the pointer.
inline constexpr std::string_view kTrait = "#D9DEE5";
inline constexpr std::string_view kBord = "#7A8494";
inline constexpr std::string_view kLavis = "#EEF2F7";

// The meaning colours are too pale to be read as words on white: the words take deeper shades.
inline constexpr std::string_view kJusteTexte = "#2E7A3A";
inline constexpr std::string_view kFauxTexte = "#C62838";
inline constexpr std::string_view kNeutreTexte = "#6E7071";
// And on a face of a meaning colour, its words are in a deep shade of that colour.
inline constexpr std::string_view kSurJuste = "#1D4A26";
inline constexpr std::string_view kSurFaux = "#52141D";

// A piece of rich text written in a colour.
inline std::string enCouleur(std::string_view couleur, std::string_view riche) {
    std::string s("<font color=\"");
    s.append(couleur).append("\">").append(riche).append("</font>");
    return s;
}
} // namespace couleurs
