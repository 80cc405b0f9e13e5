#pragma once
// What one kind of exercise adds to the question series that every exercise shares: its
// own preparation and its questions. The series itself (counters, score, gauge, continue,
// end and results) belongs to the Application.
#include <memory>

#include "exercises/TableExercices.h"

class Application;

class GenreExercice {
public:
    GenreExercice(Application& app, const Exercice& exercice) : app_(app), exercice_(exercice) {}
    virtual ~GenreExercice() = default;
    GenreExercice(const GenreExercice&) = delete;
    GenreExercice& operator=(const GenreExercice&) = delete;

    // After the frame and the view are up, before the first question.
    virtual void prepare() = 0;
    // Shows question numQuestion and arms its answer controls.
    virtual void nouvelleQuestion() = 0;

protected:
    Application& app_;
    const Exercice& exercice_;
};

// The kind of an exercise, or nullptr while that kind is still a placeholder view.
std::unique_ptr<GenreExercice> creeGenre(Application& app, const Exercice& exercice);
