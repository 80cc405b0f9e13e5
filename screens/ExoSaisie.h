#pragma once
// The exercises answered on the numeric keypad without the table: convert a measure (L4, M4, A4,
// V4, C4), agrarian units (A2), volumes and capacities (V2). A question shows a measure and a
// target unit; the pupil types the number and validates; the view's own correction panel slides
// in.
#include <QPointer>
#include <QQuickItem>

#include <optional>

#include "model/diagnostic/Diagnostic.h"
#include "model/exercices/Saisie.h"
#include "screens/ClavierNum.h"
#include "screens/Contrats.h"
#include "screens/GenreExercice.h"
#include "screens/MouvementCorrection.h"

class ExoSaisie : public GenreExercice {
public:
    ExoSaisie(Contexte contexte, const Exercice& exercice, LectureSaisie lecture);

    void prepare() override;
    void nouvelleQuestion() override;
    void quitte() override;

    // The keypad's validate key: the entry as the pupil's answer.
    void verifierExo(const std::string& saisie);

    // What the screen tests look at.
    const std::optional<QuestionSaisie>& question() const { return question_; }
    // What went wrong in the last answer checked, if anything can be named.
    std::optional<diagnostic::Cas> erreur() const { return erreur_; }
    ClavierNum& clavier() { return clavier_; }

private:
    void afficheCorrection(bool juste);
    void suite();

    LectureSaisie lecture_;
    std::optional<QuestionsSaisie> questions_;
    std::optional<QuestionSaisie> question_;
    std::optional<diagnostic::Cas> erreur_;
    VueSaisie parties_; // of the exercise view
    ClavierNum clavier_;
    // Its panel waits at the bottom of the view; the next question comes as it leaves.
    MouvementCorrection correction_{ctx_.scene, 0, false};
};
