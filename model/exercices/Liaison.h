#pragma once
// Linking equal measures: the shuffle tables of the right column, the links a pupil draws and
// their check. Plain C++, no Qt.
#include <array>
#include <string_view>
#include <vector>

#include "model/contenu/EnsemblesEgaux.h"
#include "model/exercices/TableExercices.h"

// The views of the left and right dots.
inline constexpr std::string_view kVueDotGauche = "DotLeft";
inline constexpr std::string_view kVueDotDroite = "DotRight";

// A row of a shuffle table: the row on screen (1 to n, from the top) of right dot j is
// ordre[j - 1].
using Ordre = std::vector<int>;

// The shuffle table of a level (arrayMelange3, 4, 5), in its fixed order: no row keeps the
// right measures in the order of the left ones.
std::vector<Ordre> tableMelange(int niveau);

// A series can always be asked: its measures are made, not read.
inline bool liaisonPosable(const Exercice&, int, const std::vector<Entree>*) {
    return true;
}

// The colours of the links of left dots 1 to 5, before their shuffle; unlinked dots are
// couleurs::kNeutre.
inline constexpr std::array<std::string_view, 5> kCouleursLiens{"#C465A0", "#5698E2", "#FB6A7B",
                                                                "#3BC0D1", "#7BCA88"};

// The links of one question: left dot i (1 to n) to right dot liens()[i - 1], 0 for none.
class Liens {
public:
    explicit Liens(int n) : droite_(static_cast<std::size_t>(n), 0) {}
    int n() const { return static_cast<int>(droite_.size()); }
    // Links left dot g to right dot d: another left dot linked to d loses its link, and g's own
    // previous link is replaced.
    void lie(int g, int d);
    int droiteDe(int g) const { return droite_.at(static_cast<std::size_t>(g - 1)); }
    // The left dot linked to right dot d, 0 for none.
    int gaucheDe(int d) const;
    int nbLies() const;
    bool complets() const { return nbLies() == n(); }

private:
    std::vector<int> droite_;
};

// A link is right when its two measures are exactly equal, whichever pair of the set they come
// from: two left measures of a set may be equal.
bool lienJuste(const Ensemble& e, int g, int d);
// Every left dot linked, and every link right.
bool liensJustes(const Ensemble& e, const Liens& liens);
