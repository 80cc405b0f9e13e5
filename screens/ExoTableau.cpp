/*
 * Runs the exercise where a number is dragged, or moved with the arrows, onto a table and its
 * converted value typed on the keypad. Each question resets the table and arms the drag; a release
 * over a column glides the number into line, then writes its digits and zeros into the cells and
 * into arrayNombre_. Validating the keypad compares arrayNombre_ and the typed text with the
 * question, then shows the correction. valide_ closes the question: once it is set, late releases,
 * arrows and glides place nothing more.
 */
#include "screens/ExoTableau.h"

#include <QColor>

#include <algorithm>

#include "model/faits/Couleurs.h"
#include "model/tableau/TableConversion.h"
#include "platform/Scene.h"
#include "screens/PhraseDiagnostic.h"

using platform::qs;
using platform::Scene;

namespace {
constexpr int kGlisse = 300, kFonduTable = 500;
} // namespace

ExoTableau::ExoTableau(Contexte contexte, const Exercice& exercice, const VarianteTableau& variante)
    : GenreExercice(std::move(contexte), exercice), variante_(variante),
      clavier_(ctx_.scene, ctx_.scene.tailleEcran()) {}

QQuickItem* ExoTableau::cellule(int i) const {
    return Scene::part(parties_.tableau, QStringLiteral("txt_%1").arg(i));
}

double ExoTableau::centre() const {
    return VueTableau::centre.lis(ctx_.vue());
}

QPointF ExoTableau::positionSur(double x) const {
    // Column positions are offsets from the table's centre, while an item is placed by its left
    // edge, so the anchor's distance inside the number comes off. With the centre at 400, a column
    // at 60 and the anchor 150 into the number, x is 400 + 60 - 150 = 310.
    return {centre() + x - distanceAncre(variante_, variante_.nbTuiles), ligneTableau_};
}

void ExoTableau::prepare() {
    parties_ = platform::lie<VueTableau>(ctx_.vue());
    questions_.emplace(variante_, ctx_.serie.niveau(), exercice_.maxChar, ctx_.questions);
    // Read before any drag, since every later return to the start uses this point.
    if (parties_.nombre) depart_ = parties_.nombre->position();
    ligneTableau_ = VueTableau::ligneTableau.lis(ctx_.vue());
    yPose_ = VueTableau::yPose.lis(ctx_.vue());
    correction_.prepare(ctx_.vue(), parties_.correction, parties_.btContinuer);
}

// Undoes both a placement and a correction: the correction leaves red digits and the unit marker
// behind, so colour, opacity and marker are reset along with the text.
void ExoTableau::initTab() {
    for (int i = 0; i < quantiteDe(variante_).nbCellules; ++i) {
        QQuickItem* t = cellule(i);
        Scene::setTexte(t, {});
        Scene::setTeinte(t, QColor(qs(tableau::couleurs::kChiffre)));
        Scene::setOpacite(t, 1);
    }
    Scene::setVisible(parties_.marque, false);
}

void ExoTableau::nouvelleQuestion() {
    if (!ctx_.vue() || !questions_) return;
    question_ = questions_->question(ctx_.serie.numQuestion());
    if (!question_) return;
    arrayNombre_.clear();
    verdict_ = {};
    clavierVenu_ = valide_ = false;
    colonneClavier_ = -1;
    Scene::setTexte(parties_.saisie, QString::fromLatin1(SaisieNumerique::kVide));
    Scene::setTeinte(parties_.saisie, QColor(qs(couleurs::kNeutre)));
    initTab();
    const int n = variante_.nbTuiles;
    // The question's tiles are set against the right end, so the last one always falls on the last
    // tile and the anchor needs no change with the length. With 7 tiles and 4 to show, debut is 3:
    // tiles 0 to 2 are blank and 3 to 6 are filled.
    const int debut = n - static_cast<int>(question_->tuiles.size());
    for (QQuickItem* nombre : {parties_.nombre.data(), parties_.nombre2.data()})
        for (int k = 0; k < n; ++k)
            Scene::setTexte(Scene::part(nombre, QStringLiteral("txt_%1").arg(k)),
                            k < debut ? QString() : qs(question_->tuiles[std::size_t(k - debut)]));
    Scene::setTexte(parties_.nombreText, qs(question_->nombreText));
    Scene::setTexte(parties_.uniteText1, qs(question_->uniteText1));
    Scene::setTexte(parties_.uniteText2, qs(question_->uniteText2));
    Scene::setTexteRiche(parties_.consigne01, qs(question_->consigne));
    Scene::setPosition(parties_.nombre, depart_);
    ditPlace({});
    // Last, because the drag limits depend on how many tiles the question fills.
    arme();
}

void ExoTableau::ditPlace(const std::string& phrase) {
    VueTableau::placeNombre.ecris(ctx_.vue(), qs(phrase));
}

