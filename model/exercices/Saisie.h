#pragma once
// The exercises answered on the numeric keypad without the table: convert a measure (L4, M4, A4,
// V4, C4), agrarian units (A2), volumes and capacities (V2). How their questions are drawn, the
// texts they show (rich text: coloured spans, raised 3s), and how an answer is checked. Plain
// C++, no Qt.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/contenu/Decoupage.h"
#include "model/exercices/TableExercices.h"
#include "model/mesures/Mesure.h"

// What differs between the five conversions without the table.
struct VarianteConversion {
    char lettre;
    const TabMesure& (*echelle)();
    bool aleatoire;              // drawn at random on three levels; otherwise from a data list
    std::string_view consigne;   // the instruction, before the target unit
    std::string_view correction; // the correction's first line, before the target unit
};

inline constexpr std::array<VarianteConversion, 5> kConversions{{
    {'L', tabLongueurs, true, " Convertir la longueur donnée en ",
     "Lorsqu'on convertit cette longueur en "},
    {'M', tabMasses, true, " Convertir la masse donnée en ", "Lorsqu'on convertit cette masse en "},
    {'A', tabSurface, false, " Convertir l'aire suivante en ",
     "Lorsqu'on convertit cette aire en "},
    {'V', tabVolume, false, " Convertir le volume suivant en ",
     "Lorsqu'on convertit ce volume en "},
    {'C', tabCapacite, true, " Convertir la capacité donnée en ",
     "Lorsqu'on convertit cette capacité en "},
}};

const VarianteConversion* varianteConversion(char lettre);

// One question as the exercise shows it, and its expected answer.
struct QuestionSaisie {
    Mesure mesure1;       // the measure given
    Mesure mesure2;       // the same in the target unit: its value is the expected answer
    std::string consigne; // the instruction, the target unit in red
    std::string valeur;   // the measure given, with its unit
    std::string unite;    // the target unit, written after the answer
    std::array<std::string, 3> lignes;       // the correction after a wrong answer, line by line
    std::array<bool, 2> blocs{};             // the explanations beside lines 2 and 3 shown
    bool agraire = false;                    // ha, a or ca in the question
    std::string uniteDonnee{}, uniteCible{}; // the two units as the question writes them
};

// --- Texts -------------------------------------------------------------------------------------
// A data text made safe for rich text (&, <, >), its number groups joined by no-break spaces.
std::string echappe(std::string_view texte);
// A unit as rich text: a volume's final 3 raised, as in print ("m3" gives m³): the font's own
// superscript, as <sup> leaves a gap before the 3 in Andika.
std::string uniteRiche(std::string_view unite);
// A value in French form and a unit, joined by a no-break space.
std::string texteMesure(const std::string& valeur, std::string_view unite);
std::string texteMesure(const Mesure& m);
// The instruction: its text, the target unit in red, " : ".
std::string texteConsigne(std::string_view avant, std::string_view cible);

// --- Checking ----------------------------------------------------------------------------------
// The entry (French form, "?" when empty) read as a number equals the expected measure's value
// exactly: leading zeros, trailing decimal zeros, group spaces and a trailing comma make no
// difference.
bool reponseJuste(std::string_view saisie, const Mesure& attendue);

// --- Questions ---------------------------------------------------------------------------------
// A question that can be asked: a measure that is not 0, a target unit written otherwise than
// the measure's, an expected answer that can be typed under the keypad's limit.
bool questionPosable(const Mesure& mesure1, const Mesure& mesure2, std::string_view unite1,
                     std::string_view unite2, int maxChar);

// The two measures of a drawn question, the given one and the asked one: at level 1 a whole
// number between neighbouring units (every other question a step the other way), at levels 2
// and 3 decimals and longer jumps, 3 the longest.
std::pair<Mesure, Mesure> tireMesures(const TabMesure& echelle, int niveau, int numQuestion);
// L4, M4, C4: a measure drawn at random for the level and the question's number, drawn again
// until it can be asked.
QuestionSaisie tireConversion(const VarianteConversion& v, int niveau, int numQuestion,
                              int maxChar);
// A4, V4: [value, unit, target unit ...] of the data list; none when it cannot be asked.
std::optional<QuestionSaisie> conversionDeDonnee(const VarianteConversion& v, const Entree& e,
                                                 int maxChar);
// A2: ha, a and ca are hm², dam² and m² of the area scale; any other text stands as it is.
std::string equivalenceUniteAgraire(std::string_view unite);
std::optional<QuestionSaisie> agraireDeDonnee(const Entree& e, int maxChar);
// V2: one capacity (its unit ends with "L") and one volume, through 1 L = 1 dm3.
std::optional<QuestionSaisie> volumeCapaciteDeDonnee(const Entree& e, int maxChar);

// How a typed-answer exercise reads one entry of its data list, under its keypad's limit; none when
// the entry cannot be asked.
using LectureSaisie = std::optional<QuestionSaisie> (*)(const Exercice& exercice, const Entree& e);
std::optional<QuestionSaisie> lectureConversion(const Exercice& exercice,
                                                const Entree& e);                        // A4, V4
std::optional<QuestionSaisie> lectureAgraire(const Exercice& exercice, const Entree& e); // A2
std::optional<QuestionSaisie> lectureVolumeCapacite(const Exercice& exercice,
                                                    const Entree& e); // V2

// The questions of one series of a typed-answer exercise: drawn at random, or taken one after
// the other from its level's data list, once that list is cleared of what cannot be asked and
// shuffled.
class QuestionsSaisie {
public:
    QuestionsSaisie(const Exercice& exercice, LectureSaisie lecture, int niveau,
                    const std::vector<Entree>* donnees);
    // A series can be asked: its questions are drawn at random, or some entry can be asked.
    static bool posables(const Exercice& exercice, LectureSaisie lecture,
                         const std::vector<Entree>* donnees);
    // None only when the series cannot be asked.
    std::optional<QuestionSaisie> question(int numQuestion) const;
    // A new question of the same shape as a missed one: the same two units, so the same way,
    // and another value; drawn at random or taken from the level's list. None when the list
    // has no other entry of that shape.
    std::optional<QuestionSaisie> memeForme(const QuestionSaisie& manquee) const;

private:
    const Exercice& exercice_;
    LectureSaisie lecture_;
    const VarianteConversion* aleatoire_; // the variant whose questions are drawn, if they are
    int niveau_;
    std::vector<Entree> entrees_;
};
