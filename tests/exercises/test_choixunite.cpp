/*
 * Checks the texts shown when a pupil picks the unit that completes a sentence: the buttons of
 * each quantity, the question, the coloured answer and the correction. The expected strings are
 * written out with their markup, so a change of colour tag, space or full stop shows up here. The
 * three button sets are looked up once and shared by the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/exercices/ChoixUnite.h"
#include "model/faits/Couleurs.h"

namespace {

// The opening of a coloured span.
std::string font(std::string_view couleur) {
    // The view is turned into a string first, because a literal and a string_view cannot be joined
    // with +.
    return "<font color=\"" + std::string(couleur) + "\">";
}
const std::string vert = font(couleurs::kJusteTexte);
const std::string rouge = font(couleurs::kFauxTexte);
const std::string gris = font(couleurs::kNeutreTexte);

// These are dereferenced before a test runs, so the letters must be known ones; boutonsUnites
// gives a null pointer for others, such as 'A'.
const BoutonsUnites& L = *boutonsUnites('L');
const BoutonsUnites& M = *boutonsUnites('M');
const BoutonsUnites& C = *boutonsUnites('C');

TEST(ChoixUnite, ButtonsOfEachQuantity) {
    using V = std::vector<std::string_view>;
    // Both sides are copied into vectors, so the order of the buttons is compared as well as their
    // names.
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
    EXPECT_EQ(texteQuestion("Mon crayon mesure 15"), "Mon crayon mesure 15" + gris + "...</font>");
    struct Cas {
        const BoutonsUnites& b;
        const char* choisie;
        bool juste;
        std::string attendu;
    };
    const Cas cas[] = {
        // The unit never leaves the line of its number: a no-break space joins them.
        {L, "cm", true, "Le crayon mesure 15" + vert + "\u00A0cm.</font>"},
        {L, "m", false, "Le crayon mesure 15" + rouge + "\u00A0m.</font>"},
        // Masses: the full stop keeps the sentence's colour.
        {M, "kg", false, "Le crayon mesure 15" + rouge + "\u00A0kg</font>."},
        {M, "g", true, "Le crayon mesure 15" + vert + "\u00A0g</font>."},
        {C, "L", true, "Le crayon mesure 15" + vert + "\u00A0L.</font>"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(texteReponse("Le crayon mesure 15", c.choisie, c.juste, c.b), c.attendu);
}

TEST(ChoixUnite, NumbersOfTheSentenceNeverBreak) {
    // Only a space between two digits is replaced, so the 1 and the 500 stay on one line.
    EXPECT_EQ(texteQuestion("La piste mesure 1 500"),
              "La piste mesure 1\u00A0500" + gris + "...</font>");
    EXPECT_EQ(texteReponse("Le fleuve mesure 1 012,5", "km", true, L),
              "Le fleuve mesure 1\u00A0012,5" + vert + "\u00A0km.</font>");
    EXPECT_EQ(texteCorrection2("Le mont culmine à 4 808", "m"),
              "Le mont culmine à 4\u00A0808\u00A0m.");
    // Between words, the spaces stay ordinary.
    EXPECT_EQ(texteCorrection2("Ces 2 sacs pèsent 40", "kg"), "Ces 2 sacs pèsent 40\u00A0kg.");
}

TEST(ChoixUnite, TheSentenceCannotBreakTheRichText) {
    // The ampersand must be escaped before the angle brackets, or "&lt;" would turn into
    // "&amp;lt;". The <br> has to come in after the escaping, or it would be shown as text.
    EXPECT_EQ(phraseRiche("A <b> & c,\nd"), "A &lt;b&gt; &amp; c,<br>d");
    // The pair \r\n makes one break, not two.
    EXPECT_EQ(phraseRiche("x\r\ny"), "x<br>y");
}

TEST(ChoixUnite, CorrectionTexts) {
    // The full name goes with both the unit and the buttons: "t" is spelled out for masses but
    // stays "t" with the length buttons.
    EXPECT_EQ(texteCorrection("t", M), "Dans ce cas, l'unité adaptée est la tonne (t)\u00A0:");
    EXPECT_EQ(texteCorrection("kg", M), "Dans ce cas, l'unité adaptée est le kg\u00A0:");
    EXPECT_EQ(texteCorrection("cL", C), "Dans ce cas, l'unité adaptée est le cL\u00A0:");
    EXPECT_EQ(texteCorrection("t", L), "Dans ce cas, l'unité adaptée est le t\u00A0:");
    EXPECT_EQ(texteCorrection2("Un camion pèse 12", "t"), "Un camion pèse 12\u00A0t.");
}

} // namespace
