// Whole flows through the real application: menus, every screen of the category menus,
// the configuration screens, the exercise frame, the quit confirmation, the load-error
// dialog and the results screen. Time is the manual clock; clicks are real mouse events.
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "model/faits/Disposition.h"
#include "model/menus/Menus.h"
#include "platform/Scene.h"
#include "platform/testing/Harness.h"
#include "tests/ui/Parcours.h"
#include "tests/ui/Vues.h"
#include "views/Registre.h"

using platform::Harness;
using platform::qs;
using platform::Scene;

namespace {

// One run of the program on a screen of the given size, started and settled on its main menu.
struct Run : Parcours {
    using Parcours::Parcours;
    // Looks the button up in the category menu at each call, because the menu is taken down and
    // built again around every screen. A pointer kept from an earlier visit would be stale.
    QQuickItem* menu(const char* bouton) const {
        return Scene::part(menuCat(), QString::fromLatin1(bouton));
    }
    // Takes the category from 1 to 5, while boutonMenu counts from 0. The main menu must be up and
    // settled, and the wait covers its leaving and the arrival of the category menu.
    void ouvreCategorie(int c) {
        h->click(boutonMenu(c - 1));
        Harness::advance(900);
    }
    // Opens the configuration screen of an exercise from the main menu.
    void ouvreConfiguration(int c, const char* bouton) {
        ouvreCategorie(c);
        h->click(menu(bouton));
        Harness::advance(700);
    }
    // A part inside a group is reached by a dotted name, such as "chooseLevel.bt02".
    QQuickItem* config(const char* nom) const {
        return Scene::part(configuration(), QString::fromLatin1(nom));
    }
};

// Data files that the loader reads but whose entries the exercise cannot ask, at the level
// chosen: a row each for rienADemander. Choosing the unit and comparing ask every entry the loader
// keeps: only the level can be empty. The linking exercises read no file.
struct RienADemander {
    const char *nom, *fichier, *contenu;
    int categorie;
    const char* bouton;
    int niveau;
};
constexpr RienADemander kRienADemander[] = {
    {"L1 sans phrase de niveau 1", "longueurs.txt", "Une règle mesure 30;cm;2.", 1, "bt01", 1},
    {"A5 sans mesure de niveau 1", "airesComp.txt", "3;m²;300;dm²;2\n", 3, "bt05", 1},
    {"A2 deux unités pareilles", "airesAgraire.txt", "3;ha;ha;1\n", 3, "bt02", 1},
    {"A3 une aire nulle", "aires.txt", "0;m²;dm²;1\n", 3, "bt03", 1},
    {"A4 une aire nulle", "aires.txt", "0;m²;dm²;1\n", 3, "bt04", 2},
    {"V2 un volume nul", "volumeCapacite.txt", "0;L;dm3;1\n", 4, "bt02", 1},
    {"V3 trop long pour le tableau", "volumes.txt", "123456;km3;mm3;1\n", 4, "bt03", 1},
    {"V4 un volume nul", "volumes.txt", "0;m3;dm3;1\n", 4, "bt04", 2},
};

// How far apart the darkest and the lightest greys lie inside an item's box on the screen, its
// edge of two pixels left out: a drawing shows lines, a plain face none.
int contraste(const QImage& image, const QQuickItem* item) {
    const QRect boite =
        item->mapRectToScene(item->boundingRect()).toAlignedRect().adjusted(2, 2, -2, -2);
    int sombre = 255, clair = 0;
    for (int y = boite.top(); y < boite.bottom(); ++y)
        for (int x = boite.left(); x < boite.right(); ++x) {
            const int g = qGray(image.pixel(x, y));
            sombre = std::min(sombre, g);
            clair = std::max(clair, g);
        }
    return clair - sombre;
}

} // namespace

constexpr std::string_view kInsuffisant =
    "Le niveau de maîtrise de l'exercice est insuffisant...\nIl est nécessaire de s'entraîner "
    "encore.";
constexpr std::string_view kFragile =
    "Le niveau de maîtrise de l'exercice est fragile...\nIl vaut mieux recommencer\u00A0!";
constexpr std::string_view kSatisfaisant =
    "Le niveau de maîtrise de l'exercice est satisfaisant\u00A0!";
constexpr std::string_view kTresSatisfaisant =
    "Le niveau de maîtrise de l'exercice est très satisfaisant, bravo\u00A0!";

