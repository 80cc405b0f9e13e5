// The question series: its counter, its score, and the rounding of the gauge and results.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/exercices/Serie.h"

namespace {

// The hundredths a pupil expects for score / questions, halves up, from the exact quotient
// and remainder of 100 * score by questions.
int centiemesAttendus(int score, int questions) {
    // For 1 out of 8, 100 / 8 is 12 with remainder 4, and 2 * 4 >= 8 rounds up to 13. For 1 out of
    // 3 the remainder 1 gives 2 < 3, so 33 stays. Integer arithmetic avoids the error a double
    // could bring at an exact half. questions must not be 0.
    const int quotient = 100 * score / questions;
    const int reste = 100 * score % questions;
    return quotient + (2 * reste >= questions ? 1 : 0);
}

TEST(Serie, StartsBeforeItsFirstQuestion) {
    const Serie s(2, 10);
    EXPECT_EQ(s.niveau(), 2);
    EXPECT_EQ(s.nbQuestions(), 10);
    // 0 means that no question has been shown; the first call to nouvelleQuestion makes it 1.
    EXPECT_EQ(s.numQuestion(), 0);
    EXPECT_EQ(s.score(), 0);
    EXPECT_FALSE(s.derniere());
    EXPECT_FALSE(s.finie());
    EXPECT_EQ(s.proportion(), 0.0);
    EXPECT_EQ(s.pourcentage(), 0);
}

TEST(Serie, ASeriesOfNAsksExactlyNQuestions) {
    for (int n : {3, 5, 8, 10, 20}) {
        Serie s(1, n);
        std::vector<int> compteur;
        // The cap of 100 ends the loop if finie never becomes true, so a fault shows as a failure
        // and not as a hang.
        while (!s.finie() && compteur.size() < 100) {
            s.nouvelleQuestion();
            compteur.push_back(s.numQuestion());
            // derniere turns true when question n is shown, whereas finie waits for its answer.
            EXPECT_EQ(s.derniere(), s.numQuestion() == n) << n;
            EXPECT_FALSE(s.finie()) << "not before its answer";
            // The even-numbered questions are answered right, hence the score of n / 2 below: for
            // n = 5, questions 2 and 4 give 2.
            s.repond(compteur.size() % 2 == 0);
        }
        std::vector<int> attendu(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            attendu[static_cast<std::size_t>(i)] = i + 1;
        EXPECT_EQ(compteur, attendu) << n;
        EXPECT_EQ(s.score(), n / 2);
        // Past the last question the counter stays put.
        s.nouvelleQuestion();
        EXPECT_EQ(s.numQuestion(), n);
        EXPECT_TRUE(s.finie());
    }
}

TEST(Serie, TheScoreGrowsByAtMostOnePerQuestion) {
    Serie s(1, 5);
    s.repond(true);
    EXPECT_EQ(s.score(), 0) << "no question shown yet";
    s.nouvelleQuestion();
    s.repond(true);
    s.repond(true);
    s.repond(false);
    EXPECT_EQ(s.score(), 1) << "one answer per question";
    s.nouvelleQuestion();
    s.repond(false);
    s.repond(true);
    EXPECT_EQ(s.score(), 1) << "the first answer counts";

    // Any order of calls: no question ever brings more than one point.
    std::mt19937 engine(17);
    for (int essai = 0; essai < 200; ++essai) {
        Serie t(1, 1 + static_cast<int>(engine() % 20));
        // One slot per question, plus slot 0 for answers given before the first question, which
        // must earn nothing.
        std::vector<int> gagnes(static_cast<std::size_t>(t.nbQuestions()) + 1);
        for (int pas = 0; pas < 60; ++pas) {
            const int avant = t.score();
            // About one call in three moves on and the others answer, so the runs include repeated
            // answers as well as questions left unanswered.
            if (engine() % 3 == 0)
                t.nouvelleQuestion();
            else
                t.repond(engine() % 2 == 0);
            // The gain is credited to the question current after the call.
            gagnes[static_cast<std::size_t>(t.numQuestion())] += t.score() - avant;
            ASSERT_LE(t.numQuestion(), t.nbQuestions());
        }
        EXPECT_EQ(gagnes[0], 0);
        for (int g : gagnes)
            ASSERT_LE(g, 1);
        EXPECT_LE(t.score(), t.numQuestion());
    }
}

TEST(Serie, TheGaugeAfterEachAnswer) {
    Serie faux(1, 5);
    faux.nouvelleQuestion();
    faux.repond(false);
    EXPECT_EQ(faux.proportion(), 0.0) << "empty after a wrong first answer";
    Serie juste(1, 5);
    // The gauge divides by the questions answered so far and not by the length of the series, so
    // one right answer out of one is already 1.0.
    juste.nouvelleQuestion();
    juste.repond(true);
    EXPECT_EQ(juste.proportion(), 1.0) << "full after a right first answer";

    Serie s(1, 5);
    for (bool r : {true, false, true}) {
        s.nouvelleQuestion();
        s.repond(r);
    }
    EXPECT_EQ(s.proportion(), 0.67);
    // Three of the five questions are answered, and the final score is still 2 / 3 = 0.67, not 2 /
    // 5.
    EXPECT_EQ(s.scoreFinal(), 0.67);
    EXPECT_EQ(s.pourcentage(), 67);
}

TEST(ProportionArrondie, HalvesUpAsAPupilExpects) {
    struct Cas {
        int score, questions;
        double attendu;
        int pourcentage;
    };
    // The eighths and 1/40 fall on exact halves: 1/40 is 2.5 hundredths and gives 0.03. The 0/0
    // case must give 0 without dividing.
    const Cas cas[] = {
        {1, 8, 0.13, 13}, {3, 8, 0.38, 38}, {5, 8, 0.63, 63}, {7, 8, 0.88, 88}, {1, 3, 0.33, 33},
        {2, 3, 0.67, 67}, {1, 40, 0.03, 3}, {0, 5, 0.0, 0},   {5, 5, 1.0, 100}, {0, 0, 0.0, 0},
    };
    for (const auto& c : cas) {
        // The comparison of doubles is exact: the result must be the very value of the literal,
        // not one close to it.
        EXPECT_EQ(proportionArrondie(c.score, c.questions), c.attendu)
            << c.score << "/" << c.questions;
        Serie s(1, c.questions);
        for (int q = 0; q < c.questions; ++q) {
            s.nouvelleQuestion();
            // The right answers come first, so the series ends with exactly c.score points.
            s.repond(q < c.score);
        }
        EXPECT_EQ(s.scoreFinal(), c.attendu) << c.score << "/" << c.questions;
        EXPECT_EQ(s.pourcentage(), c.pourcentage) << c.score << "/" << c.questions;
    }
    // Every share, as the literal k/100 the bands are written with, and every whole
    // percentage a series of up to 20 questions can end on.
    for (int q = 1; q <= 100; ++q)
        for (int k = 0; k <= q; ++k)
            ASSERT_EQ(proportionArrondie(k, q), centiemesAttendus(k, q) / 100.0) << k << "/" << q;
    // Replays each possible score through a real series, so that pourcentage is checked along with
    // the counting that feeds it.
    for (int q = 1; q <= 20; ++q)
        for (int k = 0; k <= q; ++k) {
            Serie s(1, q);
            for (int i = 0; i < q; ++i) {
                s.nouvelleQuestion();
                s.repond(i < k);
            }
            ASSERT_EQ(s.pourcentage(), centiemesAttendus(k, q)) << k << "/" << q;
        }
}

} // namespace
