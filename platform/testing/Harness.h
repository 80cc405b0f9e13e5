// The screen-test harness: time is a manual animation clock stepped 16 ms at a time, the pointer
// is real mouse events sent through the window, so a veil over a button really blocks it.
//
//   CONVERTIS_SCREEN_TEST(MyTest)  // main(): headless environment, app, manual clock, QTest
//   platform::Scene scene;  platform::Harness h(scene);
//   h.click(Scene::part(view, "btValider"));  h.advance(300);  QCOMPARE(h.text(part), ...);
#pragma once

#include "platform/Scene.h"

#include <QGuiApplication>
#include <QTest>

namespace platform {

class Harness {
public:
    // Before the application exists: offscreen, a basic render loop, private runtime/cache dirs.
    static void prepareEnvironment();
    // After the application and before the first window: installs the manual clock.
    static void installClock();
    // Milliseconds the manual clock has run.
    static qint64 now();
    // Steps the clock by ms in frames of 16 ms (the last one shorter), processing events
    // (deferred deletions included) around each frame.
    static void advance(int ms);
    static void processEvents();
    // Processes events (not the clock) until pred holds; for the background file reads.
    static bool waitFor(const std::function<bool()>& pred, int timeoutMs = 5000);

    // Shows the scene's window and waits until it is exposed.
    explicit Harness(Scene& scene);

    // Real mouse events at the item's centre (or a scene point), through the window. Points are
    // whole pixels, and QTest reads (0, 0) as the window's centre: aim elsewhere.
    void press(QQuickItem* item);
    void release(QQuickItem* item);
    void click(QQuickItem* item);
    void hover(QQuickItem* item);
    void pressAt(QPointF scenePoint);
    void moveTo(QPointF scenePoint);
    void releaseAt(QPointF scenePoint);
    // Presses item's centre, moves in a few steps to scenePoint and releases there.
    void dragTo(QQuickItem* item, QPointF scenePoint);
    static QPointF centre(QQuickItem* item);
    // A real key press and release through the window, and the item that has the keyboard focus.
    void key(Qt::Key touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier);
    QQuickItem* focus() const;

    static QString text(QQuickItem* item) { return Scene::texte(item); }
    static int state(QQuickItem* view) { return Scene::etat(view); }
    // Effectively visible: it and all its ancestors visible, with an opacity above 0.
    static bool visible(QQuickItem* item);
    bool grab(const QString& pngPath) { return scene_.grab(pngPath); }

private:
    void metAJour();
    Scene& scene_;
    QPointF souris_;
};

} // namespace platform

#define CONVERTIS_SCREEN_TEST(TestClass)                                                           \
    int main(int argc, char* argv[]) {                                                             \
        platform::Harness::prepareEnvironment();                                                   \
        QGuiApplication app(argc, argv);                                                           \
        platform::Harness::installClock();                                                         \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
