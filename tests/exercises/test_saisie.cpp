/*
 * Checks the exercises where a pupil types a converted measure: the wording of the question, the
 * test of the typed answer and the correction lines. A question comes either from a random draw or
 * from an Entree, three strings holding the value, the given unit and the target unit. The
 * functions that read an Entree return an empty optional when the question cannot be asked, so the
 * tests assert on it before they read its fields. QuestionsSaisie sits above both sources and
 * serves numbered questions, and the last tests run it and the readers over the shipped lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "model/exercices/Saisie.h"
#include "model/mesures/Echelles.h"
#include "model/saisie/SaisieNumerique.h"
#include "support/Livrees.h"
#include "support/SourceScriptee.h"

namespace {

const std::string nb = "\u00A0"; // joins a number to its unit
// Opening tag alone: the expected strings below add the unit and the closing tag themselves.
const std::string rouge = "<font color=\"#C62838\">";

TEST(Saisie, InstructionWithItsUnitInRed) {
    EXPECT_EQ(texteConsigne(varianteConversion('M')->consigne, "kg"),
              " Convertir la masse donnée en " + rouge + "kg</font>\u00A0: ");
    // Volumes: the 3 is always raised, never plain text.
    EXPECT_EQ(texteConsigne(varianteConversion('V')->consigne, "dam3"),
              " Convertir le volume suivant en " + rouge + "dam³</font>\u00A0: ");
    // A unit already written with its raised figure passes through unchanged, while m3 below
    // becomes m³.
    EXPECT_EQ(uniteRiche("cm²"), "cm²");
    EXPECT_EQ(texteMesure(mesure(tabVolume(), "1234,5", "m3")), "1" + nb + "234,5" + nb + "m³");
}

TEST(Saisie, DataTextIsEscapedInRichText) {
    EXPECT_EQ(echappe("a<b>&c"), "a&lt;b&gt;&amp;c");
    // Escaping and raising the exponent both apply to the same unit: the brackets become entities
    // and the 3 is still raised.
    EXPECT_EQ(uniteRiche("<i>m3"), "&lt;i&gt;m³");
    // The sentence and the unit are escaped separately, before the colour tag is put around the
    // unit. Escaping the finished text would turn the tag itself into visible characters.
    EXPECT_EQ(texteConsigne(" Convertir <b> en ", "&"),
              " Convertir &lt;b&gt; en " + rouge + "&amp;</font>\u00A0: ");
}

TEST(Saisie, AnswerIsTheExactValue) {
    const Mesure attendue = mesure(tabLongueurs(), "1234.5", "cm");
    struct Cas {
        const char* saisie;
        bool juste;
    };
    // Grouping spaces, leading zeros and trailing decimal zeros do not change the value, so "001
    // 234,500" is right. "1 234," reads as 1234 and is wrong against 1234.5, and "?" is not a
    // number at all.
    const Cas cas[] = {
        {"1 234,5", true}, {"001 234,500", true}, {"1234,5", true},   {"1 234,4", false},
        {"12 345", false}, {"?", false},          {"1 234,50", true}, {"1 234,", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(reponseJuste(c.saisie, attendue), c.juste) << c.saisie;
    // An entry that ends with its comma reads as the whole number.
    EXPECT_TRUE(reponseJuste("1 234,", mesure(tabLongueurs(), "1234", "cm")));
}

TEST(Saisie, WrongAnswerCorrectionOfEachConversion) {
    struct Cas {
        char lettre;
        Entree e;
        const char* ligne1;
        std::string ligne2;
    };
    // The entry may write cm3 with a plain figure, yet the correction shows cm³. The factors
    // follow the dimension: 100 per step for areas, so 4 700 cm² gives 47 dm², and 1 000 for
    // volumes, so 9 000 cm³ gives 9 dm³.
    const Cas cas[] = {
        {'A',
         {"4 700", "cm²", "dm²"},
         "Lorsqu'on convertit cette aire en dm², on obtient\u00A0:",
         "4" + nb + "700" + nb + "cm² = 47" + nb + "dm²"},
        {'V',
         {"9 000", "cm3", "dm3"},
         "Lorsqu'on convertit ce volume en dm³, on obtient\u00A0:",
         "9" + nb + "000" + nb + "cm³ = 9" + nb + "dm³"},
    };
    for (const Cas& c : cas) {
        // The last argument is the longest answer, in characters, that the pupil may type.
        const auto q = conversionDeDonnee(*varianteConversion(c.lettre), c.e, 21);
        ASSERT_TRUE(q) << c.lettre;
        EXPECT_EQ(q->lignes[0], c.ligne1);
        EXPECT_EQ(q->lignes[1], c.ligne2);
        // A plain conversion needs two correction lines; the third stays empty and is used by the
        // volume and capacity questions.
        EXPECT_EQ(q->lignes[2], "");
    }
    SourceGraine graine(7);
    // A drawn question has no fixed value to compare with, so its texts are rebuilt from its own
    // two measures.
    const QuestionSaisie q = tireConversion(*varianteConversion('L'), 2, 1, 13);
    EXPECT_EQ(q.lignes[0], "Lorsqu'on convertit cette longueur en " + q.mesure2.getUnite() +
                               ", on obtient\u00A0:");
    EXPECT_EQ(q.lignes[1], texteMesure(q.mesure1) + " = " + texteMesure(q.mesure2));
    EXPECT_EQ(q.valeur, texteMesure(q.mesure1));
    EXPECT_EQ(q.unite, q.mesure2.getUnite());
}

// Lengths, masses and capacities: whatever the draw, the question can be asked and its answer
// typed; level 1 keeps to whole numbers.
TEST(Saisie, RandomDrawsCanAlwaysBeAnswered) {
    // Level 3 reaches further than level 2: one step more, and the decimals of kind 4.
    struct Portee {
        int pas, decimales;
    };
    // Indexed by niveau - 2: level 2 reaches 4 unit steps and 4 decimals, level 3 reaches 5 steps
    // and 6 decimals.
    const Portee attendues[] = {{4, 4}, {5, 6}};
    SourceGraine graine(2024);
    for (const char lettre : {'L', 'M', 'C'}) {
        const VarianteConversion& v = *varianteConversion(lettre);
        const TabMesure& e = v.echelle();
        // Reset for each letter, so lengths, masses and capacities must each reach the full range
        // by themselves.
        Portee vues[2] = {};
        for (int niveau = 1; niveau <= 3; ++niveau)
            for (int i = 0; i < 6000; ++i) {
                // The question number runs from 1 to 20 in turn, which gives 300 draws for each
                // number at each level.
                const int num = i % 20 + 1;
                const QuestionSaisie q = tireConversion(v, niveau, num, 13);
                const std::string attendue = q.mesure2.getValeurString();
                SCOPED_TRACE(std::string{lettre} + " level " + std::to_string(niveau) + ": " +
                             q.mesure1.toString() + " in " + q.mesure2.getUnite());
                // Zero has the same value in whatever unit it is written, so it would ask nothing
                // of the pupil.
                ASSERT_NE(q.mesure1.getValeurString(), "0");
                ASSERT_NE(q.mesure1.getUnite(), q.mesure2.getUnite());
                ASSERT_TRUE(saisissable(attendue, 13)) << attendue;
                // The formatted answer must be accepted when typed back, grouping spaces and comma
                // included.
                ASSERT_TRUE(reponseJuste(attendue, q.mesure2));
                ASSERT_EQ(q.mesure1.comparerMesure(q.mesure2), "=");
                const int de = e.getIndexUnite(q.mesure1.getUnite());
                const int vers = e.getIndexUnite(q.mesure2.getUnite());
                if (niveau > 1) {
                    // Unit indexes grow towards the smaller units, so the absolute difference
                    // counts the steps in either direction.
                    ASSERT_LE(std::abs(vers - de), niveau == 2 ? 4 : 5);
                    // The unformatted value has a point and no grouping, so the characters after
                    // the point are the decimals: "12.345" has size 6 and its point at 2, which
                    // gives 6 - 2 - 1 = 3.
                    const std::string plain = q.mesure1.getValeurStringSansFormat();
                    const auto point = plain.find('.');
                    const int decimales =
                        point == std::string::npos ? 0 : static_cast<int>(plain.size() - point - 1);
                    Portee& vu = vues[niveau - 2];
                    // Keeps the widest step and the longest decimals met. After the loops they are
                    // compared for equality, so a draw that became too timid fails as surely as
                    // one that goes too far.
                    vu.pas = std::max(vu.pas, std::abs(vers - de));
                    vu.decimales = std::max(vu.decimales, decimales);
                    // The checks that follow hold for level 1 alone.
                    continue;
                }
                ASSERT_EQ(attendue.find(','), std::string::npos) << "a whole number";
                // At least two smaller units remain below the given one, which leaves room for the
                // two steps down that even numbers may take.
                ASSERT_LT(de, e.getLongueur() - 2);
                // Even numbers go down one or two units from a whole value between 1 and 200, so
                // the answer stays whole: 200 m in cm is 20 000. Odd numbers may go either way but
                // do not target index 0.
                if (num % 2 == 0) {
                    const int n = std::stoi(q.mesure1.getValeurStringSansFormat());
                    ASSERT_TRUE(n >= 1 && n <= 200);
                    ASSERT_TRUE(vers - de == 1 || vers - de == 2) << "a smaller unit";
                } else {
                    ASSERT_GT(vers, 0) << "never the largest unit";
                }
            }
        for (int n = 0; n < 2; ++n) {
            EXPECT_EQ(vues[n].pas, attendues[n].pas) << lettre << " level " << n + 2;
            EXPECT_EQ(vues[n].decimales, attendues[n].decimales) << lettre << " level " << n + 2;
        }
    }
}

TEST(Saisie, AgrarianEquivalences) {
    EXPECT_EQ(equivalenceUniteAgraire("ha"), "hm²");
    EXPECT_EQ(equivalenceUniteAgraire("a"), "dam²");
    EXPECT_EQ(equivalenceUniteAgraire("ca"), "m²");
    // A unit that is not agrarian comes back as it was given.
    EXPECT_EQ(equivalenceUniteAgraire("km²"), "km²");
    struct Cas {
        Entree e;
        const char* attendue;
        std::string ligne2;
    };
    // The entries cross between agrarian and metric units, or stay within one family: 1 ha is 100
    // a or 10 000 m², so 2,5 ha is 250 a and 3 ha is 30 000 m². The third goes up, 450 / 100 =
    // 4,5, and the last has no agrarian unit.
    const Cas cas[] = {
        {{"2,5", "ha", "a"}, "250", "2,5" + nb + "ha = 250" + nb + "a"},
        {{"3", "ha", "m²"}, "30 000", "3" + nb + "ha = 30" + nb + "000" + nb + "m²"},
        {{"450", "ca", "a"}, "4,5", "450" + nb + "ca = 4,5" + nb + "a"},
        {{"91", "dam²", "m²"}, "9 100", "91" + nb + "dam² = 9" + nb + "100" + nb + "m²"},
    };
    for (const Cas& c : cas) {
        const auto q = agraireDeDonnee(c.e, 21);
        ASSERT_TRUE(q) << c.e[0] << " " << c.e[1];
        EXPECT_EQ(q->mesure2.getValeurString(), c.attendue);
        EXPECT_TRUE(reponseJuste(c.attendue, q->mesure2));
        EXPECT_EQ(q->lignes[1], c.ligne2);
        // Here the target unit is red in the correction too, unlike the plain conversions above,
        // whose first line carries no tag.
        EXPECT_EQ(q->lignes[0], "Lorsqu'on convertit cette aire en " + rouge + c.e[2] +
                                    "</font>, on obtient\u00A0:");
        EXPECT_EQ(q->consigne,
                  " Convertir l'aire suivante en " + rouge + c.e[2] + "</font>\u00A0: ");
    }
    EXPECT_TRUE(reponseJuste("4,50", agraireDeDonnee({"450", "ca", "a"}, 21)->mesure2));
}

TEST(Saisie, EntriesThatCannotBeAskedAreNever) {
    // Units off the scale, one kind twice, a measure of 0, an answer too long to type.
    EXPECT_FALSE(agraireDeDonnee({"3", "hectare", "a"}, 21));
    // A litre is a known unit, but not one of area.
    EXPECT_FALSE(agraireDeDonnee({"3", "ha", "L"}, 21));
    EXPECT_FALSE(agraireDeDonnee({"0", "ha", "a"}, 21));
    // The two units must be of different kinds: two capacities are refused here and two volumes
    // just below.
    EXPECT_FALSE(volumeCapaciteDeDonnee({"3", "L", "cL"}, 21));
    EXPECT_FALSE(volumeCapaciteDeDonnee({"3", "dm3", "cm3"}, 21));
    // Unit names are matched with their case: the scale knows kL, not kl.
    EXPECT_FALSE(volumeCapaciteDeDonnee({"3", "kl", "m3"}, 21));
    EXPECT_FALSE(volumeCapaciteDeDonnee({"3", "L", "m²"}, 21));
    // The plain area conversion does not take agrarian units; those belong to agraireDeDonnee.
    EXPECT_FALSE(conversionDeDonnee(*varianteConversion('A'), {"5", "km²", "ha"}, 21));
    // 5 km³ is 5 followed by 18 zeros in mm³: 19 digits and 6 grouping spaces make 25 characters,
    // more than the 21 allowed.
    EXPECT_FALSE(conversionDeDonnee(*varianteConversion('V'), {"5", "km3", "mm3"}, 21));
    EXPECT_FALSE(conversionDeDonnee(*varianteConversion('V'), {"5", "m3", "m3"}, 21));

    const Exercice& a2 = *exercice("A2");
    // The middle entry is the one usable here: the first mixes area with capacity and the last has
    // an unknown unit.
    const std::vector<Entree> liste{{"3", "ha", "L"}, {"2,5", "ha", "a"}, {"1", "xx", "a"}};
    // One usable entry is enough for the exercise to be offered.
    ASSERT_TRUE(QuestionsSaisie::posables(a2, lectureAgraire, &liste));
    // With a single usable entry the five questions repeat it; the unusable ones must not surface
    // under any of these numbers.
    const QuestionsSaisie questions(a2, lectureAgraire, 1, &liste);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(questions.question(n)->valeur, "2,5" + nb + "ha");
    const std::vector<Entree> rien{{"3", "ha", "L"}};
    EXPECT_FALSE(QuestionsSaisie::posables(a2, lectureAgraire, &rien));
    // An exercise fed by a data file cannot be asked without its list.
    EXPECT_FALSE(QuestionsSaisie::posables(a2, lectureAgraire, nullptr));
    // Drawn at random, a conversion needs no list.
    EXPECT_TRUE(QuestionsSaisie::posables(*exercice("L4"), lectureConversion, nullptr));
}

// One expected correction: the typed answer, the three lines, and two flags. In the cases below
// blocs[0] is true exactly when the second line has text, and blocs[1] when the third has.
struct CasV2 {
    Entree e;
    const char* attendue;
    std::array<std::string, 3> lignes;
    std::array<bool, 2> blocs;
};

TEST(Saisie, VolumesAndCapacitiesCorrectionCases) {
    const std::string dm3 = nb + "dm³", cm3 = nb + "cm³";
    // The correction goes through 1 L = 1 dm³. A question that starts on L or dm³ takes two steps
    // on two lines: 3 L = 3 dm³, then 3 dm³ = 3 000 cm³. One that ends there is a single chain:
    // 250 cL = 2,5 L = 2,5 dm³. Pairs that are equal outright, such as mL and cm³, need no more
    // than the first line.
    const CasV2 cas[] = {
        {{"250", "cL", "dm3"},
         "2,5",
         {"250" + nb + "cL = 2,5" + dm3, "250" + nb + "cL = 2,5" + nb + "L = 2,5" + dm3, ""},
         {true, false}},
        {{"3", "L", "cm3"},
         "3 000",
         {"3" + nb + "L = 3" + nb + "000" + cm3, "3" + nb + "L = 3" + dm3,
          "3" + dm3 + " = 3" + nb + "000" + cm3},
         {true, true}},
        {{"1,5", "dm3", "cL"},
         "150",
         {"1,5" + dm3 + " = 150" + nb + "cL", "1,5" + dm3 + " = 1,5" + nb + "L",
          "1,5" + nb + "L = 150" + nb + "cL"},
         {true, true}},
        {{"2 500", "cm3", "L"},
         "2,5",
         {"2" + nb + "500" + cm3 + " = 2,5" + nb + "L",
          "2" + nb + "500" + cm3 + " = 2,5" + dm3 + " = 2,5" + nb + "L", ""},
         {true, false}},
        {{"20", "mL", "cm3"}, "20", {"20" + nb + "mL = 20" + cm3, "", ""}, {false, false}},
        {{"4", "L", "dm3"}, "4", {"4" + nb + "L = 4" + dm3, "", ""}, {false, false}},
        {{"7", "dm3", "L"}, "7", {"7" + dm3 + " = 7" + nb + "L", "", ""}, {false, false}},
        {{"0,5", "m3", "L"},
         "500",
         {"0,5" + nb + "m³ = 500" + nb + "L", "0,5" + nb + "m³ = 500" + dm3 + " = 500" + nb + "L",
          ""},
         {true, false}},
    };
    for (const CasV2& c : cas) {
        const auto q = volumeCapaciteDeDonnee(c.e, 21);
        ASSERT_TRUE(q) << c.e[0] << " " << c.e[1];
        SCOPED_TRACE(c.e[0] + " " + c.e[1] + " in " + c.e[2]);
        EXPECT_EQ(q->mesure2.getValeurString(), c.attendue);
        EXPECT_TRUE(reponseJuste(c.attendue, q->mesure2));
        EXPECT_EQ(q->lignes, c.lignes);
        EXPECT_EQ(q->blocs, c.blocs);
    }
    const auto capacite = volumeCapaciteDeDonnee({"250", "cL", "dm3"}, 21);
    // The noun follows the given measure and the red unit is the target, so a capacity converted
    // to dm³ is still called "la capacité".
    EXPECT_EQ(capacite->consigne,
              " Convertir la capacité suivante en " + rouge + "dm³</font>\u00A0: ");
    // The stored unit is the one displayed, with its raised 3, although the entry says dm3.
    EXPECT_EQ(capacite->unite, "dm³");
    EXPECT_EQ(capacite->valeur, "250" + nb + "cL");
    const auto volume = volumeCapaciteDeDonnee({"1,5", "dm3", "cL"}, 21);
    EXPECT_EQ(volume->consigne, " Convertir le volume suivant en " + rouge + "cL</font>\u00A0: ");
    EXPECT_EQ(volume->valeur, "1,5" + dm3);
}

// The shipped data files: every entry of every level can be asked, and its answer typed under
// the exercise's limit.
TEST(Saisie, ShippedEntriesAreAllAskable) {
    using Question = std::function<std::optional<QuestionSaisie>(const Entree&, int)>;
    struct Cas {
        const char* id;
        Donnee donnee;
        Question question;
    };
    const Cas cas[] = {
        {"A4", Donnee::AireConv,
         [](const Entree& e, int m) { return conversionDeDonnee(*varianteConversion('A'), e, m); }},
        {"V4", Donnee::VolumeConv,
         [](const Entree& e, int m) { return conversionDeDonnee(*varianteConversion('V'), e, m); }},
        {"A2", Donnee::AireAgraire, agraireDeDonnee},
        {"V2", Donnee::VolumeCapacite, volumeCapaciteDeDonnee},
    };
    for (const Cas& c : cas) {
        const Exercice& x = *exercice(c.id);
        const Listes listes = listesLivrees(c.donnee);
        for (const auto* liste : {&listes.niveau1, &listes.niveau2}) {
            // The minimum also stops an empty or unread list from passing with nothing checked.
            ASSERT_GE(liste->size(), 20u) << c.id;
            for (const Entree& e : *liste) {
                // The limit comes from the exercise itself, so lowering maxChar can make a shipped
                // entry unaskable and fail here.
                const auto q = c.question(e, x.maxChar);
                ASSERT_TRUE(q) << c.id << ": " << e[0] << " " << e[1] << " in " << e[2];
                EXPECT_TRUE(saisissable(q->mesure2.getValeurString(), x.maxChar)) << c.id;
            }
        }
    }
}

} // namespace

namespace {

// A new question of the shape of a missed one: the same two units as written, another value, an
// answer that can be typed; for the data lists, an entry of that shape when the list has another.
TEST(Saisie, ANewQuestionOfTheSameShape) {
    SourceGraine graine(31);
    for (const Exercice& x : kExercices) {
        if (x.genre != Genre::Conversion && x.genre != Genre::Agraires &&
            x.genre != Genre::VolumesCapacites)
            continue;
        // The reader must match the genre, since each accepts different pairs of units: the
        // agrarian one, for instance, refuses a litre.
        const LectureSaisie lecture = x.genre == Genre::Agraires           ? lectureAgraire
                                      : x.genre == Genre::VolumesCapacites ? lectureVolumeCapacite
                                                                           : lectureConversion;
        for (int niveau = 1; niveau <= x.niveaux; ++niveau) {
            // donnees points into this local, which therefore has to stay alive while donnees is
            // in use. Exercises without a data file get a null pointer, which means random draws.
            const Listes listes = x.donnee == Donnee::Aucune ? Listes{} : listesLivrees(x.donnee);
            const std::vector<Entree>* donnees =
                x.donnee == Donnee::Aucune ? nullptr
                                           : (niveau == 1 ? &listes.niveau1 : &listes.niveau2);
            const QuestionsSaisie questions(x, lecture, niveau, donnees);
            int trouvees = 0;
            for (int num = 1; num <= 20; ++num) {
                const auto q = questions.question(num);
                ASSERT_TRUE(q) << x.id;
                // The result is empty when no other question of the same shape exists, which is
                // acceptable for a list; such questions are skipped and the total is judged after
                // the loop.
                const auto n = questions.memeForme(*q);
                if (!n) continue;
                ++trouvees;
                SCOPED_TRACE(std::string(x.id) + ": " + q->valeur + " in " + q->uniteCible);
                EXPECT_EQ(n->uniteDonnee, q->uniteDonnee);
                EXPECT_EQ(n->uniteCible, q->uniteCible);
                // Same units but another value, otherwise the pupil would get the missed question
                // back.
                EXPECT_NE(n->mesure1.getValeurString(), q->mesure1.getValeurString());
                EXPECT_TRUE(saisissable(n->mesure2.getValeurString(), x.maxChar));
            }
            // Drawn questions always have a new one; a list, for some of its entries at least.
            if (donnees == nullptr)
                EXPECT_EQ(trouvees, 20) << x.id;
            else
                EXPECT_GT(trouvees, 0) << x.id << " level " << niveau;
        }
    }
}

} // namespace
