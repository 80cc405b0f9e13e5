#pragma once
// A measure: a non-negative decimal number held as decimal digits with one point, and a
// unit symbol of one scale. Conversions move the point and never touch a digit, so they
// are exact whatever the number of digits.
#include <optional>
#include <string>
#include <string_view>

#include "model/mesures/TabMesure.h"

// The digits '0'..'9' and exactly one '.', integer part first.
using TabChiffres = std::string;

// True when the text can be taken as a digit array: at least one digit '0'..'9', at most one
// '.', nothing else ("125", "12.5", ".5" and "5." are arrays; "", ".", "1,5" are not).
bool estTabChiffres(std::string_view tab);

// True when the text is a number of the accepted form: digits, at most one decimal mark
// (comma or point), spaces anywhere between them, at least one digit. No-break spaces
// (U+00A0, U+202F) count as spaces.
bool estNombre(std::string_view texte);

// Inserts one space after every complete group of three characters from the start, and
// drops a space left at the very end: "7654321" gives "765 432 1".
std::string traiteChaine(std::string_view texte);

// French grouping of a number text whose decimal mark is `marque`: the integer part in groups
// of three from the right, then a comma and the fraction in groups of three from the comma. No
// digit is dropped; a text ending with its mark keeps the comma.
std::string grouperChiffres(std::string_view texte, char marque);

class Mesure {
public:
    explicit Mesure(const TabMesure& type) : _type(&type) {}

    std::string getValeurString() const { return to_String(_tab); }
    std::string getValeurStringSansFormat() const { return to_String_sans_format(_tab); }
    const std::string& getUnite() const { return _unite; }
    std::string toString() const { return getValeurString() + " " + _unite; }

    // Reads a number text (French or plain form). A text that is not a number of the
    // accepted form sets the number to 0 and returns false.
    bool setValeur(std::string_view texte);
    // Takes a copy of a digit array (a point is added when it has none). An array that is
    // not well formed sets the number to 0 and returns false, as setValeur does.
    bool setTab(const TabChiffres& tab);
    const TabChiffres& getTab() const { return _tab; }
    void setUnite(std::string unite) { _unite = std::move(unite); }
    const std::string& getUnitePrincipale() const { return _type->getUniteReference(); }
    const TabMesure& getType() const { return *_type; }

    // Draws a random number of the given kind (0 to 4) and a unit, from the start index,
    // on which the number fits the conversion table.
    void setMesure(int kind, bool decimals, int start);
    // Random conversions of a drawn measure, by 1 to maxPas steps. One whose unit is not on its
    // scale, that has no allowed unit within reach, or whose maxPas is below 1 or beyond the
    // length of the scale, comes back unchanged.
    Mesure convertirMesureAleatoire(int maxPas) const;
    Mesure convertirMesureAleatoireDroite(int maxPas) const;
    Mesure convertirMesureAleatoireEntiere(int maxPas) const;
    // The measure expressed in the target unit; none when either unit is not a named unit of
    // the scale nor its reference symbol. Agrarian units (ha, a, ca) are not on the area
    // scale: their exercise maps them to hm², dam² and m² first.
    [[nodiscard]] std::optional<Mesure> convertirMesure(const std::string& cible) const;

    // "<", "=" or ">" for how this measure stands to the other, decided exactly on the
    // digits; "Les unités ne correspondent pas." for measures of different quantities; none
    // when a unit of the same quantity is not on its scale, as for convertirMesure.
    [[nodiscard]] std::optional<std::string> comparerMesure(const Mesure& autre) const;

    static std::string to_String_sans_format(const TabChiffres& tab);
    static std::string to_String(const TabChiffres& tab);

private:
    int getLongueurPD() const;
    static TabChiffres createArray(std::string_view texte);
    static TabChiffres decaleVirgule(const TabChiffres& tab, int pas, int placesParPas);
    int placesParPas() const;
    // The index of a named unit of the scale, or of its reference symbol (-1 for the
    // capacities' "l"); none for any other text, the masses' unnamed column included.
    std::optional<int> indexDe(const std::string& unite) const;
    // The measure in the unit `pas` steps away, named `cible`; no check.
    Mesure decale(const std::string& cible, int pas) const;
    // True when the label at the given index is a named unit of the scale.
    bool cibleValide(int index) const;
    // A step count the random conversions accept: 1 to the length of the scale.
    bool pasPermis(int maxPas) const;

    std::string _unite;
    const TabMesure* _type;
    TabChiffres _tab = createArray("0");
};
