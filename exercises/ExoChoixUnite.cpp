/*
 * Runs the questions where the pupil picks the unit that suits a sentence. prepare picks and
 * shuffles a list, then nouvelleQuestion puts one entry in entree_, shows its sentence and arms
 * the buttons. A click goes through choose to setCorrection, which disarms the buttons, rewrites
 * the sentence, shows the correction view and reports the result to the Application. The continue
 * button calls suite, which removes that view and hands control back to the Application. prepare
 * has to run first, as nouvelleQuestion does nothing without a list.
 */
#include "exercises/ExoChoixUnite.h"

#include "platform/Scene.h"
#include "shell/Application.h"
#include "Conversions/NombresFrancais.h"

using platform::qs;
using platform::Scene;

ExoChoixUnite::ExoChoixUnite(Application& app, const Exercice& exercice,
                             const BoutonsUnites& boutons)
    : GenreExercice(app, exercice), boutons_(boutons) {}

ExoChoixUnite::~ExoChoixUnite() {
    if (correction_) Scene::detruit(correction_);
}

// k counts from 1 and goes into the part name, so 3 gives "bt03"; the result is null out of range
// or when no exercise view is up.
QQuickItem* ExoChoixUnite::bouton(int k) const {
    if (k < 1 || k > static_cast<int>(boutons_.unites.size()) || !app_.exo) return nullptr;
    return Scene::part(app_.exo, QStringLiteral("bt0%1").arg(k));
}

void ExoChoixUnite::prepare() {
    for (int k = 1; k <= static_cast<int>(boutons_.unites.size()); ++k)
        Scene::setOpacite(bouton(k), 0);
    // donnee serves as an index here, so the exercise must name a data file: Aucune is -1.
    Listes& listes = app_.donnees[static_cast<std::size_t>(exercice_.donnee)];
    liste_ = app_.numLevel == 1 ? &listes.niveau1 : &listes.niveau2;
    randomize(*liste_);
}

void ExoChoixUnite::nouvelleQuestion() {
    // The files hold more sentences than the longest series; should one not, the list starts over.
    if (!liste_ || liste_->empty()) return;
    // numQuestion counts from 1: with 12 entries, question 12 takes index 11 and question 13 index
    // 0.
    entree_ = (*liste_)[static_cast<std::size_t>(app_.numQuestion - 1) % liste_->size()];
    activeBt();
    QQuickItem* val = Scene::part(app_.exo, QStringLiteral("val"));
    Scene::setTexteRiche(val, qs(texteQuestion(entree_[0])));
    Scene::setOpacite(val, 0);
    app_.scene().anime(val, {{"opacity", 1.0}}, 300);
}

void ExoChoixUnite::activeBt() {
    for (int k = 1; k <= static_cast<int>(boutons_.unites.size()); ++k) {
        QQuickItem* bt = bouton(k);
        if (!bt) continue;
        Scene::onClick(bt, [this, k] { choose(k); });
        Scene::onPress(bt, [this, bt] { onDown(bt); });
        Scene::onOver(bt, [this, bt] { onDown(bt); });
        Scene::onOut(bt, [this, bt] { onOut(bt); });
        app_.scene().anime(bt, {{"opacity", 1.0}}, 300);
    }
}

void ExoChoixUnite::desactiveBt() {
    for (int k = 1; k <= static_cast<int>(boutons_.unites.size()); ++k) {
        QQuickItem* bt = bouton(k);
        if (!bt) continue;
        Scene::detache(bt);
        // A fade or a press effect still running would go on writing over the opacity and scale
        // set below.
        app_.scene().arreteAnimations(bt);
        Scene::setOpacite(bt, 0);
        bt->setScale(1);
        if (bt->property("lueur").isValid()) bt->setProperty("lueur", 0.0);
    }
}

void ExoChoixUnite::onDown(QQuickItem* bt) {
    platform::Proprietes p{{"scale", 1.1}};
    // Qt gives an invalid value for a property the item lacks, so a button without lueur only
    // changes scale.
    if (bt->property("lueur").isValid()) p.append({"lueur", 1.0});
    app_.scene().anime(bt, p, 300);
}

void ExoChoixUnite::onOut(QQuickItem* bt) {
    platform::Proprietes p{{"scale", 1.0}};
    if (bt->property("lueur").isValid()) p.append({"lueur", 0.0});
    app_.scene().anime(bt, p, 200);
}

void ExoChoixUnite::choose(int k) {
    if (k < 1 || k > static_cast<int>(boutons_.unites.size())) return;
    setCorrection(std::string(boutons_.unites[static_cast<std::size_t>(k - 1)]));
}

void ExoChoixUnite::setCorrection(const std::string& choisie) {
    if (!app_.exo) return; // the screen is leaving
    // The click handlers go first, so a second click cannot answer the same question again.
    desactiveBt();
    const bool juste = entree_.size() >= 2 && choisie == entree_[1];
    Scene::setTexteRiche(Scene::part(app_.exo, QStringLiteral("val")),
                         qs(texteReponse(entree_[0], choisie, juste, boutons_)));
    afficheCorrection(juste);
    app_.reponseCorrigee(juste);
}

void ExoChoixUnite::afficheCorrection(bool juste) {
    if (correction_) Scene::detruit(correction_);
    correction_ = app_.scene().creerVue(qs(boutons_.correction), app_.exo);
    if (!correction_) return;
    // Inside the exercise view, in the place its drawing keeps below the sentence.
    if (QQuickItem* zone = Scene::part(app_.exo, QStringLiteral("zoneCorrection"))) {
        const QPointF coin = zone->mapToItem(app_.exo, QPointF(0, 0));
        // The smaller ratio keeps the whole view inside the zone: 200 x 100 in a zone of 400 x 100
        // gives min(2, 1) = 1, then a shift of (400 - 200) / 2 = 100 centres it across.
        const double s =
            std::min(zone->width() / correction_->width(), zone->height() / correction_->height());
        Scene::setEchelle(correction_, s);
        Scene::setPosition(correction_,
                           {coin.x() + (zone->width() - correction_->width() * s) / 2, coin.y()});
    }
    Scene::setEtat(correction_, juste ? 1 : 2);
    if (!juste) {
        Scene::setTexte(Scene::part(correction_, QStringLiteral("val")),
                        qs(texteCorrection(entree_[1], boutons_)));
        Scene::setTexte(Scene::part(correction_, QStringLiteral("val2")),
                        qs(texteCorrection2(entree_[0], entree_[1])));
    }
    if (QQuickItem* bt = Scene::part(correction_, QStringLiteral("btContinuer")))
        Scene::onClick(bt, [this] { suite(); });
}

void ExoChoixUnite::suite() {
    if (correction_) {
        Scene::detache(Scene::part(correction_, QStringLiteral("btContinuer")));
        Scene::detruit(correction_);
        // Cleared so that neither the destructor nor the next afficheCorrection destroys the view
        // a second time.
        correction_ = nullptr;
    }
    app_.suite();
}
