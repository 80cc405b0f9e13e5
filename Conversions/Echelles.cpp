#include "Conversions/Echelles.h"

namespace {

struct Echelles {
    // Left margin, right margin, labels (largest first), reference, cells per unit.
    TabMesure longueurs{3, 2, {"km", "hm", "dam", "m", "dm", "cm", "mm"}, "m", 1};
    // The empty label holds the place of the ten-kilogram unit, which has no symbol.
    TabMesure masses{1, 1, {"t", "q", "", "kg", "hg", "dag", "g", "dg", "cg", "mg"}, "g", 1};
    TabMesure surface{1, 1, {"km²", "hm²", "dam²", "m²", "dm²", "cm²", "mm²"}, "m²", 2};
    TabMesure volume{0, 0, {"km3", "hm3", "dam3", "m3", "dm3", "cm3", "mm3"}, "m3", 3};
    // The reference is the lower-case "l", which is not a label: see the comparison.
    TabMesure capacite{2, 1, {"kL", "hL", "daL", "L", "dL", "cL", "mL"}, "l", 1};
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
