/*
 * Draws or reads a measure to convert, lays its digits out as tiles and table cells, and judges a
 * placement and a typed answer. QuestionsTableau supplies the questions: random variants redraw
 * until tableauPosable accepts, the others keep the data entries that pass the same test, and both
 * end in questionTableau, which prepares the texts. For a drop, colonneColle finds the column,
 * celluleDeDepot turns it into a units cell and placeTabZero fills the table from there. The
 * expected placement comes from the same ecrit, so verifie can compare the two cell by cell.
 */
#include "model/exercices/Tableau.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/exercices/Saisie.h"
#include "model/mesures/Hasard.h"
#include "model/mesures/NombresFrancais.h"
#include "model/saisie/SaisieNumerique.h"

namespace {

// Enough draws for any level: a question that cannot be asked comes a few times in a thousand.
constexpr int kTirages = 1000;

std::string sansCube(std::string_view unite) {
    if (!unite.empty() && unite.back() == '3') unite.remove_suffix(1);
    return std::string(unite);
}

std::size_t taille(int n) {
    return static_cast<std::size_t>(n);
}

// The integer digits and the decimal digits of a plain form.
std::pair<std::string_view, std::string_view> parties(std::string_view plain) {
    const std::size_t point = plain.find('.');
    if (point == std::string_view::npos) return {plain, {}};
    return {plain.substr(0, point), plain.substr(point + 1)};
}

// The cells of a number whose units digit stands in cell r, "vide" elsewhere; empty when a digit
// falls outside the table.
std::vector<std::string> ecrit(std::string_view plain, int r, int nbCellules,
                               std::string_view vide) {
    const auto [entiers, decimales] = parties(plain);
    // With "12.5" and r = 6, the digits run from cell 5 to cell 7. Both ends are checked before
    // any write, which keeps the indexes below in range.
    const int gauche = r - static_cast<int>(entiers.size()) + 1;
    const int droite = r + static_cast<int>(decimales.size());
    if (entiers.empty() || gauche < 0 || droite >= nbCellules) return {};
    std::vector<std::string> cellules(taille(nbCellules), std::string(vide));
    for (std::size_t i = 0; i < entiers.size(); ++i)
        cellules[taille(gauche) + i] = std::string(1, entiers[i]);
    for (std::size_t i = 0; i < decimales.size(); ++i)
        cellules[taille(r + 1) + i] = std::string(1, decimales[i]);
    return cellules;
}

} // namespace

const VarianteTableau* varianteTableau(char lettre) {
    for (const VarianteTableau& v : kTableaux)
        if (v.lettre == lettre) return &v;
    return nullptr;
}

const tableau::Quantite& quantiteDe(const VarianteTableau& v) {
    // Dereferenced unchecked: the variant's categorie must be a row of the quantities table.
    return *tableau::quantite(v.categorie);
}

std::vector<std::string> tuiles(std::string_view plain) {
    std::vector<std::string> t;
    for (char c : plain) {
        if (c == '.') {
            // The comma joins the digit before it, so it takes no tile of its own and the tile
            // count equals the digit count.
            if (!t.empty()) t.back() += ',';
        } else {
            t.emplace_back(1, c);
        }
    }
    return t;
}

double distanceAncre(const VarianteTableau& v, int n) {
    // The last tile adds its width, not a full step: three tiles of the length table give 62 + 2 *
    // 78 = 218.
    return v.largeurTuile + v.pasTuile * (n - 1);
}

std::optional<int> colonneColle(const VarianteTableau& v, double ancre) {
    // Volume columns stand about 44 apart with a tolerance of 25, so ranges overlap and the scan
    // order decides: an anchor at -396 takes column 0, though column 1 is also in reach.
    for (std::size_t c = 0; c < v.arrayColle.size(); ++c)
        if (std::abs(v.arrayColle[c] - ancre) <= v.tolerance) return static_cast<int>(c);
    return std::nullopt;
}

std::optional<int> celluleDeDepot(std::string_view plain, int colonne, int nbCellules) {
    // The column dropped on holds the last digit, so the units stand further left by the number of
    // decimals: "12.5" on column 7 has its units in cell 6.
    const int r = colonne - static_cast<int>(parties(plain).second.size());
    // Every digit, not the units digit alone, must land inside the table.
    if (ecrit(plain, r, nbCellules, "").empty()) return std::nullopt;
    return r;
}

std::vector<std::string> placeTabZero(std::string_view plain, int cellule, int nbCellules) {
    return ecrit(plain, cellule, nbCellules, "0");
}

int celluleUnites(const VarianteTableau& v, std::string_view unite) {
    const tableau::Quantite& q = quantiteDe(v);
    for (std::size_t i = 0; i < q.symboles.size(); ++i)
        if (!unite.empty() && q.symboles[i] == unite) {
            const int rang = q.premierRang + static_cast<int>(i);
            // Takes the rightmost of the unit's cells: with two cells per unit, rank 3 covers
            // cells 6 and 7 and gives 7.
            return q.parColonne * rang + q.parColonne - 1;
        }
    return -1;
}

std::vector<std::string> arrayTab(const VarianteTableau& v, std::string_view plain,
                                  std::string_view unite) {
    const int r = celluleUnites(v, unite);
    return r < 0 ? std::vector<std::string>{} : ecrit(plain, r, quantiteDe(v).nbCellules, "0");
}

std::vector<std::string> placeTab(const VarianteTableau& v, std::string_view plain,
                                  std::string_view unite) {
    const int r = celluleUnites(v, unite);
    return r < 0 ? std::vector<std::string>{} : ecrit(plain, r, quantiteDe(v).nbCellules, "");
}

