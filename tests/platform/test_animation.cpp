// Tweens (delay, easing, completion, take-over), plain numbers and the per-frame tick, all on
// the manual clock: the values are exact at the given times.
#include "platform/testing/Harness.h"

#include <QEasingCurve>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include "platform/Ecran.h"

using platform::Easing;
using platform::Harness;
using platform::Scene;

namespace {

// A screen whose entrances and leaves the test starts itself.
struct EcranEssai : platform::Ecran {
    using Ecran::cree;
    using Ecran::Ecran;
    using Ecran::entre;
    using Ecran::entreDialogue;
    using Ecran::sortEnsemble;
    using Ecran::sortVersLeHaut;
};

} // namespace

class TestAnimation : public QObject {
    Q_OBJECT
    std::unique_ptr<Scene> scene;
    QQuickItem* boite = nullptr;

private Q_SLOTS:
    void init() {
        QTest::failOnWarning(QRegularExpression(".*"));
        scene = std::make_unique<Scene>();
        boite = scene->creerRectangle(Qt::white, 1, QRectF(0, 0, 100, 50));
    }
    void cleanup() { scene.reset(); }

    // A screen replaced while its views come in or go: their completions (which reach the
    // screen) never run, and the views that were leaving go all the same.
    void rienNeRevientAUnEcranParti() {
        auto ecran = std::make_unique<EcranEssai>(*scene, QSizeF(1024, 768));
        int rappels = 0;
        const auto compte = [&] { ++rappels; };
        QQuickItem* entrant = scene->creerRectangle(Qt::white, 1, QRectF(0, 0, 10, 10));
        QQuickItem* dialogue = scene->creerRectangle(Qt::white, 1, QRectF(0, 0, 10, 10));
        QPointer<QQuickItem> montant = scene->creerRectangle(Qt::white, 1, QRectF(0, 0, 10, 10));
        QPointer<QQuickItem> ensemble = scene->creerRectangle(Qt::white, 1, QRectF(0, 0, 10, 10));
        QPointer<QQuickItem> champ = ensemble;
        ecran->entre(entrant, 300, 0, Easing::Lineaire, compte);
        ecran->entreDialogue(dialogue, {0, 100}, 300, 0, Easing::Lineaire, compte);
        ecran->sortVersLeHaut(montant, 300, 90, compte);
        ecran->sortEnsemble({&champ}, 300, compte);
        Harness::advance(100);
        ecran.reset();
        Harness::advance(400);
        Harness::processEvents();
        QCOMPARE(rappels, 0);
        QVERIFY(!montant && !ensemble);
        QCOMPARE(entrant->opacity(), 1.0);
        // While the screen is there, each completion runs once.
        auto la = std::make_unique<EcranEssai>(*scene, QSizeF(1024, 768));
        QPointer<QQuickItem> autre = scene->creerRectangle(Qt::white, 1, QRectF(0, 0, 10, 10));
        la->entre(entrant, 300, 0, Easing::Lineaire, compte);
        la->sortVersLeHaut(autre, 300, 90, compte);
        Harness::advance(400);
        QCOMPARE(rappels, 2);
    }

    // A screen that goes takes its views with it, and nothing on them answers any more.
    void lesVuesDUnEcranPartent() {
        scene->setViewsBase(QStringLiteral(FIXTURES));
        platform::Harness h(*scene);
        auto ecran = std::make_unique<EcranEssai>(*scene, QSizeF(1024, 768));
        QPointer<QQuickItem> carte = ecran->cree(QStringLiteral("Carte"));
        QVERIFY(carte);
        QPointer<QQuickItem> bt = Scene::part(carte, QStringLiteral("btValider"));
        int clics = 0;
        Scene::onClick(bt, [&] { ++clics; });
        h.click(bt);
        QCOMPARE(clics, 1);
        ecran.reset();
        h.key(Qt::Key_Tab);
        h.key(Qt::Key_Return);
        QCOMPARE(clics, 1);
        Harness::processEvents();
        QVERIFY(!carte);
    }

