/*
 * Prepares a comparison of two measures, drawn or read from a list entry, and works out its sign
 * and its correction. A draw counts both measures as whole numbers in the smaller unit and shifts
 * them to decimals last. The sign is not carried over from the draw: relation computes it again
 * from the finished measures, whatever their source.
 */
#include "model/exercices/Comparaison.h"

#include <cmath>

#include "model/contenu/EnsemblesEgaux.h"
#include "model/mesures/NombresFrancais.h"

namespace {

Mesure mesure(const TabMesure& t, const std::string& valeur, const std::string& unite) {
    Mesure m(t);
    m.setValeur(valeur);
    m.setUnite(unite);
    return m;
}

long long puissanceDix(int k) {
    long long p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    return p;
}

} // namespace

bool comparaisonPosable(const Exercice& x, int, const std::vector<Entree>* donnees) {
    const VarianteComparaison* v = varianteComparaison(x.id[0]);
    // The list matters for variants read from one; the drawn variants accept a null list.
    return v && (!v->depuisListe || (donnees && !donnees->empty()));
}

const VarianteComparaison* varianteComparaison(char lettre) {
    for (const VarianteComparaison& v : kVariantesComparaison)
        if (v.lettre == lettre) return &v;
    return nullptr;
}

DeuxMesures choisir2Mesures(const TabMesure& t, int niveau) {
    const int vide = t.getIndexUnite(""); // the masses' unnamed column, -1 elsewhere
    const int n = t.getLongueur();
    for (;;) {
        // Cases 1 and 2 aim at a smaller left measure, 3 and 4 at a larger one, and 5 at equality.
        const int cas = static_cast<int>(alea(1, 5, 1, 0));
        const bool ancreAGauche = alea(1, 2, 1, 0) == 1;
        const int d = niveau == 2 ? static_cast<int>(alea(0, 3, 1, 4)) : 0;
        const int borne = niveau == 2 && cas <= 2 ? 999 : 99;
        const long long a = static_cast<long long>(std::floor(hasard() * borne)) + 1;
        int u = 0;
        do
            u = static_cast<int>(std::floor(hasard() * (n - 3)));
        while (u == vide);
        int k = 0;
        // At most one value of k lands on the unnamed column, so another draw gets past it.
        do
            k = static_cast<int>(alea(1, 3, 1, 0));
        while (u + k == vide);
        const long long dix = puissanceDix(k);
        const auto e =
            static_cast<long long>(nearest((hasard() + 0.01) * static_cast<double>(dix)));
        // The other measure is the larger when the left one is the smaller and the anchor is
        // on the left, or the other way round.
        long long b = a * dix;
        // With a = 3, k = 2, e = 40, case 1 and the anchor on the left, b = 300 + 40 = 340: 3 of
        // the larger unit against 340 of the smaller. With the anchor on the right, b = 260 and
        // goes on the left, which is again the smaller side.
        if (cas != 5) b += (cas <= 2) == ancreAGauche ? e : -e;
        // A 1 less its whole offset would be nothing or less: not a measure to compare.
        if (b <= 0) continue;
        // Both values get the same shift -d, so their order does not change.
        const Mesure ancre = mesure(t, decimalExact(a, -d), *t.getUniteOfIndex(u));
        const Mesure autre = mesure(t, decimalExact(b, -d), *t.getUniteOfIndex(u + k));
        return ancreAGauche ? DeuxMesures{ancre, autre} : DeuxMesures{autre, ancre};
    }
}

DeuxMesures deuxMesuresDe(const TabMesure& t, const Entree& e) {
    // The entry must have four fields, a value and a unit for each measure.
    const Mesure un = mesure(t, e.at(0), e.at(1));
    const Mesure deux = mesure(t, e.at(2), e.at(3));
    return hasard() > 0.5 ? DeuxMesures{un, deux} : DeuxMesures{deux, un};
}

std::string relation(const DeuxMesures& m) {
    // An empty string means that the two measures could not be compared.
    return m.gauche.comparerMesure(m.droite).value_or("");
}

TexteMesure texteMesure(const Mesure& m, bool exposant) {
    std::string unite = m.getUnite();
    std::string haut;
    if (exposant && !unite.empty() && unite.back() == '3') {
        haut = "3";
        unite.pop_back();
    }
    return {groupesInsecables(m.getValeurString()) + std::string(kInsecable) + unite, haut};
}

std::array<LigneComparaison, 3> correctionComparaison(const DeuxMesures& m, bool exposant) {
    const std::string rel = relation(m);
    const TabMesure& t = m.gauche.getType();
    // A lower index is a larger unit. With equal units the left measure counts as the larger one
    // and is converted to its own unit.
    const bool gaucheGrande =
        t.getIndexUnite(m.gauche.getUnite()) <= t.getIndexUnite(m.droite.getUnite());
    const Mesure& grande = gaucheGrande ? m.gauche : m.droite;
    const Mesure& petite = gaucheGrande ? m.droite : m.gauche;
    const Mesure convertie = grande.convertirMesure(petite.getUnite()).value_or(grande);
    // The converted measure keeps its side, so the sign of the first line holds for the third: 3 m
    // < 340 cm becomes 300 cm < 340 cm.
    const DeuxMesures apres =
        gaucheGrande ? DeuxMesures{convertie, m.droite} : DeuxMesures{m.gauche, convertie};
    auto tx = [exposant](const Mesure& x) { return texteMesure(x, exposant); };
    return {{{tx(m.gauche), rel, tx(m.droite)},
             {tx(grande), "=", tx(convertie)},
             {tx(apres.gauche), rel, tx(apres.droite)}}};
}

std::string texteLigne(const LigneComparaison& l) {
    return l.gauche.texte + l.gauche.exposant + " " + l.lien + " " + l.droite.texte +
           l.droite.exposant;
}