class TestFlux : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void demarrageSurLeMenuPrincipal() {
        Run r;
        QVERIFY(!r.app->ecranLarge());
        QCOMPARE(r.app->numCourant(), 0);
        QCOMPARE(r.app->taille().width(), 1024.0);
        for (int i = 0; i < 5; ++i) {
            QQuickItem* bt = r.boutonMenu(i);
            QCOMPARE(classe(bt), QStringLiteral("BT%1").arg(i + 1));
            QVERIFY(Harness::visible(bt));
            // Squares of a fifth of the height, in one row with six equal gaps.
            QCOMPARE(bt->width() * bt->scale(), 768.0 / 5);
            // On this screen a side is 153.6 and the gap (1024 - 768) / 6, about 42.67. The first
            // button therefore starts at 42.67 and the second at 238.93. The width of an item is
            // its unscaled size, so it is multiplied by its scale before any comparison with the
            // screen.
            const double ecart = (1024 - 5 * 768.0 / 5) / 6;
            QCOMPARE(bt->x(), ecart + i * (ecart + 768.0 / 5));
            QCOMPARE(bt->y(), 384.0);
        }
        // The layout is measured once: the window keeps its size.
        QCOMPARE(r.scene.fenetre()->minimumSize(), QSize(1024, 768));
        QCOMPARE(r.scene.fenetre()->maximumSize(), QSize(1024, 768));
        QVERIFY(Harness::visible(r.principal()->barreIcone()));
        QVERIFY(Harness::visible(r.principal()->titre()));
        QCOMPARE(r.principal()->titre()->width() * r.principal()->titre()->scale(), 1024.0);
    }

    void unBoutonDeCategorieGranditSousLePointeur() {
        Run r;
        QQuickItem* bt = r.boutonMenu(2);
        const double cote = 768.0 / 5;
        // Centre and shadow are read before the pointer arrives, as the values to come back to or
        // to exceed.
        const QPointF centre = Harness::centre(bt);
        const double ombre = bt->property("ombre").toDouble();
        r.h->hover(bt);
        Harness::advance(600);
        // From 153.6 to 192. The centre must not move, so the growth is shared equally between the
        // sides.
        QCOMPARE(bt->width() * bt->scale(), 1.25 * cote);
        QCOMPARE(Harness::centre(bt), centre);
        QVERIFY(bt->property("ombre").toDouble() > ombre);
        // A point off all five buttons: they start at x 42.67 and end at y 537.6.
        r.h->moveTo(QPointF(5, 740));
        Harness::advance(500);
        QCOMPARE(bt->width() * bt->scale(), cote);
        QCOMPARE(Harness::centre(bt), centre);
    }

    // The category menu comes in as one picture, with every picture of its buttons and title
    // in it, though they load while it waits to come in.
    void leMenuDUneCategorieEntreAvecSesImages() {
        Run r;
        r.h->click(r.boutonMenu(0));
        for (int i = 0; i < 60 && !(r.sousMenu() && r.sousMenu()->panneau()->opacity() >= 0.4); ++i)
            Harness::advance(16);
        QVERIFY(r.menuCat());
        QVERIFY(r.sousMenu()->panneau()->opacity() < 1);
        const QImage image = r.scene.fenetre()->grabWindow();
        int vues = 0;
        for (QQuickItem* i : r.menuCat()->findChildren<QQuickItem*>()) {
            if (!i->inherits("QQuickImageBase") || !Harness::visible(i)) continue;
            ++vues;
            // Inside the picture's box, the drawing shows lines, not a plain face.
            QVERIFY2(contraste(image, i) > 40, qPrintable(i->property("source").toString()));
        }
        QVERIFY(vues >= 6); // the title's and every button's
    }

    // A view that leaves is shown as the picture made as it starts to leave, made once: what
    // changes in it afterwards is not drawn (the picture of a live drawing would be made again).
    void uneVueQuiPartGardeLImageDeSonDepart() {
        Run r;
        QQuickItem* bouton = r.boutonMenu(1); // leaves with the menu
        QQuickItem* dessin = nullptr;         // its quantity's picture
        for (QQuickItem* i : bouton->findChildren<QQuickItem*>())
            if (i->inherits("QQuickImageBase") && Harness::visible(i) &&
                !i->property("source").toString().contains(QLatin1String("glow")))
                dessin = i;
        QVERIFY(dessin);
        // The drawing's contrast once the window has drawn a frame.
        const auto contrasteDuDessin = [&] {
            Harness::waitFor([] { return false; }, 60);
            Harness::advance(16);
            return contraste(r.scene.fenetre()->grabWindow(), dessin);
        };
        r.h->click(r.boutonMenu(0));
        Harness::advance(16);
        QVERIFY(Parcours::dansUneImage(dessin, bouton));
        QVERIFY(contrasteDuDessin() > 60);
        dessin->setVisible(false);
        QVERIFY(bouton->opacity() > 0.6 && bouton->opacity() < 1);
        QVERIFY2(contrasteDuDessin() > 60, "the picture still shows the drawing it left with");
    }

    // Nothing of the category menu answers while it waits for its pictures or comes in, not
    // even a double click; once it is in, its buttons do.
    void leMenuDUneCategorieNeRepondQuEntre() {
        Run r;
        r.h->click(r.boutonMenu(0));
        Harness::advance(300); // the main menu has gone
        QVERIFY(r.sousMenu());
        // One double click per frame until the panel is opaque. The opacity is tested before each
        // click, so none is sent once the menu is fully in, when an answer would be right.
        for (int t = 0; t < 30 && r.sousMenu() && r.sousMenu()->panneau()->opacity() < 1; ++t) {
            QTest::mouseDClick(r.scene.fenetre(), Qt::LeftButton, {},
                               Harness::centre(r.menu("bt04")).toPoint());
            Harness::advance(16);
        }
        QVERIFY(r.sousMenu());
        QVERIFY(!r.configuration());
        Harness::advance(600);
        // The same button now answers. This also shows that the double clicks above were aimed at
        // a real button and were refused for their timing alone.
        r.h->click(r.menu("bt04"));
        Harness::advance(700);
        QCOMPARE(classe(r.configuration()), QStringLiteral("ConfigL4"));
    }

    void unBoutonSurvoleEnEntrantRejointSaPlace() {
        Run r;
        r.ouvreCategorie(2);
        // Going back rebuilds the main menu, which gives buttons that are still on their way when
        // the pointer reaches them.
        r.h->click(r.btBack());
        Harness::advance(400); // the main menu is being built again: its buttons are rising
        QQuickItem* bt = r.boutonMenu(1);
        // Fails if the button has already settled, since the hover would then test nothing about
        // the entrance.
        QVERIFY(bt && bt->opacity() < 1);
        r.h->hover(bt);
        Harness::advance(800);
        const double cote = 768.0 / 5, ecart = (1024 - 5 * cote) / 6;
        // The resting centre of the second button: 42.67 + 196.27 + 76.8, about 315.73 across, and
        // 384 + 76.8 = 460.8 down. Hovered while still rising, the button must grow around this
        // point and not around the place where the pointer caught it.
        const QPointF place(ecart + (ecart + cote) + cote / 2, 384 + cote / 2);
        QCOMPARE(Harness::centre(bt), place);
        QCOMPARE(bt->width() * bt->scale(), 1.25 * cote);
        r.h->moveTo(QPointF(5, 740));
        Harness::advance(500);
        QCOMPARE(Harness::centre(bt), place);
        QCOMPARE(bt->width() * bt->scale(), cote);
    }

    // Three proportions, 4:3, 16:10 and 16:9, so that a rule tied to the width and one tied to the
    // height cannot pass for each other.
    void chaqueVueReposeOuLaDispositionLaMet_data() {
        QTest::addColumn<QSize>("taille");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void chaqueVueReposeOuLaDispositionLaMet() {
        QFETCH(QSize, taille);
        Run r(taille);
        const Taille ecran{double(taille.width()), double(taille.height())};
        // Recomputes the place from the view's own unscaled size and compares it with where the
        // view lies. haut is the scaled height of the bar above it and rang its position in a row;
        // both stay 0 where the rule does not need them. A failed check returns from the lambda
        // only: the failure is recorded and the test goes on.
        auto verifie = [&](QQuickItem* v, Regle regle, double haut = 0, int rang = 0) {
            QVERIFY(v);
            const Place p = disposition(regle, ecran, {v->width(), v->height()}, haut, rang);
            QCOMPARE(v->scale(), p.echelle);
            // On the root, or on a panel.
            QCOMPARE(v->parentItem()->mapToScene(v->position()), QPointF(p.x, p.y));
        };
        verifie(r.principal()->barreIcone(), Regle::BarreIcone);
        QQuickItem* barre = r.principal()->barreIcone();
        // The title is placed from the bar's height on screen, so its scale is multiplied in.
        verifie(r.principal()->titre(), Regle::Titre, barre->height() * barre->scale());
        for (int i = 0; i < 5; ++i)
            verifie(r.boutonMenu(i), Regle::BoutonMenu, 0, i);
        r.ouvreCategorie(1);
        Harness::advance(100); // the back button grows last
        verifie(r.menuCat(), Regle::MenuCat);
        verifie(r.btBack(), Regle::BoutonRetour);
        // The panel has no size of its own to scale: the rule gives its width and height directly.
        // It is therefore compared by position and size, outside verifie.
        const Place panneau = disposition(Regle::PanneauSousMenu, ecran, {1, 1});
        QCOMPARE(r.sousMenu()->panneau()->position(), QPointF(panneau.x, panneau.y));
        QCOMPARE(r.sousMenu()->panneau()->size(), QSizeF(panneau.largeur, panneau.hauteur));
        r.h->click(r.menu("bt04"));
        Harness::advance(700);
        verifie(r.configuration(), Regle::Dialogue);
        r.h->click(r.config("btValider"));
        Harness::advance(1000);
        verifie(r.menuTop(), Regle::BarreHaut);
        // The quit button and the exercise both depend on the bar's height, so it is read once the
        // bar is up.
        const double haut = r.menuTop()->height() * r.menuTop()->scale();
        verifie(r.btQuitterExo(), Regle::BoutonQuitter, haut);
        verifie(r.exo(), Regle::Exercice, haut);
        r.h->click(r.btQuitterExo());
        Harness::advance(600);
        verifie(r.confirmation(), Regle::Dialogue);
        // Resuming puts the series back in play, so that finSerie can then end it and bring in the
        // results without any question being answered.
        r.h->click(Scene::part(r.confirmation(), QStringLiteral("btContinuer")));
        Harness::advance(600);
        r.cadre()->finSerie();
        Harness::advance(1000);
        verifie(r.bilan(), Regle::Bilan);
    }

    void ecranLargeEtTitre() {
        Run r({1920, 1080});
        QVERIFY(r.app->ecranLarge());
        // 1440 pixels, three quarters of the width, whereas the title fills the whole width at
        // 1024 x 768.
        QCOMPARE(r.principal()->titre()->width() * r.principal()->titre()->scale(), 0.75 * 1920);
    }

    void chaqueBoutonOuvreSonEcranEtRevientASonMenu() {
        Run r;
        for (int c = 1; c <= 5; ++c) {
            r.ouvreCategorie(c);
            QCOMPARE(r.app->numCourant(), c);
            for (int n = 0; n < 8; ++n) {
                const EntreeMenu* e = entreeMenu(c, n);
                QVERIFY(e);
                QVERIFY2(r.menuCat(), qPrintable(qs(e->bouton)));
                QCOMPARE(Harness::state(r.menuCat()), c);
                QQuickItem* bt = r.menu(std::string(e->bouton).c_str());
                QVERIFY2(bt && Harness::visible(bt), qPrintable(qs(e->bouton)));
                r.h->click(bt);
                Harness::advance(700);
                QVERIFY(!r.menuCat());
                if (e->genre == GenreEntree::Configuration) {
                    QCOMPARE(classe(r.configuration()), qs(exercice(e->exercice)->configuration));
                    r.h->click(r.config("btBack"));
                } else {
                    QCOMPARE(classe(r.menuTop()), qs(e->topBar));
                    QCOMPARE(classe(r.exo()), qs(e->vue));
                    QVERIFY(r.fondMenuTop());
                    QCOMPARE(r.fondMenuTop()->property("color").value<QColor>(),
                             QColor(qs(kCategories[static_cast<std::size_t>(c - 1)].couleur)));
                    QVERIFY(Harness::visible(r.btQuitterExo()));
                    QCOMPARE(Scene::part(r.btQuitterExo(), QStringLiteral("fond"))
                                 ->property("color")
                                 .value<QColor>(),
                             QColor(qs(teinteQuitterDe(e->topBar))));
                    // Leaving a lesson or a tool asks nothing.
                    r.h->click(r.btQuitterExo());
                    QVERIFY(!r.confirmation());
                }
                Harness::advance(900);
                QVERIFY(!r.configuration() && !r.exo() && !r.menuTop() && !r.btQuitterExo());
                QCOMPARE(classe(r.menuCat()), QStringLiteral("MenuCat"));
                QCOMPARE(Harness::state(r.menuCat()), c);
            }
            // Back to the main menu, then the next category.
            r.h->click(r.btBack());
            Harness::advance(800);
            QVERIFY(!r.menuCat());
            QVERIFY(r.boutonMenu(0));
        }
    }

    void lesMenusDesAiresEtVolumesOntUneLeconDePlus() {
        Run r;
        for (int c = 1; c <= 5; ++c) {
            r.ouvreCategorie(c);
            const bool aireOuVolume = c == 3 || c == 4;
            // In categories 3 and 4 the extra lesson btM0 is shown and bt01 is not; in the other
            // three it is the reverse. Visiting all five in one run also checks that the buttons
            // are restored after an area or volume menu.
            QCOMPARE(Harness::visible(r.menu("btM0")), aireOuVolume);
            QCOMPARE(Harness::visible(r.menu("bt01")), !aireOuVolume);
            r.h->click(r.btBack());
            Harness::advance(800);
        }
    }

    void unSeulAppuiCompte() {
        Run r;
        // Two category buttons in quick succession open the first only.
        r.h->click(r.boutonMenu(0));
        r.h->click(r.boutonMenu(1));
        Harness::advance(900);
        QCOMPARE(r.app->numCourant(), 1);
        QCOMPARE(Harness::state(r.menuCat()), 1);
        // In the category menu: a screen, then Back, opens the screen only.
        r.h->click(r.menu("bt04"));
        r.h->click(r.btBack());
        Harness::advance(900);
        QCOMPARE(classe(r.configuration()), QStringLiteral("ConfigL4"));
        // Had Back counted as well, the main menu would be here in place of the configuration.
        QVERIFY(!r.menuCat());
        QVERIFY(!r.boutonMenu(0));
    }

    void configurationValeursParDefautEtChoix() {
        Run r;
        r.ouvreConfiguration(1, "bt04");
        // Defaults: level 1 and the first choice of question count, which is 5.
        QCOMPARE(r.ecranConfig()->numLevel(), 1);
        QCOMPARE(r.ecranConfig()->nbQuestions(), 5);
        QCOMPARE(Harness::text(r.config("chooseQuestions.val3")), QStringLiteral("20"));
        QCOMPARE(Harness::state(r.config("chooseQuestions")), 1);
        // Level 2, then level 1 again, to show that a choice can be undone and that the last click
        // wins.
        r.h->click(r.config("chooseLevel.bt02"));
        r.h->click(r.config("chooseLevel.bt01"));
        QCOMPARE(r.ecranConfig()->numLevel(), 1);
        r.h->click(r.config("chooseLevel.bt03"));
        QCOMPARE(r.ecranConfig()->numLevel(), 3);
        QCOMPARE(Harness::state(r.config("chooseLevel")), 3);
        r.h->click(r.config("chooseQuestions.bt03"));
        QCOMPARE(r.ecranConfig()->nbQuestions(), 20);
        QCOMPARE(Harness::state(r.config("chooseQuestions")), 3);
        // Validate, then Back during the fade: the series starts, and only it.
        r.h->click(r.config("btValider"));
        r.h->click(r.config("btBack"));
        Harness::advance(900);
        // Had Back also been heard, the category menu would have come up.
        QVERIFY(!r.configuration());
        QVERIFY(!r.menuCat());
        QCOMPARE(classe(r.menuTop()), QStringLiteral("TopL4"));
        QCOMPARE(classe(r.exo()), QStringLiteral("ExoL4"));
        // Level 3 and 20 questions differ from the defaults, so these texts show that the choices
        // reached the series.
        QCOMPARE(Harness::text(Scene::part(r.menuTop(), QStringLiteral("txt_level"))),
                 QStringLiteral("3"));
        QCOMPARE(Harness::text(Scene::part(r.menuTop(), QStringLiteral("txt_questions2"))),
                 QStringLiteral("20"));
        // The first question is up at once.
        QCOMPARE(Harness::text(Scene::part(r.menuTop(), QStringLiteral("txt_questions"))),
                 QStringLiteral("1"));
        QCOMPARE(Harness::state(Scene::part(r.menuTop(), QStringLiteral("infoLevel"))), 3);
        QCOMPARE(r.cadre()->exercice()->id, "L4");
        QCOMPARE(r.cadre()->serie()->niveau(), 3);
        QCOMPARE(r.cadre()->serie()->nbQuestions(), 20);
    }

    void leNombreDeQuestionsVientDeLaTable() {
        Run r;
        r.ouvreConfiguration(1, "bt04");
        // The label is changed to 7 before the click. A count read from the text on screen would
        // give 7, so 20 shows that the text plays no part.
        Scene::setTexte(r.config("chooseQuestions.val3"), QStringLiteral("7"));
        r.h->click(r.config("chooseQuestions.bt03"));
        QCOMPARE(r.ecranConfig()->nbQuestions(), 20);
    }

    void laConfigurationDitQuelExerciceElleLance() {
        Run r;
        r.ouvreConfiguration(3, "bt02");
        QQuickItem* titre = r.config("txtTitre");
        QVERIFY(titre && Harness::visible(titre));
        QCOMPARE(Harness::text(titre),
                 QStringLiteral("Convertir (unités agraires, sans tableau)."));
    }

    void leMenuDescendAvecSonPanneau() {
        Run r;
        r.h->click(r.boutonMenu(2));
        Harness::advance(300); // the main menu has gone; the category menu comes in
        QQuickItem* panneau = r.sousMenu()->panneau();
        QQuickItem* menu = r.menuCat();
        QVERIFY(panneau && menu);
        // The menu lies on its panel: it comes down and fades with it, as one picture.
        QVERIFY(panneau->isAncestorOf(menu));
        // The top of the menu as seen on the window. The menu does not move within its panel, so
        // its own y would show nothing of the descent.
        const auto haut = [menu] { return menu->mapToScene(QPointF(0, 0)).y(); };
        const double ecart = haut() - panneau->y();
        QVERIFY(ecart >= 0);
        int fondus = 0;
        for (int t = 0; t < 20; ++t) {
            Harness::advance(16);
            // The distance to the panel stays constant and the menu keeps full opacity throughout:
            // only the panel moves and fades.
            QCOMPARE(haut() - panneau->y(), ecart);
            QCOMPARE(menu->opacity(), 1.0);
            if (panneau->opacity() > 0 && panneau->opacity() < 1) {
                QVERIFY(Parcours::dansUneImage(menu, panneau));
                ++fondus;
            }
        }
        // Requires more than five frames caught in the fade, so that the check inside the loop has
        // really run. The twenty frames last 320 ms, by which time the panel must be opaque.
        QVERIFY(fondus > 5);
        QCOMPARE(panneau->opacity(), 1.0);
    }

    void configurationDeuxNiveauxEtRetour() {
        Run r;
        r.ouvreConfiguration(3, "bt02");
        QCOMPARE(classe(r.configuration()), QStringLiteral("ConfigA1"));
        // With two levels only, the third button may be missing from the view or merely hidden.
        QVERIFY(!r.config("chooseLevel.bt03") || !Harness::visible(r.config("chooseLevel.bt03")));
        r.h->click(r.config("chooseLevel.bt02"));
        r.h->click(r.config("chooseQuestions.bt02"));
        QCOMPARE(r.ecranConfig()->numLevel(), 2);
        QCOMPARE(r.ecranConfig()->nbQuestions(), 10);
        // Back, then validate during the fade: back to the menu only.
        r.h->click(r.config("btBack"));
        r.h->click(r.config("btValider"));
        Harness::advance(900);
        QVERIFY(!r.menuTop() && !r.exo() && !r.confirmation());
        QCOMPARE(Harness::state(r.menuCat()), 3);
        // Opened again, it shows its defaults.
        r.h->click(r.menu("bt02"));
        Harness::advance(700);
        // Level 2 and 10 questions were chosen before leaving, so these values show that the
        // choices are not kept.
        QCOMPARE(r.ecranConfig()->numLevel(), 1);
        QCOMPARE(r.ecranConfig()->nbQuestions(), 5);
        QCOMPARE(Harness::state(r.config("chooseLevel")), 1);
    }

    void jaugeArrondiBandesEtCouleurs() {
        struct Cas {
            int categorie;
            const char* bouton;
            int score, questions;
            double echelle;
            const char* couleur;
        };
        // Each case gives the right answers, the questions asked, the expected gauge and its
        // colour. The gauge is the proportion rounded to two decimals, so 2 out of 3 gives 0.67. A
        // score of 0 appears in categories 1 and 2 with different colours, as the colour depends
        // on the category too.
        const Cas cas[] = {
            {1, "bt04", 1, 1, 1.0, "#7BCA88"},  {1, "bt04", 0, 1, 0.0, "#FB6A7B"},
            {1, "bt04", 2, 3, 0.67, "#3BC0D1"}, {2, "bt04", 0, 2, 0.0, "#9E434E"},
            {2, "bt04", 1, 4, 0.25, "#FED772"}, {5, "bt04", 1, 2, 0.5, "#2D4F75"},
        };
        for (const Cas& c : cas) {
            Run r;
            r.ouvreConfiguration(c.categorie, c.bouton);
            r.h->click(r.config("btValider"));
            Harness::advance(1000);
            QQuickItem* jauge = Scene::part(r.menuTop(), QStringLiteral("jauge"));
            QVERIFY(jauge && Harness::visible(r.menuTop()));
            QCOMPARE(jauge->property("echelle").toDouble(), 0.0);
            QVERIFY(jauge->isVisible());
            Serie& serie = *r.cadre()->serie();
            for (int q = 0; q < c.questions; ++q) {
                // The exercise has already asked its first question, so a new one is asked only
                // from the second turn on, or if none had been asked. Otherwise one question too
                // many would lower the proportion.
                if (q > 0 || serie.numQuestion() == 0) serie.nouvelleQuestion(); // the first is up
                serie.repond(q < c.score);
            }
            // The answers went straight to the series and not through the view, so the gauge has
            // to be told of the score.
            r.cadre()->setJauge(serie.score());
            Harness::advance(150);
            // Partway through the movement the gauge must not have gone past its target. It has to
            // reach it within 350 ms.
            QVERIFY(jauge->property("echelle").toDouble() <= c.echelle);
            Harness::advance(200);
            QCOMPARE(serie.proportion(), c.echelle);
            QCOMPARE(jauge->property("echelle").toDouble(), c.echelle);
            QCOMPARE(jauge->property("color").value<QColor>(),
                     QColor(QString::fromLatin1(c.couleur)));
        }
    }

    void barreSurEcranLarge() {
        Run r({1920, 1080});
        r.ouvreConfiguration(1, "bt04");
        r.h->click(r.config("btValider"));
        Harness::advance(1000);
        QCOMPARE(r.menuTop()->height() * r.menuTop()->scale(), 108.0);
        // The bar is scaled to a tenth of the screen height and keeps its proportions, so it stops
        // short of the right edge. The strip behind it covers the full width.
        QVERIFY(r.menuTop()->width() * r.menuTop()->scale() < 1920);
        QCOMPARE(r.fondMenuTop()->width(), 1920.0);
        QCOMPARE(r.fondMenuTop()->height(), 108.0);
        QQuickItem* q = r.btQuitterExo();
        // About 92.57 pixels, six sevenths of the bar. The right margin of 108 / 14, about 7.71,
        // is half of the seventh that remains.
        QCOMPARE(q->width() * q->scale(), 108.0 * 6 / 7);
        QCOMPARE(q->x() + q->width() * q->scale(), 1920 - 108.0 / 14);
        // The view sits right below the bar.
        QCOMPARE(r.exo()->y(), 108.0);
    }

    void confirmationDeQuitter() {
        Run r;
        r.ouvreConfiguration(2, "bt04");
        r.h->click(r.config("btValider"));
        Harness::advance(1000);
        // The reference serves to check that resuming keeps the same series object. Every read of
        // it comes before the series is abandoned.
        Serie& serie = *r.cadre()->serie();
        int q = 0;
        for (bool juste : {true, false, true}) {
            // q moves on in the test itself, so the first answer goes to the question already up
            // and the series ends at question 3 with a score of 2.
            if (q++ > 0 || serie.numQuestion() == 0) serie.nouvelleQuestion(); // the first is up
            serie.repond(juste);
        }
        r.cadre()->setJauge(serie.score());
        Harness::advance(400);
        r.h->click(r.btQuitterExo());
        Harness::advance(600);
        QCOMPARE(classe(r.confirmation()), QStringLiteral("Confirmation"));
        QVERIFY(r.fondTrans());
        // The veil takes the pointer: the quit button under it does nothing.
        QQuickItem* confirmation = r.confirmation();
        r.h->click(r.btQuitterExo());
        // The same item as before the click: a second dialog would have another address.
        QCOMPARE(r.confirmation(), confirmation);
        // Resume: the series is as it was.
        r.h->click(Scene::part(r.confirmation(), QStringLiteral("btContinuer")));
        Harness::advance(600);
        QVERIFY(!r.confirmation() && !r.fondTrans());
        QVERIFY(r.exo() && r.menuTop() && r.btQuitterExo());
        QCOMPARE(r.cadre()->serie(), &serie);
        QCOMPARE(serie.score(), 2);
        QCOMPARE(serie.numQuestion(), 3);
        QCOMPARE(Scene::part(r.menuTop(), QStringLiteral("jauge"))->property("echelle").toDouble(),
                 0.67);
        // Abandon: back to the masses menu, nothing of the series left.
        r.h->click(r.btQuitterExo());
        Harness::advance(600);
        r.h->click(Scene::part(r.confirmation(), QStringLiteral("btAnnuler")));
        Harness::advance(1200);
        QVERIFY(!r.confirmation() && !r.fondTrans() && !r.exo() && !r.menuTop() &&
                !r.btQuitterExo());
        QVERIFY(!r.fondMenuTop());
        QCOMPARE(Harness::state(r.menuCat()), 2);
    }

    void erreurDeChargement() {
        // An empty folder stands in for the program's files. It is declared before the run, so it
        // is deleted after the run has ended.
        QTemporaryDir vide;
        Run r({1024, 768}, vide.path());
        // A file that cannot be read: its exercise shows the dialog, the others start.
        r.ouvreConfiguration(1, "bt01");
        r.h->click(r.config("btValider"));
        Harness::advance(700);
        // The load error takes the same place as the quit confirmation, hence the same accessor.
        // The class name tells them apart.
        QCOMPARE(classe(r.confirmation()), QStringLiteral("LoadError"));
        QVERIFY(!r.menuTop() && !r.exo());
        r.h->click(Scene::part(r.confirmation(), QStringLiteral("btAnnuler")));
        Harness::advance(800);
        QVERIFY(!r.confirmation());
        QCOMPARE(Harness::state(r.menuCat()), 1);
        // The second exercise does not depend on the unreadable file, so it starts from the same
        // folder.
        r.h->click(r.menu("bt02"));
        Harness::advance(700);
        r.h->click(r.config("btValider"));
        Harness::advance(900);
        QCOMPARE(classe(r.menuTop()), QStringLiteral("TopL2"));
        QVERIFY(!r.confirmation());
    }

    // A data file that the loader reads but whose entries the exercise cannot ask, at the chosen
    // level: the load-error dialog, never a question screen with nothing to answer.
    void rienADemander_data() {
        QTest::addColumn<int>("rang");
        for (const RienADemander& c : kRienADemander)
            QTest::newRow(c.nom) << int(&c - kRienADemander);
    }
    void rienADemander() {
        QFETCH(int, rang);
        const RienADemander& c = kRienADemander[rang];
        const QString fichier = QString::fromUtf8(c.fichier);
        QTemporaryDir dossier;
        const QDir data(dossier.filePath(QStringLiteral("data")));
        QVERIFY(QDir().mkpath(data.path()));
        const QDir livres(QStringLiteral(CONVERTIS_SOURCE_DIR "/data"));
        for (const QString& f : livres.entryList(QDir::Files))
            QVERIFY(QFile::copy(livres.filePath(f), data.filePath(f)));
        QFile f(data.filePath(fichier));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.contenu);
        f.close();

        Run r({1024, 768}, dossier.path());
        const FichierDonnees* lu = fichierDonnees(("data/" + fichier).toStdString());
        QVERIFY(lu);
        QVERIFY2(r.app->donneeLue(static_cast<Donnee>(lu - fichiersDonnees.data())),
                 "the loader kept the file");
        r.ouvreConfiguration(c.categorie, c.bouton);
        r.h->click(r.config(c.niveau == 1 ? "chooseLevel.bt01" : "chooseLevel.bt02"));
        r.h->click(r.config("btValider"));
        Harness::advance(700);
        QCOMPARE(classe(r.confirmation()), QStringLiteral("LoadError"));
        QVERIFY(!r.menuTop() && !r.exo());
        r.h->click(Scene::part(r.confirmation(), QStringLiteral("btAnnuler")));
        Harness::advance(800);
        QVERIFY(!r.confirmation());
        QCOMPARE(Harness::state(r.menuCat()), c.categorie);
    }

    void bilanCompteEtVerdict() {
        struct Cas {
            int score, questions;
            const char* texte;
            double scoreFinal;
            std::string_view verdict;
        };
        const Cas cas[] = {
            {0, 10, "0%", 0.0, kInsuffisant},   {5, 8, "63%", 0.63, kSatisfaisant},
            {11, 20, "55%", 0.55, kFragile},    {8, 10, "80%", 0.8, kTresSatisfaisant},
            {2, 3, "67%", 0.67, kSatisfaisant}, {3, 8, "38%", 0.38, kInsuffisant},
        };
        for (const Cas& c : cas) {
            // A length comparison series of 20 questions at level 2, ended after c.questions.
            Run r;
            r.ouvreConfiguration(1, "bt05");
            r.h->click(r.config("chooseLevel.bt02"));
            r.h->click(r.config("chooseQuestions.bt03"));
            r.h->click(r.config("btValider"));
            Harness::advance(1000);
            Serie& serie = *r.cadre()->serie();
            for (int q = 0; q < c.questions; ++q) {
                if (q >= serie.numQuestion()) serie.nouvelleQuestion(); // the first is up
                serie.repond(q < c.score);
            }
            r.cadre()->finSerie();
            Harness::advance(400); // the screen has gone; the results panel comes in
            QQuickItem* bilan = r.bilan();
            QVERIFY(bilan && !r.exo() && !r.menuTop());
            QCOMPARE(r.ecranBilan()->scoreFinal(), c.scoreFinal);
            QQuickItem* niveau = Scene::part(bilan, QStringLiteral("niveau"));
            QQuickItem* val = Scene::part(niveau, QStringLiteral("val"));
            const double depart = niveau->x();
            QCOMPARE(Harness::text(val), QStringLiteral("0%"));
            QCOMPARE(Harness::text(Scene::part(bilan, QStringLiteral("txtLevel"))),
                     QStringLiteral("2"));
            QCOMPARE(Harness::text(Scene::part(bilan, QStringLiteral("txtExercice"))),
                     QStringLiteral("Conversion de longueurs\u00A0:\n    Comparer des longueurs."));
            QCOMPARE(Harness::text(Scene::part(bilan, QStringLiteral("txtQuestions"))),
                     QStringLiteral("20"));
            // During the count no button responds.
            Harness::advance(1000);
            r.h->click(Scene::part(bilan, QStringLiteral("btQuitter")));
            r.h->click(Scene::part(bilan, QStringLiteral("btDownload")));
            QVERIFY(r.bilan());
            QVERIFY(r.ouverts.isEmpty());
            QVERIFY(Harness::text(Scene::part(bilan, QStringLiteral("bilanT"))).isEmpty());
            Harness::advance(1200);
            QCOMPARE(Harness::text(val), QString::fromLatin1(c.texte));
            QCOMPARE(niveau->x(), depart + 350 * c.scoreFinal);
            QCOMPARE(Harness::text(Scene::part(bilan, QStringLiteral("bilanT"))), qs(c.verdict));
            QCOMPARE(Scene::part(bilan, QStringLiteral("btQuitter"))->width(), 75.0);
            r.h->click(Scene::part(bilan, QStringLiteral("btDownload")));
            QCOMPARE(r.ouverts.size(), 1);
            QCOMPARE(r.ouverts[0].toString(), QStringLiteral(SITE_ATTENDU "spip.php?article227"));
            QVERIFY(r.bilan());
            r.h->click(Scene::part(bilan, QStringLiteral("btQuitter")));
            Harness::advance(600);
            QVERIFY(!r.bilan());
            QCOMPARE(Harness::state(r.menuCat()), 1);
        }
    }
};

CONVERTIS_SCREEN_TEST(TestFlux)
#include "test_flux.moc"
