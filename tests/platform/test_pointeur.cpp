// Pointer handlers of parts, a veil that blocks them, dragging inside a rectangle and the
// whole-screen listeners, with real mouse events sent through the window.
#include "platform/testing/Harness.h"

#include <QQuickItem>
#include <QRegularExpression>

using platform::Harness;
using platform::Pointeur;
using platform::Scene;

// Sends mouse and key events through a Harness to a view loaded from the fixtures, and checks
// which handlers of Scene answer. Handlers set by ecoute() append lines to a journal, so the tests
// can compare both what happened and in which order. The view is drawn at scale 2: its button, at
// (20, 200) in the view, covers (40..280, 400..520) in the scene, and the coordinates in the tests
// come from that. Veils, dragging, keyboard focus and whole-screen listeners are checked on the
// same setup.
class TestPointeur : public QObject {
    Q_OBJECT
    std::unique_ptr<Scene> scene;
    // Built on *scene, so it is created after the scene and destroyed before it.
    std::unique_ptr<Harness> h;
    // Like bt, a plain pointer to an item of the current scene: init() sets both again, and they
    // must not be used once the view is destroyed.
    QQuickItem* carte = nullptr;
    QQuickItem* bt = nullptr;
    QStringList journal;

    // Sets all five handlers, each writing the name and the event, as in "bt press". The name is
    // captured by value because the handlers outlive this call.
    void ecoute(QQuickItem* item, const QString& nom) {
        Scene::onPress(item, [this, nom] { journal << nom + " press"; });
        Scene::onRelease(item, [this, nom] { journal << nom + " release"; });
        Scene::onClick(item, [this, nom] { journal << nom + " click"; });
        Scene::onOver(item, [this, nom] { journal << nom + " over"; });
        Scene::onOut(item, [this, nom] { journal << nom + " out"; });
    }

private Q_SLOTS:
    void init() {
        QTest::failOnWarning(QRegularExpression(".*"));
        scene = std::make_unique<Scene>();
        // Set before creerVue(), which needs the folder to find "Carte".
        scene->setViewsBase(QStringLiteral(FIXTURES));
        carte = scene->creerVue(QStringLiteral("Carte"));
        Scene::setEchelle(carte, 2); // handlers follow the view's scale
        bt = Scene::part(carte, QStringLiteral("btValider"));
        h = std::make_unique<Harness>(*scene);
        journal.clear();
    }
    void cleanup() {
        h.reset();
        scene.reset();
    }

    // The pointer starts outside the button so that moving onto it is a real entry, and leaves at
    // the end to cause the "out". The whole list is compared, which also fixes the order: the
    // release comes before the click.
    void appuiRelacheClic() {
        ecoute(bt, "bt");
        h->moveTo({5, 5});
        h->hover(bt);
        h->click(bt);
        h->moveTo({5, 5});
        QCOMPARE(journal, (QStringList{"bt over", "bt press", "bt release", "bt click", "bt out"}));
    }

    // The release still goes to the part that took the press, but a click needs both on the part.
    // Only these two lines are checked, as moving away may add others.
    void relacheAilleursSansClic() {
        ecoute(bt, "bt");
        h->press(bt);
        h->releaseAt({700, 100}); // outside the button, which lies at (40..280, 400..520)
        QVERIFY(journal.contains("bt release"));
        QVERIFY(!journal.contains("bt click"));
    }

    void horsDuBoutonRienNarrive() {
        ecoute(bt, "bt");
        // 450 is within the button's height, so only x, 20 pixels past the edge at 280, puts the
        // point outside.
        h->pressAt({300, 450}); // just right of the scaled button
        h->releaseAt({300, 450});
        QCOMPARE(journal, QStringList{});
    }

    // Detaching takes off all five handlers, including "over", which the click would otherwise
    // cause as the pointer arrives.
    void detache() {
        ecoute(bt, "bt");
        Scene::detache(bt);
        h->click(bt);
        QCOMPARE(journal, QStringList{});
        Scene::onClick(bt, [this] { journal << "de nouveau"; }); // handlers may come back
        h->click(bt);
        QCOMPARE(journal, QStringList{"de nouveau"});
    }

    void detacheDepuisSonPropreAppui() {
        // As soon as a button is pressed, the buttons that compete with it stop responding.
        QQuickItem* autre = Scene::part(carte, QStringLiteral("chooseQuestions.val1"));
        ecoute(autre, "autre");
        Scene::onPress(bt, [this, autre] {
            journal << "bt press";
            Scene::detache(bt);
            // autre is read from this closure after the line above has taken the handler off, so
            // the closure has to outlive its own removal.
            Scene::detache(autre);
        });
        Scene::onClick(bt, [this] { journal << "bt click"; });
        // The release of this first click finds the button already detached, so no "bt click"
        // follows the press.
        h->click(bt);
        h->click(autre);
        h->click(bt);
        QCOMPARE(journal, QStringList{"bt press"});
    }

