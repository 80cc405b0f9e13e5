#include "model/mesures/Mesure.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "model/mesures/Hasard.h"
#include "model/mesures/NombresFrancais.h"

namespace {

constexpr int kRemplissage = 30; // filler zeros on each side of a fresh number

bool estChiffre(char c) {
    return c >= '0' && c <= '9';
}

// The shortest decimal text that reads back as the same value, without exponent.
std::string texteCourt(double v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, res.ptr);
}

} // namespace

bool estNombre(std::string_view texte) {
    int marques = 0;
    bool chiffre = false;
    for (char c : espacesOrdinaires(texte)) {
        if (estChiffre(c))
            chiffre = true;
        else if (c == ',' || c == '.')
            ++marques;
        else if (c != ' ')
            return false;
    }
    return chiffre && marques <= 1;
}

std::string traiteChaine(std::string_view texte) {
    std::string out;
    out.reserve(texte.size() + texte.size() / 3);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        out += texte[i];
        if (i % 3 == 2) out += ' ';
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

TabChiffres Mesure::createArray(std::string_view texte) {
    std::string s;
    s.reserve(2 * kRemplissage + 1 + texte.size());
    for (char c : espacesOrdinaires(texte)) {
        if (c == ' ') continue;
        s += (c == ',') ? '.' : c;
    }
    auto point = s.find('.');
    const int entiers = static_cast<int>(point == std::string::npos ? s.size() : point);
    const int decimales = point == std::string::npos ? 0 : static_cast<int>(s.size() - point - 1);
    if (point == std::string::npos) s += '.';
    s.append(static_cast<std::size_t>(std::max(0, kRemplissage - decimales)), '0');
    s.insert(0, static_cast<std::size_t>(std::max(0, kRemplissage - entiers)), '0');
    return s;
}

bool estTabChiffres(std::string_view tab) {
    return std::any_of(tab.begin(), tab.end(), estChiffre) &&
           std::all_of(tab.begin(), tab.end(), [](char c) { return estChiffre(c) || c == '.'; }) &&
           std::count(tab.begin(), tab.end(), '.') <= 1;
}

bool Mesure::setTab(const TabChiffres& tab) {
    if (!estTabChiffres(tab)) {
        _tab = createArray("0");
        return false;
    }
    _tab = tab;
    if (_tab.find('.') == std::string::npos) _tab += '.';
    return true;
}

bool Mesure::setValeur(std::string_view texte) {
    const bool ok = estNombre(texte);
    _tab = createArray(ok ? texte : "0");
    return ok;
}

TabChiffres Mesure::decaleVirgule(const TabChiffres& tab, int pas, int placesParPas) {
    TabChiffres t = tab;
    auto point = t.find('.');
    t.erase(point, 1);
    long pos = static_cast<long>(point) + static_cast<long>(pas) * placesParPas;
    // Beyond the filler zeros the array grows, so that no digit is ever lost and one
    // digit always stands before the point.
    if (pos < 1) {
        t.insert(0, static_cast<std::size_t>(1 - pos), '0');
        pos = 1;
    }
    if (pos > static_cast<long>(t.size())) t.append(static_cast<std::size_t>(pos) - t.size(), '0');
    t.insert(static_cast<std::size_t>(pos), 1, '.');
    return t;
}

std::string Mesure::to_String_sans_format(const TabChiffres& tab) {
    const auto point = tab.find('.');
    const std::size_t finEntiers = point == std::string::npos ? tab.size() : point;
    std::size_t debut = 0;
    while (debut + 1 < finEntiers && tab[debut] == '0')
        ++debut;
    std::string s = finEntiers == 0 ? std::string("0") : tab.substr(debut, finEntiers - debut);
    if (point != std::string::npos) {
        std::size_t fin = tab.size();
        while (fin > point + 1 && tab[fin - 1] == '0')
            --fin;
        if (fin > point + 1) s.append(tab, point, fin - point);
    }
    return s;
}

std::string grouperChiffres(std::string_view texte, char marque) {
    const auto pos = texte.find(marque);
    // Integer parts are grouped from the right: reversed, grouped, reversed back.
    const auto entiers = texte.substr(0, pos);
    std::string out(entiers.rbegin(), entiers.rend());
    out = traiteChaine(out);
    std::reverse(out.begin(), out.end());
    if (pos == std::string_view::npos) return out;
    out += ',';
    return out.append(traiteChaine(texte.substr(pos + 1)));
}

std::string Mesure::to_String(const TabChiffres& tab) {
    return grouperChiffres(to_String_sans_format(tab), '.');
}

int Mesure::getLongueurPD() const {
    const std::string plain = getValeurStringSansFormat();
    const auto point = plain.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(plain.size() - point - 1);
}

int Mesure::placesParPas() const {
    const std::string& ref = getUnitePrincipale();
    if (ref == "m²") return 2;
    if (ref == "m3") return 3;
    return 1; // "m", "g" and "l"
}

std::optional<int> Mesure::indexDe(const std::string& unite) const {
    if (unite == getUnitePrincipale()) return _type->getIndexUnite(unite);
    const int index = _type->getIndexUnite(unite);
    if (index < 0 || unite.empty()) return std::nullopt;
    return index;
}

Mesure Mesure::decale(const std::string& cible, int pas) const {
    Mesure m(*_type);
    m._unite = cible;
    m._tab = decaleVirgule(_tab, pas, placesParPas());
    return m;
}

std::optional<Mesure> Mesure::convertirMesure(const std::string& cible) const {
    const auto de = indexDe(_unite);
    const auto vers = indexDe(cible);
    if (!de || !vers) return std::nullopt;
    return decale(cible, *vers - *de);
}

std::optional<std::string> Mesure::comparerMesure(const Mesure& autre) const {
    if (getUnitePrincipale() != autre.getUnitePrincipale())
        return "Les unités ne correspondent pas.";
    // Both in one unit, then compared digit by digit: integer parts by length then by
    // digits, fractions by digits with the shorter one padded with zeros.
    const auto ca = convertirMesure(getUnitePrincipale());
    const auto cb = autre.convertirMesure(getUnitePrincipale());
    if (!ca || !cb) return std::nullopt;
    const std::string a = ca->getValeurStringSansFormat();
    const std::string b = cb->getValeurStringSansFormat();
    auto partie = [](const std::string& s, bool entiere) {
        const auto p = s.find('.');
        if (entiere) return s.substr(0, p);
        return p == std::string::npos ? std::string() : s.substr(p + 1);
    };
    const std::string ea = partie(a, true), eb = partie(b, true);
    int cmp = ea.size() != eb.size() ? (ea.size() < eb.size() ? -1 : 1) : ea.compare(eb);
    if (cmp == 0) {
        std::string fa = partie(a, false), fb = partie(b, false);
        const std::size_t n = std::max(fa.size(), fb.size());
        fa.resize(n, '0');
        fb.resize(n, '0');
        cmp = fa.compare(fb);
    }
    return cmp < 0 ? "<" : cmp > 0 ? ">" : "=";
}

namespace {

// A kind of number: a whole number drawn as nearest(etendue r) + 1, then, when `sens` is not 0,
// times (1) or divided by (-1) ten to a power k = alea(bas, haut, 1, 0).
struct Forme {
    double etendue;
    int sens = 0;
    double bas = 0, haut = 0;
};

// The five kinds of random numbers, without and with decimals; kind 2 with decimals is a sum of
// two draws instead (sommeDecimale).
struct GenreNombre {
    Forme entier, decimal;
    bool somme = false; // with decimals, sommeDecimale
};

constexpr GenreNombre kGenresNombre[] = {
    {{99, 1, 1, 3}, {99, 1, 1, 3}}, // 1 to 100 times 10, 100 or 1000, decimals or not
    {{199}, {199}},                 // 1 to 200, decimals or not
    {{999}, {}, true},              // 1 to 1000; with decimals, a sum
    {{29}, {999, -1, 1, 4}},        // 1 to 30; 1 to 1000 over 10 to 10 000
    {{9}, {99, -1, 2, 6}},          // 1 to 10; 1 to 100 over 10^2 to 10^6
};
double tire(const Forme& f) {
    const double n = nearest(f.etendue * hasard()) + 1;
    if (f.sens == 0) return n;
    const double puissance = std::pow(10.0, alea(f.bas, f.haut, 1, 0));
    return f.sens > 0 ? n * puissance : n / puissance;
}

// a + b, a = nearest(r 10^p) with p = nearest(3 r), b = nearest(1000 r) / 10^q with
// q = nearest(1 + 2 r), drawn again until its text has at most 6 characters.
double sommeDecimale() {
    double v = 0;
    do {
        const double ra = hasard();
        const double a = nearest(ra * std::pow(10.0, nearest(3 * hasard())));
        const double rb = hasard();
        const double b = nearest(1000 * rb) / std::pow(10.0, nearest(1 + 2 * hasard()));
        v = a + b;
    } while (texteCourt(v).size() > 6);
    return v;
}

} // namespace

void Mesure::setMesure(int kind, bool decimals, int start) {
    constexpr int nbGenres = static_cast<int>(std::size(kGenresNombre));
    const int genre = kind >= 0 && kind < nbGenres ? kind : nbGenres - 1;
    const GenreNombre& g = kGenresNombre[genre];
    const double v = !decimals ? tire(g.entier) : g.somme ? sommeDecimale() : tire(g.decimal);
    const std::string texte = texteCourt(v);
    _tab = createArray(texte);
    const auto point = texte.find('.');
    const int entiers =
        v < 1 ? 1 : static_cast<int>(point == std::string::npos ? texte.size() : point);
    const int decimalesSignif = getLongueurPD();

    // The unit walk: move towards a unit whose columns hold every digit.
    const int n = _type->getLongueur();
    int p = std::clamp(start, 0, n - 1);
    for (;;) {
        const int gauche = _type->getDecalG() + p + 1;
        const int droite = n + _type->getDecalD() - p - 1;
        if (gauche >= entiers && droite >= decimalesSignif) {
            const auto label = _type->getUniteOfIndex(p);
            if (label && !label->empty()) {
                _unite = *label;
                return;
            }
            p += hasard() > 0.5 ? 1 : -1; // the masses' unnamed ten-kilogram column
        } else if (gauche < entiers) {
            ++p;
        } else {
            --p;
        }
    }
}

bool Mesure::cibleValide(int index) const {
    const auto label = _type->getUniteOfIndex(index);
    return label && !label->empty();
}

bool Mesure::pasPermis(int maxPas) const {
    return maxPas >= 1 && maxPas <= _type->getLongueur();
}

Mesure Mesure::convertirMesureAleatoire(int maxPas) const {
    const auto ici = indexDe(_unite);
    if (!pasPermis(maxPas)) return *this;
    bool atteignable = false;
    for (int d = 1; ici && d <= maxPas; ++d)
        atteignable |= cibleValide(*ici + d) || cibleValide(*ici - d);
    if (!atteignable) return *this;
    for (;;) {
        const int d = static_cast<int>(std::floor(hasard() * maxPas + 1));
        const int cible = hasard() > 0.5 ? *ici + d : *ici - d;
        if (cibleValide(cible)) return decale(*_type->getUniteOfIndex(cible), cible - *ici);
    }
}

Mesure Mesure::convertirMesureAleatoireDroite(int maxPas) const {
    const auto ici = indexDe(_unite);
    if (!pasPermis(maxPas)) return *this;
    bool atteignable = false;
    for (int d = 1; ici && d <= maxPas; ++d)
        atteignable |= cibleValide(*ici + d);
    if (!atteignable) return *this;
    for (;;) {
        const int d = static_cast<int>(std::floor(hasard() * maxPas + 1));
        if (cibleValide(*ici + d)) return decale(*_type->getUniteOfIndex(*ici + d), d);
    }
}

Mesure Mesure::convertirMesureAleatoireEntiere(int maxPas) const {
    const auto ici = indexDe(_unite);
    if (!ici || !pasPermis(maxPas)) return *this;
    // Trailing zeros of the French text, up to three: a larger unit by at most that many
    // steps keeps a whole number whole.
    const std::string texte = getValeurString();
    int z = 0;
    while (z < 3 && z < static_cast<int>(texte.size()) && texte[texte.size() - 1 - z] == '0')
        ++z;
    // The largest unit (index 0) is never a target.
    auto permise = [&](int index) { return index > 0 && cibleValide(index); };
    bool atteignable = false;
    for (int d = 1; d <= maxPas; ++d)
        atteignable |= permise(*ici + d);
    for (int e = 1; e <= std::max(1, z); ++e)
        atteignable |= permise(*ici - e);
    if (!atteignable) return *this;
    for (;;) {
        const int d = static_cast<int>(std::floor(hasard() * maxPas + 1));
        const int e = static_cast<int>(std::floor(hasard() * z + 1));
        const int cible = hasard() > 0.5 ? *ici + d : *ici - e;
        if (permise(cible)) return decale(*_type->getUniteOfIndex(cible), cible - *ici);
    }
}