void ExoTableau::arme() {
    QQuickItem* nombre = parties_.nombre;
    if (!nombre || !ctx_.vue()) return;
    const double demiLargeur = parties_.tableau ? parties_.tableau->width() / 2 : 0;
    const int n = variante_.nbTuiles;
    // Blank tiles may hang over the table's left edge. With 3 of them and a step of 40, the left
    // bound lies 120 beyond that edge, which lets the first visible digit reach it.
    const int pleines = static_cast<int>(question_->tuiles.size());
    // The first digit stays over the table, the anchor no further right than its right edge;
    // vertically, between the start row and the table's row.
    const double gauche = centre() - demiLargeur - variante_.pasTuile * (n - pleines);
    const double droite = centre() + demiLargeur - distanceAncre(variante_, n);
    limites_ = QRectF(QPointF(gauche, depart_.y()), QPointF(droite, ligneTableau_));
    Scene::glisse(
        nombre, limites_, [this] { dragNumber(); }, [this] { stopDragNumber(); },
        [this](int sens) { deplaceAuClavier(sens); });
}

void ExoTableau::deplaceAuClavier(int sens) {
    if (valide_ || !parties_.nombre) return;
    // The columns the number may stand over, as the pointer's drag allows.
    std::vector<int> permises;
    for (std::size_t c = 0; c < variante_.arrayColle.size(); ++c) {
        const double x = positionSur(variante_.arrayColle[c]).x();
        // The half unit of slack keeps a column lying exactly on a bound from being lost to
        // rounding.
        if (x >= limites_.left() - 0.5 && x <= limites_.right() + 0.5)
            permises.push_back(static_cast<int>(c));
    }
    if (permises.empty()) return;
    // The first arrow of a question starts from the middle of the table.
    auto ici = std::find(permises.begin(), permises.end(), colonneClavier_);
    // colonneClavier_ is -1 on a new question, so the search fails and the direction of that first
    // arrow is ignored: with 7 columns allowed, the number goes over the fourth. Later arrows move
    // one allowed column at a time and stop at either end.
    if (ici == permises.end())
        ici = permises.begin() + static_cast<std::ptrdiff_t>(permises.size() / 2);
    else if (sens < 0 && ici != permises.begin())
        --ici;
    else if (sens > 0 && ici + 1 != permises.end())
        ++ici;
    colonneClavier_ = *ici;
    // A glide still running would go on changing x and y after the position set here.
    ctx_.scene.arreteAnimations(parties_.nombre);
    Scene::setPosition(parties_.nombre,
                       positionSur(variante_.arrayColle[std::size_t(colonneClavier_)]));
    // Its units digit over a column, or digits that would fall off the table's left end.
    const std::optional<int> r = celluleDeDepot(question_->mesure1.getValeurStringSansFormat(),
                                                colonneClavier_, quantiteDe(variante_).nbCellules);
    ditPlace(r ? "Son chiffre des unités est au-dessus de " +
                     tableau::colonneLue(quantiteDe(variante_), *r) + "."
               : std::string("Ici, le nombre dépasse du tableau."));
}

void ExoTableau::dragNumber() {
    // Stops a glide to a column or back to the start, which would otherwise pull the number away
    // from the pointer.
    ctx_.scene.arreteAnimations(parties_.nombre);
    // The check compares what the table shows: a new drag forgets the last placement.
    arrayNombre_.clear();
    initTab();
    ditPlace({});
}

void ExoTableau::stopDragNumber() {
    if (valide_ || !ctx_.vue() || !parties_.nombre) return;
    // The first release brings the keypad even when it places nothing. The flag holds until the
    // next question, so moving the number again does not restart an entry already begun.
    if (!clavierVenu_) {
        clavierVenu_ = true;
        clavier_.initClavierNum(parties_.saisie, ctx_.vue()->width() * ctx_.vue()->scale(),
                                exercice_.maxChar,
                                [this](const std::string& s) { verifierExo(s); });
        // The second step: its instruction and the conversion to type, read first.
        Scene::prendFocus(parties_.lectureConversion);
    }
    // The reverse of positionSur: a number at x = 310 with its anchor 150 in and the centre at 400
    // gives 60, an offset that can be compared with the columns' own.
    const double ancre =
        parties_.nombre->x() + distanceAncre(variante_, variante_.nbTuiles) - centre();
    // Over a column and down on the table: a tap, or a release well above it, places nothing.
    const std::optional<int> c = colonneColle(variante_, ancre);
    if (!c || parties_.nombre->y() < yPose_) return revient();
    const QPointF cible = positionSur(variante_.arrayColle[std::size_t(*c)]);
    // The cells are filled only when the glide ends, so the number is seen to settle before its
    // digits appear in the table.
    ctx_.scene.anime(parties_.nombre, {{"x", cible.x()}, {"y", cible.y()}}, kGlisse, 0,
                     platform::Easing::OutQuad, [this, c] { trouveRangEtPlaceNombre(*c); });
}