    // The view goes away while its own button is still handling the click, so nothing after the
    // handler may touch the button.
    void clicQuiDetruitLaVue() {
        Scene::onClick(bt, [this] {
            journal << "clic";
            Scene::detruit(carte);
        });
        QPointer<QQuickItem> garde(carte);
        h->click(bt);
        // The destruction may be put off until the handler has returned; the events are run so
        // that the QPointer has become null.
        Harness::processEvents();
        QVERIFY(garde.isNull());
        QCOMPARE(journal, QStringList{"clic"});
    }

    void uneVueQuiNEstPasToutEntiereNeRepondPas_data() {
        QTest::addColumn<double>("opaciteVue");
        QTest::addColumn<double>("opaciteBouton");
        QTest::addColumn<bool>("visible");
        QTest::newRow("vue invisible") << 0.0 << 1.0 << true;
        QTest::newRow("vue qui entre") << 0.5 << 1.0 << true;
        // Only full opacity counts: at 0.99 the button is still refused.
        QTest::newRow("bouton qui entre") << 1.0 << 0.99 << true;
        QTest::newRow("vue cachee") << 1.0 << 1.0 << false;
    }
    // The opacity of the view counts as much as the button's own. At the end the same click is
    // repeated with everything restored, to show that the refusal came from the state and not from
    // the handlers.
    void uneVueQuiNEstPasToutEntiereNeRepondPas() {
        QFETCH(double, opaciteVue);
        QFETCH(double, opaciteBouton);
        QFETCH(bool, visible);
        // What lies under it gets nothing either.
        QQuickItem* dessous = scene->creerRectangle(QColor("#FFFFFF"), 1, QRectF(0, 0, 1024, 768));
        // Behind the view and as large as the screen, so it would receive a press that the button
        // lets through.
        dessous->setZ(-1);
        ecoute(dessous, "dessous");
        ecoute(bt, "bt");
        carte->setOpacity(opaciteVue);
        bt->setOpacity(opaciteBouton);
        carte->setVisible(visible);
        h->click(bt);
        QVERIFY2(!journal.contains("bt click") && !journal.contains("bt press"),
                 qPrintable(journal.join(", ")));
        // A view that is only transparent still stops the press. A hidden one takes no events at
        // all, so in that row the press may reach what lies below.
        QVERIFY2(!journal.contains("dessous press") || !visible, qPrintable(journal.join(", ")));
        // Once it is all there, it answers.
        carte->setOpacity(1);
        bt->setOpacity(1);
        carte->setVisible(true);
        journal.clear();
        h->click(bt);
        QVERIFY(journal.contains("bt click"));
        QVERIFY(!journal.contains("dessous press"));
    }

    // A part that declares `enfonce` shows itself pressed exactly while a release would click.
    void enfonceTantQueLeClicTient() {
        const auto enfonce = [this] { return bt->property("enfonce").toBool(); };
        ecoute(bt, "bt");
        h->press(bt);
        QVERIFY(enfonce());
        h->moveTo({700, 100}); // off the button, which lies at (40..280, 400..520)
        QVERIFY(!enfonce());
        h->moveTo({270, 510});
        QVERIFY(enfonce());
        h->release(bt);
        QVERIFY(!enfonce());
        QVERIFY(journal.contains("bt click"));
        h->press(bt);
        h->releaseAt({700, 100});
        QVERIFY(!enfonce());
    }

    // Once detached, the part no longer handles the release, so detaching itself has to put
    // enfonce back to false or the button would stay drawn as pressed.
    void enfonceLacheQuandLaPartieSeDetache() {
        Scene::onPress(bt, [this] { Scene::detache(bt); });
        h->press(bt);
        QVERIFY(!bt->property("enfonce").toBool());
        h->release(bt);
        QVERIFY(!bt->property("enfonce").toBool());
    }

    void sansEnfonceRienNestAjoute() {
        QQuickItem* autre = Scene::part(carte, QStringLiteral("chooseQuestions.val1"));
        ecoute(autre, "autre");
        h->press(autre);
        QVERIFY(journal.contains("autre press"));
        // Setting an undeclared property on a QObject would create a dynamic one, and this would
        // then be valid.
        QVERIFY(!autre->property("enfonce").isValid());
        h->release(autre);
        QVERIFY(!autre->property("enfonce").isValid());
    }

