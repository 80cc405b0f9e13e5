/*
 * Names the mistake behind a wrong answer by matching facts against an ordered table. Each
 * diagnostique function turns its kind of question and answer into a Faits, and premierCas returns
 * the first row of kFiches that fits. For typed numbers the facts come from chiffresDe, which
 * splits a number into digits and a power of ten, so a misplaced point shows as a difference of
 * exponents.
 */
#include "model/diagnostic/Diagnostic.h"

#include <algorithm>

#include "model/mesures/Echelles.h"

namespace diagnostic {

const Fiche& fiche(Cas cas) {
    for (const Fiche& f : kFiches)
        if (f.cas == cas) return f;
    return kFiches.front(); // every case has its row: the table's tests check it
}

PageLecon pageLecon(Cas cas, int categorie) {
    const auto& pages = fiche(cas).pages;
    // The range is tested before the index, and page 0 marks a quantity without a lesson.
    // agraireParDix asked for lengths falls through to its page for areas.
    if (categorie >= 1 && categorie <= 5 && pages[categorie - 1].page > 0)
        return pages[categorie - 1];
    for (const PageLecon& p : pages)
        if (p.page > 0) return p;
    return {};
}

std::optional<Cas> premierCas(const Faits& f) {
    // Row order matters: a shift of 1 fits both dixFoisTropGrand and virguleAilleurs, and the
    // earlier, more precise row wins.
    for (const Fiche& x : kFiches)
        if (x.genre == f.genre && x.reconnait(f)) return x.cas;
    return std::nullopt;
}

bool Releve::vide() const {
    return std::all_of(comptes_.begin(), comptes_.end(), [](int n) { return n == 0; });
}

std::vector<std::pair<Cas, int>> Releve::classement() const {
    std::vector<std::pair<Cas, int>> r;
    for (const Fiche& f : kFiches)
        if (const int n = comptes_[static_cast<std::size_t>(f.cas)]; n > 0)
            r.emplace_back(f.cas, n);
    std::stable_sort(r.begin(), r.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return r;
}

Chiffres chiffresDe(std::string_view plain) {
    Chiffres c;
    const auto point = plain.find('.');
    const std::string_view entier = plain.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : plain.substr(point + 1);
    c.chiffres.reserve(entier.size() + fraction.size());
    c.chiffres.append(entier).append(fraction);
    c.exposant = -static_cast<int>(fraction.size());
    const auto debut = c.chiffres.find_first_not_of('0');
    // No digit other than 0: zero gets this single form, which compare tests for.
    if (debut == std::string::npos) return {"0", 0};
    const auto fin = c.chiffres.find_last_not_of('0');
    // Uses the untrimmed length, so it must come before the cut: "1200" drops 4 - 1 - 1 = 2 zeros
    // and becomes (12, 2).
    c.exposant += static_cast<int>(c.chiffres.size() - 1 - fin);
    c.chiffres = c.chiffres.substr(debut, fin + 1 - debut);
    return c;
}

int compare(const Chiffres& a, const Chiffres& b) {
    const bool zeroA = a.chiffres == "0", zeroB = b.chiffres == "0";
    // Zero is settled first because its grandeur() is 0, as for 1 to 9, which would rank it above
    // 0.05.
    if (zeroA || zeroB) return zeroA == zeroB ? 0 : (zeroA ? -1 : 1);
    if (a.grandeur() != b.grandeur()) return a.grandeur() < b.grandeur() ? -1 : 1;
    // Same first column: the digits from there on, the shorter filled out with zeros.
    const std::size_t n = std::max(a.chiffres.size(), b.chiffres.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char x = i < a.chiffres.size() ? a.chiffres[i] : '0';
        const char y = i < b.chiffres.size() ? b.chiffres[i] : '0';
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

namespace {

// Scales are told apart by address, so the argument must be the shared table itself, not an equal
// copy.
int placesParPas(const TabMesure& echelle) {
    if (&echelle == &tabSurface()) return 2;
    if (&echelle == &tabVolume()) return 3;
    return 1;
}

} // namespace

std::optional<Cas> diagnostiqueSaisie(const Mesure& donnee, const Mesure& attendue,
                                      std::string_view saisie, bool agraire) {
    if (!estNombre(saisie)) return std::nullopt;
    Mesure lue(attendue.getType());
    lue.setValeur(saisie);
    const Chiffres reponse = chiffresDe(lue.getValeurStringSansFormat());
    const Chiffres juste = chiffresDe(attendue.getValeurStringSansFormat());
    const Chiffres depart = chiffresDe(donnee.getValeurStringSansFormat());
    if (compare(reponse, juste) == 0) return std::nullopt;

    Faits f;
    f.memesChiffres = reponse.chiffres == juste.chiffres;
    // For 3 m in cm, the right 300 is (3, 2) and a typed 0.03 is (3, -2): decalage is -4 and
    // places is 2, which fits diviseAuLieuDeMultiplier.
    f.decalage = reponse.exposant - juste.exposant;
    f.memeGrandeur = reponse.grandeur() == juste.grandeur();
    // A conversion keeps the digits: the right value is the given one moved by whole places.
    f.places = juste.exposant - depart.exposant;
    f.agraire = agraire;
    if (&donnee.getType() == &attendue.getType()) {
        f.placesParPas = placesParPas(donnee.getType());
    } else {
        // With 0 the cases that count by columns fail before they divide by placesParPas, while a
        // non-zero pont opens those about the litre.
        f.placesParPas = 0;
        f.pont = &donnee.getType() == &tabCapacite() ? 1 : -1;
    }
    return premierCas(f);
}

std::optional<Cas> diagnostiqueComparaison(const Mesure& gauche, const Mesure& droite,
                                           std::string_view choisi) {
    static constexpr char signes[] = {'<', '=', '>'};
    const auto juste = gauche.comparerMesure(droite);
    if (!juste || juste->size() != 1 || choisi.size() != 1) return std::nullopt;
    Faits f;
    f.genre = Genre::comparaison;
    f.choisi = choisi[0];
    f.juste = (*juste)[0];
    // compare gives -1, 0 or 1, hence an index from 0 to 2. For 5 m and 300 cm the bare numbers
    // give '<' while the right sign is '>'.
    f.sansUnites = signes[compare(chiffresDe(gauche.getValeurStringSansFormat()),
                                  chiffresDe(droite.getValeurStringSansFormat())) +
                          1];
    return premierCas(f);
}

std::optional<Cas> diagnostiqueChoix(const TabMesure& echelle, std::string_view choisie,
                                     std::string_view attendue) {
    const int c = echelle.getIndexUnite(std::string(choisie));
    const int a = echelle.getIndexUnite(std::string(attendue));
    if (c < 0 || a < 0) return std::nullopt;
    Faits f;
    f.genre = Genre::choix;
    // A right unit at index 3 and a chosen one at 1 give 2, too large; the right choice gives 0,
    // which fits no case.
    f.ecartUnite = a - c; // the scale lists its largest unit first
    return premierCas(f);
}

} // namespace diagnostic