    void lineaireAvecDelai() {
        int fins = 0;
        scene->anime(boite, {{"y", 320}, {"opacity", 0.0}}, 320, 160, Easing::Lineaire,
                     [&] { ++fins; });
        Harness::advance(160); // the delay: nothing moves yet
        QCOMPARE(boite->y(), 0.0);
        QCOMPARE(boite->opacity(), 1.0);
        Harness::advance(80);
        QCOMPARE(boite->y(), 80.0);
        QCOMPARE(boite->opacity(), 0.75);
        Harness::advance(160);
        QCOMPARE(boite->y(), 240.0);
        QCOMPARE(fins, 0);
        Harness::advance(80);
        QCOMPARE(boite->y(), 320.0);
        QCOMPARE(boite->opacity(), 0.0);
        QCOMPARE(fins, 1);
        Harness::advance(320);
        QCOMPARE(fins, 1); // once only
    }

    void departPrisAlaFinDuDelai() {
        scene->anime(boite, {{"x", 100}}, 160, 160);
        Harness::advance(80);
        boite->setX(60); // moved during the delay: the tween starts from here
        Harness::advance(80 + 80);
        QCOMPARE(boite->x(), 80.0);
    }

    void courbes_data() {
        QTest::addColumn<Easing>("easing");
        QTest::addColumn<QEasingCurve::Type>("type");
        QTest::newRow("lineaire") << Easing::Lineaire << QEasingCurve::Linear;
        QTest::newRow("OutQuad") << Easing::OutQuad << QEasingCurve::OutQuad;
        QTest::newRow("OutBack") << Easing::OutBack << QEasingCurve::OutBack;
        QTest::newRow("InBack") << Easing::InBack << QEasingCurve::InBack;
        QTest::newRow("OutQuint") << Easing::OutQuint << QEasingCurve::OutQuint;
        QTest::newRow("OutExpo") << Easing::OutExpo << QEasingCurve::OutExpo;
    }
    void courbes() {
        QFETCH(Easing, easing);
        QFETCH(QEasingCurve::Type, type);
        const QEasingCurve courbe(type);
        scene->anime(boite, {{"scale", 2.0}}, 320, 0, easing);
        for (int t = 64; t < 320; t += 64) {
            Harness::advance(64);
            QCOMPARE(boite->scale(), 1.0 + courbe.valueForProgress(t / 320.0));
        }
        Harness::advance(64);
        QCOMPARE(boite->scale(), 2.0);
    }
    void depassements() {
        scene->anime(boite, {{"x", 100}}, 320, 0, Easing::OutBack);
        qreal plusLoin = 0;
        for (int i = 0; i < 20; ++i) {
            Harness::advance(16);
            plusLoin = std::max(plusLoin, boite->x());
        }
        QVERIFY(plusLoin > 100); // it overshoots, then settles
        QCOMPARE(boite->x(), 100.0);
        scene->anime(boite, {{"x", 200}}, 320, 0, Easing::InBack);
        Harness::advance(64);
        QVERIFY(boite->x() < 100); // it backs up first
    }

    void couleurs() {
        QQuickItem* jauge = scene->creerRectangle(QColor("#000000"), 1, QRectF(0, 0, 10, 10));
        scene->anime(jauge, {{"color", QColor("#FF8040")}}, 320, 0);
        Harness::advance(160);
        const QColor milieu = jauge->property("color").value<QColor>();
        QVERIFY(qAbs(milieu.redF() - 0.5) < 0.002); // channels are 16-bit
        QVERIFY(qAbs(milieu.greenF() - 0x80 / 255.0 / 2) < 0.002);
        QVERIFY(qAbs(milieu.blueF() - 0x40 / 255.0 / 2) < 0.002);
        Harness::advance(160);
        QCOMPARE(jauge->property("color").value<QColor>(), QColor("#FF8040"));
        scene->anime(jauge, {{"color", QStringLiteral("#7BCA88")}}, 160, 0); // a colour name too
        Harness::advance(160);
        QCOMPARE(jauge->property("color").value<QColor>(), QColor("#7BCA88"));
    }

