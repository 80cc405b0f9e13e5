#pragma once
// The correction panel of an exercise view, moved as every kind moves it: it waits out of sight
// below its place, transparent; with the verdict it slides up into place, and continue answers
// once it has arrived; continue slides it back down.
#include <QPointer>
#include <QQuickItem>

#include "platform/Scene.h"

class MouvementCorrection {
public:
    // descente: how far below its place the panel waits, 0 for the bottom of its view; suiteApres:
    // the next question comes once the panel has gone, not at once.
    MouvementCorrection(platform::Scene& scene, double descente, bool suiteApres)
        : scene_(scene), descente_(descente), suiteApres_(suiteApres) {}

    // The panel at its place in the view, and its continue button: the panel goes to wait, in
    // state 1.
    void prepare(QQuickItem* vue, QQuickItem* panneau, QQuickItem* continuer);
    // The verdict, state 1 (right) or 2 (wrong): the panel comes in and takes the focus, to be
    // read at once; continue then runs continuer.
    void montre(bool juste, platform::Rappel continuer);
    // Continue was pressed: it answers no more, the panel leaves, and suite runs.
    void cache(platform::Rappel suite);

private:
    double attente() const;

    platform::Scene& scene_;
    const double descente_;
    const bool suiteApres_;
    QPointer<QQuickItem> vue_, panneau_, continuer_;
    double place_ = 0;
};
