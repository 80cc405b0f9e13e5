// The frame benchmark's recorder counts every frame of a phase: a heavy frame drawn right after
// the input that starts it, even inside the input's own event processing (as the software
// renderer draws it), is in the phase; a frame where views wait for their pictures is counted
// apart; nothing drawn between phases is counted.
#include "Releve.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

constexpr qint64 kLourdeUs = 60'000; // the scripted frame's work, at least
constexpr int kTraitementMs = 20;    // the input handler's own work

// A bare window whose next frame, after a press, a move or a release, is heavy. The input's
// handler takes a while, as the program's do when they build views: the frame is due when the
// input's own event processing ends, and a renderer without a thread of its own draws it there.
class Fenetre : public QQuickWindow {
public:
    Fenetre() {
        resize(320, 240);
        setColor(Qt::white);
        connect(
            this, &QQuickWindow::beforeRendering, this,
            [this] {
                if (lourde.exchange(false))
                    std::this_thread::sleep_for(std::chrono::microseconds(kLourdeUs));
            },
            Qt::DirectConnection);
    }
    std::atomic<bool> lourde = false;
    QEvent::Type declencheur = QEvent::MouseButtonRelease;

protected:
    bool event(QEvent* e) override {
        if (e->type() == declencheur) {
            lourde = true;
            update();
            std::this_thread::sleep_for(std::chrono::milliseconds(kTraitementMs));
        }
        return QQuickWindow::event(e);
    }
};

qint64 plusLourde(const std::vector<qint64>& travaux) {
    return travaux.empty() ? 0 : *std::max_element(travaux.begin(), travaux.end());
}

} // namespace

class TestReleve : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void uneImageLourdeApresLEntreeEstDansSaPhase_data() {
        QTest::addColumn<int>("declencheur");
        QTest::addColumn<int>("entree");
        QTest::newRow("clic") << int(QEvent::MouseButtonRelease) << 0;
        QTest::newRow("appui") << int(QEvent::MouseButtonPress) << 1;
        QTest::newRow("glisser") << int(QEvent::MouseMove) << 2;
    }
    void uneImageLourdeApresLEntreeEstDansSaPhase() {
        QFETCH(int, declencheur);
        QFETCH(int, entree);
        Fenetre f;
        f.declencheur = QEvent::Type(declencheur);
        Releve releve(&f);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTest::qWait(100);
        const QPoint a(100, 100), b(120, 100);
        releve.phase("changement", 200, [&] {
            if (entree == 0) QTest::mouseClick(&f, Qt::LeftButton, {}, a);
            if (entree >= 1) QTest::mousePress(&f, Qt::LeftButton, {}, a);
            if (entree == 2) QTest::mouseMove(&f, b);
        });
        if (entree >= 1) QTest::mouseRelease(&f, Qt::LeftButton, {}, entree == 2 ? b : a);
        QVERIFY(!f.lourde);
        QCOMPARE_GE(plusLourde(releve.travaux("changement")), kLourdeUs);
    }

    // A frame drawn while views wait for their pictures goes under their own name, whatever
    // the phase; one drawn outside every phase is counted nowhere.
    void lesAttentesEtLesImagesHorsPhaseSontAPart() {
        Fenetre f;
        std::atomic<bool> attente = false;
        Releve releve(&f, [&attente] { return attente.load(); });
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QPoint p(100, 100);
        QTest::mouseClick(&f, Qt::LeftButton, {}, p); // before any phase
        QTest::qWait(200);
        QVERIFY(!f.lourde);
        QVERIFY(releve.phases().empty());
        attente = true;
        releve.phase("changement", 200, [&] { QTest::mouseClick(&f, Qt::LeftButton, {}, p); });
        QCOMPARE_GE(plusLourde(releve.travaux(Releve::kAttente)), kLourdeUs);
        QCOMPARE_LT(plusLourde(releve.travaux("changement")), kLourdeUs);
        QCOMPARE(releve.phases(), (std::vector<std::string>{"changement", Releve::kAttente}));
    }
};

QTEST_MAIN(TestReleve)
#include "test_releve.moc"
