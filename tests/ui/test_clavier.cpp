// A pupil who cannot use a mouse: Tab and Shift+Tab, Return and Space, Escape, with real key
// events through the window, on the real application.
#include <QQuickWindow>
#include <QtTest>

#include <memory>

#include "model/menus/Menus.h"
#include "platform/Scene.h"
#include "platform/testing/Harness.h"
#include "screens/ExoChoixUnite.h"
#include "tests/ui/Parcours.h"
#include "tests/ui/Vues.h"
#include "views/Registre.h"

using platform::Harness;
using platform::Scene;

namespace {

struct Run : Parcours {
    Run() : Parcours({1024, 768}, QStringLiteral(CONVERTIS_SOURCE_DIR), 0) {}
    QQuickItem* part(QQuickItem* v, const char* nom) const {
        return Scene::part(v, QString::fromLatin1(nom));
    }
    // Tab until cible has the focus; false when it never comes.
    bool tabulerVers(QQuickItem* cible, Qt::KeyboardModifiers m = Qt::NoModifier) {
        for (int i = 0; i < 40 && cible && h->focus() != cible; ++i)
            h->key(Qt::Key_Tab, m);
        return cible && h->focus() == cible;
    }
    QQuickItem* anneau() const {
        for (QQuickItem* i : scene.racine()->childItems())
            if (i->z() >= 1e7) return i;
        return nullptr;
    }
};

} // namespace

