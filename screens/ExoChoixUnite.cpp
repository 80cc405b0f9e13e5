/*
 * Runs a question where the pupil picks a unit for a sentence from up to four buttons. prepare()
 * binds the view and shuffles the questions; nouvelleQuestion() takes one and arms the buttons. A
 * click passes through choose() to setCorrection(), which disarms them, compares the choice with
 * the entry's second string and shows a panel, whose continue button leads to suite() and back to
 * the context. ecoute_ and bouge_ hold back the hover light until the pointer moves.
 */
#include "screens/ExoChoixUnite.h"

#include "model/faits/Categories.h"
#include "model/mesures/Echelles.h"
#include "model/mesures/NombresFrancais.h"
#include "platform/Scene.h"
#include "screens/PhraseDiagnostic.h"

using platform::qs;
using platform::Scene;

// boutons is kept by reference, so it must outlive the exercise.
ExoChoixUnite::ExoChoixUnite(Contexte contexte, const Exercice& exercice,
                             const BoutonsUnites& boutons)
    : GenreExercice(std::move(contexte), exercice), boutons_(boutons) {}

ExoChoixUnite::~ExoChoixUnite() {
    // The screen listener's lambda captures this, so it has to go before the object does.
    arreteEcoute();
    if (correction_) Scene::detruit(correction_);
}

void ExoChoixUnite::arreteEcoute() {
    if (ecoute_) ctx_.scene.retireEcoute(ecoute_);
    ecoute_ = 0;
}

QQuickItem* ExoChoixUnite::bouton(int k) const {
    // Buttons count from 1 and stop at the number of units: with three units, bouton(4) is null
    // even if the view has a fourth button. The array below relies on there being no more than
    // four units.
    if (k < 1 || k > static_cast<int>(boutons_.unites.size()) || !ctx_.vue()) return nullptr;
    const QPointer<QQuickItem> boutons[] = {parties_.bt01, parties_.bt02, parties_.bt03,
                                            parties_.bt04};
    return boutons[k - 1];
}

void ExoChoixUnite::prepare() {
    parties_ = platform::lie<VueChoixUnite>(ctx_.vue());
    for (int k = 1; k <= static_cast<int>(boutons_.unites.size()); ++k)
        Scene::setOpacite(bouton(k), 0);
    // Shuffled in place and only here: nouvelleQuestion() then walks the list by question number,
    // so no position comes back before the whole list has been used.
    if (ctx_.questions) randomize(*ctx_.questions);
}

void ExoChoixUnite::nouvelleQuestion() {
    // The files hold more sentences than the longest series; should one not, the list starts over.
    const std::vector<Entree>* liste = ctx_.questions;
    if (!liste || liste->empty()) return;
    // Question numbers count from 1: with 10 entries, question 1 reads index 0, question 10 index
    // 9 and question 11 index 0 again.
    entree_ = (*liste)[static_cast<std::size_t>(ctx_.serie.numQuestion() - 1) % liste->size()];
    activeBt();
    Scene::setTexteRiche(parties_.val, qs(texteQuestion(entree_[0])));
    Scene::setOpacite(parties_.val, 0);
    ctx_.scene.anime(parties_.val, {{"opacity", 1.0}}, 300);
}

void ExoChoixUnite::activeBt() {
    // A button that appears under a resting pointer is not lit as if chosen: the light follows
    // the pointer only once it moves.
    bouge_ = false;
    arreteEcoute();
    // Serves for one movement only. It also lights the button already under the pointer, whose
    // onOver may have come earlier and been ignored because bouge_ was still false.
    ecoute_ = ctx_.scene.ecouteEcran(platform::Pointeur::Mouvement, [this](QPointF point) {
        arreteEcoute();
        bouge_ = true;
        for (int k = 1; k <= static_cast<int>(boutons_.unites.size()); ++k)
            if (QQuickItem* bt = bouton(k); bt && Scene::contient(bt, point)) onDown(bt);
    });
    for (int k = 1; k <= static_cast<int>(boutons_.unites.size()); ++k) {
        QQuickItem* bt = bouton(k);
        if (!bt) continue;
        Scene::onClick(bt, [this, k] { choose(k); });
        Scene::onPress(bt, [this, bt] { onDown(bt); });
        Scene::onOver(bt, [this, bt] {
            if (bouge_) onDown(bt);
        });
        Scene::onOut(bt, [this, bt] { onOut(bt); });
        ctx_.scene.anime(bt, {{"opacity", 1.0}}, 300);
    }
}

