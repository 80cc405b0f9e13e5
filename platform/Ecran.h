// What every screen does with its views: create them by class name, find their parts, bring
// them in and take them away. A screen owns the views it creates until it hands them to a leave,
// which detaches every handler under them at once and destroys them when their fade has ended;
// the screen object itself may go before that.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/Scene.h"

namespace platform {

class Ecran {
public:
    // taille: the display area, measured once at start-up.
    Ecran(Scene& scene, QSizeF taille) : scene_(scene), taille_(taille) {}
    // Views of this screen still there (never handed to a leave, or still leaving) go with it,
    // and nothing on them answers from now on: their handlers would reach this screen.
    virtual ~Ecran();
    Ecran(const Ecran&) = delete;
    Ecran& operator=(const Ecran&) = delete;

protected:
    Scene& scene() const { return scene_; }
    double largeur() const { return taille_.width(); }
    double hauteur() const { return taille_.height(); }

    // A view of the given class on the root, or on another view (dans), carrying its class name
    // as classeVue (for the tests and for looking at a grab). Null when the class cannot be built.
    QQuickItem* cree(const QString& classe, QQuickItem* dans = nullptr) const;
    static QQuickItem* part(QQuickItem* vue, const char* nom);

    // The completions below (pret, apres) run only while this screen exists: one replaced twice
    // before its views have come in or gone is not called back.

    // Brings a dialog or a configuration screen in from 90 px above its place (x, y), fading in;
    // pret runs once it is in.
    void entreDialogue(QQuickItem* vue, QPointF place, int ms, int delai, Easing easing,
                       Rappel pret = {}) const;
    // Views about to come in wait where their entrance starts until their pictures are made
    // and drawn (Scene::quandAffichable); then pret runs, which starts their entrances.
    void quandAffichable(const QList<QQuickItem*>& vues, Rappel pret) const;
    // Fades a view in where it stands; pret runs once it is opaque.
    void entre(QQuickItem* vue, int ms, int delai, Easing easing = Easing::Lineaire,
               Rappel pret = {}) const;
    // The leaving of a dialog or a panel: nothing on it answers from now on; it rises while it
    // fades, then goes, and apres runs.
    void sortVersLeHaut(QPointer<QQuickItem> vue, int ms, double montee, Rappel apres) const;
    // Views that leave together, taken from their fields (their tweens started by the caller):
    // none answers from now on; when ms have passed, all of them go and apres runs.
    void sortEnsemble(std::initializer_list<QPointer<QQuickItem>*> vues, int ms,
                      Rappel apres) const;
    // What Escape does while this screen is on top: its back or quit button's handler, set
    // when that button answers; empty while nothing should answer.
    void echap(Rappel rappel) const { scene_.setEchap(std::move(rappel), this); }
    // Takes a view away at once.
    static void retire(QPointer<QQuickItem>& vue);

private:
    // Rappel that does nothing once this screen is gone.
    Rappel tantQueLa(Rappel rappel) const;

    Scene& scene_;
    QSizeF taille_;
    std::shared_ptr<char> vie_ = std::make_shared<char>();
    mutable std::vector<QPointer<QQuickItem>> vues_; // every view this screen has built
};

} // namespace platform