bool tableauPosable(const VarianteTableau& v, const Mesure& m1, const Mesure& m2, int maxChar) {
    const std::string plain = m1.getValeurStringSansFormat();
    // The tiles are counted as well as the cells, since a number can fit the table and still have
    // more digits than the variant has tiles.
    return questionPosable(m1, m2, m1.getUnite(), m2.getUnite(), maxChar) &&
           static_cast<int>(tuiles(plain).size()) <= v.nbTuiles &&
           !arrayTab(v, plain, m1.getUnite()).empty();
}

QuestionTableau questionTableau(const VarianteTableau& v, Mesure m1, Mesure m2) {
    // The measures are moved into q first, so everything below reads them from there and not from
    // m1 or m2.
    QuestionTableau q{std::move(m1), std::move(m2), {}, {}, {}, {}, {}, {}, {}};
    const std::string u1 = q.mesure1.getUnite(), u2 = q.mesure2.getUnite();
    const bool cube = quantiteDe(v).cube;
    q.tuiles = tuiles(q.mesure1.getValeurStringSansFormat());
    const std::string nb(kInsecable);
    q.nombreText = groupesInsecables(q.mesure1.getValeurString()) + nb + sansCube(u1);
    if (!cube) q.nombreText += nb + "=";
    q.uniteText1 = cube ? sansCube(u1) : u1;
    q.uniteText2 = cube ? sansCube(u2) : u2;
    std::string avant = "2. Convertis ";
    avant.append(v.nom).append(" en ");
    q.consigne = texteConsigne(avant, u2);
    q.val = echappe(std::string("Lorsqu'on convertit ").append(v.nom).append(" en ")) +
            uniteRiche(u2) + ", on obtient\u00A0:";
    q.val2 = texteMesure(q.mesure1) + " = " + texteMesure(q.mesure2);
    return q;
}

QuestionTableau tireTableau(const VarianteTableau& v, int niveau, int numQuestion, int maxChar) {
    // Level 2 draws as the converting exercises' level 3 does.
    auto tire = [&] { return tireMesures(v.echelle(), niveau <= 1 ? 1 : 3, numQuestion); };
    auto [m1, m2] = tire();
    // A 0 makes every column right, and some answers cannot be typed: drawn again.
    for (int i = 1; i < kTirages && !tableauPosable(v, m1, m2, maxChar); ++i)
        std::tie(m1, m2) = tire();
    return questionTableau(v, std::move(m1), std::move(m2));
}

std::optional<QuestionTableau> tableauDeDonnee(const VarianteTableau& v, const Entree& e,
                                               int maxChar) {
    if (e.size() < 3) return std::nullopt;
    Mesure m1(v.echelle());
    if (!m1.setValeur(e[0])) return std::nullopt;
    m1.setUnite(e[1]);
    // Only the success of this conversion to its own unit matters; the result is dropped.
    if (!m1.convertirMesure(e[1])) return std::nullopt;
    const auto m2 = m1.convertirMesure(e[2]);
    if (!m2 || !tableauPosable(v, m1, *m2, maxChar)) return std::nullopt;
    return questionTableau(v, m1, *m2);
}

QuestionsTableau::QuestionsTableau(const VarianteTableau& v, int niveau, int maxChar,
                                   const std::vector<Entree>* donnees)
    : variante_(v), niveau_(niveau), maxChar_(maxChar) {
    // Entries are copied, so the list need not outlive this object, but variante_ is a reference
    // and its variant must.
    if (!v.aleatoire && donnees)
        for (const Entree& e : *donnees)
            if (tableauDeDonnee(v, e, maxChar)) entrees_.push_back(e);
    // The order is settled once here, which lets question() stay const and walk the list by
    // number.
    randomize(entrees_);
}

bool QuestionsTableau::posables(const Exercice& x, int, const std::vector<Entree>* donnees) {
    // The first letter of the identifier picks the variant, so the identifier must not be empty.
    const VarianteTableau* v = varianteTableau(x.id[0]);
    if (!v) return false;
    if (v->aleatoire) return true;
    return donnees && std::any_of(donnees->begin(), donnees->end(), [&](const Entree& e) {
               return tableauDeDonnee(*v, e, x.maxChar).has_value();
           });
}

std::optional<QuestionTableau> QuestionsTableau::question(int numQuestion) const {
    // Each call draws afresh, even for the same number: the caller must keep the question it shows
    // in order to check the answer against it.
    if (variante_.aleatoire) return tireTableau(variante_, niveau_, numQuestion, maxChar_);
    if (entrees_.empty()) return std::nullopt;
    // Numbers start at 1 and wrap round: with 3 entries, question 4 reuses entry 0. The empty list
    // is ruled out above, as the remainder would divide by zero.
    const auto i = static_cast<std::size_t>(std::max(0, numQuestion - 1)) % entrees_.size();
    return tableauDeDonnee(variante_, entrees_[i], maxChar_);
}

Verdict verifie(const VarianteTableau& v, const QuestionTableau& q, std::string_view saisie,
                const std::vector<std::string>& arrayNombre) {
    const std::vector<std::string> attendu =
        arrayTab(v, q.mesure1.getValeurStringSansFormat(), q.mesure1.getUnite());
    // The expected cells hold "0" around the number, so blanks there do not match. The emptiness
    // test stops an empty placement from equalling an empty expectation.
    return {reponseJuste(saisie, q.mesure2), !attendu.empty() && arrayNombre == attendu};
}
