#pragma once
// A question series: its level, its question counter and its score, and the rounding that the
// gauge, the results screen and the QR code share. Plain C++, no Qt.
#include <string_view>

// score / questions rounded to two decimals, halves upwards; 0 before any question. Exactly
// the real of the literal k/100 (0.67, 0.75 ...), so that the bands compare as written.
double proportionArrondie(int score, int questions);

// Gauge band: 3 from 0.75, 2 from 0.5, 1 from 0.25, else 0.
int bandeJauge(double pourcentage);

// The verdict of the results screen.
std::string_view verdict(double scoreFinal);

class Serie {
public:
    Serie(int niveau, int nbQuestions);

    int niveau() const { return _niveau; }
    int nbQuestions() const { return _nbQuestions; }
    int numQuestion() const { return _numQuestion; }
    int score() const { return _score; }

    // Shows the next question; the counter never goes past the number of questions.
    void nouvelleQuestion();
    // The pupil's answer to the question shown: one point when right. Only the first answer
    // of a question counts, and there is nothing to answer before the first question.
    void repond(bool juste);
    bool derniere() const { return _numQuestion == _nbQuestions; }
    // The last question has been answered: what is left is continue and the results.
    bool finie() const { return derniere() && _repondue; }

    // The share of right answers so far, as the gauge shows it.
    double proportion() const { return proportionArrondie(_score, _numQuestion); }
    // The same share, as the results screen keeps it.
    double scoreFinal() const { return proportion(); }
    // The whole percentage shown by the results screen and carried by the QR code.
    int pourcentage() const;

private:
    int _niveau;
    int _nbQuestions;
    int _numQuestion = 0;
    int _score = 0;
    bool _repondue = false; // the question shown has had its answer
};
