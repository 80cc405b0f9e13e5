#pragma once
// Choosing the adapted unit for an everyday sentence: the unit buttons of each quantity and
// the texts of a question and of its correction. Plain text and rich text, no Qt.
#include <array>
#include <string>
#include <string_view>

struct BoutonsUnites {
    char lettre;
    std::array<std::string_view, 4> unites; // bt01..bt04; an empty text: no button
    std::string_view correction;            // the correction panel's view
    // Masses leave the closing full stop in the sentence's own colour.
    bool pointEnCouleur;
};

inline constexpr std::array<BoutonsUnites, 3> kBoutonsUnites{{
    {'L', {"km", "m", "cm", "mm"}, "CorrectionL1", true},
    {'M', {"t", "kg", "g", "mg"}, "CorrectionM1", false},
    {'C', {"hL", "L", "cL", ""}, "CorrectionL1", true},
}};

const BoutonsUnites* boutonsUnites(char lettre);

// The sentence as rich text: its own characters escaped, line breaks kept.
std::string phraseRiche(std::string_view phrase);
// The question: the sentence followed by a grey ellipsis.
std::string texteQuestion(std::string_view phrase);
// The answered sentence: a space, the chosen unit and a full stop, green when right and red
// when wrong.
std::string texteReponse(std::string_view phrase, std::string_view choisie, bool juste,
                         const BoutonsUnites& boutons);
// The correction panel's two lines after a wrong answer.
std::string texteCorrection(std::string_view attendue, const BoutonsUnites& boutons);
std::string texteCorrection2(std::string_view phrase, std::string_view attendue);
