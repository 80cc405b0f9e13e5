/*
 * Draws exercise sheets from their codes and checks that each one is full, is answered by its own
 * key and comes out the same when drawn again. The fiche helper finds the data list for the code's
 * exercise and level, then hands both to tireFiche. The lists are read from the delivered files on
 * first use and kept for the whole run. The refusal test calls tireFiche directly, so that it can
 * pass a bad code or list. Code texts are tested by writing them and reading them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "model/fiches/Fiche.h"

namespace {

// The level's list of the exercise's data file, as delivered; null for the exercises that read
// none.
const std::vector<Entree>* listeLivree(const Exercice& x, int niveau) {
    // The index is the value of Donnee, which also picks the row of fichiersDonnees, so both must
    // keep the same order and the value must stay below 9. Being static, the array keeps the
    // returned pointers valid after the call.
    static std::array<std::optional<Listes>, 9> lues;
    if (x.donnee == Donnee::Aucune) return nullptr;
    const auto i = static_cast<std::size_t>(x.donnee);
    if (!lues[i]) {
        const FichierDonnees& f = fichiersDonnees[i];
        std::ifstream in(std::string(CONVERTIS_SOURCE_DIR) + "/" + std::string(f.chemin));
        std::stringstream texte;
        texte << in.rdbuf();
        lues[i] = decoupeFichier(normaliseTexte(texte.str()), f);
    }
    // Only level 1 is singled out, so a level 3 is drawn from the second list too.
    return niveau == 1 ? &lues[i]->niveau1 : &lues[i]->niveau2;
}

// The position comes from subtracting pointers, so id must be one that the table holds.
int rang(std::string_view id) {
    return static_cast<int>(exercice(id) - kExercices.data());
}

// The exercise number indexes kExercices before tireFiche sees the code, so it must lie inside the
// table.
std::optional<Fiche> fiche(const CodeFiche& c) {
    return tireFiche(c, listeLivree(kExercices[static_cast<std::size_t>(c.exercice)], c.niveau));
}

// Everything a sheet prints, its key included.
std::string imprime(const Fiche& f) {
    // Sheets are compared through this string, so a field left out of it would escape the tests of
    // sameness and difference.
    std::string s = f.consigne;
    for (const QuestionFiche& q : f.questions) {
        s += "\n" + q.avant + " _ " + q.apres + " : " + q.reponse;
        for (const auto& g : q.gauche)
            s += " " + g;
        for (const auto& d : q.droite)
            s += " " + d;
    }
    return s;
}

} // namespace

// Every exercise at every level gives a full sheet of different questions, in plain text, whose
// key the exercise's own check accepts and whose wrong answers it refuses.
TEST(Fiches, EveryExerciseAndLevelGivesAFullSheetThatItsKeyAnswers) {
    for (const Exercice& x : kExercices)
        for (int niveau = 1; niveau <= x.niveaux; ++niveau) {
            SCOPED_TRACE(std::string(x.id) + " niveau " + std::to_string(niveau));
            const int n = std::min(20, maxQuestions(x));
            const auto f = fiche({rang(x.id), niveau, n, 12345});
            ASSERT_TRUE(f);
            EXPECT_EQ(static_cast<int>(f->questions.size()), n);
            EXPECT_FALSE(f->consigne.empty());
            std::set<std::string> vues;
            for (const QuestionFiche& q : f->questions) {
                SCOPED_TRACE(q.avant + " | " + q.apres);
                // The first two left-hand items join the key, so that matching questions with the
                // same wording still count as different. The second member is false when the key
                // was already in the set.
                EXPECT_TRUE(vues.insert(q.avant + "|" + q.apres + "|" +
                                        (q.gauche.empty() ? "" : q.gauche[0] + q.gauche[1]))
                                .second);
                EXPECT_TRUE(reponseAcceptee(q, q.reponse)) << q.reponse;
                EXPECT_FALSE(reponseAcceptee(q, "?"));
                // A digit added at the end catches a check that reads only the start of the
                // answer.
                EXPECT_FALSE(reponseAcceptee(q, q.reponse + "7"));
                const std::string tout = imprime(*f);
                for (const char* balise : {"<font", "<br", "&amp;", "&lt;", "<sup"})
                    EXPECT_EQ(tout.find(balise), std::string::npos) << balise;
                if (q.forme == FormeQuestion::Liaison) {
                    EXPECT_EQ(q.gauche.size(), q.droite.size());
                }
            }
        }
}

TEST(Fiches, TheSameCodeGivesTheSameSheetAndTheSheetsOfASetDiffer) {
    for (std::string_view id : {"L4", "M3", "A2", "V2", "C1", "L5", "V5", "M2"}) {
        SCOPED_TRACE(std::string(id));
        const CodeFiche premiere{rang(id), 2, std::min(10, maxQuestions(*exercice(id))), 777};
        const auto codes = codesSerie(premiere, 30);
        ASSERT_EQ(codes.size(), 30u);
        std::set<std::string> textes;
        for (const CodeFiche& c : codes) {
            const auto a = fiche(c);
            // Drawn again from its code as the teacher types it, after other draws.
            fiche(codes.front());
            const auto lu = litCode(ecritCode(c));
            // Both are dereferenced below, so the test stops here if either is empty.
            ASSERT_TRUE(a && lu);
            const auto b = fiche(*lu);
            ASSERT_TRUE(b);
            EXPECT_EQ(imprime(*a), imprime(*b));
            textes.insert(imprime(*a));
        }
        // The set merges equal texts, so the sizes match only if no two of the 30 sheets print
        // alike.
        EXPECT_EQ(textes.size(), codes.size());
    }
}

TEST(Fiches, CodesReadBackAsTypedAndRefuseTypos) {
    // The seeds include both ends of their range, 0 and kGrainesFiche - 1, and the exercise
    // numbers start at 0, the first of the table.
    const std::array<CodeFiche, 4> codes{{{0, 1, 5, 0},
                                          {rang("L4"), 3, 20, kGrainesFiche - 1},
                                          {rang("C2"), 2, 8, 4242},
                                          {22, 2, 1, 99}}};
    for (const CodeFiche& c : codes) {
        const std::string s = ecritCode(c);
        SCOPED_TRACE(s);
        ASSERT_EQ(s.size(), 9u);
        EXPECT_EQ(s[4], '-');
        // The careless form: no dash, small letters, and the letter o in place of zero.
        std::string tape;
        for (char ch : s)
            if (ch != '-') tape += static_cast<char>(ch == '0' ? 'o' : std::tolower(ch));
        // Spaces stand at both ends and in place of the dash. The last append of s takes its text
        // from position 5 to the end, just after the dash.
        std::string espaces(" ");
        espaces.append(s, 0, 4).append(" ").append(s, 5).append(" ");
        for (const std::string& t : {s, tape, espaces}) {
            const auto lu = litCode(t);
            ASSERT_TRUE(lu) << t;
            EXPECT_EQ(lu->exercice, c.exercice);
            EXPECT_EQ(lu->niveau, c.niveau);
            EXPECT_EQ(lu->nbQuestions, c.nbQuestions);
            EXPECT_EQ(lu->graine, c.graine);
        }
        // Any one character changed.
        for (std::size_t i = 0; i < s.size(); ++i) {
            // The dash is left alone, as a code reads without it.
            if (i == 4) continue;
            std::string faux = s;
            // Z is the replacement unless the character is already Z, so the text really changes.
            faux[i] = s[i] == 'Z' ? 'Y' : 'Z';
            EXPECT_FALSE(litCode(faux)) << faux;
        }
    }
    for (const char* t : {"", "1234", "1234-56789", "ABCD-EFG!", "UUUU-UUUU"})
        EXPECT_FALSE(litCode(t)) << t;
    // A level or a count the exercise does not have.
    EXPECT_FALSE(litCode(ecritCode({rang("L1"), 3, 5, 1})));
    EXPECT_FALSE(litCode(ecritCode({rang("L2"), 1, 9, 1})));
}

TEST(Fiches, SheetsThatCannotBeDrawnAreRefused) {
    // Each call below has one thing wrong: no list, an empty list, a level, a count of zero, then
    // an exercise number outside the table.
    EXPECT_FALSE(tireFiche({rang("L1"), 1, 5, 1}, nullptr)); // its sentences unread
    const std::vector<Entree> vide;
    EXPECT_FALSE(tireFiche({rang("A4"), 1, 5, 1}, &vide));
    EXPECT_FALSE(tireFiche({rang("L4"), 4, 5, 1}, nullptr));
    EXPECT_FALSE(tireFiche({rang("L4"), 1, 0, 1}, nullptr));
    EXPECT_FALSE(tireFiche({99, 1, 5, 1}, nullptr));
    // A list with two questions gives a sheet of two.
    const std::vector<Entree> deux{{"3", "m²", "dm²", "1"}, {"4", "m²", "cm²", "1"}};
    const auto f = tireFiche({rang("A4"), 1, 10, 1}, &deux);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->questions.size(), 2u);
}

TEST(Fiches, PaperTextsAreTheModelTextsMadePlain) {
    // Tags vanish, except that br becomes a line break. An entity outside the known ones stays as
    // written, and a tag cut off before its end is dropped with the rest of the text.
    const std::array<std::pair<std::string, std::string>, 5> cas{{
        {"12\u00A0m<font color=\"#C62838\">dm³</font>", "12\u00A0mdm³"},
        {"a &amp; b &lt; c &gt; d", "a & b < c > d"},
        {"une<br>deux", "une\ndeux"},
        {"&copy; reste", "&copy; reste"},
        {"coupé <font", "coupé "},
    }};
    for (const auto& [riche, brut] : cas)
        EXPECT_EQ(texteBrut(riche), brut) << riche;
    // The units as the model gives them, the volumes' 3 raised.
    const auto f = fiche({rang("V4"), 1, 20, 5});
    ASSERT_TRUE(f);
    // At least one question must show the raised 3, otherwise the search for m3 would also pass on
    // a sheet without any volume unit.
    bool cube = false;
    for (const QuestionFiche& q : f->questions) {
        cube = cube || q.apres.find("³") != std::string::npos;
        EXPECT_EQ(q.avant.find("m3"), std::string::npos) << q.avant;
    }
    EXPECT_TRUE(cube);
}
