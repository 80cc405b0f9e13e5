#pragma once
// Comparing two measures: the two measures of a question, drawn or taken from a data list,
// the right sign and the three lines of the correction. Plain C++, no Qt.
#include <array>
#include <string>
#include <string_view>

#include "model/contenu/Decoupage.h"
#include "model/exercices/TableExercices.h"
#include "model/mesures/Echelles.h"
#include "model/mesures/Mesure.h"

// What differs between the quantities.
struct VarianteComparaison {
    char lettre;
    const TabMesure& (*echelle)();
    bool depuisListe; // the measures come from the exercise's data list, not from a draw
    bool exposant;    // the final "3" of its units is written raised
};

inline constexpr std::array<VarianteComparaison, 5> kVariantesComparaison{{
    {'L', &tabLongueurs, false, false},
    {'M', &tabMasses, false, false},
    {'A', &tabSurface, true, false},
    {'V', &tabVolume, true, true},
    {'C', &tabCapacite, false, false},
}};

const VarianteComparaison* varianteComparaison(char lettre);

// A series can be asked: its measures are drawn, or the level's list has an entry.
bool comparaisonPosable(const Exercice& exercice, int niveau, const std::vector<Entree>* donnees);

struct DeuxMesures {
    Mesure gauche, droite;
};

// Draws the two measures of a question of the level (1 or 2) on the scale: one in a unit 1 to 3
// places smaller than the other's, smaller, larger or equal by a small offset; the second value
// is always above 0 (choisir2MesuresL, M, C).
DeuxMesures choisir2Mesures(const TabMesure& echelle, int niveau);
// The two measures of a list entry (value 1; unit 1; value 2; unit 2), on either side at random
// (choisir2MesuresA, V).
DeuxMesures deuxMesuresDe(const TabMesure& echelle, const Entree& entree);

// The three signs a pupil chooses between, in the order of their buttons, each with the words
// a reader says for it: "La première mesure est plus petite que la seconde".
struct SigneComparaison {
    std::string_view symbole, mots;
};
inline constexpr std::array<SigneComparaison, 3> kSignesComparaison{{
    {"<", "plus petite que"},
    {"=", "égale à"},
    {">", "plus grande que"},
}};

// "<", "=" or ">": the left measure against the right one, exactly on the digits.
std::string relation(const DeuxMesures& m);

// A measure as the pupil reads it, its number and unit joined by a no-break space; with
// exposant, the final "3" of its unit apart, to be written raised.
struct TexteMesure {
    std::string texte;
    std::string exposant;
};
TexteMesure texteMesure(const Mesure& m, bool exposant);

// One line of the correction: a measure, a sign, a measure.
struct LigneComparaison {
    TexteMesure gauche;
    std::string lien; // "<", "=", ">"
    TexteMesure droite;
};
// The comparison; the measure in the larger unit converted into the other's unit; the
// comparison again in that one unit.
std::array<LigneComparaison, 3> correctionComparaison(const DeuxMesures& m, bool exposant);
// A line as one text, its raised 3s written inline.
std::string texteLigne(const LigneComparaison& l);
