#pragma once
// The entry rules of the numeric keypad: digits, one comma, delete, the input limit, when the
// entry may be validated, and its live French grouping. Plain C++, no Qt: the keypad's drawing
// only shows what this machine says.
#include <string>
#include <string_view>

// The colours of the keypad's feedback.
namespace teintesClavier {
inline constexpr std::string_view kAccepte = "#C465A0"; // an accepted key; the delete key's face
inline constexpr std::string_view kEffaceAccepte = "#FED772";
inline constexpr std::string_view kRefuse = "#FB6A7B";    // a refused key; validation disabled
inline constexpr std::string_view kValidable = "#7BCA88"; // validation enabled
} // namespace teintesClavier

// The live formatting: every space removed, then digits grouped in threes on each side of the
// comma, every zero kept ("1234,5678" gives "1 234,567 8").
std::string conversionALaVolee(std::string_view texte);

class SaisieNumerique {
public:
    // maxChar: the length, in characters, that the entry must be shorter than for a digit to
    // be added.
    explicit SaisieNumerique(int maxChar) : maxChar_(maxChar) {}

    // "?" while empty, otherwise a number in French form (plain spaces between its groups).
    const std::string& saisie() const { return saisie_; }
    bool vide() const { return saisie_ == kVide; }
    bool hasVirgule() const { return hasVirgule_; }
    bool validable() const { return validable_ && !inerte_; }
    // Validated or removed: no key is taken any more.
    bool inerte() const { return inerte_; }
    int maxChar() const { return maxChar_; }

    // Each key says whether it was accepted (the key's tint tells the pupil).
    bool appuieTouche(int chiffre);
    bool appuieVirgule();
    bool appuieBack();
    // True once, when validation is enabled: the entry is then the pupil's answer.
    bool valide();
    void rendInerte() {
        inerte_ = true;
        hasVirgule_ = false;
    }

    static constexpr char kVide[] = "?";

private:
    int maxChar_;
    std::string saisie_{kVide};
    bool hasVirgule_ = false;
    bool validable_ = false;
    bool inerte_ = false;
};

// Whether a French number can be typed on a keypad of this limit: its digits and comma, pressed
// one after the other, leave exactly that text.
bool saisissable(std::string_view francais, int maxChar);
