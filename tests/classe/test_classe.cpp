#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/classe/Classe.h"
#include "model/qr/ContenuQR.h"

namespace {

std::string code(const char* nom, const char* prenom, const char* exercice, int pourcentage,
                 int niveau = 1) {
    return contenuQR(nom, prenom, exercice, niveau, 10, pourcentage);
}

const char* kL1 = "Longueurs : Unité adaptée.";
const char* kM4 = "Masses : Conversions.";

std::vector<std::string> noms(const Classe& c) {
    std::vector<std::string> r;
    for (const LigneClasse& l : c.lignes())
        r.push_back(l.resultat.nom + " " + l.resultat.prenom + " " + l.resultat.exercice);
    return r;
}

TEST(Classe, ACodeReadTwiceIsOneLine) {
    Classe c;
    EXPECT_EQ(c.ajoute(code("DUPONT", "Zoé", kL1, 80), "09:00"), Ajout::Ajoutee);
    EXPECT_EQ(c.ajoute(code("DUPONT", "Zoé", kL1, 80), "09:05"), Ajout::DejaLue);
    // The same series done again with another score is another line.
    EXPECT_EQ(c.ajoute(code("DUPONT", "Zoé", kL1, 90), "09:06"), Ajout::Ajoutee);
    ASSERT_EQ(c.lignes().size(), 2u);
    EXPECT_EQ(c.lignes()[0].heure, "09:00");
    EXPECT_TRUE(c.refuses().empty());
}

TEST(Classe, RefusedCodesAreListedOnceAndNeverJoinTheClass) {
    Classe c;
    EXPECT_EQ(c.ajoute("https://example.org/", "09:00"), Ajout::Refusee);
    EXPECT_EQ(c.ajoute("https://example.org/", "09:01"), Ajout::Refusee);
    EXPECT_EQ(c.ajoute("10;ABCD;\xC9"
                       "fgh;x;1;10;80%",
                       "09:02"),
              Ajout::Refusee);
    EXPECT_TRUE(c.lignes().empty());
    ASSERT_EQ(c.refuses().size(), 2u);
    EXPECT_EQ(c.refuses()[0].texte, "https://example.org/");
    EXPECT_EQ(c.refuses()[0].raison, RefusLecture::Etranger);
    // What is no text is shown as such, never passed on as broken bytes.
    EXPECT_EQ(c.refuses()[1].texte, "10;ABCD;?fgh;x;1;10;80%");
    EXPECT_EQ(c.refuses()[1].raison, RefusLecture::PasUtf8);
}

TEST(Classe, SortedByNameAccentsAndCaseAside) {
    Classe c;
    for (const char* nom :
         {"ZOLA", "ÉMERY", "DURAND", "ÇAVAT", "EMERY", "D'ALEMBERT", "OEHLER", "ŒIL"})
        c.ajoute(code(nom, "Léa", kL1, 80), "09:00");
    c.ajoute(code("DURAND", "Anne", kM4, 50), "09:00");
    c.ajoute(code("DURAND", "Anne", kL1, 50), "09:00");
    EXPECT_EQ(noms(c), (std::vector<std::string>{
                           "ÇAVAT Léa " + std::string(kL1), "D'ALEMBERT Léa " + std::string(kL1),
                           "DURAND Anne " + std::string(kL1), "DURAND Anne " + std::string(kM4),
                           "DURAND Léa " + std::string(kL1), "EMERY Léa " + std::string(kL1),
                           "ÉMERY Léa " + std::string(kL1), "OEHLER Léa " + std::string(kL1),
                           "ŒIL Léa " + std::string(kL1), "ZOLA Léa " + std::string(kL1)}));
}

TEST(Classe, SummariesPerPupilAndPerExercise) {
    Classe c;
    c.ajoute(code("DURAND", "Anne", kL1, 80), "09:00");
    c.ajoute(code("DURAND", "Anne", kM4, 50), "09:01");
    c.ajoute(code("DURAND", "Anne", kM4, 60, 2), "09:02");
    c.ajoute(code("ZOLA", "Émile", kL1, 100), "09:03");
    c.ajoute(code("DURAND", "Léo", kL1, 0), "09:04");
    const std::vector<BilanEleve> e = c.parEleve();
    ASSERT_EQ(e.size(), 3u);
    // 190 / 3 = 63.3
    EXPECT_EQ(e[0].nom + e[0].prenom, "DURANDAnne");
    EXPECT_EQ(e[0].exercices, 3);
    EXPECT_EQ(e[0].moyenne, 63);
    EXPECT_EQ(e[1].prenom, "Léo");
    EXPECT_EQ(e[1].moyenne, 0);
    EXPECT_EQ(e[2].prenom, "Émile");
    EXPECT_EQ(e[2].moyenne, 100);
    const std::vector<BilanExercice> x = c.parExercice();
    ASSERT_EQ(x.size(), 2u);
    EXPECT_EQ(x[0].exercice, kL1);
    EXPECT_EQ(x[0].eleves, 3);
    EXPECT_EQ(x[0].moyenne, 60);
    EXPECT_EQ(x[1].exercice, kM4);
    EXPECT_EQ(x[1].eleves, 2);
    // 55: a half rounds up, as on the results screen.
    EXPECT_EQ(x[1].moyenne, 55);
}

TEST(Classe, ARemovedLineLeavesTheTableAndItsSummaries) {
    Classe c;
    c.ajoute(code("DURAND", "Anne", kL1, 80), "09:00");
    c.ajoute(code("ZOLA", "Émile", kL1, 100), "09:03");
    c.retire(0);
    c.retire(5); // past the end: nothing
    ASSERT_EQ(c.lignes().size(), 1u);
    EXPECT_EQ(c.lignes()[0].resultat.nom, "ZOLA");
    ASSERT_EQ(c.parEleve().size(), 1u);
    EXPECT_EQ(c.parExercice()[0].moyenne, 100);
    // Once removed, the same code is a new line again.
    EXPECT_EQ(c.ajoute(code("DURAND", "Anne", kL1, 80), "09:10"), Ajout::Ajoutee);
}

TEST(Classe, CsvForAFrenchSpreadsheet) {
    Classe c;
    c.ajoute(code("N'DIAYE-SALL", "Jean-Éric", kL1, 80), "09:00");
    c.ajoute(code("=HYPERLINK", "Zoé", kM4, 50, 3), "09:01");
    EXPECT_EQ(c.csv(), "\xEF\xBB\xBF"
                       "Nom;Prénom;Exercice;Niveau;Questions;Score;Heure\r\n"
                       // A name that a spreadsheet would take for a formula stays a text.
                       "'=HYPERLINK;Zoé;Masses : Conversions.;3;10;50%;09:01\r\n"
                       "N'DIAYE-SALL;Jean-Éric;Longueurs : Unité adaptée.;1;10;80%;09:00\r\n");
}

} // namespace
