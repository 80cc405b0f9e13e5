#pragma once
// Reading a screen aloud: its listen button and its key say what the pupil reads first there, in
// the run's French voice, and show while it speaks. A screen has them only when there is a voice.
#include <QKeySequence>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <functional>
#include <memory>

#include "platform/Scene.h"
#include "platform/Voix.h"

// The key that listens, as the listen button does: F2, which a pupil finds at the top of the
// keyboard and which types nothing.
inline constexpr int kToucheEcoute = Qt::Key_F2;

// What the voice and the screen readers say for a text as the screen shows it (rich text
// allowed): its spoken form. Every text read aloud or named for a reader is made into words here,
// and only here.
QString formeParlee(const QString& texteAffiche);

class Ecoute {
public:
    // Whether the run has a French voice, so that a screen offers to listen.
    static bool disponible(const platform::Scene& scene);

    // bouton: the screen's listen button (BtEcouter); aLire: what the screen shows that is read
    // first, as it shows it; actif: whether the screen answers now.
    Ecoute(platform::Scene& scene, QQuickItem* bouton, std::function<QString()> aLire,
           std::function<bool()> actif);
    // The voice falls silent with its screen.
    ~Ecoute();
    Ecoute(const Ecoute&) = delete;
    Ecoute& operator=(const Ecoute&) = delete;

    // Says what the screen reads first; while the voice speaks, stops it.
    void ecoute();
    // The pupil moves on (an answer, another page, leaving): the voice stops.
    void arrete();

private:
    platform::Voix* voix_;
    QPointer<QQuickItem> bouton_;
    std::function<QString()> aLire_;
    std::function<bool()> actif_;
    std::unique_ptr<platform::Raccourci> touche_;
    QMetaObject::Connection suit_;
};