    void proprieteQuelconque() {
        scene->setViewsBase(QStringLiteral(FIXTURES));
        QQuickItem* jauge = scene->creerVue(QStringLiteral("Teinte"));
        scene->anime(jauge, {{"echelle", 0.25}, {"color", QColor("#FB6A7B")}}, 300, 0);
        Harness::advance(300);
        QCOMPARE(jauge->property("echelle").toReal(), 0.25);
        QCOMPARE(jauge->property("color").value<QColor>(), QColor("#FB6A7B"));
    }

    void reprisParUnTweenPlusRecent() {
        // Pointer over then out quickly: the shrink must win over the slower grow.
        scene->anime(boite, {{"scale", 1.25}, {"opacity", 0.5}}, 480, 0, Easing::OutBack);
        Harness::advance(96);
        scene->anime(boite, {{"scale", 1.0}}, 320, 0); // ends before the grow would
        Harness::advance(320);
        QCOMPARE(boite->scale(), 1.0);
        Harness::advance(160);
        QCOMPARE(boite->scale(), 1.0);
        QCOMPARE(boite->opacity(), 0.5); // the older tween keeps the properties nobody took
    }

    void zeroMilliseconde() {
        bool fini = false;
        scene->anime(boite, {{"x", 42}}, 0, 0, Easing::Lineaire, [&] { fini = true; });
        QVERIFY(!fini); // never inside the call itself
        Harness::advance(16);
        QCOMPARE(boite->x(), 42.0);
        QVERIFY(fini);
    }

    void cibleDetruitePendantLeTween() {
        bool fini = false;
        QPointer<QQuickItem> garde(boite);
        scene->anime(boite, {{"x", 100}}, 160, 0, Easing::Lineaire, [&] { fini = true; });
        Harness::advance(80);
        delete boite;
        Harness::advance(160);
        QVERIFY(!fini);
        QVERIFY(garde.isNull());
    }
    void cibleDetruitePendantLeDelai() {
        bool fini = false;
        scene->anime(boite, {{"x", 100}}, 160, 160, Easing::Lineaire, [&] { fini = true; });
        Harness::advance(80);
        delete boite;
        Harness::advance(400);
        QVERIFY(!fini);
    }
    void completionQuiDetruitLaCible() {
        QPointer<QQuickItem> garde(boite);
        int fins = 0;
        scene->anime(boite, {{"x", 100}}, 160, 0, Easing::Lineaire, [&] {
            ++fins;
            delete garde.data();
        });
        scene->anime(boite, {{"y", 100}}, 320, 0, Easing::Lineaire, [&] { ++fins; });
        Harness::advance(400);
        QVERIFY(garde.isNull());
        QCOMPARE(fins, 1); // the second tween died with its target
    }
    void enchainement() {
        // A completion that starts the next step, as the screens chain their transitions.
        scene->anime(boite, {{"x", 100}}, 160, 0, Easing::Lineaire, [&] {
            scene->anime(boite, {{"y", 100}}, 160, 0);
        });
        Harness::advance(160);
        QCOMPARE(boite->x(), 100.0);
        QCOMPARE(boite->y(), 0.0);
        Harness::advance(80);
        QCOMPARE(boite->y(), 50.0);
    }
    void arret() {
        bool fini = false;
        scene->anime(boite, {{"x", 100}}, 160, 0, Easing::Lineaire, [&] { fini = true; });
        Harness::advance(80);
        scene->arreteAnimations(boite);
        Harness::advance(160);
        QCOMPARE(boite->x(), 50.0);
        QVERIFY(!fini);
    }

