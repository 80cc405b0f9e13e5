/*
 * Ties a listen button and a key to the voice. Both lead to ecoute(), a toggle: it stops a voice
 * that speaks, else says the spoken form of what aLire_ returns. The button's display follows the
 * voice's own signal, not the clicks.
 */
#include "screens/Ecoute.h"

#include <QQuickWindow>

#include "model/parole/Parole.h"
#include "screens/Contrats.h"

using platform::Scene;

QString formeParlee(const QString& texteAffiche) {
    return QString::fromStdString(parole::parle(texteAffiche.toStdString()));
}

bool Ecoute::disponible(const platform::Scene& scene) {
    return scene.voix() && scene.voix()->francaise();
}

Ecoute::Ecoute(platform::Scene& scene, QQuickItem* bouton, std::function<QString()> aLire,
               std::function<bool()> actif)
    : voix_(scene.voix()), bouton_(bouton), aLire_(std::move(aLire)), actif_(std::move(actif)) {
    VueEcouter::touche.ecris(bouton_, QKeySequence(kToucheEcoute).toString());
    Scene::onClick(bouton_, [this] { ecoute(); });
    touche_ = std::make_unique<platform::Raccourci>(scene.fenetre(), kToucheEcoute, [this] {
        if (bouton_ && bouton_->isVisible() && bouton_->opacity() >= 1) ecoute();
    });
    if (voix_)
        suit_ = QObject::connect(voix_, &platform::Voix::parleChange, bouton_,
                                 [this] { VueEcouter::parle.ecris(bouton_, voix_->parle()); });
}

Ecoute::~Ecoute() {
    // The lambda holds this but its context is the button, which may live longer. It is cut before
    // the voice stops, so that parleChange cannot reach an object being destroyed.
    QObject::disconnect(suit_);
    if (voix_ && voix_->parle()) voix_->arrete();
}

void Ecoute::ecoute() {
    if (!voix_ || (actif_ && !actif_())) return;
    if (voix_->parle()) return arrete();
    if (const QString mots = formeParlee(aLire_ ? aLire_() : QString()); !mots.isEmpty())
        voix_->dit(mots);
}

void Ecoute::arrete() {
    if (voix_ && voix_->parle()) voix_->arrete();
}
