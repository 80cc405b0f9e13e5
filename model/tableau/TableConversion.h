#pragma once
// The conversion table: a row of cells, one digit each, grouped in columns that stand for the
// units of one quantity, and a marker that names the unit the digits are read in. A number is
// placed with its ones digit in the last cell of its unit's column; moving the marker fills
// the cells up to its column with zeros and reads the number in the marker's unit. Plain C++,
// configured by a row of model/faits/Quantites.h.
#include <string>
#include <string_view>
#include <vector>

#include "model/faits/Quantites.h"

namespace tableau {

// The message of a number that does not fit.
inline constexpr std::string_view kNeTientPas =
    "Le nombre saisi ne tient pas dans le tableau\u00A0!";

struct Case {
    std::string texte;    // one digit, or empty
    bool ajoutee = false; // a zero that a reading added (shown green)
};

// The conversion line: one field, or for volumes three fields and two raised 3s. Numbers and
// their units are joined by no-break spaces, as the groups of a number are.
struct Ligne {
    std::string conversion{}, conversion2{}, conversion3{}, cube2{}, cube3{};
    bool operator==(const Ligne&) const = default;
};

class TableConversion {
public:
    explicit TableConversion(const Quantite& q);

    const Quantite& quantite() const { return q_; }

    // Every cell empty, the marker hidden, the conversion line empty.
    void initTab();
    // The rank of a unit symbol (volumes with its 3), -1 when the table has no such unit; the
    // marker takes its symbol and long name.
    int trouveRangUnite(std::string_view symbole);
    // The marker takes the symbol and long name of a rank; false for a rank without a unit.
    bool trouveUniteRang(int rang);
    // Whether the number (point as decimal mark) fits at its unit.
    bool checkValTab(std::string_view num, std::string_view unite) const;
    // Places the number, or shows the message when it does not fit (false then).
    bool placeTab(std::string_view num, std::string_view unite);
    // Reads the placed number at rank p, the empty cells between filled with green zeros;
    // false, and nothing touched, for a rank that is not a unit of this table.
    bool visualiseConversion(int p);
    // From the keyboard: the marker onto the next unit to the left (sens -1) or right (+1), the
    // column of ten kilograms passed over, and the number read there; false, and nothing
    // touched, at either end or while no number stands in the table.
    bool deplaceMarque(int sens);
    // One tracking step with the pointer at (x, y) in the table's coordinates: true when the
    // marker has come onto a rank (and the number is read there).
    bool configMarque(double x, double y);
    // The two options; the second places the last number again once it has been validated.
    void chooseC1();
    void chooseC2(bool nombreValide);

    // --- What the drawing shows ---------------------------------------------------------------
    const std::vector<Case>& cases() const { return cases_; }
    const Ligne& ligne() const { return ligne_; }
    bool marqueVisible() const { return marqueVisible_; }
    double marqueX() const; // the marker's place, at rangActuel
    bool virguleVisible() const { return virguleVisible_; }
    const std::string& uniteCourte() const { return uniteCourte_; } // volumes: without the 3
    const std::string& uniteLongue() const { return uniteLongue_; }
    bool informationVisible() const { return informationVisible_; }
    bool suiviActif() const { return suivi_; } // a press on the table starts the tracking
    void arreteSuivi() { suivi_ = false; }
    bool afficheVirgule() const { return afficheVirgule_; }
    bool afficheZeroInutile() const { return afficheZeroInutile_; }

    int rang() const { return rang_; }
    int rangActuel() const { return rangActuel_; }
    // The rank the marker stands on, as another screen may have left it; it has no visible
    // effect until a number is placed.
    void setRangActuel(int r) { rangActuel_ = r; }
    const std::string& num() const { return num_; }
    const std::string& unit() const { return unit_; }

    // The last cell of a rank's column, where the ones digit of a number in that unit goes.
    int celluleUnites(int rang) const { return q_.parColonne * rang + q_.parColonne - 1; }
    // Whether the cell just after a rank's units cell exists and holds a digit.
    bool chiffreApres(int rang) const;

private:
    bool estRang(int rang) const; // a rank that holds a unit of this table
    std::size_t indexUnite(int rang) const {
        return static_cast<std::size_t>(rang - q_.premierRang);
    }
    const std::string& texte(int cellule) const; // "" outside the table
    void afficheConversion(int p);

    const Quantite& q_;
    std::vector<Case> cases_;
    std::vector<std::string> arrayNombre_; // the cells just after placing
    std::string num_, unit_, uniteCourte_, uniteLongue_;
    int rang_ = 0, rangActuel_ = 0;
    Ligne ligne_;
    bool marqueVisible_ = false, virguleVisible_ = false, informationVisible_ = false;
    bool suivi_ = false;
    bool afficheVirgule_ = false, afficheZeroInutile_ = false;
};

// A unit of q as a reader says it, by its index among the table's units: its long name on one
// line, then its symbol, a volume's 3 raised ("décamètre cube (dam³)"); with pluriel, the name
// of several ("décamètres cubes (dam³)"). "" for the column of ten kilograms.
std::string nomLu(const Quantite& q, std::size_t unite, bool pluriel = false);
// The column that holds a cell, as a reader says it: "la colonne des mètres (m)", or "une
// colonne sans unité".
std::string colonneLue(const Quantite& q, int cellule);

// The text without its useless zeros: leading zeros of the integer part (one digit stays),
// trailing zeros of the fraction, and the point when no fraction is left.
std::string sansZerosInutiles(std::string_view num);

} // namespace tableau
