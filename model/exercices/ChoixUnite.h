#pragma once
// Choosing the adapted unit for an everyday sentence: the unit buttons of each quantity and
// the texts of a question and of its correction. Plain text and rich text, no Qt.
#include <array>
#include <string>
#include <string_view>

#include "model/contenu/Donnees.h"
#include "model/exercices/TableExercices.h"

struct BoutonsUnites {
    char lettre;
    Unites unites;               // bt01, bt02 ...: the answers the data files may hold
    std::string_view correction; // the correction panel's view
    // Masses leave the closing full stop in the sentence's own colour.
    bool pointEnCouleur;
};

inline constexpr std::array<BoutonsUnites, 3> kBoutonsUnites{{
    {'L', unites::boutonsLongueurs, "CorrectionL1", true},
    {'M', unites::boutonsMasses, "CorrectionM1", false},
    {'C', unites::boutonsCapacites, "CorrectionL1", true},
}};

const BoutonsUnites* boutonsUnites(char lettre);

// A series can be asked: its quantity has unit buttons and the level's list a sentence.
bool choixUnitePosable(const Exercice& exercice, int niveau, const std::vector<Entree>* donnees);

// The sentence as rich text: its own characters escaped, line breaks kept, the groups of its
// numbers joined by no-break spaces.
std::string phraseRiche(std::string_view phrase);
// The question: the sentence followed by a grey ellipsis.
std::string texteQuestion(std::string_view phrase);
// The answered sentence: a no-break space, the chosen unit and a full stop, green when right
// and red when wrong.
std::string texteReponse(std::string_view phrase, std::string_view choisie, bool juste,
                         const BoutonsUnites& boutons);
// The correction panel's two lines after a wrong answer; the second is the sentence with its
// expected unit, on the line of its number.
std::string texteCorrection(std::string_view attendue, const BoutonsUnites& boutons);
std::string texteCorrection2(std::string_view phrase, std::string_view attendue);