    void nombre() {
        QList<qreal> valeurs;
        bool fini = false;
        scene->animeNombre(
            0, 64, 320, 32, Easing::Lineaire, [&](qreal v) { valeurs << v; }, [&] { fini = true; });
        Harness::advance(32 + 160);
        QCOMPARE(valeurs.last(), 32.0);
        Harness::advance(160);
        QCOMPARE(valeurs.last(), 64.0);
        QVERIFY(fini);
    }
    void nombreAvecContexteDetruit() {
        auto* contexte = new QObject;
        int appels = 0;
        scene->animeNombre(
            0, 1, 320, 0, Easing::Lineaire, [&](qreal) { ++appels; }, [&] { ++appels; }, contexte);
        Harness::advance(48);
        const int avant = appels;
        delete contexte;
        Harness::advance(320);
        QCOMPARE(appels, avant);
    }

    void tick() {
        QList<qint64> vus;
        const int id = scene->ajouteTick([&](qint64 ms) { vus << ms; });
        Harness::advance(48);
        QCOMPARE(vus, (QList<qint64>{16, 32, 48}));
        const int second = scene->ajouteTick([&](qint64 ms) { vus << -ms; });
        Harness::advance(16);
        QCOMPARE(vus.mid(3), (QList<qint64>{64, -16}));
        scene->retireTick(id);
        scene->retireTick(second);
        Harness::advance(64);
        QCOMPARE(vus.size(), 5);
    }
    void tickQuiSeRetire() {
        int appels = 0, id = 0;
        id = scene->ajouteTick([&](qint64 ms) {
            ++appels;
            if (ms >= 32) scene->retireTick(id);
        });
        Harness::advance(160);
        QCOMPARE(appels, 2);
    }

    // A view coming in (moving while it fades in) is one picture from the first step of its
    // move to the end of the last tween bringing it in, even once an overshooting ease has made
    // it opaque; not while it waits out a delay, nor when it only moves, fades or grows.
    void uneVueQuiEntreEstUneImageJusquAuRepos() {
        scene->setViewsBase(QStringLiteral(FIXTURES));
        QPointer<QQuickItem> vue = scene->creerVue(QStringLiteral("Glissante"));
        QVERIFY(vue);
        const auto image = [&] { return vue->property("enMouvement").toBool(); };
        Scene::setOpacite(vue, 0);
        scene->anime(vue, {{"y", 100}, {"opacity", 1.0}}, 160, 80, Easing::OutBack);
        Harness::advance(40);
        QVERIFY(!image());
        Harness::advance(120);
        QCOMPARE(vue->opacity(), 1.0); // overshot, while it still moves
        QVERIFY(vue->y() > 100);
        QVERIFY(image());
        scene->anime(vue, {{"x", 50}, {"opacity", 1.0}}, 160);
        Harness::advance(80); // the first entrance has ended, not the second
        QCOMPARE(vue->y(), 100.0);
        QVERIFY(image());
        Harness::advance(80);
        QVERIFY(!image());

        for (const platform::Proprietes& vers : {platform::Proprietes{{"y", 0}},
                                                 {{"opacity", 1.0}},
                                                 {{"y", 10}, {"opacity", 0.0}},
                                                 {{"scale", 2}, {"x", 0}, {"opacity", 1.0}}}) {
            scene->anime(vue, vers, 160);
            Harness::advance(80);
            QVERIFY(!image());
            Harness::advance(160);
        }

        // Something in it starts to change while it comes in, a part or a count about the view:
        // from then on it is drawn directly, and stays so until the entrance has ended. Something
        // changing elsewhere leaves it one picture.
        QQuickItem* part = Scene::part(vue, QStringLiteral("part"));
        QVERIFY(part);
        QPointer<QQuickItem> ailleurs = scene->creerVue(QStringLiteral("Glissante"));
        QVERIFY(ailleurs);
        const std::vector<std::function<void()>> changements{
            [&] {
                scene->anime(part, {{"opacity", 0.5}}, 40);
            },
            [&] {
                scene->animeNombre(
                    0, 1, 40, 0, Easing::Lineaire, [](qreal) {}, {}, vue);
            }};
        for (const auto& change : changements) {
            scene->anime(vue, {{"y", 0}, {"opacity", 1.0}}, 160);
            Harness::advance(40);
            scene->anime(ailleurs, {{"opacity", 0.5}}, 40);
            Harness::advance(20);
            QVERIFY(image());
            change();
            Harness::advance(20);
            QVERIFY(!image());
            Harness::advance(60); // the change over, the entrance still under way
            QVERIFY(!image());
            Harness::advance(80);
            QVERIFY(!image());
            scene->anime(vue, {{"y", 10}, {"opacity", 1.0}}, 80); // the next entrance is marked
            Harness::advance(40);
            QVERIFY(image());
            Harness::advance(80);
            QVERIFY(!image());
        }
        delete ailleurs.data();

        // Gone while it comes in: its count goes with it, and a view made next starts at rest.
        scene->anime(vue, {{"y", 0}, {"opacity", 1.0}}, 160);
        Harness::advance(80);
        QVERIFY(image());
        delete vue.data();
        Harness::advance(160);
        QPointer<QQuickItem> suivante = scene->creerVue(QStringLiteral("Glissante"));
        QVERIFY(suivante);
        QVERIFY(!suivante->property("enMouvement").toBool());
        scene->anime(suivante, {{"y", 10}, {"opacity", 1.0}}, 160);
        Harness::advance(80);
        QVERIFY(suivante->property("enMouvement").toBool());
        Harness::advance(120);
        QVERIFY(!suivante->property("enMouvement").toBool());
    }