    // A click handler is what makes a part a tab stop. Return and Space each give a click alone,
    // with no press or release in the journal, and follow the same rule of full opacity as the
    // mouse.
    void unePartieCliquableEstUnControleDuClavier() {
        ecoute(bt, "bt");
        QVERIFY(bt->activeFocusOnTab());
        h->key(Qt::Key_Tab);
        QCOMPARE(h->focus(), bt);
        h->key(Qt::Key_Return);
        h->key(Qt::Key_Space);
        QCOMPARE(journal, (QStringList{"bt click", "bt click"}));
        // Not while its view is fading in.
        carte->setOpacity(0.5);
        h->key(Qt::Key_Return);
        QCOMPARE(journal.size(), 2);
        carte->setOpacity(1);
        // Detached, it is no control any more.
        Scene::detache(bt);
        QVERIFY(!bt->activeFocusOnTab());
        h->key(Qt::Key_Return);
        QCOMPARE(journal.size(), 2);
        // A part without a click is none.
        QQuickItem* autre = Scene::part(carte, QStringLiteral("chooseQuestions.val1"));
        // A press handler alone does not make a tab stop, since the keys could only cause a click.
        Scene::onPress(autre, [] {});
        QVERIFY(!autre->activeFocusOnTab());
    }

    // The focus is already on the button when the veil appears and stays there, so the veil has to
    // be taken into account at each key. Once it is gone, Return works again without another Tab.
    void unVoileArreteAussiLeClavier() {
        ecoute(bt, "bt");
        h->key(Qt::Key_Tab);
        QCOMPARE(h->focus(), bt);
        QQuickItem* voile = scene->creerRectangle(QColor("#808283"), 0.15, QRectF(0, 0, 1024, 768));
        Scene::bloque(voile);
        h->key(Qt::Key_Return);
        QVERIFY(journal.isEmpty());
        Scene::detruit(voile);
        Harness::processEvents();
        h->key(Qt::Key_Return);
        QCOMPARE(journal, QStringList{"bt click"});
    }

