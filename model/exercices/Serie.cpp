/*
 * Keeps the progress and score of a question series and rates the result. Each question is opened
 * by nouvelleQuestion and takes at most one repond before the next.
 */
#include "model/exercices/Serie.h"

#include <algorithm>
#include <cmath>

double proportionArrondie(int score, int questions) {
    if (questions <= 0) return 0;
    // Whole hundredths by integer arithmetic: a half (1/8 is 12.5 hundredths) always rounds up,
    // whatever reals would make of score / questions.
    return ((200 * score + questions) / (2 * questions)) / 100.0;
}

Serie::Serie(int niveau, int nbQuestions)
    : _niveau(niveau), _nbQuestions(std::max(0, nbQuestions)) {}

void Serie::nouvelleQuestion() {
    // Leaving early keeps _repondue as it was, so a finished series stays finished when called
    // again.
    if (_numQuestion >= _nbQuestions) return;
    ++_numQuestion;
    _repondue = false;
}

void Serie::repond(bool juste) {
    if (_numQuestion == 0 || _repondue) return;
    _repondue = true;
    if (juste) ++_score;
}

int Serie::pourcentage() const {
    // The product can fall just under a whole number: 100 * 0.29 gives 28.999..., which a bare
    // cast would turn into 28.
    return static_cast<int>(std::floor(100 * scoreFinal() + 0.5));
}

int bandeJauge(double p) {
    if (p >= 0.75) return 3;
    if (p >= 0.5) return 2;
    if (p >= 0.25) return 1;
    return 0;
}

std::string_view verdict(double s) {
    // The views point to string literals, so they stay valid for the whole run.
    if (s < 0.4)
        return "Le niveau de maîtrise de l'exercice est insuffisant...\nIl est nécessaire de "
               "s'entraîner encore.";
    if (s < 0.6)
        return "Le niveau de maîtrise de l'exercice est fragile...\nIl vaut mieux "
               "recommencer\u00A0!";
    if (s < 0.8) return "Le niveau de maîtrise de l'exercice est satisfaisant\u00A0!";
    return "Le niveau de maîtrise de l'exercice est très satisfaisant, bravo\u00A0!";
}
