/*
 * Checks the reader of QR contents against the writer, then against lines it must refuse.
 * lisContenuQR returns a variant holding either a pupil's result or the reason for refusal, so
 * each test asks which one it holds before taking it out. The first tests write a line with
 * contenuQR and expect the same values back; the table of refusals starts from a line that would
 * be read and spoils one thing at a time, to tie each fault to its reason.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>

#include "model/exercices/TableExercices.h"
#include "model/qr/ContenuQR.h"
#include "model/qr/LectureContenuQR.h"

namespace {

// Whatever the trainer writes is read back field for field: every exercise, every level it has,
// every count it offers and every score those counts can give.
TEST(LectureContenuQR, ReadsBackEveryCodeTheTrainerWrites) {
    int lus = 0;
    for (const Exercice& e : kExercices)
        for (int niveau = 1; niveau <= e.niveaux; ++niveau)
            for (int n : e.comptes)
                for (int juste = 0; juste <= n; ++juste) {
                    // Rounds 100 * juste / n to the nearest whole number, halves upward, without
                    // floating point: 5 right out of 8 gives (1000 + 8) / 16 = 63. The reader
                    // refuses percentages that the count cannot give, so the rounding here has to
                    // match its own.
                    const int p = (200 * juste + n) / (2 * n);
                    // The exercise travels by its short title, not by its identifier, so that
                    // title must come back unchanged.
                    const ResultatEleve attendu{
                        "N'DIAYE-SALL", "Jean-Éric", std::string(e.intituleCourt), niveau, n, p};
                    const LectureQR lu = lisContenuQR(
                        contenuQR(attendu.nom, attendu.prenom, attendu.exercice, niveau, n, p));
                    // Ends the test with the case's numbers on a refusal; std::get on the wrong
                    // alternative would throw instead.
                    ASSERT_TRUE(std::holds_alternative<ResultatEleve>(lu))
                        << e.id << " " << niveau << " " << n << " " << p;
                    EXPECT_EQ(std::get<ResultatEleve>(lu), attendu);
                    ++lus;
                }
    // Guards against loops that run over nothing and so pass: 23 exercises, two levels, three
    // counts and four scores make 552, fewer than the codes really read.
    EXPECT_GT(lus, 23 * 2 * 3 * 4);
}

// Names as the trainer upper-cases them, in every script a class writes in, are read: only a
// small letter is refused, never a capital of another alphabet.
TEST(LectureContenuQR, ReadsUpperCaseNamesOfEveryScript) {
    // Capitals do not follow one parity of code point: Œ is U+0152, but Ľ is U+013D and Ž is
    // U+017D. Ÿ, U+0178, lies far from its small letter U+00FF. The ĸ has no capital, so
    // upper-casing leaves it as it is and it must be accepted.
    for (const char* nom : {"ÇÀ ET LÀ", "ŒIL-DE-BŒUF", "ŸSEULT", "ĽUBOŠ ŁUKASZ", "ŽÁČEK", "ΑΛΦΑ",
                            "ИВАНОВ", "N'DIAYE 2", "ÆSIR", "AĸB"}) {
        const LectureQR lu =
            lisContenuQR(contenuQR(nom, "éfgh", "Longueurs : Unité adaptée.", 1, 10, 80));
        ASSERT_TRUE(std::holds_alternative<ResultatEleve>(lu)) << nom;
        // The first name keeps the case it was typed in.
        EXPECT_EQ(std::get<ResultatEleve>(lu).prenom, "éfgh");
    }
}

struct CasRefus {
    const char* cas;
    std::string ligne;
    // Where several faults are present, this is the one reported: "CutUtf8" also lacks fields, but
    // its encoding comes first, and an address is foreign rather than short of fields.
    RefusLecture raison;
};

void PrintTo(const CasRefus& c, std::ostream* os) {
    *os << c.cas;
}

class Refuses : public ::testing::TestWithParam<CasRefus> {};

TEST_P(Refuses, WithTheirReason) {
    const CasRefus& c = GetParam();
    const LectureQR lu = lisContenuQR(c.ligne);
    ASSERT_TRUE(std::holds_alternative<RefusLecture>(lu));
    EXPECT_EQ(std::get<RefusLecture>(lu), c.raison);
    EXPECT_FALSE(texteRefusLecture(c.raison).empty());
}

// The middle of a valid line, with a separator at both ends: "10" goes before it, and the level,
// count and score after it, as in "1;10;80%".
const std::string kL1 = ";ABCD;Éfgh;Longueurs : Unité adaptée.;";

// The literal after \xC9 is split because "f" is a hexadecimal digit and would be taken into the
// escape. The bytes C0 BB are an overlong form of the semicolon, refused as bad UTF-8 and not read
// as a separator. Numbers must be in their plain form, so "01" and "+1" are refused although both
// equal 1. With 8 questions, 2 right give 25 % and 3 give 38 %, so 30 % is impossible.
INSTANTIATE_TEST_SUITE_P(
    Cas, Refuses,
    ::testing::Values(
        CasRefus{"AnAddress", "https://example.org/", RefusLecture::Etranger},
        CasRefus{"AnotherProgramsNumber", "11" + kL1 + "1;10;80%", RefusLecture::Etranger},
        CasRefus{"Empty", "", RefusLecture::Etranger},
        CasRefus{"SixFields", "10" + kL1 + "1;10", RefusLecture::NombreDeChamps},
        CasRefus{"EightFieldsASemicolonInAName",
                 "10;DU;PONT;Éfgh;Longueurs : Unité adaptée.;1;10;80%",
                 RefusLecture::NombreDeChamps},
        CasRefus{"TrailingSeparator", "10" + kL1 + "1;10;80%;", RefusLecture::NombreDeChamps},
        CasRefus{"NotUtf8",
                 "10;ABCD;\xC9"
                 "fgh;Longueurs : Unité adaptée.;1;10;80%",
                 RefusLecture::PasUtf8},
        CasRefus{"OverlongUtf8", "10;ABCD;\xC0\xBB;x;1;10;80%", RefusLecture::PasUtf8},
        CasRefus{"CutUtf8", "10;ABCD;Éfgh\xC3", RefusLecture::PasUtf8},
        CasRefus{"ShortFirstName", "10;ABCD;Al;Longueurs : Unité adaptée.;1;10;80%",
                 RefusLecture::Noms},
        // The trainer upper-cases every name it encodes: a small letter is a code typed by hand.
        CasRefus{"NameInLowerCase", "10;abcd;Éfgh;Longueurs : Unité adaptée.;1;10;80%",
                 RefusLecture::Noms},
        CasRefus{"NameWithOneSmallLetter", "10;ABCd;Éfgh;Longueurs : Unité adaptée.;1;10;80%",
                 RefusLecture::Noms},
        CasRefus{"NameWithASmallAccent", "10;ABCé;Éfgh;Longueurs : Unité adaptée.;1;10;80%",
                 RefusLecture::Noms},
        CasRefus{"NameWithASmallLigature", "10;Œœ-A;Éfgh;Longueurs : Unité adaptée.;1;10;80%",
                 RefusLecture::Noms},
        CasRefus{"NameWithASmallLetterOfTheShiftedRun",
                 "10;ABCľ;Éfgh;Longueurs : Unité adaptée.;1;10;80%", RefusLecture::Noms},
        CasRefus{"NameWithASmallCyrillicLetter", "10;ABCд;Éfgh;Longueurs : Unité adaptée.;1;10;80%",
                 RefusLecture::Noms},
        CasRefus{"NameWithASmallY", "10;ABCÿ;Éfgh;Longueurs : Unité adaptée.;1;10;80%",
                 RefusLecture::Noms},
        CasRefus{"NameWithASmallGreekLetter", "10;ABΓα;Éfgh;Longueurs : Unité adaptée.;1;10;80%",
                 RefusLecture::Noms},
        CasRefus{"UnknownExercise", "10;ABCD;Éfgh;Longueurs : Unite adaptee.;1;10;80%",
                 RefusLecture::Exercice},
        CasRefus{"LevelZero", "10" + kL1 + "0;10;80%", RefusLecture::Niveau},
        CasRefus{"LevelThreeOfTwo", "10" + kL1 + "3;10;80%", RefusLecture::Niveau},
        CasRefus{"LevelWithALeadingZero", "10" + kL1 + "01;10;80%", RefusLecture::Niveau},
        CasRefus{"LevelSigned", "10" + kL1 + "+1;10;80%", RefusLecture::Niveau},
        CasRefus{"CountNotOffered", "10" + kL1 + "1;7;80%", RefusLecture::NbQuestions},
        CasRefus{"CountOfAnotherExercise", "10" + kL1 + "1;20;80%", RefusLecture::NbQuestions},
        CasRefus{"OverAHundred", "10" + kL1 + "1;10;110%", RefusLecture::Pourcentage},
        CasRefus{"ScoreNoCountGives", "10" + kL1 + "1;8;30%", RefusLecture::Pourcentage},
        CasRefus{"NoPercentSign", "10" + kL1 + "1;10;80", RefusLecture::Pourcentage},
        CasRefus{"ScoreWithASpace", "10" + kL1 + "1;10;80 %", RefusLecture::Pourcentage},
        CasRefus{"NegativeScore", "10" + kL1 + "1;10;-0%", RefusLecture::Pourcentage}));

} // namespace
