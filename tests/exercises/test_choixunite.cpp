#include <gtest/gtest.h>

#include <vector>

#include "exercises/ChoixUnite.h"

namespace {

const BoutonsUnites& L = *boutonsUnites('L');
const BoutonsUnites& M = *boutonsUnites('M');
const BoutonsUnites& C = *boutonsUnites('C');

TEST(ChoixUnite, ButtonsOfEachQuantity) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(V(L.unites.begin(), L.unites.end()), (V{"km", "m", "cm", "mm"}));
    EXPECT_EQ(V(M.unites.begin(), M.unites.end()), (V{"t", "kg", "g", "mg"}));
    EXPECT_EQ(V(C.unites.begin(), C.unites.end()), (V{"hL", "L", "cL"}))
        << "capacities offer three buttons";
    EXPECT_EQ(L.correction, "CorrectionL1");
    EXPECT_EQ(C.correction, "CorrectionL1");
    EXPECT_EQ(M.correction, "CorrectionM1");
    EXPECT_EQ(boutonsUnites('A'), nullptr);
}

TEST(ChoixUnite, QuestionAndAnswerTexts) {
    EXPECT_EQ(texteQuestion("Mon crayon mesure 15"),
              "Mon crayon mesure 15<font color=\"#818384\">...</font>");
    struct Cas {
        const BoutonsUnites& b;
        const char* choisie;
        bool juste;
        const char* attendu;
    };
    const Cas cas[] = {
        {L, "cm", true, "Le crayon mesure 15<font color=\"#7BCA88\"> cm.</font>"},
        {L, "m", false, "Le crayon mesure 15<font color=\"#FB6A7B\"> m.</font>"},
        // Masses: the full stop keeps the sentence's colour.
        {M, "kg", false, "Le crayon mesure 15<font color=\"#FB6A7B\"> kg</font>."},
        {M, "g", true, "Le crayon mesure 15<font color=\"#7BCA88\"> g</font>."},
        {C, "L", true, "Le crayon mesure 15<font color=\"#7BCA88\"> L.</font>"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(texteReponse("Le crayon mesure 15", c.choisie, c.juste, c.b), c.attendu);
}

TEST(ChoixUnite, TheSentenceCannotBreakTheRichText) {
    EXPECT_EQ(phraseRiche("A <b> & c,\nd"), "A &lt;b&gt; &amp; c,<br>d");
    EXPECT_EQ(phraseRiche("x\r\ny"), "x<br>y");
}

TEST(ChoixUnite, CorrectionTexts) {
    EXPECT_EQ(texteCorrection("t", M), "Dans ce cas, l'unité adaptée est la tonne (t) :");
    EXPECT_EQ(texteCorrection("kg", M), "Dans ce cas, l'unité adaptée est le kg :");
    EXPECT_EQ(texteCorrection("cL", C), "Dans ce cas, l'unité adaptée est le cL :");
    EXPECT_EQ(texteCorrection("t", L), "Dans ce cas, l'unité adaptée est le t :");
    EXPECT_EQ(texteCorrection2("Un camion pèse 12", "t"), "Un camion pèse 12 t.");
}

} // namespace
