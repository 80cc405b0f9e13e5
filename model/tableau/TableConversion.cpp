/*
 * Converts by position instead of arithmetic: each digit of the number sits in its own cell, and
 * reading the same cells up to another unit's column moves the decimal point. placeTab checks the
 * fit, writes the digits and copies the cells to arrayNombre_. Each reading starts again from that
 * copy, so zeros added at one marker position never carry over to the next. configMarque and
 * deplaceMarque both set rangActuel_, then the unit's names, then call visualiseConversion; the
 * names must come first because the conversion line prints uniteCourte_. An empty arrayNombre_
 * makes both refuse to move.
 */
#include "model/tableau/TableConversion.h"

#include <charconv>
#include <cmath>

#include "model/mesures/NombresFrancais.h"
#include "model/parole/Parole.h"

namespace tableau {

namespace {

// A number in French form, its groups joined by no-break spaces.
std::string enFrancais(std::string_view num) {
    return groupesInsecables(formatNumber(num));
}

std::string avecUnite(std::string_view num, std::string_view unite) {
    return enFrancais(num) + std::string(kInsecable) + std::string(unite);
}

double valeur(std::string_view num) {
    double v = 0;
    // from_chars ignores the locale, so the point is the decimal mark everywhere; text that starts
    // with no number leaves v at 0.
    std::from_chars(num.data(), num.data() + num.size(), v);
    return v;
}

} // namespace

std::string nomLu(const Quantite& q, std::size_t unite, bool pluriel) {
    if (unite >= q.symboles.size() || q.symboles[unite].empty()) return {};
    // Its name as a reader says it after a number, each word agreeing ("quintaux").
    const std::string nom = parole::unite(q.symboles[unite], pluriel);
    const std::string_view s = symboleSansCube(q, q.symboles[unite]);
    const bool cube = s.size() != q.symboles[unite].size();
    return nom + " (" + std::string(s) + (cube ? "³" : "") + ")";
}

std::string colonneLue(const Quantite& q, int cellule) {
    // The inverse of celluleUnites: with 3 cells per column and a first rank of 0, cells 3 to 5
    // all give index 1. Division rounds toward zero, so cell -1 would give 0, hence the separate
    // test on cellule.
    const int unite = cellule / q.parColonne - q.premierRang;
    const std::string nom =
        cellule >= 0 && unite >= 0 ? nomLu(q, static_cast<std::size_t>(unite), true) : "";
    return nom.empty() ? "une colonne sans unité" : "la colonne des " + nom;
}

// "007.50" gives "7.5" and "0.00" gives "0".
std::string sansZerosInutiles(std::string_view num) {
    const auto point = num.find('.');
    std::string_view entiers = num.substr(0, point);
    while (entiers.size() > 1 && entiers.front() == '0')
        entiers.remove_prefix(1);
    std::string r(entiers);
    if (point == std::string_view::npos) return r;
    std::string_view fraction = num.substr(point + 1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    if (!fraction.empty()) r.append(".").append(fraction);
    return r;
}

// q is kept by reference and must outlive the table. The number of cells is fixed here.
TableConversion::TableConversion(const Quantite& q)
    : q_(q), cases_(static_cast<std::size_t>(q.nbCellules)) {}

// The shared empty string lets callers ask for a cell past either end, as chiffreApres does at the
// last column.
const std::string& TableConversion::texte(int cellule) const {
    static const std::string vide;
    return cellule >= 0 && cellule < q_.nbCellules ? cases_[static_cast<std::size_t>(cellule)].texte
                                                   : vide;
}

// The lower bound is tested first, so indexUnite never casts a negative difference to an unsigned
// index.
bool TableConversion::estRang(int rang) const {
    return rang >= q_.premierRang && rang - q_.premierRang < static_cast<int>(q_.symboles.size()) &&
           !q_.symboles[indexUnite(rang)].empty();
}

bool TableConversion::chiffreApres(int rang) const {
    return estRang(rang) && !texte(celluleUnites(rang) + 1).empty();
}

double TableConversion::marqueX() const {
    return estRang(rangActuel_) ? q_.positions[indexUnite(rangActuel_)] : 0;
}

void TableConversion::initTab() {
    for (Case& c : cases_)
        c = {};
    marqueVisible_ = false;
    virguleVisible_ = false;
    informationVisible_ = false; // no number stands in the table
    ligne_ = {};
}

int TableConversion::trouveRangUnite(std::string_view symbole) {
    for (std::size_t i = 0; i < q_.symboles.size(); ++i)
        if (!symbole.empty() && q_.symboles[i] == symbole) {
            const int r = q_.premierRang + static_cast<int>(i);
            trouveUniteRang(r);
            return r;
        }
    return -1;
}

bool TableConversion::trouveUniteRang(int rang) {
    if (!estRang(rang)) return false;
    uniteCourte_ = symboleSansCube(q_, q_.symboles[indexUnite(rang)]);
    uniteLongue_ = q_.nomsLongs[indexUnite(rang)];
    return true;
}

// Does its own search because trouveRangUnite would rename the marker even for a number that is
// then refused.
bool TableConversion::checkValTab(std::string_view num, std::string_view unite) const {
    int r = -1;
    for (std::size_t i = 0; i < q_.symboles.size(); ++i)
        if (!unite.empty() && q_.symboles[i] == unite) r = q_.premierRang + static_cast<int>(i);
    if (r < 0) return false;
    const auto point = num.find('.');
    const std::size_t entiers = point == std::string_view::npos ? num.size() : point;
    const std::size_t fraction = point == std::string_view::npos ? 0 : num.size() - point - 1;
    // Cells up to and including the units cell: at rank 1 with 3 cells per column, 6 integer
    // digits fit and the remaining cells take the fraction. Zeros typed in front count too.
    const auto avant = static_cast<std::size_t>(celluleUnites(r) + 1);
    return entiers <= avant && fraction <= static_cast<std::size_t>(q_.nbCellules) - avant;
}

bool TableConversion::placeTab(std::string_view num, std::string_view unite) {
    num_ = num;
    unit_ = unite;
    if (!checkValTab(num, unite)) {
        // The table keeps what it showed; only the line tells why nothing moved.
        ligne_ = {std::string(kNeTientPas), {}, {}, {}, {}};
        informationVisible_ = false;
        arrayNombre_.clear(); // nothing to read from now on
        suivi_ = false;
        return false;
    }
    initTab();
    // rang_ stays at the typed unit until the next placement, while rangActuel_ follows the
    // marker.
    rang_ = rangActuel_ = trouveRangUnite(unite);
    informationVisible_ = true;
    const std::string texte = afficheZeroInutile_ ? std::string(num) : sansZerosInutiles(num);
    const auto point = texte.find('.');
    const std::string_view entiers = std::string_view(texte).substr(0, point);
    const int u = celluleUnites(rang_);
    // Integer digits go leftwards from the units cell and decimals rightwards: "12.5" with u = 5
    // puts 2 in cell 5, 1 in cell 4 and 5 in cell 6.
    for (std::size_t k = 0; k < entiers.size(); ++k)
        cases_[static_cast<std::size_t>(u) - k].texte = entiers[entiers.size() - 1 - k];
    if (point != std::string::npos)
        for (std::size_t k = point + 1; k < texte.size(); ++k)
            cases_[static_cast<std::size_t>(u) + k - point].texte = texte[k];
    arrayNombre_.clear();
    for (const Case& c : cases_)
        arrayNombre_.push_back(c.texte);
    marqueVisible_ = true;
    suivi_ = true;
    virguleVisible_ = afficheVirgule_ && chiffreApres(rang_);
    return true;
}

bool TableConversion::visualiseConversion(int p) {
    if (!estRang(p) || !estRang(rang_) || arrayNombre_.size() != cases_.size()) return false;
    for (std::size_t i = 0; i < cases_.size(); ++i)
        cases_[i] = {arrayNombre_[i], false};
    // The empty cells between the number and the marker's units cell take green zeros.
    int de = 0, a = -1;
    // With 3 cells per column, "5" at rank 1 is in cell 5. Rank 2 fills cells 6 to 8 and reads
    // 5000; rank 0 fills cells 2 to 4 and reads 0.005. At the number's own rank the range stays
    // empty.
    if (p > rang_) {
        de = celluleUnites(rang_) + 1;
        a = celluleUnites(p);
    } else if (p < rang_) {
        de = celluleUnites(p);
        a = celluleUnites(rang_) - 1;
    }
    for (int i = de; i <= a; ++i)
        if (Case& c = cases_[static_cast<std::size_t>(i)]; c.texte.empty()) c = {"0", true};
    // Must follow the filling, since an added zero after the units cell also calls for the point.
    virguleVisible_ = afficheVirgule_ && chiffreApres(p);
    afficheConversion(p);
    return true;
}

void TableConversion::afficheConversion(int p) {
    const int u = celluleUnites(p);
    std::string lu;
    for (int i = 0; i <= u; ++i)
        lu += texte(i);
    if (chiffreApres(p)) {
        lu += '.';
        for (int i = u + 1; i < q_.nbCellules; ++i)
            lu += texte(i);
    }
    // A reading of 0.000001 or less, zero included, keeps its zeros as the cells show them.
    if (q_.normalise && valeur(lu) > 0.000001) lu = sansZerosInutiles(lu);
    const std::string converti = avecUnite(lu, uniteCourte_);
    if (!q_.cube) {
        ligne_ = {avecUnite(num_, unit_) + " = " + converti, {}, {}, {}, {}};
        return;
    }
    // The typed unit loses its 3 here because the raised 3s travel in the last two fields of the
    // line.
    std::string_view typee = unit_;
    if (typee.ends_with('3')) typee.remove_suffix(1);
    // The verb agrees with the typed number: "1 m3 correspond à", "2 m3 correspondent à".
    const std::string verbe = std::string("correspond") + (enFrancais(num_) == "1" ? "" : "ent");
    ligne_ = {avecUnite(num_, typee), verbe + " à", converti, "3", "3"};
}

bool TableConversion::configMarque(double x, double y) {
    if (arrayNombre_.empty() || std::abs(y) >= 150) return false;
    for (std::size_t i = 0; i < q_.symboles.size(); ++i) {
        const int r = q_.premierRang + static_cast<int>(i);
        if (!estRang(r) || std::abs(x - q_.positions[i]) > q_.tolerance) continue;
        rangActuel_ = r;
        trouveUniteRang(r);
        visualiseConversion(r);
        return true;
    }
    return false;
}

// A step of 0 is refused because the loop could never leave a column without a unit. Nothing is
// changed until a unit is found.
bool TableConversion::deplaceMarque(int sens) {
    if (arrayNombre_.empty() || !suivi_ || sens == 0) return false;
    int r = rangActuel_ + sens;
    while (r >= q_.premierRang && r < q_.premierRang + static_cast<int>(q_.symboles.size()) &&
           !estRang(r))
        r += sens;
    if (!estRang(r)) return false;
    rangActuel_ = r;
    trouveUniteRang(r);
    visualiseConversion(r);
    return true;
}

void TableConversion::chooseC1() {
    afficheVirgule_ = !afficheVirgule_;
    virguleVisible_ = afficheVirgule_ && chiffreApres(rangActuel_);
}

// Placing again puts the marker back on the typed unit and empties the conversion line.
void TableConversion::chooseC2(bool nombreValide) {
    afficheZeroInutile_ = !afficheZeroInutile_;
    // placeTab writes num_ and unit_ while holding views of its arguments, so it is given copies.
    if (nombreValide) placeTab(std::string(num_), std::string(unit_));
}

} // namespace tableau
