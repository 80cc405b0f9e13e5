#pragma once
// Worksheets on paper: the questions of one exercise at one level, drawn by the exercises' own
// question sources (the same draws, redraw rules and texts as a series on screen), with their
// key; and the short code of a sheet, from which the same sheet is drawn again exactly. Every
// text here is plain text (UTF-8, raised 3s written ³, no-break spaces inside a measure), for
// paper. Plain C++, no Qt.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/contenu/Decoupage.h"
#include "model/contenu/EnsemblesEgaux.h"
#include "model/exercices/Comparaison.h"
#include "model/exercices/Liaison.h"
#include "model/exercices/TableExercices.h"
#include "model/exercices/Tableau.h"

// How a question is laid out on paper.
enum class FormeQuestion {
    Phrase,      // a sentence to end with a unit chosen among several
    Conversion,  // a measure, "=", a blank, the target unit
    Tableau,     // the same, with a blank conversion table beside it
    Comparaison, // a measure, a blank for the sign, a measure
    Liaison,     // two columns of measures, the right one lettered
};

// What the model checks a key's answer against.
struct ReponseUnite {
    std::string attendue;
};
struct ReponseTableau {
    const VarianteTableau* variante;
    QuestionTableau question;
};
struct ReponseLiaison {
    Ensemble ensemble;
    Ordre ordre; // the row (1 to n) of right measure j is ordre[j - 1]
};
using Verification =
    std::variant<ReponseUnite, Mesure, ReponseTableau, DeuxMesures, ReponseLiaison>;

struct QuestionFiche {
    FormeQuestion forme;
    std::string avant;               // before the blank: the sentence, the measure given
    std::string apres;               // after it: the target unit, the measure on the right
    std::vector<std::string> gauche; // a link's left column
    std::vector<std::string> droite; // a link's right column, rows A, B ...; a sentence's units
    std::string reponse;             // the key's answer, as a pupil would write it
    Verification verification;
};

// The code of a sheet: everything it is drawn from.
struct CodeFiche {
    int exercice = 0;         // the row of kExercices
    int niveau = 1;           // 1 to the exercise's levels
    int nbQuestions = 5;      // 1 to kMaxQuestionsFiche
    std::uint32_t graine = 0; // below kGrainesFiche
};
inline constexpr int kMaxQuestionsFiche = 20;
inline constexpr std::uint32_t kGrainesFiche = 1u << 23;

// Eight characters of the digits and of the capitals without I, L, O and U, in two groups of
// four ("7KQ2-M4X9"), the last one a check on the others.
std::string ecritCode(const CodeFiche& code);
// Reads a code as a teacher types it: small letters, spaces and dashes, O for 0 and I or L for
// 1 are taken; none for a text that is no code of a sheet that can be drawn.
std::optional<CodeFiche> litCode(std::string_view texte);

// The most questions a sheet of the exercise holds: the sets of a link exercise are counted.
int maxQuestions(const Exercice& exercice);

struct Fiche {
    CodeFiche code;
    const Exercice* exercice = nullptr;
    std::string consigne; // what the pupil does, for the head of the sheet
    std::vector<QuestionFiche> questions;
};

// Draws the sheet of a code from the level's list of the exercise's data file (null when it
// reads none), as the series of the trainer would: no question twice. None when the exercise
// cannot be asked at that level from that list; a list with fewer different questions than
// asked gives a shorter sheet.
std::optional<Fiche> tireFiche(const CodeFiche& code, const std::vector<Entree>* donnees);

// The sheets of a set, numbered from 1: sheet k has the graine drawn k-th from the first one.
std::vector<CodeFiche> codesSerie(const CodeFiche& premiere, int nbFiches);

// Whether the model takes the answer for the question: the check of its exercise.
bool reponseAcceptee(const QuestionFiche& question, std::string_view reponse);

// A question answered, as the key prints it: the answer between what comes before and after it.
struct LigneCorrige {
    std::string avant, reponse, apres;
};
LigneCorrige corrige(const QuestionFiche& question);

// A rich text of the exercises made plain: tags dropped, <br> a line break, entities read.
std::string texteBrut(std::string_view riche);