void ExoTableau::trouveRangEtPlaceNombre(int colonne) {
    const std::string plain = question_->mesure1.getValeurStringSansFormat();
    const int nbCellules = quantiteDe(variante_).nbCellules;
    const std::optional<int> r = celluleDeDepot(plain, colonne, nbCellules);
    // The answer may have been validated during the glide. The table then belongs to the
    // correction, and writing the placement now would cover it.
    if (!r || valide_) return revient();
    arrayNombre_ = placeTabZero(plain, *r, nbCellules);
    colonneClavier_ = colonne; // the arrows go on from there
    ditPlace("Il est placé : son chiffre des unités est dans " +
             tableau::colonneLue(quantiteDe(variante_), *r) + ".");
    // The number's own digits in ink, the zeros around them in green.
    const int gauche = *r - static_cast<int>(std::min(plain.find('.'), plain.size())) + 1;
    // For 12.5 the point is at index 2; with the units in cell 4, gauche is 4 - 2 + 1 = 3, and the
    // 5 dropped on cell 5 makes droite 5. Without a point, find returns npos and min falls back on
    // the whole length.
    const int droite = colonne;
    for (int i = 0; i < nbCellules; ++i) {
        QQuickItem* t = cellule(i);
        Scene::setTexte(t, qs(arrayNombre_[std::size_t(i)]));
        const bool chiffre = i >= gauche && i <= droite;
        Scene::setTeinte(
            t, QColor(qs(chiffre ? tableau::couleurs::kChiffre : tableau::couleurs::kZero)));
        Scene::setOpacite(t, 0);
        ctx_.scene.anime(t, {{"opacity", 1.0}}, kFonduTable);
    }
    // The cells now show the digits, so the number itself goes back at once, ready to be dragged
    // again.
    Scene::setPosition(parties_.nombre, depart_);
}

void ExoTableau::revient() {
    ditPlace({});
    ctx_.scene.anime(parties_.nombre, {{"x", depart_.x()}, {"y", depart_.y()}}, kGlisse);
}

void ExoTableau::quitte() {
    clavier_.removeClavierNumerique();
}

// Called by the keypad's validate, which has already taken the keypad away.
void ExoTableau::verifierExo(const std::string& saisie) {
    if (!ctx_.vue() || !question_ || valide_) return;
    valide_ = true;
    // No more dragging until the next question.
    Scene::detache(parties_.nombre);
    // arrayNombre_ is empty when no placement stands, for example after a new drag that ended off
    // the table.
    verdict_ = verifie(variante_, *question_, saisie, arrayNombre_);
    // The conversion step alone: what the typed value shows.
    erreur_ = verdict_.conversionCorrecte
                  ? std::nullopt
                  : diagnostic::diagnostiqueSaisie(question_->mesure1, question_->mesure2, saisie);
    Scene::setTeinte(
        parties_.saisie,
        QColor(qs(verdict_.conversionCorrecte ? couleurs::kJusteTexte : couleurs::kFauxTexte)));
    if (erreur_ && ctx_.erreur) ctx_.erreur(*erreur_);
    afficheCorrection();
    ctx_.corrigee(verdict_.juste());
}

void ExoTableau::afficheCorrection() {
    const bool juste = verdict_.juste();
    // Each box reports one half of the answer, state 2 for right and 1 for wrong, so the pupil
    // sees which step failed even though the point needs both.
    Scene::setEtat(parties_.box02, verdict_.conversionCorrecte ? 2 : 1);
    Scene::setEtat(parties_.box01, verdict_.nombrePlace ? 2 : 1);
    Scene::setTexteRiche(parties_.val, juste ? QString() : qs(question_->val));
    Scene::setTexteRiche(parties_.val2, juste ? QString() : qs(question_->val2));
    Scene::setTexte(parties_.diagnostic, phraseDiagnostic(erreur_));
    if (!verdict_.nombrePlace) {
        // The right placement, under the marker of the measure's unit.
        const std::string& unite = question_->mesure1.getUnite();
        const auto cases =
            placeTab(variante_, question_->mesure1.getValeurStringSansFormat(), unite);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            QQuickItem* t = cellule(static_cast<int>(i));
            // The fade from a recent placement may still be running and would take the opacity
            // back from the value set next.
            ctx_.scene.arreteAnimations(t);
            Scene::setOpacite(t, 1);
            Scene::setTexte(t, qs(cases[i]));
            Scene::setTeinte(t, QColor(qs(couleurs::kFauxTexte)));
        }
        const tableau::Quantite& q = quantiteDe(variante_);
        for (std::size_t i = 0; i < q.symboles.size(); ++i)
            if (q.symboles[i] == unite && parties_.marque && parties_.tableau) {
                const QPointF o = VueTableauConversion::origine.lis(parties_.tableau);
                Scene::setPosition(parties_.marque, {o.x() + q.positions[i], parties_.marque->y()});
                std::string court = unite;
                // A cubic symbol loses its last character: "m3" is written "m".
                if (q.cube && !court.empty()) court.pop_back();
                Scene::setTexte(parties_.unite, qs(court));
                Scene::setVisible(parties_.virgule, false);
                Scene::setVisible(parties_.marque, true);
            }
    }
    correction_.montre(juste, [this] { suite(); });
}

void ExoTableau::suite() {
    correction_.cache([this] { ctx_.suite(); });
}
