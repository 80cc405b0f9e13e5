#pragma once
// The entry of the conversion tool, typed on its keypad: digits, one comma, then one unit of
// the table. Keys that would make a malformed entry are refused. Plain C++.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/faits/Quantites.h"

namespace tableau {

// The number (point as decimal mark) and the unit symbol of a validated entry.
struct Validee {
    std::string num, unit;
};

class SaisieOutil {
public:
    explicit SaisieOutil(const Quantite& q);

    // The unit keys, from t10 on: the table's symbols (volumes without their 3), ten kilograms
    // left out; and the group of each (0 multiples, 1 the reference unit, 2 submultiples).
    const std::vector<std::string>& touches() const { return touches_; }
    int groupe(int touche) const;
    // What a reader says for a unit key: its unit's long name on one line, then its symbol
    // ("décamètre cube (dam³)").
    std::string nomLong(int touche) const;
    // The same for the key of a unit symbol as the keys show it ("t"), or "".
    std::string nomLong(std::string_view symbole) const;

    // Each key: whether it took the press.
    bool chiffre(int d);
    bool virgule();
    bool unite(int touche);
    bool efface();
    // The number and unit, when a unit has been chosen.
    std::optional<Validee> valide() const;
    // A new entry: "?" again.
    void recommence() {
        chiffres_.clear();
        unite_ = -1;
    }

    // "?" when empty; the digits and comma, then a space and the unit once chosen. Volumes
    // show the unit without its 3, which stands raised beside the entry.
    std::string texte() const;
    bool hasUnite() const { return unite_ >= 0; }
    bool hasVirgule() const { return chiffres_.find(',') != std::string::npos; }
    bool vide() const { return chiffres_.empty(); }

private:
    const Quantite& q_;
    std::vector<std::string> touches_;
    std::vector<std::string> symboles_; // the unit of each key, as the table names it
    std::vector<std::string> noms_;
    int reference_ = -1;
    std::string chiffres_; // digits and comma as typed
    int unite_ = -1;       // the chosen key, -1 while none
};

} // namespace tableau
