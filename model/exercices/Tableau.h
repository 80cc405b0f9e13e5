#pragma once
// Place a number in the table (L3, M3, A3, V3, C3): the pupil drags the digits of a measure into
// the conversion table so that its units digit falls in its unit's column, and types its value
// in another unit. How questions are drawn, the number's tiles, where a drop snaps, what the
// table then shows, and the two verdicts. Plain C++, no Qt.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/contenu/Decoupage.h"
#include "model/exercices/TableExercices.h"
#include "model/faits/Quantites.h"
#include "model/mesures/Mesure.h"

// The drop position of each table column, cell 0 first: where the number's anchor (the right end
// of its last tile) snaps, in the exercise's coordinates, 0 at the table's centre.
inline constexpr std::array<double, 12> kColleLongueurs{-396, -318, -240, -162, -85, -7,
                                                        71,   149,  227,  304,  381, 459};
inline constexpr std::array<double, 18> kColleSurface{
    -415, -364, -312, -261, -209, -157, -106, -54, -2, 49, 100, 152, 203, 255, 307, 359, 410, 462};
inline constexpr std::array<double, 21> kColleVolume{
    -418.7, -374.3, -329.8, -285.6, -241.15, -197,   -152.75, -108.45, -64,   -19.75, 24.55,
    68.8,   112.9,  157.55, 201.8,  245.9,   290.35, 334.65,  378.9,   423.2, 468};

struct VarianteTableau {
    char lettre;
    const TabMesure& (*echelle)();
    int categorie;       // the table's row in model/faits/Quantites.h
    int nbTuiles;        // digit tiles of the number
    double largeurTuile; // the number's tiles are spaced like the table's columns
    double pasTuile;
    std::span<const double> arrayColle;
    double tolerance;     // how far from a drop position the anchor snaps
    bool aleatoire;       // drawn at random; otherwise from the level's data list
    std::string_view nom; // the quantity, in the instruction and the correction
};

inline constexpr std::array<VarianteTableau, 5> kTableaux{{
    {'L', tabLongueurs, 1, 8, 62, 78, kColleLongueurs, 38, true, "cette longueur"},
    {'M', tabMasses, 2, 8, 62, 78, kColleLongueurs, 38, true, "cette masse"},
    {'A', tabSurface, 3, 14, 47.4, 51.45, kColleSurface, 25, false, "cette aire"},
    {'V', tabVolume, 4, 15, 44.2, 44.2, kColleVolume, 25, false, "ce volume"},
    {'C', tabCapacite, 5, 8, 62, 78, kColleLongueurs, 38, true, "cette capacité"},
}};

const VarianteTableau* varianteTableau(char lettre);
const tableau::Quantite& quantiteDe(const VarianteTableau& v);

// --- The number and the table ------------------------------------------------------------------
// The tiles of a plain form: one digit each, the comma on the units digit ("12.5" gives "1",
// "2,", "5").
std::vector<std::string> tuiles(std::string_view plain);
// The distance from the number's left edge to its anchor, for n tiles.
double distanceAncre(const VarianteTableau& v, int n);
// The column whose drop position lies within the tolerance of the anchor, the left one first.
std::optional<int> colonneColle(const VarianteTableau& v, double ancre);
// The units cell a drop on a column gives the number, or none when some of its digits would
// fall outside the table.
std::optional<int> celluleDeDepot(std::string_view plain, int colonne, int nbCellules);
// The table after placing with zeros: the number's digits about its units cell, "0" elsewhere.
std::vector<std::string> placeTabZero(std::string_view plain, int cellule, int nbCellules);
// The units cell of a unit of the scale, -1 when the table has none.
int celluleUnites(const VarianteTableau& v, std::string_view unite);
// The right placement of the measure, one text per cell ("0" where it has no digit); empty
// when the number does not fit the table at its unit.
std::vector<std::string> arrayTab(const VarianteTableau& v, std::string_view plain,
                                  std::string_view unite);
// The digits alone at their cells, empty texts elsewhere: the correction's placement.
std::vector<std::string> placeTab(const VarianteTableau& v, std::string_view plain,
                                  std::string_view unite);

// --- Questions ---------------------------------------------------------------------------------
struct QuestionTableau {
    Mesure mesure1, mesure2;
    std::vector<std::string> tuiles;
    std::string nombreText; // the measure given, then " =" (volumes: without the final 3)
    std::string uniteText1, uniteText2; // volumes: without the final 3, raised apart
    std::string consigne;               // rich text, the target unit in red
    std::string val, val2;              // the correction's two lines (rich text)
};

// A question that can be asked: not 0, another unit, an answer that can be typed under the
// keypad's limit, a number that has enough tiles and fits the table at its unit.
bool tableauPosable(const VarianteTableau& v, const Mesure& m1, const Mesure& m2, int maxChar);
QuestionTableau questionTableau(const VarianteTableau& v, Mesure m1, Mesure m2);
// L3, M3, C3: drawn for the level and the question's number until it can be asked.
QuestionTableau tireTableau(const VarianteTableau& v, int niveau, int numQuestion, int maxChar);
// A3, V3: [value, unit, target unit] of the data list; none when it cannot be asked.
std::optional<QuestionTableau> tableauDeDonnee(const VarianteTableau& v, const Entree& e,
                                               int maxChar);

class QuestionsTableau {
public:
    QuestionsTableau(const VarianteTableau& v, int niveau, int maxChar,
                     const std::vector<Entree>* donnees);
    // A series can be asked: its questions are drawn at random, or some entry can be asked.
    static bool posables(const Exercice& exercice, int niveau, const std::vector<Entree>* donnees);
    std::optional<QuestionTableau> question(int numQuestion) const;

private:
    const VarianteTableau& variante_;
    int niveau_, maxChar_;
    std::vector<Entree> entrees_;
};

// The two verdicts: the value typed, and the placement the table shows (none shown: wrong).
struct Verdict {
    bool conversionCorrecte = false, nombrePlace = false;
    bool juste() const { return conversionCorrecte && nombrePlace; }
};
Verdict verifie(const VarianteTableau& v, const QuestionTableau& q, std::string_view saisie,
                const std::vector<std::string>& arrayNombre);
