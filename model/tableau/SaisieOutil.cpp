/*
 * Builds the unit keys from a quantity's table, then takes an entry in a fixed order: digits with
 * at most one comma, then one unit, after which only efface changes it. What is allowed is worked
 * out from chiffres_ and unite_ themselves, so deleting has no flag to put right.
 */
#include "model/tableau/SaisieOutil.h"

#include <algorithm>

#include "model/mesures/NombresFrancais.h"
#include "model/tableau/TableConversion.h"

namespace tableau {

// The three vectors grow together, so one key index serves them all. reference_ counts keys, not
// table columns, because columns without a symbol are skipped. q is held by reference and must
// outlive this object.
SaisieOutil::SaisieOutil(const Quantite& q) : q_(q) {
    for (std::size_t i = 0; i < q.symboles.size(); ++i) {
        std::string_view s = q.symboles[i];
        if (s.empty()) continue; // ten kilograms: no key
        noms_.push_back(nomLu(q, i));
        if (s == q.reference) reference_ = static_cast<int>(touches_.size());
        symboles_.emplace_back(s);
        touches_.emplace_back(symboleSansCube(q, s));
    }
}

int SaisieOutil::groupe(int touche) const {
    return touche < reference_ ? 0 : touche == reference_ ? 1 : 2;
}

std::string SaisieOutil::nomLong(int touche) const {
    return touche >= 0 && touche < static_cast<int>(noms_.size())
               ? noms_[static_cast<std::size_t>(touche)]
               : std::string();
}

std::string SaisieOutil::nomLong(std::string_view symbole) const {
    // A symbol no key shows gives an index equal to the size, which the other overload answers
    // with an empty text.
    return nomLong(static_cast<int>(std::ranges::find(touches_, symbole) - touches_.begin()));
}

bool SaisieOutil::chiffre(int d) {
    if (hasUnite() || d < 0 || d > 9 || static_cast<int>(chiffres_.size()) >= q_.limite)
        return false;
    chiffres_ += static_cast<char>('0' + d);
    return true;
}

bool SaisieOutil::virgule() {
    if (vide() || hasVirgule() || hasUnite()) return false;
    chiffres_ += ',';
    return true;
}

bool SaisieOutil::unite(int touche) {
    // vide() is tested first because back() needs a non-empty string.
    if (vide() || chiffres_.back() == ',' || hasUnite() || touche < 0 ||
        touche >= static_cast<int>(touches_.size()))
        return false;
    unite_ = touche;
    return true;
}

bool SaisieOutil::efface() {
    if (hasUnite())
        unite_ = -1;
    else if (!vide())
        chiffres_.pop_back();
    else
        return false;
    return true;
}

// "2,5" gives num "2.5"; the unit comes from symboles_, not from the shortened label on the key.
std::optional<Validee> SaisieOutil::valide() const {
    if (!hasUnite()) return std::nullopt;
    std::string num = chiffres_;
    for (char& c : num)
        if (c == ',') c = '.';
    return Validee{num, symboles_[static_cast<std::size_t>(unite_)]};
}

std::string SaisieOutil::texte() const {
    if (vide()) return "?";
    if (!hasUnite()) return chiffres_;
    return chiffres_ + std::string(kInsecable) + touches_[static_cast<std::size_t>(unite_)];
}

} // namespace tableau
