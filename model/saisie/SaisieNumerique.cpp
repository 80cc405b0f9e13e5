/*
 * Applies each key press to the entry's text and keeps two flags in step with it: whether it holds
 * a comma and whether it may be validated. Digits and deletions pass the text through
 * conversionALaVolee again, since either can move the group spaces.
 */
#include "model/saisie/SaisieNumerique.h"

#include "model/mesures/NombresFrancais.h"

std::string conversionALaVolee(std::string_view texte) {
    std::string sansEspaces;
    sansEspaces.reserve(texte.size());
    for (char c : texte)
        if (c != ' ') sansEspaces += c;
    return formatNumber2(sansEspaces);
}

// The limit is compared with the grouped text before the digit is added, spaces included. With
// maxChar 4, "123" still takes a 4 and becomes "1 234", five characters long; the next digit is
// refused.
bool SaisieNumerique::appuieTouche(int chiffre) {
    if (inerte_ || chiffre < 0 || chiffre > 9) return false;
    const char c = static_cast<char>('0' + chiffre);
    bool accepte = true;
    if (vide())
        saisie_ = std::string(1, c);
    else if (static_cast<int>(saisie_.size()) < maxChar_)
        saisie_ += c;
    else
        accepte = false;
    // Even a refused digit leaves a number to validate: an entry ending with its comma reads as
    // the whole number.
    saisie_ = conversionALaVolee(saisie_);
    validable_ = true;
    return accepte;
}

bool SaisieNumerique::appuieVirgule() {
    if (inerte_ || vide() || hasVirgule_) return false;
    saisie_ += ',';
    hasVirgule_ = true;
    validable_ = false; // until a digit follows
    return true;
}

// Deleting from "1 234" leaves "1 23", regrouped as "123". An entry left ending in its comma is
// not regrouped and cannot be validated; a second press removes that comma.
bool SaisieNumerique::appuieBack() {
    if (inerte_ || vide()) return false;
    if (saisie_.back() == ',') {
        saisie_.pop_back();
        hasVirgule_ = false;
        validable_ = true;
    } else if (saisie_.size() > 1) {
        saisie_.pop_back();
        if (saisie_.back() == ',')
            validable_ = false;
        else
            saisie_ = conversionALaVolee(saisie_);
    } else {
        saisie_.assign(1, kVide[0]);
        validable_ = false;
    }
    return true;
}

bool SaisieNumerique::valide() {
    if (!validable()) return false;
    rendInerte();
    return true;
}

// Refused presses are not checked one by one: a digit or comma that was not taken shows up as a
// difference in the final text.
bool saisissable(std::string_view francais, int maxChar) {
    SaisieNumerique c(maxChar);
    for (char ch : francais) {
        if (ch >= '0' && ch <= '9')
            c.appuieTouche(ch - '0');
        else if (ch == ',')
            c.appuieVirgule();
    }
    return c.saisie() == francais && c.validable();
}
