/*
 * Plays wrong answers against the diagnosis of conversions, comparisons and unit choices, and
 * checks which mistake it names. For conversions, erreurs works out from the question what each
 * mistake would give, and verifieQuestion sends those answers to diagnostiqueSaisie, along with
 * accepted writings of the right one, which must get no name. When two mistakes lead to the same
 * number, the order of kFiches decides, so that order is part of what is tested. Other tests cover
 * the lesson page tied to each case, the ranking of a series' mistakes and the digit arithmetic.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/diagnostic/Diagnostic.h"
#include "model/exercices/Saisie.h"
#include "model/exercices/Tableau.h"
#include "model/lecons/Lecons.h"
#include "model/mesures/Echelles.h"
#include "support/Decalage.h"
#include "support/Livrees.h"
#include "support/SourceScriptee.h"

namespace {

using diagnostic::Cas;

// The rank is the place in kFiches, and a lower one wins a tie. A case missing from the table
// gives -1, which would win over the rest.
int rangDe(Cas c) {
    for (std::size_t i = 0; i < diagnostic::kFiches.size(); ++i)
        if (diagnostic::kFiches[i].cas == c) return static_cast<int>(i);
    return -1;
}

// The unit a measure's value is read in across the scales, carried over as it is.
std::string valeurEn(const Mesure& m, const std::string& unite) {
    // The result is dereferenced unchecked, so the unit must exist on the measure's own scale.
    return m.convertirMesure(unite)->getValeurStringSansFormat();
}
std::string porte(const TabMesure& echelle, const std::string& valeur, const std::string& de,
                  const std::string& vers) {
    // The value is read in the unit de and converted on that same scale: "3" from cm3 to cm3 stays
    // 3, from m3 to cm3 it becomes 3000000.
    return valeurEn(mesure(echelle, valeur, de), vers);
}

// Each mistake's answer to one question, built from the question alone.
std::vector<std::pair<Cas, std::string>> erreurs(const Mesure& m1, const Mesure& m2, bool agraire) {
    // A vector of pairs rather than a map, since one case can have several answers and two cases
    // can share one.
    std::vector<std::pair<Cas, std::string>> r;
    const std::string juste = m2.getValeurStringSansFormat();
    const std::string donne = m1.getValeurStringSansFormat();
    // Scales are told apart by address, as each accessor hands out one shared table. A copied
    // scale would count as another quantity.
    if (&m1.getType() == &m2.getType()) {
        const TabMesure& e = m1.getType();
        // Indexes grow towards the smaller units, so pas is positive when the number must grow:
        // from m to cm it is 2.
        const int pas = e.getIndexUnite(m2.getUnite()) - e.getIndexUnite(m1.getUnite());
        // The digits one column is worth: two for areas, three for volumes, one elsewhere.
        const int colonnes = &e == &tabSurface() ? 2 : &e == &tabVolume() ? 3 : 1;
        // The shift has the right size and the wrong sign: 4 m asked in cm gives 0.04 instead of
        // 400.
        r.emplace_back(pas > 0 ? Cas::diviseAuLieuDeMultiplier : Cas::multiplieAuLieuDeDiviser,
                       decale(donne, -pas * colonnes));
        if (colonnes == 2)
            r.emplace_back(agraire ? Cas::agraireParDix : Cas::aireCommeLongueur,
                           decale(donne, pas));
        // Counting one or two digits a column are both the same mistake: 2 m³ asked in dm³ gives
        // 20 and 200, where 2000 is right.
        if (colonnes == 3) {
            r.emplace_back(Cas::volumeCommeLongueur, decale(donne, pas));
            r.emplace_back(Cas::volumeCommeLongueur, decale(donne, 2 * pas));
        }
    } else {
        const bool capacite = &m1.getType() == &tabCapacite();
        const TabMesure& vers = m2.getType();
        // A capacity read in litres, then those litres taken for cm³ or m³; a volume read in
        // cm³ or m³, then taken for litres.
        for (const auto& [cas, volume] : {std::pair{Cas::litreCommeCm3, std::string("cm3")},
                                          std::pair{Cas::litreCommeM3, std::string("m3")}}) {
            // With 3 L asked in cm³, the first pass gives 3 and the second 3000000, for a right
            // answer of 3000. The other way, 2 dm³ asked in mL is 2000 cm³ taken for litres, so
            // 2000000, or 0.002 m³ taken for litres, so 2.
            const std::string v = capacite ? porte(vers, valeurEn(m1, "L"), volume, m2.getUnite())
                                           : porte(vers, valeurEn(m1, volume), "L", m2.getUnite());
            r.emplace_back(cas, v);
        }
        // A shift of 0 keeps the given number: 25 cL answered as 25 cm³ instead of 250.
        r.emplace_back(Cas::pontOublie, decale(donne, 0));
    }
    r.emplace_back(Cas::dixFoisTropGrand, decale(juste, 1));
    r.emplace_back(Cas::dixFoisTropPetit, decale(juste, -1));
    // One place either way already has its own case, so the misplaced comma is tried two places up
    // and three down: 250 gives 25000 and 0.25.
    r.emplace_back(Cas::virguleAilleurs, decale(juste, 2));
    r.emplace_back(Cas::virguleAilleurs, decale(juste, -3));
    // One digit slipped: the last one, never the column of the first.
    std::string glisse = juste;
    // The answer must hold at least one character for back() to be valid. A 9 goes down to 8
    // rather than up, so the length never changes: 250 becomes 251, 19 becomes 18.
    char& d = glisse.back();
    d = d == '9' ? '8' : static_cast<char>(d + 1);
    r.emplace_back(Cas::chiffres, glisse);
    return r;
}

// Every mistake is named, the first of the table when two give the same number; the right
// answer, in every form it is accepted in, is named nothing.
void verifieQuestion(const Mesure& m1, const Mesure& m2, bool agraire, std::map<Cas, int>& vus) {
    SCOPED_TRACE(m1.toString() + " in " + m2.getUnite());
    const auto mauvaises = erreurs(m1, m2, agraire);
    for (const auto& [cas, reponse] : mauvaises) {
        // A mistake can land on the right number, as when 5 L is carried over unchanged to 5 dm³.
        // Such an answer is no mistake and must not be expected to have a name.
        if (reponseJuste(reponse, m2)) continue;
        // The expected name is the lowest rank among the mistakes giving this very string. For 5
        // m² in dm², 50 is both an area treated as a length and ten times too small, and the first
        // of the two in the table is expected.
        Cas attendu = cas;
        for (const auto& [autre, r] : mauvaises)
            if (r == reponse && rangDe(autre) < rangDe(attendu)) attendu = autre;
        SCOPED_TRACE(reponse);
        const auto vu = diagnostic::diagnostiqueSaisie(m1, m2, reponse, agraire);
        // This must stop the function before the next line dereferences an empty result.
        ASSERT_TRUE(vu);
        ASSERT_EQ(rangDe(*vu), rangDe(attendu)) << diagnostic::fiche(*vu).phrase;
        // Typed in French form, the same answer reads the same.
        ASSERT_EQ(diagnostic::diagnostiqueSaisie(m1, m2, Mesure::to_String(reponse), agraire), vu);
        // Counts the name that was given, not the mistake that built the answer, so a case hidden
        // behind an earlier one at each tie stays at zero.
        ++vus[*vu];
    }
    const std::string juste = m2.getValeurStringSansFormat();
    // Zeros can follow directly only when there is already a decimal mark. 400 becomes "400,00"
    // and, in the French form, "0400,"; 0.04 becomes "0.0400" and "00,040".
    const bool entier = juste.find('.') == std::string::npos;
    std::string zerosDevant = juste, zerosDerriere = juste, francaisLong = m2.getValeurString();
    zerosDevant.insert(0, "00");
    zerosDerriere.append(entier ? ",00" : "00");
    francaisLong.insert(0, 1, '0');
    francaisLong.append(entier ? "," : "0");
    for (const std::string& forme :
         {m2.getValeurString(), juste, zerosDevant, zerosDerriere, francaisLong})
        ASSERT_FALSE(diagnostic::diagnostiqueSaisie(m1, m2, forme, agraire)) << forme;
}

TEST(Diagnostic, EveryMistakeOfEveryTypedExerciseIsNamed) {
    std::map<Cas, int> vus;
    // One source serves the drawn questions in turn, so adding a draw changes those that come
    // after it.
    SourceGraine graine(30);
    for (const char lettre : {'L', 'M', 'C'}) {
        for (int niveau = 1; niveau <= 3; ++niveau)
            for (int num = 1; num <= 300; ++num) {
                const QuestionSaisie q =
                    tireConversion(*varianteConversion(lettre), niveau, num, 13);
                verifieQuestion(q.mesure1, q.mesure2, false, vus);
                // An ASSERT leaves only the function it stands in. Without this test the loops
                // would go on after a failure inside verifieQuestion.
                if (HasFatalFailure()) return;
            }
        // The conversion step of the table exercises.
        for (int niveau = 1; niveau <= 2; ++niveau)
            for (int num = 1; num <= 100; ++num) {
                const QuestionTableau q = tireTableau(*varianteTableau(lettre), niveau, num, 13);
                verifieQuestion(q.mesure1, q.mesure2, false, vus);
                if (HasFatalFailure()) return;
            }
    }
    struct Liste {
        const char* id;
        Donnee donnee;
    };
    for (const Liste& l : {Liste{"A4", Donnee::AireConv}, Liste{"V4", Donnee::VolumeConv},
                           Liste{"A2", Donnee::AireAgraire}, Liste{"V2", Donnee::VolumeCapacite}}) {
        const Exercice& x = *exercice(l.id);
        const Listes listes = listesLivrees(l.donnee);
        // Pointers let one loop walk both levels without copying the lists.
        for (const auto* liste : {&listes.niveau1, &listes.niveau2})
            for (const Entree& e : *liste) {
                // A4 and V4 share the general conversion, with the letter of the id choosing the
                // variant. A2 asks about agrarian units and V2, the remaining case, about volumes
                // and capacities.
                const auto q = x.id == std::string_view("A4") || x.id == std::string_view("V4")
                                   ? conversionDeDonnee(*varianteConversion(x.id[0]), e, x.maxChar)
                               : x.id == std::string_view("A2")
                                   ? agraireDeDonnee(e, x.maxChar)
                                   : volumeCapaciteDeDonnee(e, x.maxChar);
                // Each delivered entry has to yield a question; the lines below read through q.
                ASSERT_TRUE(q);
                verifieQuestion(q->mesure1, q->mesure2, q->agraire, vus);
                if (HasFatalFailure()) return;
                if (l.id[0] == 'A' || l.id[0] == 'V') {
                    // An entry may give no table question, hence the test on t. Only the
                    // conversion lists A4 and V4 are then checked in this form.
                    const auto t = tableauDeDonnee(*varianteTableau(l.id[0]), e, 16);
                    if (t && l.id[1] == '4') verifieQuestion(t->mesure1, t->mesure2, false, vus);
                }
            }
    }
    // Every case of a typed answer was met, and named, somewhere in these series.
    for (const auto& f : diagnostic::kFiches)
        if (f.genre == diagnostic::Genre::saisie) {
            // The subscript creates a zero for a case that was never met, so a missing case fails
            // here with its sentence.
            EXPECT_GT(vus[f.cas], 0) << f.phrase;
        }
}

// Where two readings give the same number, the table's order decides.
TEST(Diagnostic, AmbiguousAnswersFollowTheTablesOrder) {
    struct Ligne {
        // The scales are kept as functions called for each row; a row stays within one quantity
        // when both return the same table.
        const TabMesure& (*de)();
        const char *valeur, *unite;
        const TabMesure& (*vers)();
        const char *cible, *saisie;
        bool agraire;
        // Empty when no mistake must be named.
        std::optional<Cas> cas;
    };
    // The last column follows from the right answer. 5 kg is 50 hg, so 500 is ten times too large
    // and 5 ten times too small. 1234,5 m is 123450 cm: 1 234,5 has the same digits two places
    // off, 123 460 has the same size with another digit, and 98 shares neither.
    const Ligne lignes[] = {
        // 3 L taken for 3 cm³ is also 3 kept as it is.
        {tabCapacite, "3", "L", tabVolume, "cm3", "3", false, Cas::litreCommeCm3},
        // 2 dm³ = 2 000 mL: 2 mL is 1 L taken for 1 m³, and the number kept as it is.
        {tabVolume, "2", "dm3", tabCapacite, "mL", "2", false, Cas::litreCommeM3},
        {tabVolume, "2", "dm3", tabCapacite, "mL", "2 000 000", false, Cas::litreCommeCm3},
        {tabCapacite, "25", "cL", tabVolume, "cm3", "25", false, Cas::pontOublie},
        // 5 m² = 500 dm²: 50 is one digit a column, and ten times too small.
        {tabSurface, "5", "m²", tabSurface, "dm²", "50", false, Cas::aireCommeLongueur},
        // 3 ha = 300 a: 30 is ha and a taken ten apart, and an area as a length.
        {tabSurface, "3", "hm²", tabSurface, "dam²", "30", true, Cas::agraireParDix},
        // 2 m³ = 2 000 dm³: 20 and 200 count one or two digits a column.
        {tabVolume, "2", "m3", tabVolume, "dm3", "20", false, Cas::volumeCommeLongueur},
        {tabVolume, "2", "m3", tabVolume, "dm3", "200", false, Cas::volumeCommeLongueur},
        // 4 m = 400 cm: 0,04 is the wrong way, before the comma moved.
        {tabLongueurs, "4", "m", tabLongueurs, "cm", "0,04", false, Cas::diviseAuLieuDeMultiplier},
        {tabLongueurs, "7", "dm", tabLongueurs, "m", "70", false, Cas::multiplieAuLieuDeDiviser},
        // An area converted the wrong way is that before being one digit a column.
        {tabSurface, "5", "m²", tabSurface, "dm²", "0,05", false, Cas::diviseAuLieuDeMultiplier},
        {tabMasses, "5", "kg", tabMasses, "hg", "500", false, Cas::dixFoisTropGrand},
        {tabMasses, "5", "kg", tabMasses, "hg", "5", false, Cas::dixFoisTropPetit},
        {tabLongueurs, "1234,5", "m", tabLongueurs, "cm", "1 234,5", false, Cas::virguleAilleurs},
        {tabLongueurs, "1234,5", "m", tabLongueurs, "cm", "123 460", false, Cas::chiffres},
        {tabLongueurs, "1234,5", "m", tabLongueurs, "cm", "923 450", false, Cas::chiffres},
        // Other digits and another size: no case; the right answer, or no number: none.
        {tabLongueurs, "1234,5", "m", tabLongueurs, "cm", "98", false, std::nullopt},
        {tabLongueurs, "1234,5", "m", tabLongueurs, "cm", "0123 450,0", false, std::nullopt},
        {tabLongueurs, "1234,5", "m", tabLongueurs, "cm", "?", false, std::nullopt},
        {tabLongueurs, "1234,5", "m", tabLongueurs, "cm", "", false, std::nullopt},
    };
    for (const Ligne& l : lignes) {
        const Mesure m1 = mesure(l.de(), l.valeur, l.unite);
        // Starts as a bare measure on the target scale, to be replaced in either branch below.
        Mesure attendue(l.vers());
        if (&l.de() == &l.vers()) {
            attendue = *m1.convertirMesure(l.cible);
        } else {
            const bool capacite = &l.de() == &tabCapacite();
            // Between capacities and volumes the bridge is 1 L = 1 dm³: 25 cL is read as 0.25 L,
            // written as 0.25 dm³, then converted to 250 cm³.
            attendue =
                mesure(l.vers(), valeurEn(m1, capacite ? "L" : "dm3"), capacite ? "dm3" : "L");
            attendue = *attendue.convertirMesure(l.cible);
        }
        EXPECT_EQ(diagnostic::diagnostiqueSaisie(m1, attendue, l.saisie, l.agraire), l.cas)
            << l.valeur << " " << l.unite << " in " << l.cible << ": " << l.saisie;
    }
}

TEST(Diagnostic, ComparingTheNumbersWithoutTheirUnits) {
    struct Ligne {
        const TabMesure& (*echelle)();
        const char *g, *ug, *d, *ud, *choisi;
        bool cas;
    };
    // The case is named only if the chosen sign is wrong and is also the one the bare numbers
    // suggest. 12 cm and 1,2 dm are equal, so ">" comes from 12 > 1,2; "<" between 5 kg and 3 kg
    // is wrong, but the numbers do not explain it.
    const Ligne lignes[] = {
        {tabLongueurs, "3", "km", "2999", "m", "<", true},  // 3 < 2 999, yet 3 km > 2 999 m
        {tabLongueurs, "3", "km", "2999", "m", "=", false}, // wrong, but not that mistake
        {tabLongueurs, "3", "km", "2999", "m", ">", false}, // right
        {tabLongueurs, "12", "cm", "1,2", "dm", ">", true}, // equal measures, 12 > 1,2
        {tabCapacite, "1", "L", "1000", "mL", "<", true},
        {tabMasses, "5", "kg", "3", "kg", "<", false}, // the numbers alone say > as well
        {tabSurface, "0,5", "m²", "50", "dm²", "<", true},
        {tabVolume, "7", "dm3", "7", "cm3", "=", true},
        {tabVolume, "7", "dm3", "7", "cm3", ">", false},
    };
    for (const Ligne& l : lignes)
        EXPECT_EQ(diagnostic::diagnostiqueComparaison(mesure(l.echelle(), l.g, l.ug),
                                                      mesure(l.echelle(), l.d, l.ud), l.choisi),
                  l.cas ? std::optional(Cas::comparaisonSansUnites) : std::nullopt)
            << l.g << " " << l.ug << " " << l.choisi << " " << l.d << " " << l.ud;
}

TEST(Diagnostic, AUnitFarTooLargeOrTooSmall) {
    struct Ligne {
        const TabMesure& (*echelle)();
        const char *choisie, *attendue;
        std::optional<Cas> cas;
    };
    // The side on the scale decides, and one column is enough: mm for cm is already too small. The
    // expected unit itself, or a unit that is not on the scale, gives no case.
    const Ligne lignes[] = {
        {tabLongueurs, "km", "m", Cas::uniteTropGrande},
        {tabLongueurs, "mm", "cm", Cas::uniteTropPetite},
        {tabLongueurs, "m", "m", std::nullopt},
        {tabMasses, "t", "g", Cas::uniteTropGrande},
        {tabMasses, "mg", "kg", Cas::uniteTropPetite},
        {tabCapacite, "cL", "L", Cas::uniteTropPetite},
        {tabCapacite, "hL", "cL", Cas::uniteTropGrande},
        {tabCapacite, "xL", "cL", std::nullopt},
    };
    for (const Ligne& l : lignes)
        EXPECT_EQ(diagnostic::diagnostiqueChoix(l.echelle(), l.choisie, l.attendue), l.cas)
            << l.choisie << " for " << l.attendue;
}

// Every case has one row; its sentence is one short sentence; every lesson page it names
// exists, and the pages are the ones that explain it.
TEST(Diagnostic, EachCaseSendsToThePageThatExplainsIt) {
    // The enum value must equal the row's index, and fiche must return the row itself, not a copy.
    // A new case therefore goes at the same place in both, and moving one also changes which name
    // wins a tie.
    for (std::size_t i = 0; i < diagnostic::kFiches.size(); ++i) {
        const auto& f = diagnostic::kFiches[i];
        EXPECT_EQ(static_cast<std::size_t>(f.cas), i) << f.phrase;
        EXPECT_EQ(&diagnostic::fiche(f.cas), &f);
        // The size counts bytes, so an accented letter in UTF-8 weighs two.
        EXPECT_LE(f.phrase.size(), 110u) << f.phrase;
        EXPECT_EQ(f.phrase.back(), '.') << f.phrase;
        bool une = false;
        for (const auto& p : f.pages) {
            // Page numbers start at 1, and 0 marks an empty slot. A row needs at least one real
            // page.
            if (p.page == 0) continue;
            une = true;
            const lecons::Lecon* l = lecons::lecon(p.lecon);
            ASSERT_TRUE(l) << p.lecon;
            EXPECT_LE(p.page, static_cast<int>(l->pages.size())) << p.lecon;
        }
        EXPECT_TRUE(une) << f.phrase;
    }
    struct Ligne {
        Cas cas;
        int categorie;
        const char* titre;
    };
    // Each title must match to the character, including the no-break space before a colon.
    const Ligne lignes[] = {
        {Cas::diviseAuLieuDeMultiplier, 1, "Attention aux pièges"},
        {Cas::diviseAuLieuDeMultiplier, 2, "Vers une unité plus petite\u00A0: × 10"},
        {Cas::multiplieAuLieuDeDiviser, 5, "Vers une unité plus grande\u00A0: ÷ 10"},
        {Cas::aireCommeLongueur, 3, "Attention au piège"},
        {Cas::volumeCommeLongueur, 4, "Attention au piège"},
        {Cas::agraireParDix, 3, "Attention aux pièges"},
        {Cas::litreCommeCm3, 4, "Un litre dans un cube"},
        {Cas::litreCommeM3, 4, "Attention aux pièges"},
        {Cas::pontOublie, 4, "Passer par le litre"},
        {Cas::dixFoisTropGrand, 1, "34 m = 3 400 cm"},
        {Cas::dixFoisTropPetit, 3, "15 m² = 1 500 dm²"},
        {Cas::virguleAilleurs, 2, "La virgule"},
        {Cas::chiffres, 5, "Écrire 15 L"},
        {Cas::comparaisonSansUnites, 1, "Changer d'unité"},
        {Cas::uniteTropGrande, 2, "Les très grandes masses"},
        {Cas::uniteTropPetite, 5, "Les petites unités"},
        // A quantity without a page of its own borrows the case's first.
        {Cas::pontOublie, 1, "Passer par le litre"},
    };
    for (const Ligne& l : lignes) {
        const diagnostic::PageLecon p = diagnostic::pageLecon(l.cas, l.categorie);
        const lecons::Lecon* lecon = lecons::lecon(p.lecon);
        ASSERT_TRUE(lecon) << l.titre;
        // A page of 0 would wrap to a huge index in the subtraction below, so the test has to stop
        // here first.
        ASSERT_GE(p.page, 1);
        EXPECT_EQ(lecon->pages[static_cast<std::size_t>(p.page - 1)].titre, l.titre);
        // A page of ExoVC2 may be given to a quantity whose category is not that lesson's, so it
        // is left out of the check.
        if (p.lecon != "ExoVC2") {
            EXPECT_EQ(lecon->categorie, l.categorie) << l.titre;
        }
    }
}

// A series' mistakes, the most frequent first, equal counts in the table's order.
TEST(Diagnostic, ASeriesMistakesMostFrequentFirst) {
    diagnostic::Releve r;
    EXPECT_TRUE(r.vide());
    EXPECT_TRUE(r.classement().empty());
    // The two cases noted once come in the opposite order to the table's: the area mistake is
    // noted first, yet must be ranked after the wrong direction.
    for (const Cas c : {Cas::chiffres, Cas::aireCommeLongueur, Cas::chiffres, Cas::dixFoisTropPetit,
                        Cas::diviseAuLieuDeMultiplier, Cas::chiffres, Cas::dixFoisTropPetit})
        r.note(c);
    EXPECT_FALSE(r.vide());
    const std::vector<std::pair<Cas, int>> attendu = {{Cas::chiffres, 3},
                                                      {Cas::dixFoisTropPetit, 2},
                                                      {Cas::diviseAuLieuDeMultiplier, 1},
                                                      {Cas::aireCommeLongueur, 1}};
    EXPECT_EQ(r.classement(), attendu);
}

TEST(Diagnostic, DigitsAndTheirPowerOfTen) {
    struct Ligne {
        const char* plain;
        const char* chiffres;
        int exposant, grandeur;
    };
    // The digits lose their outer zeros, exposant is the power of ten of the last one kept and
    // grandeur that of the first. 1200 is 12 × 10², so 2 and 3; 1234.5 is 12345 × 10⁻¹, so -1 and
    // 3. Zero keeps one digit, with both powers at 0.
    const Ligne lignes[] = {{"1200", "12", 2, 3}, {"0.05", "5", -2, -2},
                            {"0", "0", 0, 0},     {"1234.5", "12345", -1, 3},
                            {"7", "7", 0, 0},     {"0.000100", "1", -4, -4}};
    for (const Ligne& l : lignes) {
        const auto c = diagnostic::chiffresDe(l.plain);
        EXPECT_EQ(c.chiffres, l.chiffres) << l.plain;
        EXPECT_EQ(c.exposant, l.exposant) << l.plain;
        EXPECT_EQ(c.grandeur(), l.grandeur) << l.plain;
    }
    using diagnostic::chiffresDe;
    // The order is that of the values, not of the digit strings: 12.34 is below 12.4 although 1234
    // exceeds 124. Zero needs care too, since its grandeur of 0 is above the -1 of 0.5.
    EXPECT_EQ(diagnostic::compare(chiffresDe("3"), chiffresDe("2999")), -1);
    EXPECT_EQ(diagnostic::compare(chiffresDe("1.2"), chiffresDe("1.20")), 0);
    EXPECT_EQ(diagnostic::compare(chiffresDe("0.5"), chiffresDe("0")), 1);
    EXPECT_EQ(diagnostic::compare(chiffresDe("12.34"), chiffresDe("12.4")), -1);
}

} // namespace
