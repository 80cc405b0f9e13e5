#pragma once
// The results screen: the exercise, the level, the number of questions, the percentage counted
// up along the scale, the verdict, the exercises' web page and the way back.
#include "exercises/Serie.h"
#include "exercises/TableExercices.h"
#include "platform/Ecran.h"
#include "views/Contrats.h"

class EcranBilan : public platform::Ecran {
public:
    // retour runs once the screen has gone by its quit button.
    EcranBilan(platform::Scene& scene, QSizeF taille, const Serie& serie, const Exercice& exercice,
               platform::Rappel retour);
    ~EcranBilan() override;

    void chargeBilan();
    void quitterBilan();

    const Serie& serie() const { return serie_; }
    const Exercice& exercice() const { return exercice_; }
    double scoreFinal() const { return serie_.scoreFinal(); }
    QQuickItem* bilan() const { return bilan_; }

private:
    Serie serie_;
    const Exercice& exercice_;
    platform::Rappel retour_;
    QPointer<QQuickItem> bilan_;
    VueBilan parties_;
};
