#pragma once
// Link equal measures (L2, M2, C2): two columns of dots, each with a measure; the pupil draws a
// line from a dot to the dot of the equal measure, or picks the two dots one after the other
// (a tap, or the keyboard). After a wrong answer the pupil's links and the right ones stand
// side by side at half size.
#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include <vector>

#include "model/exercices/Liaison.h"
#include "screens/Contrats.h"
#include "screens/GenreExercice.h"
#include "screens/MouvementCorrection.h"

class ExoLiaison : public GenreExercice {
public:
    ExoLiaison(Contexte contexte, const Exercice& exercice);
    ~ExoLiaison() override;

    void prepare() override;
    void nouvelleQuestion() override;

    // What the tests look at.
    QQuickItem* dot(bool droite, int numero) const;
    const Liens& liens() const { return liens_; }
    const Ensemble& ensemble() const { return ensembles_.at(question()); }
    const Ordre& ordre() const { return melange_.at(question()); }
    QQuickItem* trace() const { return trace_; }
    int nbTraits() const;
    QQuickItem* groupe() const { return dots_.groupe; }
    QQuickItem* groupeCorrection() const { return dotsC_.groupe; }
    const VueLiaison& parties() const { return parties_; }

private:
    struct Dots {
        QPointer<QQuickItem> groupe, liaisons, traces;
        std::vector<QPointer<QQuickItem>> gauche, droite; // dots 1 to n at [0 .. n-1]
    };
    std::size_t question() const { return static_cast<std::size_t>(ctx_.serie.numQuestion() - 1); }
    Dots createDots(bool correction);
    void gestionTouch();
    void arreteTouch();
    void onDown(QPointF point);
    void onUp(QPointF point);
    void enterFrame();
    void finGlisse();
    // The dot under a scene point: its column and number, 0 when none.
    std::pair<bool, int> dotSous(QPointF point) const;
    void choisit(bool droite, int numero);
    void lie(int g, int d);
    void traceRelations();
    QPointF centre(QQuickItem* dot, QQuickItem* groupe) const;
    // The measure of a dot of the open question, as it shows.
    QString texteDot(bool droite, int numero) const;
    void checkLiaisons();
    void afficheCorrection();
    void suite();

    VueLiaison parties_;
    std::vector<Ensemble> ensembles_;
    std::vector<Ordre> melange_;
    std::vector<QColor> couleurs_; // 0 the grey of unlinked dots, then left dots 1 to 5
    Liens liens_{3};
    Dots dots_, dotsC_;
    QPointer<QQuickItem> trace_; // the line being drawn
    int ecouteAppui_ = 0, ecouteMouvement_ = 0, ecouteRelache_ = 0, tick_ = 0;
    bool hit_ = false;          // a drag is in progress
    bool depuisDroite_ = false; // it started on a right dot
    int dotCourant_ = 0;        // the dot where it started
    QPointF pointeur_;          // where the pointer is, in scene coordinates
    bool bouge_ = false;        // it has moved since the last frame
    bool choixDroite_ = false;
    int choix_ = 0; // a dot picked by a tap or the keyboard, waiting for its partner
    // Its panel waits 300 below its place; the next question comes once it has gone.
    MouvementCorrection correction_{ctx_.scene, 300, true};
};