    // An entrance waits, hidden, until its pictures are in, then barely there until two frames
    // drawn with them are on the screen, and no longer: it starts at the end of the second,
    // before the clock moves on.
    void uneEntreeAttendSesImagesPuisDeuxImagesDessinees() {
        Harness h(*scene);
        scene->setViewsBase(QStringLiteral(FIXTURES));
        QQuickItem* vue = scene->creerVue(QStringLiteral("AvecImage"));
        QQuickItem* image = Scene::part(vue, QStringLiteral("image"));
        QVERIFY(image);
        int imagesDessinees = 0;
        connect(scene->fenetre(), &QQuickWindow::frameSwapped, image, [&] {
            if (image->property("status").toInt() == 1) ++imagesDessinees; // Image.Ready
        });
        int dessineesAuDepart = -1;
        const qint64 debut = Harness::now();
        scene->quandAffichable({vue}, [&] { dessineesAuDepart = imagesDessinees; });
        QCOMPARE(dessineesAuDepart, -1); // still loading: it waits
        QCOMPARE(vue->opacity(), 0.0);
        QVERIFY(Harness::waitFor([&] { return dessineesAuDepart >= 0; }, 2000));
        QCOMPARE(dessineesAuDepart, 2);
        QVERIFY(vue->opacity() > 0 && vue->opacity() < 0.05);
        QCOMPARE(Harness::now(), debut); // the manual clock has not moved: no wait for it
    }

    // Pictures already made still wait for the frames drawn with the views, where nothing
    // moves: the frames where a view's picture is made are not its entrance's first steps.
    void uneEntreeAuxImagesPretesAttendDeuxImagesDessinees() {
        Harness h(*scene);
        scene->setViewsBase(QStringLiteral(FIXTURES));
        QQuickItem* vue = scene->creerVue(QStringLiteral("Glissante"));
        QVERIFY(vue);
        int images = 0;
        connect(scene->fenetre(), &QQuickWindow::frameSwapped, vue, [&] { ++images; });
        scene->fenetre()->update();
        QVERIFY(Harness::waitFor([&] { return images > 0; }, 2000)); // the window shows frames
        images = 0;
        int imagesAuDepart = -1;
        const qint64 debut = Harness::now();
        QVERIFY(!scene->attendDesImages());
        scene->quandAffichable({vue}, [&] { imagesAuDepart = images; });
        QCOMPARE(imagesAuDepart, -1);
        QVERIFY(scene->attendDesImages());
        QVERIFY(Harness::waitFor([&] { return imagesAuDepart >= 0; }, 2000));
        QCOMPARE(imagesAuDepart, 2);
        QVERIFY(!scene->attendDesImages());
        QCOMPARE(Harness::now(), debut);
    }
};

CONVERTIS_SCREEN_TEST(TestAnimation)
#include "test_animation.moc"