class TestClavier : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void uneSerieAuClavierSeulJusquAuBilanEtRetour() {
        Run r;
        QVERIFY(Harness::waitFor([&] { return r.app->donneeLue(Donnee::Longueurs); }));
        Harness::advance(500);
        // Main menu: the lengths card, with Return.
        QVERIFY(r.tabulerVers(r.boutonMenu(0)));
        r.h->key(Qt::Key_Return);
        Harness::advance(1000);
        QVERIFY(r.menuCat());
        // Category menu: the first exercise, with Space.
        QVERIFY(r.tabulerVers(r.part(r.menuCat(), "bt01")));
        r.h->key(Qt::Key_Space);
        Harness::advance(700);
        // Configuration: level 2, then go.
        QVERIFY(r.tabulerVers(r.part(r.configuration(), "chooseLevel.bt02")));
        r.h->key(Qt::Key_Return);
        QCOMPARE(r.ecranConfig()->numLevel(), 2);
        QVERIFY(r.tabulerVers(r.part(r.configuration(), "btValider")));
        r.h->key(Qt::Key_Return);
        Harness::advance(1000);
        QVERIFY(r.cadre() && r.cadre()->serie());
        const BoutonsUnites& b = *boutonsUnites('L');
        for (int q = 1; q <= 5; ++q) {
            auto* exo = dynamic_cast<ExoChoixUnite*>(r.genre());
            QVERIFY(exo);
            Harness::advance(400);
            const std::string attendue = exo->entree()[1];
            QQuickItem* juste = nullptr;
            for (std::size_t k = 0; k < b.unites.size(); ++k)
                if (b.unites[k] == attendue)
                    juste = r.part(r.exo(), QStringLiteral("bt0%1").arg(k + 1).toLatin1());
            QVERIFY(r.tabulerVers(juste));
            r.h->key(Qt::Key_Return);
            QCOMPARE(r.cadre()->serie()->score(), q);
            // The correction panel takes the focus, so that a screen reader reads it.
            QVERIFY(exo->correction());
            QCOMPARE(r.h->focus(), exo->correction());
            QVERIFY(r.tabulerVers(r.part(exo->correction(), "btContinuer")));
            r.h->key(Qt::Key_Return);
            Harness::advance(q < 5 ? 400 : 2600);
        }
        // Results: Escape leaves them, as their quit button does, then leaves the menu.
        QVERIFY(r.bilan());
        QCOMPARE(r.ecranBilan()->scoreFinal(), 1.0);
        r.h->key(Qt::Key_Escape);
        Harness::advance(700);
        QVERIFY(r.menuCat());
        Harness::advance(400);
        r.h->key(Qt::Key_Escape);
        Harness::advance(800);
        QVERIFY(r.principal());
    }

    void echapFaitCeQueFaitLeBoutonDeRetour() {
        Run r;
        Harness::advance(500);
        r.h->key(Qt::Key_Escape); // nothing to go back to on the main menu
        Harness::advance(500);
        QVERIFY(r.principal());
        r.h->click(r.boutonMenu(3));
        Harness::advance(1000);
        r.h->click(r.part(r.menuCat(), "bt04"));
        Harness::advance(700);
        r.h->key(Qt::Key_Escape); // the configuration's Back
        Harness::advance(800);
        QVERIFY(r.menuCat() && !r.configuration());
        QCOMPARE(r.sousMenu()->categorie(), 4);
        r.h->click(r.part(r.menuCat(), "bt04"));
        Harness::advance(700);
        r.h->click(r.part(r.configuration(), "btValider"));
        Harness::advance(1000);
        // In a series: the quit confirmation; Escape again closes it and the series goes on.
        r.h->key(Qt::Key_Escape);
        Harness::advance(600);
        QVERIFY(r.confirmation());
        r.h->key(Qt::Key_Escape);
        Harness::advance(600);
        QVERIFY(!r.confirmation() && r.exo());
        r.h->key(Qt::Key_Escape);
        Harness::advance(600);
        QVERIFY(r.confirmation());
        r.h->key(Qt::Key_Tab);
        QVERIFY(r.tabulerVers(r.part(r.confirmation(), "btAnnuler")));
        r.h->key(Qt::Key_Return);
        Harness::advance(1300);
        QVERIFY(!r.cadre() && r.menuCat());
        // A lesson: Escape quits it at once.
        r.h->click(r.part(r.menuCat(), "btM1"));
        Harness::advance(1000);
        QVERIFY(r.exo());
        r.h->key(Qt::Key_Escape);
        Harness::advance(800);
        QVERIFY(!r.cadre() && r.menuCat());
    }

    void rienNeRepondAuClavierPendantUneEntreeOuUnDepart() {
        Run r;
        // The main menu is still coming in: its card has the focus but does nothing.
        Harness::advance(100);
        QVERIFY(r.tabulerVers(r.boutonMenu(0)));
        r.h->key(Qt::Key_Return);
        Harness::advance(1000);
        QVERIFY(r.principal());
        // Once in, it answers once: a second Return while the menu leaves changes nothing.
        r.h->key(Qt::Key_Return);
        r.h->key(Qt::Key_Return);
        Harness::advance(1000);
        QCOMPARE(r.sousMenu()->categorie(), 1);
        // Escape while the configuration comes in does nothing either.
        r.h->click(r.part(r.menuCat(), "bt04"));
        Harness::advance(100);
        r.h->key(Qt::Key_Escape);
        Harness::advance(800);
        QVERIFY(r.configuration());
    }

    void tabEtMajTabSuiventLOrdreDeLecture() {
        Run r;
        Harness::advance(500);
        // The menu comes in with the focus on its first category; Tab goes on from the top.
        QCOMPARE(r.h->focus(), r.boutonMenu(0));
        r.h->key(Qt::Key_Tab, Qt::ShiftModifier);
        r.h->key(Qt::Key_Tab, Qt::ShiftModifier);
        r.h->key(Qt::Key_Tab, Qt::ShiftModifier);
        QList<QQuickItem*> avant;
        for (int i = 0; i < 7; ++i) {
            r.h->key(Qt::Key_Tab);
            avant << r.h->focus();
        }
        // The icon bar at the top first, left to right, then the categories.
        QCOMPARE(avant[0], Scene::part(r.principal()->barreIcone(), QStringLiteral("btPub")));
        QCOMPARE(avant[1], Scene::part(r.principal()->barreIcone(), QStringLiteral("btInfos")));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(avant[i + 2], r.boutonMenu(i));
        r.h->key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(r.h->focus(), r.boutonMenu(3));
        // The ring goes round the focused control, on top of everything.
        Harness::advance(16);
        QQuickItem* anneau = r.anneau();
        QVERIFY(anneau && anneau->isVisible());
        const QRectF bt = Parcours::boite(r.boutonMenu(3));
        const QRectF autour(anneau->position(), anneau->size());
        QVERIFY(autour.contains(bt));
        QVERIFY(autour.width() - bt.width() < 20);
    }

    // The ring is for a pupil at the keyboard: the focus the program gives as a screen comes in
    // draws none until a key is pressed, and a press of the pointer hides it again, from the main
    // menu to the category menu opened with a click.
    void lAnneauAttendLeClavier() {
        Run r;
        QVERIFY(Harness::waitFor([&] { return r.app->donneeLue(Donnee::Longueurs); }));
        Harness::advance(500);
        const auto montre = [&r] {
            Harness::advance(16);
            return r.anneau() && r.anneau()->isVisible();
        };
        QCOMPARE(r.h->focus(), r.boutonMenu(0));
        QVERIFY(!montre());
        r.h->key(Qt::Key_Tab);
        QVERIFY(montre());
        r.h->pressAt({5, 300}); // the background, beside the cards
        r.h->releaseAt({5, 300});
        QVERIFY(!montre());
        r.h->click(r.boutonMenu(0));
        Harness::advance(1000);
        QVERIFY(r.menuCat());
        QVERIFY(r.h->focus() && r.menuCat()->isAncestorOf(r.h->focus()));
        QVERIFY(!montre());
        r.h->key(Qt::Key_Tab);
        QVERIFY(montre());
    }
};

CONVERTIS_SCREEN_TEST(TestClavier)
#include "test_clavier.moc"