    // Tab through a list longer than its box scrolls each control into view, both ways.
    void leFocusDefileDansSaListe() {
        QQuickItem* vue = scene->creerVue(QStringLiteral("Defilement"));
        QQuickItem* liste = Scene::part(vue, QStringLiteral("defilement"));
        const auto enVue = [liste](QQuickItem* item) {
            // Mapped into the box and not into its content, so the result already includes the
            // scrolling.
            const QRectF r = item->mapRectToItem(liste, QRectF(QPointF(), item->size()));
            return r.top() >= 0 && r.bottom() <= liste->height();
        };
        QList<QQuickItem*> lignes;
        for (int i = 0; i < 12; ++i) {
            lignes << Scene::part(vue, QStringLiteral("ligne%1").arg(i));
            Scene::onClick(lignes.back(), [] {});
        }
        QQuickItem* apres = Scene::part(vue, QStringLiteral("apres"));
        Scene::onClick(apres, [] {});
        // Otherwise the button would be a tab stop too, and the first Tab might not reach the
        // first row.
        Scene::detache(bt);
        for (QQuickItem* ligne : lignes) {
            h->key(Qt::Key_Tab);
            QCOMPARE(h->focus(), ligne);
            QVERIFY2(enVue(ligne), qPrintable(ligne->objectName()));
        }
        // Twelve rows of 50 in a box of 200 give 600 - 200 = 400, the end of the list: the last
        // row is brought in with no gap below it.
        QCOMPARE(liste->property("contentY").toReal(), 12 * 50 - 200.0);
        // Leaving the list keeps it where it is.
        h->key(Qt::Key_Tab);
        QCOMPARE(h->focus(), apres);
        QCOMPARE(liste->property("contentY").toReal(), 12 * 50 - 200.0);
        for (int i = 11; i >= 0; --i) {
            h->key(Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(h->focus(), lignes[i]);
            QVERIFY2(enVue(lignes[i]), qPrintable(lignes[i]->objectName()));
        }
        QCOMPARE(liste->property("contentY").toReal(), 0.0);
    }

    void echapAppartientAuDernierQuiLaDonnee() {
        int premier = 0, second = 0;
        // Only the addresses identify the owners; both values are 0 and are not looked at.
        const int a = 0, b = 0; // two owners
        scene->setEchap([&] { ++premier; }, &a);
        h->key(Qt::Key_Escape);
        scene->setEchap([&] { ++second; }, &b);
        scene->retireEchap(&a); // no longer its own: nothing changes
        h->key(Qt::Key_Escape);
        scene->retireEchap(&b);
        // Removing the second handler does not bring back the first, which was replaced and not
        // stacked.
        h->key(Qt::Key_Escape);
        QCOMPARE(premier, 1);
        QCOMPARE(second, 1);
    }

    // The veil stops hovering as well as clicks, hence a journal with nothing in it, not even "bt
    // over".
    void voileBloque() {
        ecoute(bt, "bt");
        QQuickItem* voile = scene->creerRectangle(QColor("#808283"), 0.15, QRectF(0, 0, 1024, 768));
        Scene::bloque(voile);
        h->moveTo({5, 5});
        h->hover(bt);
        h->click(bt);
        QCOMPARE(journal, QStringList{});
        Scene::detruit(voile);
        Harness::processEvents();
        h->click(bt);
        QVERIFY(journal.contains("bt click"));
    }

    void glisseDansUnRectangle_data() {
        QTest::addColumn<QPointF>("vers");
        QTest::addColumn<QPointF>("position");
        // The button's centre starts at scene (160, 460), its position at (20, 200) in the
        // view.
        QTest::newRow("dedans") << QPointF(200, 400) << QPointF(40, 170);
        QTest::newRow("trop a gauche et en haut") << QPointF(2, 2) << QPointF(10, 150);
        // Unlimited, the button would reach (440, 320). The rectangle holds its position, not its
        // whole area: x stays within 10..100 and y within 150..220.
        QTest::newRow("trop a droite et en bas") << QPointF(1000, 700) << QPointF(100, 220);
    }
    void glisseDansUnRectangle() {
        QFETCH(QPointF, vers);
        QFETCH(QPointF, position);
        Scene::glisse(
            bt, QRectF(10, 150, 90, 70), [this] { journal << "prise"; },
            [this] { journal << "lachee"; });
        h->dragTo(bt, vers);
        QCOMPARE(bt->position(), position);
        QCOMPARE(journal, (QStringList{"prise", "lachee"}));
    }

    // Listeners receive scene coordinates wherever the event falls, on a part or not. For moves
    // only the last point is compared, as their number depends on how the harness sends them.
    void ecouteEcran() {
        QList<QPointF> appuis, mouvements, relaches;
        const int a = scene->ecouteEcran(Pointeur::Appui, [&](QPointF p) { appuis << p; });
        const int m = scene->ecouteEcran(Pointeur::Mouvement, [&](QPointF p) { mouvements << p; });
        scene->ecouteEcran(Pointeur::Relache, [&](QPointF p) { relaches << p; });
        ecoute(bt, "bt");
        h->pressAt({160, 460});
        h->moveTo({500, 300});
        h->releaseAt({500, 300});
        QCOMPARE(appuis, QList<QPointF>{QPointF(160, 460)});
        QCOMPARE(mouvements.last(), QPointF(500, 300));
        QCOMPARE(relaches, QList<QPointF>{QPointF(500, 300)});
        QVERIFY(journal.contains("bt press")); // listening does not take the event
        // The number returned by ecouteEcran() removes that one listener. Afterwards the lists
        // keep their earlier contents although new events are sent.
        scene->retireEcoute(a);
        scene->retireEcoute(m);
        h->pressAt({10, 10});
        h->moveTo({20, 20});
        QCOMPARE(appuis.size(), 1);
        QCOMPARE(mouvements.last(), QPointF(500, 300));
    }

    void contient_data() {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("dedans");
        QTest::newRow("centre") << QPointF(160, 460) << true;
        QTest::newRow("coin haut gauche") << QPointF(40, 400) << true;
        // One pixel past the right edge at 280; the next row is one above the top at 400. The
        // point is given in the scene, so the scale of the view has to be applied.
        QTest::newRow("juste a droite") << QPointF(281, 460) << false;
        QTest::newRow("au-dessus") << QPointF(160, 399) << false;
    }
    void contient() {
        QFETCH(QPointF, point);
        QFETCH(bool, dedans);
        QCOMPARE(Scene::contient(bt, point), dedans);
    }

    // Nothing is changed on the button itself: its own opacity stays 1 while the view fades, so
    // the answer has to take its ancestors into account. A null item counts as not visible.
    void visibleEffectivement() {
        QVERIFY(Harness::visible(bt));
        carte->setOpacity(0);
        QVERIFY(!Harness::visible(bt));
        carte->setOpacity(1);
        carte->setVisible(false);
        QVERIFY(!Harness::visible(bt));
        QVERIFY(!Harness::visible(nullptr));
    }
};

CONVERTIS_SCREEN_TEST(TestPointeur)
#include "test_pointeur.moc"
