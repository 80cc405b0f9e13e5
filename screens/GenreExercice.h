#pragma once
// What one kind of exercise adds to the question series that every exercise shares: its own
// preparation and its questions. The series itself (counters, score, gauge, continue, end and
// results) belongs to the exercise frame; a kind sees only the context it is given.
#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <memory>
#include <vector>

#include "model/contenu/Decoupage.h"
#include "model/diagnostic/Diagnostic.h"
#include "model/exercices/Saisie.h"
#include "model/exercices/Serie.h"
#include "model/exercices/TableExercices.h"

namespace platform {
class Scene;
}

// What the frame shares with its kind while the series runs; the frame writes it, the kind only
// reads it.
struct EtatCadre {
    QPointer<QQuickItem> vue; // the exercise view, null once the screen is leaving
    // The quit confirmation's veil is up: nothing under it answers, not even what listens to the
    // whole screen.
    bool voile = false;
};

struct Contexte {
    platform::Scene& scene;                   // the run's
    std::shared_ptr<const EtatCadre> etat;    // shared with the frame
    const Serie& serie;                       // the frame's, which outlives its kind
    std::vector<Entree>* questions;           // the chosen level's list of its data file, or null
    std::function<void(bool juste)> corrigee; // the answer has been checked
    std::function<void()> suite;              // continue after the correction
    // A wrong answer whose mistake has a name, once per question.
    std::function<void(diagnostic::Cas)> erreur = {};
    // A typed question answered wrong, for a practice of the same shapes.
    std::function<void(const QuestionSaisie&)> manquee = {};
    // A practice: question n is a new one of the shape of the n-th missed, when there is one.
    const std::vector<QuestionSaisie>* formes = nullptr;

    QQuickItem* vue() const { return etat->vue; }
    bool voile() const { return etat->voile; }
};

class GenreExercice {
public:
    GenreExercice(Contexte contexte, const Exercice& exercice)
        : ctx_(std::move(contexte)), exercice_(exercice) {}
    virtual ~GenreExercice() = default;
    GenreExercice(const GenreExercice&) = delete;
    GenreExercice& operator=(const GenreExercice&) = delete;

    // After the frame and the view are up, before the first question.
    virtual void prepare() = 0;
    // Shows the series' current question and arms its answer controls.
    virtual void nouvelleQuestion() = 0;
    // The screen is leaving: what the kind shows beyond its view (a keypad) leaves with it.
    virtual void quitte() {}

protected:
    Contexte ctx_;
    const Exercice& exercice_;
};
