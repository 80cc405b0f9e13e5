#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "model/classe/Classe.h"
#include "model/qr/ContenuQR.h"

namespace {

// Codes are built by contenuQR, so writing and reading are tested together. The number of
// questions is fixed at 10, and the level comes last so that most calls can leave it at 1.
std::string code(const char* nom, const char* prenom, const char* exercice, int pourcentage,
                 int niveau = 1) {
    return contenuQR(nom, prenom, exercice, niveau, 10, pourcentage);
}

const char* kJour = "2026-12-29";
const char* kL1 = "Longueurs : Unité adaptée.";
const char* kM4 = "Masses : Conversions.";

// Flattens the lines in the order of the table, so one comparison checks both the order and the
// contents.
std::vector<std::string> noms(const Classe& c) {
    std::vector<std::string> r;
    for (const LigneClasse& l : c.lignes())
        r.push_back(l.resultat.nom + " " + l.resultat.prenom + " " + l.resultat.exercice);
    return r;
}

TEST(Classe, ACodeReadTwiceIsOneLine) {
    Classe c;
    EXPECT_EQ(c.ajoute(code("DUPONT", "Zoé", kL1, 80), kJour, "09:00"), Ajout::Ajoutee);
    EXPECT_EQ(c.ajoute(code("DUPONT", "Zoé", kL1, 80), kJour, "09:05"), Ajout::DejaLue);
    // The same series done again with another score is another line.
    EXPECT_EQ(c.ajoute(code("DUPONT", "Zoé", kL1, 90), kJour, "09:06"), Ajout::Ajoutee);
    ASSERT_EQ(c.lignes().size(), 2u);
    EXPECT_EQ(c.lignes()[0].heure, "09:00");
    EXPECT_TRUE(c.refuses().empty());
}

TEST(Classe, RefusedCodesAreListedOnceAndNeverJoinTheClass) {
    Classe c;
    EXPECT_EQ(c.ajoute("https://example.org/", kJour, "09:00"), Ajout::Refusee);
    EXPECT_EQ(c.ajoute("https://example.org/", kJour, "09:01"), Ajout::Refusee);
    EXPECT_EQ(c.ajoute("10;ABCD;\xC9"
                       "fgh;x;1;10;80%",
                       kJour, "09:02"),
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
        c.ajoute(code(nom, "Léa", kL1, 80), kJour, "09:00");
    c.ajoute(code("DURAND", "Anne", kM4, 50), kJour, "09:00");
    c.ajoute(code("DURAND", "Anne", kL1, 50), kJour, "09:00");
    EXPECT_EQ(noms(c), (std::vector<std::string>{
                           "ÇAVAT Léa " + std::string(kL1), "D'ALEMBERT Léa " + std::string(kL1),
                           "DURAND Anne " + std::string(kL1), "DURAND Anne " + std::string(kM4),
                           "DURAND Léa " + std::string(kL1), "EMERY Léa " + std::string(kL1),
                           "ÉMERY Léa " + std::string(kL1), "OEHLER Léa " + std::string(kL1),
                           "ŒIL Léa " + std::string(kL1), "ZOLA Léa " + std::string(kL1)}));
}

TEST(Classe, SummariesPerPupilAndPerExercise) {
    Classe c;
    c.ajoute(code("DURAND", "Anne", kL1, 80), kJour, "09:00");
    c.ajoute(code("DURAND", "Anne", kM4, 50), kJour, "09:01");
    c.ajoute(code("DURAND", "Anne", kM4, 60, 2), kJour, "09:02");
    c.ajoute(code("ZOLA", "Émile", kL1, 100), kJour, "09:03");
    c.ajoute(code("DURAND", "Léo", kL1, 0), kJour, "09:04");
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
    c.ajoute(code("DURAND", "Anne", kL1, 80), kJour, "09:00");
    c.ajoute(code("ZOLA", "Émile", kL1, 100), kJour, "09:03");
    c.retire(0);
    c.retire(5); // past the end: nothing
    ASSERT_EQ(c.lignes().size(), 1u);
    EXPECT_EQ(c.lignes()[0].resultat.nom, "ZOLA");
    ASSERT_EQ(c.parEleve().size(), 1u);
    EXPECT_EQ(c.parExercice()[0].moyenne, 100);
    // Once removed, the same code is a new line again.
    EXPECT_EQ(c.ajoute(code("DURAND", "Anne", kL1, 80), kJour, "09:10"), Ajout::Ajoutee);
}

TEST(Classe, CsvForAFrenchSpreadsheet) {
    Classe c;
    c.ajoute(code("N'DIAYE-SALL", "Jean-Éric", kL1, 80), kJour, "09:00");
    c.ajoute(code("=HYPERLINK", "Zoé", kM4, 50, 3), kJour, "09:01");
    EXPECT_EQ(c.csv(), "\xEF\xBB\xBF"
                       "Nom;Prénom;Exercice;Niveau;Questions;Score;Date;Heure\r\n"
                       // A name that a spreadsheet would take for a formula stays a text.
                       "'=HYPERLINK;Zoé;Masses : Conversions.;3;10;50%;2026-12-29;09:01\r\n"
                       "N'DIAYE-SALL;Jean-Éric;Longueurs : Unité adaptée.;1;10;80%;2026-12-29;"
                       "09:00\r\n");
}

// One pupil is one summary line, grouped on the key the table sorts on, named by the spelling
// read most often; the same exercise done twice counts twice.
struct CasEleves {
    const char* cas;
    std::vector<std::tuple<const char*, const char*, const char*, int>>
        codes; // nom, prénom, exercise, %
    std::vector<std::tuple<std::string, std::string, int, int>>
        attendus; // nom, prénom, exercises, mean
};

void PrintTo(const CasEleves& c, std::ostream* os) {
    *os << c.cas;
}

class ParEleve : public ::testing::TestWithParam<CasEleves> {};

TEST_P(ParEleve, OnePupilIsOneLine) {
    Classe c;
    int minute = 0;
    for (const auto& [nom, prenom, exercice, p] : GetParam().codes)
        ASSERT_EQ(
            c.ajoute(code(nom, prenom, exercice, p), kJour, "09:" + std::to_string(10 + minute++)),
            Ajout::Ajoutee)
            << nom << " " << prenom;
    std::vector<std::tuple<std::string, std::string, int, int>> lu;
    for (const BilanEleve& b : c.parEleve())
        lu.emplace_back(b.nom, b.prenom, b.exercices, b.moyenne);
    EXPECT_EQ(lu, GetParam().attendus);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ParEleve,
    ::testing::Values(
        CasEleves{
            "AccentsAside",
            {{"MARTIN", "Léa", kL1, 80}, {"MARTIN", "Lea", kM4, 60}, {"MARTIN", "Léa", kM4, 70}},
            {{"MARTIN", "Léa", 3, 70}}},
        CasEleves{
            "CaseAside",
            {{"MARTIN", "léa", kL1, 80}, {"MARTIN", "LÉA", kL1, 90}, {"MARTIN", "LÉA", kM4, 60}},
            {{"MARTIN", "LÉA", 3, 77}}},
        CasEleves{"LigaturesAside",
                  {{"ŒIL", "Zoé", kL1, 80}, {"OEIL", "Zoe", kM4, 60}},
                  {{"ŒIL", "Zoé", 2, 70}}},
        // Between as many readings of each, the first spelling of the table names the pupil.
        CasEleves{"ATieTakesTheFirstInTheTable",
                  {{"MARTIN", "Lea", kM4, 60}, {"MARTIN", "Léa", kL1, 80}},
                  {{"MARTIN", "Léa", 2, 70}}},
        CasEleves{"TheSameExerciseTwice",
                  {{"DURAND", "Anne", kL1, 80}, {"DURAND", "Anne", kL1, 100}},
                  {{"DURAND", "Anne", 2, 90}}},
        // The name and the first name are keys apart: ABC DEFG is not ABCD EFG.
        CasEleves{"NameAndFirstNameApart",
                  {{"ABC", "DEFG", kL1, 80}, {"ABCD", "EFG", kL1, 60}},
                  {{"ABC", "DEFG", 1, 80}, {"ABCD", "EFG", 1, 60}}},
        // Two pupils sorted between the spellings of a third stay apart from it.
        CasEleves{
            "OtherPupilsBetween",
            {{"MARTIN", "Léa", kL1, 80}, {"MARTIN", "Léo", kL1, 50}, {"MARTIN", "LEA", kM4, 60}},
            {{"MARTIN", "Léa", 2, 70}, {"MARTIN", "Léo", 1, 50}}}));

// A mean that ends in a half rounds up, as the results screen rounds; others to the nearest.
TEST(Classe, MeansRoundHalvesUp) {
    const struct {
        std::vector<std::pair<int, int>> scores; // percentage, question count
        int moyenne;
    } cas[] = {{{{90, 10}, {85, 20}}, 88},           // 87.5
               {{{80, 10}, {80, 10}, {85, 20}}, 82}, // 81.67
               {{{80, 10}, {85, 20}, {85, 20}}, 83}, // 83.33
               {{{0, 10}, {5, 20}}, 3},              // 2.5
               {{{100, 10}}, 100}};
    for (const auto& k : cas) {
        Classe c;
        int niveau = 0;
        for (auto [p, n] : k.scores)
            ASSERT_EQ(
                c.ajoute(contenuQR("DURAND", "Anne", "Longueurs : Conversions.", ++niveau, n, p),
                         kJour, "09:00"),
                Ajout::Ajoutee);
        EXPECT_EQ(c.parEleve().at(0).moyenne, k.moyenne) << k.moyenne;
        EXPECT_EQ(c.parExercice().at(0).moyenne, k.moyenne) << k.moyenne;
    }
}

// Within a pupil: exercises by name, then day and time read, then scores as numbers.
TEST(Classe, LinesSortByExerciseThenTimeThenScoreAsNumbers) {
    Classe c;
    c.ajoute(code("DURAND", "Anne", kM4, 90), kJour, "09:00");
    c.ajoute(code("DURAND", "Anne", kL1, 100), kJour, "09:00");
    c.ajoute(code("DURAND", "Anne", kL1, 90), kJour, "09:00");
    c.ajoute(code("DURAND", "Anne", kL1, 0), kJour, "09:00");
    c.ajoute(code("DURAND", "Anne", "Aires : Conversions (ag).", 50), kJour, "09:00");
    c.ajoute(code("DURAND", "Anne", kL1, 60), "2026-12-28", "15:00");
    c.ajoute(code("DURAND", "Anne", kL1, 70), kJour, "08:59");
    std::vector<std::string> ordre;
    for (const LigneClasse& l : c.lignes())
        ordre.push_back(l.resultat.exercice.substr(0, 5) + " " +
                        std::to_string(l.resultat.pourcentage));
    EXPECT_EQ(ordre, (std::vector<std::string>{"Aires 50", "Longu 60", "Longu 70", "Longu 0",
                                               "Longu 90", "Longu 100", "Masse 90"}));
    const std::vector<BilanExercice> x = c.parExercice();
    ASSERT_EQ(x.size(), 3u);
    EXPECT_EQ(x[0].exercice, "Aires : Conversions (ag).");
    EXPECT_EQ(x[1].exercice, kL1);
    EXPECT_EQ(x[1].eleves, 5);
    EXPECT_EQ(x[2].exercice, kM4);
}

TEST(Classe, ALineTakenOutComesBackAtItsPlace) {
    Classe c;
    c.ajoute(code("DURAND", "Anne", kL1, 80), kJour, "09:00");
    c.ajoute(code("MARTIN", "Léa", kL1, 60), kJour, "09:01");
    c.ajoute(code("ZOLA", "Émile", kL1, 100), kJour, "09:02");
    // One past the end takes nothing; the last line is taken.
    EXPECT_FALSE(c.retire(3));
    ASSERT_EQ(c.lignes().size(), 3u);
    std::optional<LigneClasse> derniere = c.retire(2);
    ASSERT_TRUE(derniere);
    EXPECT_EQ(derniere->resultat.nom, "ZOLA");
    std::optional<LigneClasse> l = c.retire(1);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->resultat.nom, "MARTIN");
    EXPECT_EQ(c.parEleve().size(), 1u);
    EXPECT_TRUE(c.remet(*l));
    EXPECT_EQ(c.place(), 1u);
    EXPECT_EQ(c.lignes()[1].heure, "09:01");
    EXPECT_EQ(c.parEleve().size(), 2u);
    // Read again meanwhile, it is not put back twice.
    EXPECT_EQ(c.ajoute(derniere->code, kJour, "09:30"), Ajout::Ajoutee);
    EXPECT_FALSE(c.remet(*derniere));
    EXPECT_EQ(c.lignes().size(), 3u);
}

// Every sign that makes a spreadsheet formula, after the blanks a spreadsheet trims, stays text;
// quotes are doubled inside a quoted field.
TEST(Classe, CsvFieldsAreNeverFormulas) {
    const std::pair<const char*, const char*> cas[] = {{"=SOMME(A1)", "'=SOMME(A1)"},
                                                       {"+33 6 12", "'+33 6 12"},
                                                       {"-ABC", "'-ABC"},
                                                       {"@ABC", "'@ABC"},
                                                       {"  =ABC", "'  =ABC"},
                                                       {" -1+2", "' -1+2"},
                                                       {"A=B", "A=B"},
                                                       {"AB\"C", "\"AB\"\"C\""},
                                                       {"\"=A\"", "\"\"\"=A\"\"\""},
                                                       {"ABC-", "ABC-"}};
    for (auto [nom, champ] : cas) {
        Classe c;
        ASSERT_EQ(c.ajoute(code(nom, "Zoé", kL1, 80), kJour, "09:00"), Ajout::Ajoutee) << nom;
        const std::string csv = c.csv();
        const std::size_t debut = csv.find("\r\n") + 2;
        EXPECT_EQ(csv.substr(debut, csv.find(';', debut) - debut), champ) << nom;
    }
    // A ";" in a name cannot reach the table: the code has one field too many.
    Classe c;
    EXPECT_EQ(c.ajoute("10;A;BC;Zoé;" + std::string(kL1) + ";1;10;80%", kJour, "09:00"),
              Ajout::Refusee);
    EXPECT_EQ(c.refuses()[0].raison, RefusLecture::NombreDeChamps);
}

// Names at the limits of what the trainer takes: 40 characters, counted as characters, not bytes;
// control characters refused and shown as "?".
TEST(Classe, NamesAtTheLimits) {
    std::string quarante, quaranteAccents;
    for (int i = 0; i < 40; ++i) {
        quarante += 'A';
        quaranteAccents += "É";
    }
    const struct {
        std::string nom, prenom;
        bool pris;
    } cas[] = {{quarante, "Zoé", true},
               {quarante + "A", "Zoé", false},
               {quaranteAccents, "Zoé", true},
               {quaranteAccents + "É", "Zoé", false},
               {"ABC", "Zo\x01é", false},
               {"AB\x7F"
                "C",
                "Zoé", false},
               {"ABC", "Zo\u2028é", false},
               {"ABC", "Z\xC2\x85oé", false}};
    for (const auto& k : cas) {
        Classe c;
        EXPECT_EQ(c.ajoute(code(k.nom.c_str(), k.prenom.c_str(), kL1, 80), kJour, "09:00"),
                  k.pris ? Ajout::Ajoutee : Ajout::Refusee)
            << k.nom << " " << k.prenom;
        if (!k.pris) {
            EXPECT_EQ(c.refuses()[0].raison, RefusLecture::Noms);
            EXPECT_EQ(c.refuses()[0].texte.find_first_of("\x01\x7F"), std::string::npos);
        }
    }
}

} // namespace
