/*
 * Counts a series' questions and right answers: nouvelleQuestion moves on, repond scores the
 * current question once, and the other methods read the state.
 */
#pragma once
// TEMPORARY until the series model lands
#include "shell/Ecrans.h"
#include <cmath>
class Serie {
public:
    Serie(int niveau, int nbQuestions) : niveau_(niveau), nb_(nbQuestions) {}
    int niveau() const { return niveau_; }
    int nbQuestions() const { return nb_; }
    int numQuestion() const { return num_; }
    int score() const { return score_; }
    void nouvelleQuestion() { if (num_ < nb_) { ++num_; repondue_ = false; } }
    // Ignored before the first question and after the first answer, so a double call cannot add
    // two points.
    void repond(bool juste) { if (num_ == 0 || repondue_) return; repondue_ = true; if (juste) ++score_; }
    bool derniere() const { return num_ == nb_; }
    bool finie() const { return derniere() && repondue_; }
    double proportion() const { return proportionArrondie(score_, num_); }
    double scoreFinal() const { return proportion(); }
    // Halves go up: 0.625 gives floor(63.0) = 63.
    int pourcentage() const { return static_cast<int>(std::floor(100 * scoreFinal() + 0.5)); }
private:
    int niveau_, nb_, num_ = 0, score_ = 0; bool repondue_ = false;
};
