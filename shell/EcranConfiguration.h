#pragma once
// The configuration screen of an exercise: its level and its number of questions, then go.
#include <functional>

#include "model/exercices/TableExercices.h"
#include "platform/Ecran.h"
#include "screens/Contrats.h"

class EcranConfiguration : public platform::Ecran {
public:
    // valide runs with the choice as the screen starts to leave by its validate button; retour
    // once it has gone after its Back button.
    EcranConfiguration(platform::Scene& scene, QSizeF taille, const Exercice& exercice,
                       std::function<void(int niveau, int nbQuestions)> valide,
                       platform::Rappel retour);
    ~EcranConfiguration() override;

    void placeConfiguration();
    void fermeConfiguration(platform::Rappel apres = {});
    void goBackSousMenu();

    const Exercice& exercice() const { return exercice_; }
    int numLevel() const { return numLevel_; }
    int nbQuestions() const { return nbQuestions_; }
    QQuickItem* vue() const { return configuration_; }

private:
    void arme();

    const Exercice& exercice_;
    std::function<void(int, int)> valide_;
    platform::Rappel retour_;
    QPointer<QQuickItem> configuration_;
    VueConfiguration parties_;
    VueChoix questions_, niveaux_;
    int numLevel_ = 1;
    int nbQuestions_ = 0;
};
