// Measure texts and the random draws. The input gives two number texts, a scale, units, and
// the seed and arguments of the draws; every result must hold to the rules a fault would break.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

#include "model/mesures/Echelles.h"
#include "model/mesures/Hasard.h"
#include "model/mesures/Mesure.h"

// A broken invariant: the condition is told, and the fuzzer keeps the input.
#define exige(condition)                                                                           \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition);                   \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace {

const TabMesure& echelle(std::uint8_t n) {
    const TabMesure* echelles[] = {&tabLongueurs(), &tabMasses(), &tabSurface(), &tabVolume(),
                                   &tabCapacite()};
    return *echelles[n % 5];
}

std::string unite(const TabMesure& e, std::uint8_t n) {
    return e.getValeurs()[n % e.getValeurs().size()];
}

bool entier(const Mesure& m) {
    return m.getValeurStringSansFormat().find('.') == std::string::npos;
}

// Reading a text, its two forms, and the same measure read back from its French form.
void lecture(std::string_view texte) {
    Mesure m(tabLongueurs());
    const bool lu = m.setValeur(texte);
    exige(lu == estNombre(texte));
    if (!lu) {
        exige(m.getValeurStringSansFormat() == "0");
        return;
    }
    Mesure relu(tabLongueurs());
    exige(relu.setValeur(m.getValeurString()));
    exige(relu.getValeurStringSansFormat() == m.getValeurStringSansFormat());
    exige(relu.getValeurString() == m.getValeurString());
}

// A conversion there and back gives the measure again, equal to the first all the way.
void conversions(const TabMesure& e, const std::string& texte, const std::string& u,
                 const std::string& v) {
    Mesure m(e);
    if (!m.setValeur(texte) || u.empty() || v.empty()) return;
    m.setUnite(u);
    const auto aller = m.convertirMesure(v);
    exige(aller.has_value());
    exige(aller->getUnite() == v);
    const auto retour = aller->convertirMesure(u);
    exige(retour.has_value());
    exige(retour->getValeurStringSansFormat() == m.getValeurStringSansFormat());
    exige(m.comparerMesure(*aller) == std::optional<std::string>("="));
}

// How a stands to b is the mirror of how b stands to a.
void comparaison(const TabMesure& e, const std::string& ta, const std::string& ua,
                 const std::string& tb, const std::string& ub) {
    Mesure a(e), b(e);
    if (!a.setValeur(ta) || !b.setValeur(tb) || ua.empty() || ub.empty()) return;
    a.setUnite(ua);
    b.setUnite(ub);
    const auto ab = a.comparerMesure(b), ba = b.comparerMesure(a);
    exige(ab && ba);
    const std::string miroir = *ab == "<" ? ">" : *ab == ">" ? "<" : "=";
    exige(*ba == miroir);
    exige(*ab == "=" || *ab == "<" || *ab == ">");
    // Another quantity has no sign at all.
    const bool longueur = &e == &tabLongueurs();
    Mesure c(longueur ? tabMasses() : tabLongueurs());
    c.setValeur("1");
    c.setUnite(longueur ? "kg" : "m");
    exige(a.comparerMesure(c) == std::optional<std::string>("Les unités ne correspondent pas."));
}

// The draws of the conversion exercises, from a seeded source.
void tirages(std::uint64_t graine, std::uint8_t choix, int pas) {
    std::mt19937_64 moteur(graine);
    setSourceAleatoire([&moteur] { return std::uniform_real_distribution<double>(0, 1)(moteur); });
    const TabMesure* echelles[] = {&tabLongueurs(), &tabMasses(), &tabCapacite()};
    const TabMesure& e = *echelles[choix % 3];
    Mesure m(e);
    const int kind = (choix / 3) % 5;
    const bool decimales = (choix / 15) % 2;
    m.setMesure(kind, decimales, (choix / 30) % e.getLongueur());
    exige(!m.getUnite().empty());
    if (kind == 2 && decimales) exige(m.getValeurStringSansFormat().size() <= 6);
    const Mesure conversions[] = {m.convertirMesureAleatoire(pas),
                                  m.convertirMesureAleatoireDroite(pas),
                                  m.convertirMesureAleatoireEntiere(pas)};
    for (const Mesure& c : conversions) {
        exige(!c.getUnite().empty());
        exige(m.comparerMesure(c) == std::optional<std::string>("="));
    }
    const int ici = e.getIndexUnite(m.getUnite());
    exige(e.getIndexUnite(conversions[1].getUnite()) >= ici);
    // A whole number with trailing zeros stays whole (one without moves one step either way).
    if (entier(m) && m.getValeurString().back() == '0') exige(entier(conversions[2]));
    const double a = alea(1, 3 + choix % 5, 1, choix % 4);
    exige(a >= 1 && a <= 3 + choix % 5 && a != choix % 4 && a == static_cast<int>(a));
    setSourceAleatoire({});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille < 12) return 0;
    const std::uint8_t* d = donnees;
    const TabMesure& e = echelle(d[0]);
    const std::string u = unite(e, d[1]), v = unite(e, d[2]), w = unite(e, d[3]);
    std::uint64_t graine = 0;
    for (int i = 4; i < 10; ++i)
        graine = graine << 8 | d[i];
    const int pas = static_cast<std::int8_t>(d[10]);
    const std::uint8_t choix = d[11];
    // The rest: two number texts separated by ';' (a data file's fields look like that).
    const std::string_view reste(reinterpret_cast<const char*>(d + 12), taille - 12);
    const auto coupe = reste.find(';');
    const std::string ta(reste.substr(0, coupe));
    const std::string tb(coupe == std::string_view::npos ? "" : reste.substr(coupe + 1));
    lecture(ta);
    lecture(tb);
    conversions(e, ta, u, v);
    comparaison(e, ta, u, tb, w);
    tirages(graine, choix, pas);
    return 0;
}
