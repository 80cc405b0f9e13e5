/*
 * Checks that the tables behind the menus and exercises agree with each other, and that the small
 * rules reading them give the right answers. A category number and a button lead to a menu entry;
 * a configuration entry leads on to an exercise, which names its views, bar, levels and counts.
 * The names are tied by their letters, so a change to one table can break another, and several
 * tests walk whole tables to catch that. The rest covers the wide-screen and system-name rules,
 * the rounding of scores, the gauge bands and the verdicts.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "model/exercices/Serie.h"
#include "model/exercices/TableExercices.h"
#include "model/faits/Disposition.h"
#include "model/menus/Menus.h"

namespace {

// "btM0" and "bt01" share index 3 because a category offers one or the other. An unknown button
// gives -1, which is no valid index.
TEST(Ecrans, ScreenIndexOfEachMenuButton) {
    const std::pair<const char*, int> cas[] = {
        {"btM1", 0}, {"btM2", 1}, {"btOutil", 2}, {"bt01", 3}, {"bt02", 4},
        {"bt03", 5}, {"bt04", 6}, {"bt05", 7},    {"btM0", 3}, {"btX", -1}};
    for (const auto& [bouton, index] : cas)
        EXPECT_EQ(indexEntree(bouton), index) << bouton;
}

TEST(Ecrans, EveryCategoryHasItsEightScreensAndAreasAndVolumesHaveNoExerciseOne) {
    for (int c = 1; c <= 5; ++c) {
        std::set<std::string_view> boutons;
        for (int i = 0; i < 8; ++i) {
            const EntreeMenu* e = entreeMenu(c, i);
            // Stops the test here on a missing entry, since the next line dereferences it.
            ASSERT_NE(e, nullptr) << c << " " << i;
            boutons.insert(e->bouton);
        }
        // Indexes run from 0 to 7; the one just past the end gives null rather than an entry of
        // the next category.
        EXPECT_EQ(entreeMenu(c, 8), nullptr);
        const bool aireOuVolume = c == 3 || c == 4;
        EXPECT_EQ(boutons.count("btM0"), aireOuVolume ? 1u : 0u) << c;
        EXPECT_EQ(boutons.count("bt01"), aireOuVolume ? 0u : 1u) << c;
    }
    // In category 3, index 3 is the place of "btM0", so the view expected is "ExoAC0" and not that
    // of a first exercise.
    EXPECT_EQ(entreeMenu(3, 3)->vue, "ExoAC0");
    EXPECT_EQ(entreeMenu(5, 2)->topBar, "TopC0");
}

TEST(Ecrans, ConfigurationScreensAgreeWithTheirExercises) {
    for (const EntreeMenu& e : kEntreesMenu) {
        // An entry that is not a configuration names its own bar, whose last letter but one is the
        // category's: 'C' in "TopC0". Categories are numbered from 1 and the array from 0, hence
        // the subtraction.
        if (e.genre != GenreEntree::Configuration) {
            // The simple bar's letter is the category's.
            EXPECT_EQ(e.topBar[e.topBar.size() - 2], kCategories[e.categorie - 1].lettre)
                << e.topBar;
            continue;
        }
        const Exercice* x = exercice(e.exercice);
        ASSERT_NE(x, nullptr) << e.exercice;
        EXPECT_TRUE(e.vue.empty()) << "the exercise table names its configuration view";
        EXPECT_EQ(x->id[0], kCategories[e.categorie - 1].lettre);
        // Compares only "Config" and the category letter, seven characters in all. The digit after
        // them need not be the exercise's own, because exercises share configurations: "C4" uses
        // "ConfigC2".
        EXPECT_EQ(x->configuration.substr(0, 7), std::string("Config") + x->id[0]) << e.exercice;
        EXPECT_EQ(x->topBar, std::string("Top") + std::string(x->id)) << e.exercice;
    }
    EXPECT_EQ(exercice("C4")->configuration, "ConfigC2");
    EXPECT_EQ(exercice("M3")->configuration, "ConfigM1");
}

TEST(Ecrans, CategoriesByNumberAndByLetter) {
    for (int n = 1; n <= 5; ++n) {
        const Categorie* c = categorieNumero(n);
        ASSERT_NE(c, nullptr) << n;
        EXPECT_EQ(numeroCategorie(c->lettre), n);
        // Compares addresses: both lookups must lead to the same table entry, not to equal copies.
        EXPECT_EQ(categorieDeLettre(c->lettre), c);
        EXPECT_FALSE(c->nom.empty()) << n;
    }
    EXPECT_EQ(numeroCategorie('A'), 3);
    EXPECT_EQ(categorieNumero(5)->nom, "Capacités");
    // Numbers start at 1, so 0 can stand for an unknown letter, and looking up 0 in turn gives
    // null.
    EXPECT_EQ(numeroCategorie('X'), 0);
    EXPECT_EQ(categorieNumero(0), nullptr);
    EXPECT_EQ(categorieNumero(6), nullptr);
}

TEST(Ecrans, EachMenuButtonIsLabelledWithTheTitleOfItsScreen) {
    const std::tuple<int, const char*, const char*> cas[] = {
        {1, "btM1", "Convertir avec le tableau"},
        {1, "btM2", "Les unités de longueur"},
        {3, "btM0", "L'aire et ses unités"},
        {4, "btM2", "Volumes et capacités"},
        {5, "btOutil", "Tableau de conversion"},
        {2, "btOutil", "Tableau de conversion"},
        {3, "bt02", "Convertir (unités agraires, sans tableau)."},
        {1, "bt01", "Choisir l'unité adaptée."},
        {4, "bt05", "Comparer des volumes."},
        // Buttons a category does not offer.
        {3, "bt01", ""},
        {1, "btM0", ""},
        {6, "btM1", ""},
        {1, "btX", ""},
    };
    for (const auto& [categorie, bouton, libelle] : cas)
        EXPECT_EQ(libelleBouton(categorie, bouton), libelle) << categorie << " " << bouton;
    for (const EntreeMenu& e : kEntreesMenu) {
        // Expects the address of the entry itself, so the loop must bind by reference. It also
        // proves each pair of category and button unique: with two entries for one pair, the
        // lookup could return only one of them and the other would fail.
        EXPECT_EQ(entreeDuBouton(e.categorie, e.bouton), &e);
        EXPECT_FALSE(libelleBouton(e.categorie, e.bouton).empty()) << e.categorie << e.bouton;
        if (e.genre == GenreEntree::Configuration) {
            // A configuration button has to show the very title of the exercise it opens, so the
            // two wordings cannot drift apart.
            EXPECT_EQ(libelleBouton(e.categorie, e.bouton), titreExercice(*exercice(e.exercice)));
        }
    }
}

TEST(Ecrans, QuitButtonTintIsReadAtTheLastLetterButOne) {
    // The letter is counted from the end because the prefix and what follows vary: 'L' in "TopLM",
    // 'M' in "Top1MM", 'V' in "Top2VM". A name too short to have such a letter, or a letter of no
    // category such as 'Q', gives an empty tint.
    const std::pair<const char*, const char*> cas[] = {
        {"TopC0", "#2D4F75"},
        {"TopLM", "#6D3859"},
        {"Top1MM", "#9D424D"},
        {"TopA3", "#23737D"},
        {"Top2VM", "#4B7B53"},
        {"TopL1", "#6D3859"},
        {"X", ""},
        {"TopQ1", ""},
    };
    for (const auto& [bar, teinte] : cas)
        EXPECT_EQ(teinteQuitterDe(bar), teinte) << bar;
}

// The match is case-sensitive and may fall anywhere in the name: "xWindowsx" passes, while
// "windows" and "Win32" do not.
TEST(Ecrans, FullScreenOnlyWhereTheSystemNameHoldsWindows) {
    for (const char* nom :
         {"Windows", "Windows 10 Version 22H2", "Microsoft Windows 11", "xWindowsx"})
        EXPECT_TRUE(estWindows(nom)) << nom;
    for (const char* nom :
         {"Debian GNU/Linux 12 (bookworm)", "macOS Sonoma", "windows", "Win32", ""})
        EXPECT_FALSE(estWindows(nom)) << nom;
}

// The limit is a ratio of 1.35, itself included: 1350 by 1000 is wide and 1349 by 1000 is not. A
// 4:3 screen, at about 1.33, stays below it.
TEST(Ecrans, WideScreenRule) {
    EXPECT_FALSE(estEcranLarge(1024, 768));
    EXPECT_TRUE(estEcranLarge(1280, 800));
    EXPECT_TRUE(estEcranLarge(1350, 1000));
    EXPECT_FALSE(estEcranLarge(1349, 1000));
    EXPECT_TRUE(estEcranLarge(1920, 1080));
}

TEST(Jauge, RoundingBandsAndColours) {
    struct Cas {
        int score, questions;
        double pourcentage;
        int bande;
    };
    // Proportions are rounded to the hundredth, halves upward: 5/8 = 0.625 gives 0.63 and 1/8 =
    // 0.125 gives 0.13. Bands start at 0.25, 0.5 and 0.75 in these cases, with 0.49 still in band
    // 1. No question at all gives 0, not a division by zero.
    const Cas cas[] = {{1, 1, 1.0, 3},  {0, 1, 0.0, 0}, {2, 3, 0.67, 2}, {1, 4, 0.25, 1},
                       {3, 4, 0.75, 3}, {1, 2, 0.5, 2}, {1, 3, 0.33, 1}, {5, 8, 0.63, 2},
                       {3, 8, 0.38, 1}, {0, 0, 0.0, 0}, {1, 8, 0.13, 0}, {49, 100, 0.49, 1}};
    for (const auto& c : cas) {
        EXPECT_DOUBLE_EQ(proportionArrondie(c.score, c.questions), c.pourcentage)
            << c.score << "/" << c.questions;
        EXPECT_EQ(bandeJauge(proportionArrondie(c.score, c.questions)), c.bande)
            << c.score << "/" << c.questions;
    }
    // The band is the index into these colours, so each category's array must keep them from the
    // lowest band to the highest.
    EXPECT_EQ(kCategories[0].couleursJauge[3], "#7BCA88");
    EXPECT_EQ(categorieDeLettre('M')->couleursJauge[0], "#9E434E");
    EXPECT_EQ(categorieDeLettre('A')->couleursJauge[2], "#23737D");
    EXPECT_EQ(categorieDeLettre('C')->couleursJauge[2], "#2D4F75");
    EXPECT_EQ(categorieDeLettre('V')->couleursJauge[3], "#4B7B53");
}

TEST(Bilan, VerdictsByBand) {
    // The verdicts have steps of their own, apart from the gauge's: 3/8, rounded to 0.38, is in
    // gauge band 1 but still gets the lowest verdict, and 4/10 gets the next one. Likewise 11/20
    // is fragile and 6/10 satisfactory.
    const std::pair<std::pair<int, int>, const char*> cas[] = {
        {{0, 10},
         "Le niveau de maîtrise de l'exercice est insuffisant...\nIl est nécessaire de s'entraîner "
         "encore."},
        {{3, 8},
         "Le niveau de maîtrise de l'exercice est insuffisant...\nIl est nécessaire de s'entraîner "
         "encore."},
        {{4, 10},
         "Le niveau de maîtrise de l'exercice est fragile...\nIl vaut mieux recommencer\u00A0!"},
        {{11, 20},
         "Le niveau de maîtrise de l'exercice est fragile...\nIl vaut mieux recommencer\u00A0!"},
        {{6, 10}, "Le niveau de maîtrise de l'exercice est satisfaisant\u00A0!"},
        {{5, 8}, "Le niveau de maîtrise de l'exercice est satisfaisant\u00A0!"},
        {{2, 3}, "Le niveau de maîtrise de l'exercice est satisfaisant\u00A0!"},
        {{8, 10}, "Le niveau de maîtrise de l'exercice est très satisfaisant, bravo\u00A0!"},
        {{10, 10}, "Le niveau de maîtrise de l'exercice est très satisfaisant, bravo\u00A0!"},
    };
    for (const auto& [sq, texte] : cas)
        EXPECT_EQ(verdict(proportionArrondie(sq.first, sq.second)), texte)
            << sq.first << "/" << sq.second;
}

TEST(TableExercices, IdentifiersViewsAndTitles) {
    std::set<std::string_view> ids;
    for (const Exercice& e : kExercices) {
        ids.insert(e.id);
        EXPECT_EQ(e.id.size(), 2u);
        EXPECT_NE(e.intituleLong.find(":\n    "), std::string_view::npos) << e.id;
        EXPECT_FALSE(titreExercice(e).empty()) << e.id;
        // The number of levels follows from the configuration's last digit: 2 or 4 means three
        // levels, anything else two. "ConfigC2" therefore has three and "ConfigM1" two.
        EXPECT_EQ(e.niveaux,
                  e.configuration.ends_with("2") || e.configuration.ends_with("4") ? 3 : 2)
            << e.id;
    }
    // The set drops duplicates, so an identifier used twice would not count towards the 23.
    EXPECT_EQ(ids.size(), 23u);
    EXPECT_EQ(exercice("C5")->intituleLong,
              "Conversion de capacités\u00A0:\n    Comparer des capacités.");
    // A view may be borrowed from another category, so its letter cannot be deduced from the
    // identifier.
    EXPECT_EQ(exercice("M5")->vue, "ExoL5");
    EXPECT_EQ(exercice("C4")->vue, "ExoM4");
    EXPECT_EQ(exercice("A3")->donnee, Donnee::AireConv);
    EXPECT_EQ(exercice("L2")->donnee, Donnee::Aucune);
    EXPECT_EQ(exercice("L1")->comptes, (std::array<int, 3>{5, 8, 10}));
    EXPECT_EQ(exercice("Z9"), nullptr);
    for (const char* id : {"M1", "L2", "M2", "C2"})
        EXPECT_TRUE(exercice(id)->quitteCacheeALaFin) << id;
    EXPECT_FALSE(exercice("L1")->quitteCacheeALaFin);
}

// A view that several exercises share is drawn once, from the category and levels of any of
// them: they must agree.
TEST(TableExercices, ExercisesSharingAConfigurationAgreeOnItsCategoryAndLevels) {
    std::set<std::string_view> barres;
    for (const Exercice& a : kExercices) {
        // insert reports false when the bar is already in the set. Unlike configurations, bars are
        // not shared.
        EXPECT_TRUE(barres.insert(a.topBar).second) << a.topBar << " is the bar of one exercise";
        for (const Exercice& b : kExercices) {
            if (a.configuration != b.configuration) continue;
            EXPECT_EQ(a.id[0], b.id[0]) << a.id << " " << b.id;
            EXPECT_EQ(a.niveaux, b.niveaux) << a.id << " " << b.id;
        }
    }
}

TEST(TableExercices, KindsAndKeypadLimits) {
    struct Cas {
        std::string_view id;
        Genre genre;
        // Cannot be derived from the kind: "C4" and "A4" are both conversions, with limits of 13
        // and 21, and tables take 13 or 16.
        int maxChar;
    };
    // The keypad's limit of each keypad exercise; the others have no keypad.
    for (const Cas& c : std::initializer_list<Cas>{{"L1", Genre::ChoixUnite, 0},
                                                   {"L2", Genre::Liaison, 0},
                                                   {"L3", Genre::Tableau, 13},
                                                   {"C4", Genre::Conversion, 13},
                                                   {"A3", Genre::Tableau, 16},
                                                   {"V3", Genre::Tableau, 16},
                                                   {"A2", Genre::Agraires, 21},
                                                   {"V2", Genre::VolumesCapacites, 21},
                                                   {"A4", Genre::Conversion, 21},
                                                   {"V4", Genre::Conversion, 21},
                                                   {"M5", Genre::Comparaison, 0}}) {
        EXPECT_EQ(exercice(c.id)->genre, c.genre) << c.id;
        EXPECT_EQ(exercice(c.id)->maxChar, c.maxChar) << c.id;
    }
    EXPECT_EQ(titreExercice(*exercice("A2")), "Convertir (unités agraires, sans tableau).");
    EXPECT_EQ(titreExercice(*exercice("L1")), "Choisir l'unité adaptée.");
}

} // namespace
