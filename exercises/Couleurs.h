#pragma once
// The colours that carry the same meaning on every screen. Plain data, no Qt.
#include <string_view>

namespace couleurs {
inline constexpr std::string_view kJuste = "#7BCA88";  // a right answer
inline constexpr std::string_view kFaux = "#FB6A7B";   // a wrong answer
inline constexpr std::string_view kNeutre = "#818384"; // not answered yet, nothing chosen
// Halfway: the gauge's second band, the verdict bands' middle, the conversion tool's button.
inline constexpr std::string_view kJaune = "#FED772";
} // namespace couleurs