void ExoChoixUnite::desactiveBt() {
    arreteEcoute();
    for (int k = 1; k <= static_cast<int>(boutons_.unites.size()); ++k) {
        QQuickItem* bt = bouton(k);
        if (!bt) continue;
        Scene::detache(bt);
        // The fade-in lasts 300, so a quick answer can come while it runs. It is stopped before
        // the values are set, or it would go on raising the opacity of a button just hidden.
        ctx_.scene.arreteAnimations(bt);
        Scene::setOpacite(bt, 0);
        bt->setScale(1);
        if (VueChoixUnite::lueur.existe(bt)) VueChoixUnite::lueur.ecris(bt, 0.0);
    }
}

void ExoChoixUnite::onDown(QQuickItem* bt) {
    platform::Proprietes p{{"scale", 1.1}};
    if (VueChoixUnite::lueur.existe(bt)) p.append(VueChoixUnite::lueur.vers(1.0));
    ctx_.scene.anime(bt, p, 300);
}

void ExoChoixUnite::onOut(QQuickItem* bt) {
    platform::Proprietes p{{"scale", 1.0}};
    if (VueChoixUnite::lueur.existe(bt)) p.append(VueChoixUnite::lueur.vers(0.0));
    ctx_.scene.anime(bt, p, 200);
}

void ExoChoixUnite::choose(int k) {
    if (k < 1 || k > static_cast<int>(boutons_.unites.size())) return;
    setCorrection(std::string(boutons_.unites[static_cast<std::size_t>(k - 1)]));
}

void ExoChoixUnite::setCorrection(const std::string& choisie) {
    if (!ctx_.vue()) return; // the screen is leaving
    // Comes before the check, so that a second click cannot answer the same question again.
    desactiveBt();
    const bool juste = entree_.size() >= 2 && choisie == entree_[1];
    const TabMesure* echelle = echelleDeCategorie(numeroCategorie(boutons_.lettre));
    // Emptied when the answer is right or the letter has no scale, so that the case of an earlier
    // question is neither reported nor put into words.
    erreur_ = juste || !echelle || entree_.size() < 2
                  ? std::nullopt
                  : diagnostic::diagnostiqueChoix(*echelle, choisie, entree_[1]);
    Scene::setTexteRiche(parties_.val, qs(texteReponse(entree_[0], choisie, juste, boutons_)));
    if (erreur_ && ctx_.erreur) ctx_.erreur(*erreur_);
    afficheCorrection(juste);
    ctx_.corrigee(juste);
}

void ExoChoixUnite::afficheCorrection(bool juste) {
    if (correction_) Scene::detruit(correction_);
    correction_ = ctx_.scene.creerVue(qs(boutons_.correction), ctx_.vue());
    if (!correction_) return;
    // Inside the exercise view, in the place its drawing keeps below the sentence.
    if (QQuickItem* zone = parties_.zoneCorrection) {
        const QPointF coin = zone->mapToItem(ctx_.vue(), QPointF(0, 0));
        // The largest scale that fits both ways. For a zone of 600 by 200 and a panel of 400 by
        // 400, s is min(1.5, 0.5) = 0.5; the panel is then 200 wide and starts (600 - 200) / 2 =
        // 200 from the zone's left edge.
        const double s =
            std::min(zone->width() / correction_->width(), zone->height() / correction_->height());
        Scene::setEchelle(correction_, s);
        Scene::setPosition(correction_,
                           {coin.x() + (zone->width() - correction_->width() * s) / 2, coin.y()});
    }
    Scene::setEtat(correction_, juste ? 1 : 2);
    const VueCorrection c = platform::lie<VueCorrection>(correction_);
    if (!juste) {
        Scene::setTexte(c.val, qs(texteCorrection(entree_[1], boutons_)));
        Scene::setTexte(c.val2, qs(texteCorrection2(entree_[0], entree_[1])));
        Scene::setTexte(c.diagnostic, phraseDiagnostic(erreur_));
    }
    if (c.btContinuer) Scene::onClick(c.btContinuer, [this] { suite(); });
    Scene::prendFocus(correction_);                            // read at once by a screen reader
    ctx_.scene.setBoutonParDefaut(correction_, c.btContinuer); // Return continues
}

void ExoChoixUnite::suite() {
    if (correction_) {
        Scene::detacheTout(correction_);
        Scene::detruit(correction_);
        correction_ = nullptr;
    }
    ctx_.suite();
}
