/*
 * Builds the questions answered by typing a number, with their instruction, expected answer and
 * correction lines, and checks the entry. A question starts from a random draw or a list entry, is
 * converted on a scale, must pass questionPosable, and is then put into words. QuestionsSaisie
 * chooses between the two sources once, when it is built, and keeps a filtered, shuffled copy of
 * the list for the second. Asking again after a mistake goes through the same source, with the
 * same pair of units.
 */
#include "model/exercices/Saisie.h"

#include <algorithm>
#include <cmath>

#include "model/faits/Couleurs.h"
#include "model/mesures/Echelles.h"
#include "model/mesures/Hasard.h"
#include "model/mesures/NombresFrancais.h"
#include "model/saisie/SaisieNumerique.h"

namespace {

// Enough draws for any level: a question that cannot be asked comes a few times in a thousand.
constexpr int kTirages = 1000;

// The unit to convert to, in the deep red that reads on the background and on panels.
std::string enRouge(std::string_view riche) {
    return couleurs::enCouleur(couleurs::kFauxTexte, riche);
}

bool estCapacite(std::string_view unite) {
    return !unite.empty() && unite.back() == 'L';
}

// The units come apart from the measures because a question may write them differently: an
// agrarian one shows "ha" while its measure holds "hm²". The third correction line and both
// explanation blocks stay empty or off here.
QuestionSaisie conversion(const VarianteConversion& v, Mesure m1, Mesure m2,
                          std::string_view unite1, std::string_view unite2, bool cibleEnRouge) {
    const std::string cible = uniteRiche(unite2);
    QuestionSaisie q{
        std::move(m1), std::move(m2), texteConsigne(v.consigne, unite2), {}, cible, {}, {}};
    // The measures have been moved into q, so their values must be read from there and no longer
    // from m1 and m2.
    q.valeur = texteMesure(q.mesure1.getValeurString(), unite1);
    q.lignes[0] =
        echappe(v.correction) + (cibleEnRouge ? enRouge(cible) : cible) + ", on obtient\u00A0:";
    q.lignes[1] = q.valeur + " = " + texteMesure(q.mesure2.getValeurString(), unite2);
    q.uniteDonnee = unite1;
    q.uniteCible = unite2;
    return q;
}

// The value and the unit of a data entry on a scale; none when either is not of that scale.
std::optional<Mesure> mesureDeDonnee(const TabMesure& echelle, const std::string& valeur,
                                     const std::string& unite) {
    Mesure m(echelle);
    // A value that cannot be read stops here, before the unit is looked at.
    if (!m.setValeur(valeur)) return std::nullopt;
    m.setUnite(unite);
    // Converting to its own unit tells whether the unit is on the scale.
    if (!m.convertirMesure(unite)) return std::nullopt;
    return m;
}

} // namespace

const VarianteConversion* varianteConversion(char lettre) {
    for (const VarianteConversion& v : kConversions)
        if (v.lettre == lettre) return &v;
    return nullptr;
}

