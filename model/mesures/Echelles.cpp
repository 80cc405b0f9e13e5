#include "model/mesures/Echelles.h"

namespace {

template <std::size_t N> std::vector<std::string> texte(const std::array<std::string_view, N>& a) {
    return {a.begin(), a.end()};
}

struct Echelles {
    // Left margin, right margin, labels (largest first), reference, cells per unit.
    TabMesure longueurs{3, 2, texte(labels::longueurs), "m", 1};
    TabMesure masses{1, 1, texte(labels::masses), "g", 1};
    TabMesure surface{1, 1, texte(labels::surface), "m²", 2};
    TabMesure volume{0, 0, texte(labels::volume), "m3", 3};
    // The reference is the lower-case "l", which is not a label: see the comparison.
    TabMesure capacite{2, 1, texte(labels::capacite), "l", 1};
};

const Echelles& echelles() {
    static const Echelles e;
    return e;
}

} // namespace

const TabMesure& tabLongueurs() {
    return echelles().longueurs;
}
const TabMesure& tabMasses() {
    return echelles().masses;
}
const TabMesure& tabSurface() {
    return echelles().surface;
}
const TabMesure& tabVolume() {
    return echelles().volume;
}
const TabMesure& tabCapacite() {
    return echelles().capacite;
}

const TabMesure* echelleDeCategorie(int categorie) {
    const Echelles& e = echelles();
    const TabMesure* parCategorie[] = {&e.longueurs, &e.masses, &e.surface, &e.volume, &e.capacite};
    return categorie >= 1 && categorie <= 5 ? parCategorie[categorie - 1] : nullptr;
}
