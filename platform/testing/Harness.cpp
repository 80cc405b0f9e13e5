#include "platform/testing/Harness.h"

#include <QAbstractAnimation>
#include <QAnimationDriver>
#include <QDir>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace platform {

namespace {

class HorlogeManuelle : public QAnimationDriver {
public:
    using QAnimationDriver::QAnimationDriver;
    qint64 elapsed() const override { return temps; }
    void pas(int ms) {
        temps += ms;
        advance();
    }
    qint64 temps = 0;
};

// Qt stops the driver when no animation runs and restarts it on the wall clock's time base;
// this endless animation keeps it running, so every frame is exactly the step asked for.
class Veilleuse : public QAbstractAnimation {
public:
    using QAbstractAnimation::QAbstractAnimation;
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int) override {}
};

HorlogeManuelle* horloge = nullptr;
qint64 origine = 0;
QPointer<Scene> sceneMontree; // the scene of the last harness

void definitSiVide(const char* nom, const QByteArray& valeur) {
    if (qEnvironmentVariableIsEmpty(nom)) qputenv(nom, valeur);
}

} // namespace

void Harness::prepareEnvironment() {
    definitSiVide("QT_QPA_PLATFORM", "offscreen");
    // The threaded loop would drive animations from the render thread's own clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    static QTemporaryDir dossier;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = dossier.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    definitSiVide("XDG_CACHE_HOME", QFile::encodeName(dossier.filePath(QStringLiteral("cache"))));
}

void Harness::installClock() {
    if (horloge) return;
    // Both belong to the application and go with it.
    horloge = new HorlogeManuelle(QCoreApplication::instance());
    horloge->install();
    (new Veilleuse(QCoreApplication::instance()))->start(QAbstractAnimation::DeleteWhenStopped);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(); // its timers start queued
    horloge->pas(16); // the first frame also carries the wall-clock start offset
    origine = horloge->temps;
}

qint64 Harness::now() {
    return horloge ? horloge->temps - origine : 0;
}

void Harness::processEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Harness::advance(int ms) {
    Q_ASSERT(horloge);
    while (ms > 0) {
        const int pas = std::min(ms, 16);
        processEvents(); // animations started since the last frame join this one
        // Views waiting for their pictures get them drawn before the clock moves on: on the
        // screen those frames come when the window can draw them, not after a set time.
        if (sceneMontree && sceneMontree->attendDesImages() &&
            !QTest::qWaitFor([] { return !sceneMontree || !sceneMontree->attendDesImages(); }))
            qWarning("Convertis: views waited for a frame that never came");
        horloge->pas(pas);
        processEvents();
        ms -= pas;
    }
}

bool Harness::waitFor(const std::function<bool()>& pred, int timeoutMs) {
    const bool ok = QTest::qWaitFor(pred, timeoutMs);
    processEvents();
    return ok;
}

Harness::Harness(Scene& scene) : scene_(scene) {
    sceneMontree = &scene;
    // A script error in a view fails the test that meets it: the view would go on, drawn wrong.
    QObject::connect(
        scene_.engine(), &QQmlEngine::warnings, &scene_, [](const QList<QQmlError>& erreurs) {
            if (!erreurs.isEmpty())
                QTest::qFail(qPrintable(erreurs.first().toString()), __FILE__, __LINE__);
        });
    scene_.montre();
    if (!QTest::qWaitForWindowExposed(scene_.fenetre()))
        qWarning("Convertis: the test window was never exposed");
    processEvents();
}

QPointF Harness::centre(QQuickItem* item) {
    return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)) : QPointF();
}

void Harness::pressAt(QPointF p) {
    metAJour();
    souris_ = p;
    QTest::mousePress(scene_.fenetre(), Qt::LeftButton, {}, p.toPoint());
    processEvents();
}

void Harness::moveTo(QPointF p) {
    metAJour();
    souris_ = p;
    QTest::mouseMove(scene_.fenetre(), p.toPoint());
    processEvents();
}

void Harness::releaseAt(QPointF p) {
    metAJour();
    souris_ = p;
    QTest::mouseRelease(scene_.fenetre(), Qt::LeftButton, {}, p.toPoint());
    processEvents();
}

// Lays the scene out as the next frame would (Rows and anchors settle at polish time, which
// the offscreen window reaches on the wall clock), so that a point lands where a pupil sees it.
void Harness::metAJour() {
    scene_.fenetre()->grabWindow();
}

void Harness::press(QQuickItem* item) {
    metAJour();
    pressAt(centre(item));
}
void Harness::release(QQuickItem* item) {
    metAJour();
    releaseAt(centre(item));
}
void Harness::hover(QQuickItem* item) {
    metAJour();
    moveTo(centre(item));
}

void Harness::key(Qt::Key touche, Qt::KeyboardModifiers modificateurs) {
    metAJour();
    QTest::keyClick(scene_.fenetre(), touche, modificateurs);
}

QQuickItem* Harness::focus() const {
    return scene_.fenetre()->activeFocusItem();
}

void Harness::click(QQuickItem* item) {
    press(item);
    release(item);
}

void Harness::dragTo(QQuickItem* item, QPointF cible) {
    metAJour();
    const QPointF depart = centre(item);
    pressAt(depart);
    constexpr int etapes = 5;
    for (int i = 1; i <= etapes; ++i)
        moveTo(depart + (cible - depart) * i / etapes);
    releaseAt(cible);
}

bool Harness::visible(QQuickItem* item) {
    if (!item || !item->isVisible()) return false;
    for (QQuickItem* i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0) return false;
    return true;
}

} // namespace platform
