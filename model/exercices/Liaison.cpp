/*
 * Gives the shuffle rows of the right column, stores the pupil's links and checks them. Links are
 * kept by left dot, with 0 for none, and lie keeps each right dot linked to one left dot at most.
 * The check reads both measure texts again, finds a scale from the unit and compares quantities,
 * so it does not depend on the shuffle.
 */
#include "model/exercices/Liaison.h"

#include <algorithm>
#include <string>

#include "model/mesures/Echelles.h"
#include "model/mesures/Mesure.h"

namespace {

// clang-format off
const std::vector<Ordre> kMelange5{
    {2, 5, 4, 3, 1}, {3, 5, 1, 4, 2}, {3, 5, 4, 2, 1}, {2, 3, 5, 1, 4}, {2, 3, 1, 4, 5},
    {1, 2, 5, 4, 3}, {2, 3, 1, 5, 4}, {2, 3, 5, 4, 1}, {5, 1, 2, 3, 4}, {5, 4, 3, 2, 1},
    {5, 3, 4, 1, 2}, {3, 1, 2, 4, 5}, {3, 4, 5, 2, 1}, {4, 1, 3, 5, 2}, {4, 1, 5, 2, 3},
    {4, 1, 2, 3, 5}, {1, 5, 4, 3, 2}, {1, 3, 4, 5, 2}, {1, 4, 3, 2, 5}, {4, 5, 3, 1, 2},
    {3, 4, 2, 1, 5}, {4, 2, 3, 5, 1}, {4, 3, 1, 2, 5},
};
// clang-format on

// The scale whose units a measure text of a set names.
const TabMesure& echelleDe(const std::string& texte) {
    const std::string unite = texte.substr(texte.find(' ') + 1);
    for (const TabMesure* t : {&tabMasses(), &tabCapacite()})
        if (t->getIndexUnite(unite) >= 0 && !unite.empty()) return *t;
    return tabLongueurs();
}

Mesure mesureDe(const std::string& texte) {
    Mesure m(echelleDe(texte));
    const auto espace = texte.find(' ');
    m.setValeur(texte.substr(0, espace));
    m.setUnite(texte.substr(espace + 1));
    return m;
}

} // namespace

std::vector<Ordre> tableMelange(int niveau) {
    if (niveau == 1) {
        const std::vector<Ordre> cinq{{3, 2, 1}, {1, 3, 2}, {2, 3, 1}, {2, 1, 3}, {3, 1, 2}};
        // Three items have five orders besides 1, 2, 3; listing them twice gives ten rows.
        std::vector<Ordre> r = cinq;
        r.insert(r.end(), cinq.begin(), cinq.end());
        return r;
    }
    if (niveau == 2) {
        // Every order of 1 to 4 but the one of the left column, once each.
        std::vector<Ordre> r;
        Ordre o{1, 2, 3, 4};
        // The order advances before the first push, so 1, 2, 3, 4 is left out and 23 rows remain.
        while (std::next_permutation(o.begin(), o.end()))
            r.push_back(o);
        return r;
    }
    return kMelange5;
}

void Liens::lie(int g, int d) {
    // The old link to d must go before the new one is written, or the loop would erase both. With
    // links {2, 0, 1}, lie(2, 2) gives {0, 2, 1}.
    for (int& x : droite_)
        if (x == d) x = 0;
    droite_.at(static_cast<std::size_t>(g - 1)) = d;
}

int Liens::gaucheDe(int d) const {
    const auto it = std::find(droite_.begin(), droite_.end(), d);
    // Without the test on d, a search for 0 would return the first unlinked left dot.
    return d && it != droite_.end() ? static_cast<int>(it - droite_.begin()) + 1 : 0;
}

int Liens::nbLies() const {
    return static_cast<int>(std::count_if(droite_.begin(), droite_.end(), [](int d) { return d; }));
}

bool lienJuste(const Ensemble& e, int g, int d) {
    // An unlinked dot arrives here as d = 0 and counts as wrong, which is how liensJustes rejects
    // incomplete links.
    if (g < 1 || d < 1 || g > static_cast<int>(e.gauche.size()) ||
        d > static_cast<int>(e.egales.size()))
        return false;
    const Mesure a = mesureDe(e.gauche[static_cast<std::size_t>(g - 1)]);
    const Mesure b = mesureDe(e.egales[static_cast<std::size_t>(d - 1)]);
    // Measures that cannot be compared give an empty optional, which differs from "=" and so
    // counts as wrong.
    return a.comparerMesure(b) == std::optional<std::string>("=");
}

bool liensJustes(const Ensemble& e, const Liens& liens) {
    for (int g = 1; g <= liens.n(); ++g)
        if (!lienJuste(e, g, liens.droiteDe(g))) return false;
    return true;
}
