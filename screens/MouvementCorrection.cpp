/*
 * Moves the panel between two heights, place_ and attente(). prepare notes the first and sends the
 * panel to the second, so it has to come before montre and cache, which animate between them.
 */
#include "screens/MouvementCorrection.h"

using platform::Easing;
using platform::Scene;

namespace {
constexpr int kGlisse = 300;
}

// With place_ 400 and descente_ 120 the panel waits at 520; with descente_ 0 its top waits at the
// view's bottom edge.
double MouvementCorrection::attente() const {
    if (descente_ > 0) return place_ + descente_;
    return vue_ ? vue_->height() : place_;
}

void MouvementCorrection::prepare(QQuickItem* vue, QQuickItem* panneau, QQuickItem* continuer) {
    vue_ = vue;
    panneau_ = panneau;
    continuer_ = continuer;
    if (!panneau_) return;
    // Read before the panel is moved below, since attente may add to it.
    place_ = panneau_->y();
    Scene::setEtat(panneau_, 1);
    Scene::setOpacite(panneau_, 0);
    Scene::setPosition(panneau_, {panneau_->x(), attente()});
}

void MouvementCorrection::montre(bool juste, platform::Rappel continuer) {
    if (!panneau_) return;
    Scene::setEtat(panneau_, juste ? 1 : 2);
    scene_.arreteAnimations(panneau_);
    scene_.anime(panneau_, {{"y", place_}, {"opacity", 1.0}}, kGlisse, 0, Easing::OutQuad,
                 [this, continuer = std::move(continuer)] {
                     // Armed on arrival, so a press during the slide does not run continuer.
                     if (continuer_) Scene::onClick(continuer_, continuer);
                     Scene::prendFocus(panneau_);
                     scene_.setBoutonParDefaut(panneau_, continuer_); // Return continues
                 });
}

void MouvementCorrection::cache(platform::Rappel suite) {
    // Comes first, so that a second press cannot run suite again.
    Scene::detache(continuer_);
    if (!panneau_ || !vue_) return suite();
    scene_.anime(panneau_, {{"y", attente()}, {"opacity", 0.0}}, kGlisse, 0, Easing::Lineaire,
                 suiteApres_ ? suite : platform::Rappel{});
    if (!suiteApres_) suite();
}