std::string echappe(std::string_view texte) {
    std::string out;
    for (char c : groupesInsecables(texte)) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

std::string uniteRiche(std::string_view unite) {
    // The raised 3 replaces the last character, so that character is cut off before the rest is
    // escaped.
    if (!unite.empty() && unite.back() == '3')
        return echappe(unite.substr(0, unite.size() - 1)) + "³";
    return echappe(unite);
}

std::string texteMesure(const std::string& valeur, std::string_view unite) {
    return echappe(valeur).append(kInsecable).append(uniteRiche(unite));
}

std::string texteMesure(const Mesure& m) {
    return texteMesure(m.getValeurString(), m.getUnite());
}

std::string texteConsigne(std::string_view avant, std::string_view cible) {
    return echappe(avant) + enRouge(uniteRiche(cible)) + "\u00A0: ";
}

bool reponseJuste(std::string_view saisie, const Mesure& attendue) {
    Mesure lue(attendue.getType());
    // The entry is read on the expected measure's scale and both values are compared in their
    // normalised text form, so no floating-point tolerance is involved. An entry that cannot be
    // read is wrong.
    return lue.setValeur(saisie) && lue.getValeurString() == attendue.getValeurString();
}

bool questionPosable(const Mesure& mesure1, const Mesure& mesure2, std::string_view unite1,
                     std::string_view unite2, int maxChar) {
    // Units are compared as written, not as quantities: "ha" to "hm²" can be asked although both
    // are the same place on the scale.
    return mesure1.getValeurString() != "0" && unite1 != unite2 &&
           saisissable(mesure2.getValeurString(), maxChar);
}

std::pair<Mesure, Mesure> tireMesures(const TabMesure& echelle, int niveau, int numQuestion) {
    const int n = echelle.getLongueur();
    Mesure m1(echelle);
    if (niveau <= 1) {
        // Whole numbers and neighbouring units; never the scale's last two units.
        const int index = static_cast<int>(std::floor(hasard() * (n - 2)));
        // The parity of the question number picks the kind of conversion, so a redraw for the same
        // question keeps it.
        if (numQuestion % 2 == 0) {
            m1.setMesure(1, false, index);
            return std::pair(m1, m1.convertirMesureAleatoireDroite(2));
        }
        m1.setMesure(0, false, index);
        return std::pair(m1, m1.convertirMesureAleatoireEntiere(3));
    }
    const int index = static_cast<int>(std::floor(hasard() * n));
    const bool trois = niveau >= 3;
    // From level 3 both limits grow by one: the kind of number goes up to 4 instead of 3, and the
    // conversion gets 5 instead of 4.
    m1.setMesure(static_cast<int>(alea(1, trois ? 4 : 3, 1, 0)), true, index);
    return std::pair(m1, m1.convertirMesureAleatoire(trois ? 5 : 4));
}

QuestionSaisie tireConversion(const VarianteConversion& v, int niveau, int numQuestion,
                              int maxChar) {
    auto tire = [&] { return tireMesures(v.echelle(), niveau, numQuestion); };
    auto [m1, m2] = tire();
    // One pair is already drawn, so counting from 1 makes kTirages draws at most and the loop
    // cannot run on for ever.
    for (int i = 1; i < kTirages && !questionPosable(m1, m2, m1.getUnite(), m2.getUnite(), maxChar);
         ++i)
        std::tie(m1, m2) = tire();
    // The units are copied into named strings before the measures are moved away, and conversion
    // takes views of these strings.
    const std::string u1 = m1.getUnite(), u2 = m2.getUnite();
    return conversion(v, std::move(m1), std::move(m2), u1, u2, false);
}

std::optional<QuestionSaisie> conversionDeDonnee(const VarianteConversion& v, const Entree& e,
                                                 int maxChar) {
    if (e.size() < 3) return std::nullopt;
    const auto m1 = mesureDeDonnee(v.echelle(), e[0], e[1]);
    const auto m2 = m1 ? m1->convertirMesure(e[2]) : std::nullopt;
    // m2 exists only if m1 does, so testing m2 is enough before both are dereferenced.
    if (!m2 || !questionPosable(*m1, *m2, e[1], e[2], maxChar)) return std::nullopt;
    return conversion(v, *m1, *m2, e[1], e[2], false);
}

std::string equivalenceUniteAgraire(std::string_view unite) {
    if (unite == "ca") return "m²";
    if (unite == "a") return "dam²";
    if (unite == "ha") return "hm²";
    return std::string(unite);
}

std::optional<QuestionSaisie> agraireDeDonnee(const Entree& e, int maxChar) {
    if (e.size() < 3) return std::nullopt;
    // The scale is searched under the metric names, while the tests and texts below use the
    // entry's own. For 3 ha to a, hm² to dam² gives 300, and the question still reads ha and a.
    const auto m1 = mesureDeDonnee(tabSurface(), e[0], equivalenceUniteAgraire(e[1]));
    const auto m2 = m1 ? m1->convertirMesure(equivalenceUniteAgraire(e[2])) : std::nullopt;
    if (!m2 || !questionPosable(*m1, *m2, e[1], e[2], maxChar)) return std::nullopt;
    // The table has a row for 'A', so the pointer is not null.
    QuestionSaisie q = conversion(*varianteConversion('A'), *m1, *m2, e[1], e[2], true);
    // A unit that the mapping changes is an agrarian one; one of the two is enough.
    q.agraire = equivalenceUniteAgraire(e[1]) != e[1] || equivalenceUniteAgraire(e[2]) != e[2];
    return q;
}

std::optional<QuestionSaisie> volumeCapaciteDeDonnee(const Entree& e, int maxChar) {
    // Exactly one of the units must be a capacity: cL to L is refused, and so is cm3 to dm3.
    if (e.size() < 3 || estCapacite(e[1]) == estCapacite(e[2])) return std::nullopt;
    const bool capacite = estCapacite(e[1]);
    const TabMesure& de = capacite ? tabCapacite() : tabVolume();
    const TabMesure& vers = capacite ? tabVolume() : tabCapacite();
    // The two scales meet at 1 L = 1 dm3, so the given measure is first brought to the pivot of
    // its own scale. For 250 cL to cm3: 250 cL = 2,5 L, carried over as 2,5 dm3, then converted to
    // 2500 cm3.
    const std::string pivot = capacite ? "L" : "dm3", autre = capacite ? "dm3" : "L";
    const auto m1 = mesureDeDonnee(de, e[0], e[1]);
    const auto m3 = m1 ? m1->convertirMesure(pivot) : std::nullopt;
    if (!m3) return std::nullopt;
    // The pivot's value carried over to the other scale.
    Mesure m4(vers);
    // The value is passed on in its unformatted form, and the number stays the same while the unit
    // name changes.
    m4.setValeur(m3->getValeurStringSansFormat());
    m4.setUnite(autre);
    const auto m2 = m4.convertirMesure(e[2]);
    if (!m2 || !questionPosable(*m1, *m2, e[1], e[2], maxChar)) return std::nullopt;

    const std::string& u1 = e[1];
    const std::string& u2 = e[2];
    const std::string V3 = echappe(m3->getValeurString());
    const std::string V1 = echappe(m1->getValeurString());
    const std::string nb(kInsecable);
    QuestionSaisie q{*m1, *m2, {}, texteMesure(*m1), uniteRiche(u2), {}, {}};
    q.uniteDonnee = u1;
    q.uniteCible = u2;
    q.consigne = texteConsigne(
        capacite ? " Convertir la capacité suivante en " : " Convertir le volume suivant en ", u2);
    q.lignes[0] = q.valeur + " = " + texteMesure(*m2);
    // Litres and cubic decimetres, or millilitres and cubic centimetres: one line says it all.
    const bool direct = capacite ? (u1 == "L" && u2 == "dm3") || (u1 == "mL" && u2 == "cm3")
                                 : (u1 == "dm3" && u2 == "L") || (u1 == "cm3" && u2 == "mL");
    if (direct) return q;
    // Both explanations are assumed, and the second is switched off below when the target is
    // itself the pivot of the other scale, since a third line would repeat the second.
    q.blocs = {true, true};
    if (capacite) {
        // When the given unit is already the litre, the step through V3 litres is left out, as it
        // would state the same measure twice. For 250 cL to cm3 the line reads 250 cL = 2,5 L =
        // 2,5 dm³, and the next one 2,5 dm³ = 2 500 cm³.
        q.lignes[1] = q.valeur + " = " +
                      (u1 == "L" ? V1 + nb + uniteRiche("dm3")
                                 : V3 + nb + "L = " + V3 + nb + uniteRiche("dm3"));
        if (u2 == "dm3")
            q.blocs[1] = false;
        else
            q.lignes[2] = V3 + nb + uniteRiche("dm3") + " = " + texteMesure(*m2);
    } else {
        // The same steps in the other direction, with dm3 as the given pivot and L as the one
        // reached.
        q.lignes[1] =
            q.valeur + " = " +
            (u1 == "dm3" ? V1 + nb + "L" : V3 + nb + uniteRiche("dm3") + " = " + V3 + nb + "L");
        if (u2 == "L")
            q.blocs[1] = false;
        else
            q.lignes[2] = V3 + nb + "L = " + texteMesure(*m2);
    }
    return q;
}

std::optional<QuestionSaisie> lectureConversion(const Exercice& x, const Entree& e) {
    const VarianteConversion* v = varianteConversion(x.id[0]);
    // An id whose first letter has no conversion makes every entry unreadable.
    return v ? conversionDeDonnee(*v, e, x.maxChar) : std::nullopt;
}

std::optional<QuestionSaisie> lectureAgraire(const Exercice& x, const Entree& e) {
    return agraireDeDonnee(e, x.maxChar);
}

std::optional<QuestionSaisie> lectureVolumeCapacite(const Exercice& x, const Entree& e) {
    return volumeCapaciteDeDonnee(e, x.maxChar);
}

namespace {

// The variant of the conversions drawn at random (L4, M4, C4), or null.
const VarianteConversion* tiree(const Exercice& x, LectureSaisie lecture) {
    // The reader's address tells the plain conversions from the agrarian and volume exercises,
    // whose ids may begin with the same letters.
    const VarianteConversion* v =
        lecture == &lectureConversion ? varianteConversion(x.id[0]) : nullptr;
    return v && v->aleatoire ? v : nullptr;
}

} // namespace

// The exercise is held by reference and must outlive this object. The list is copied entry by
// entry, so it may go once the constructor ends; it is ignored when questions are drawn.
QuestionsSaisie::QuestionsSaisie(const Exercice& exercice, LectureSaisie lecture, int niveau,
                                 const std::vector<Entree>* donnees)
    : exercice_(exercice), lecture_(lecture), aleatoire_(tiree(exercice, lecture)),
      niveau_(niveau) {
    // An entry that cannot be asked would give a wrong expected answer, or none: never asked,
    // whatever the loader let through.
    if (donnees && !aleatoire_)
        for (const Entree& e : *donnees)
            if (lecture_(exercice_, e)) entrees_.push_back(e);
    // Shuffled once here, so a given question number keeps returning the same entry for the whole
    // series.
    randomize(entrees_);
}

bool QuestionsSaisie::posables(const Exercice& exercice, LectureSaisie lecture,
                               const std::vector<Entree>* donnees) {
    // This uses the same choice of source and the same reader as the constructor, so a true result
    // means that question has something to give.
    if (tiree(exercice, lecture)) return true;
    return donnees && std::any_of(donnees->begin(), donnees->end(), [&](const Entree& e) {
               return lecture(exercice, e).has_value();
           });
}

std::optional<QuestionSaisie> QuestionsSaisie::question(int numQuestion) const {
    if (aleatoire_) return tireConversion(*aleatoire_, niveau_, numQuestion, exercice_.maxChar);
    if (entrees_.empty()) return std::nullopt;
    // The lists hold more entries than the longest series; should one not, it starts over.
    const auto i = static_cast<std::size_t>(std::max(0, numQuestion - 1)) % entrees_.size();
    return lecture_(exercice_, entrees_[i]);
}

std::optional<QuestionSaisie> QuestionsSaisie::memeForme(const QuestionSaisie& manquee) const {
    const std::string& u1 = manquee.uniteDonnee;
    const std::string& u2 = manquee.uniteCible;
    // The formatted value is the mark of the missed question; a candidate showing the same text is
    // passed over.
    const std::string ancienne = manquee.mesure1.getValeurString();
    if (aleatoire_) {
        const TabMesure& e = aleatoire_->echelle();
        for (int i = 0; i < kTirages; ++i) {
            Mesure m1(e);
            const int genre =
                niveau_ <= 1 ? 1 : static_cast<int>(alea(1, niveau_ >= 3 ? 4 : 3, 1, 0));
            // The unit is imposed here and not drawn, unlike in tireMesures, and level 1 keeps to
            // kind 1 whatever the question's number.
            m1.setMesure(genre, niveau_ > 1, e.getIndexUnite(u1));
            if (m1.getUnite() != u1 || m1.getValeurString() == ancienne) continue;
            const auto m2 = m1.convertirMesure(u2);
            // The conversion to u2 is also fixed, so a draw may give an answer that cannot be
            // typed; it is then dropped and another is tried.
            if (m2 && questionPosable(m1, *m2, u1, u2, exercice_.maxChar))
                return conversion(*aleatoire_, m1, *m2, u1, u2, false);
        }
        // Reached when no draw out of kTirages fits, so callers must handle an empty result in the
        // random case too.
        return std::nullopt;
    }
    std::vector<QuestionSaisie> memes;
    for (const Entree& e : entrees_)
        if (e.size() >= 3 && e[1] == u1 && e[2] == u2)
            if (auto q = lecture_(exercice_, e); q && q->mesure1.getValeurString() != ancienne)
                memes.push_back(std::move(*q));
    if (memes.empty()) return std::nullopt;
    // The product is truncated to an index, and the minimum keeps it on the last element should it
    // ever reach the size.
    const auto i = std::min(memes.size() - 1,
                            static_cast<std::size_t>(hasard() * static_cast<double>(memes.size())));
    return memes[i];
}
