// The yardstick of the start-up benchmark: a bare Qt Quick window of the same size that quits
// on its first frame.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <chrono>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    QQuickWindow window;
    window.setColor(QColor(QStringLiteral("#F4F7FB")));
    window.resize(1024, 768);
    QQmlComponent c(&engine);
    c.setData("import QtQuick\nRectangle { width: 200; height: 100; radius: 25; color: 'white' }",
              QUrl());
    auto* item = qobject_cast<QQuickItem*>(c.create());
    if (item) item->setParentItem(window.contentItem());
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &app,
        [] {
            // The moment on the system's monotonic clock, read by bench/demarrage.py.
            std::printf("%lld\n", static_cast<long long>(
                                      std::chrono::steady_clock::now().time_since_epoch().count()));
            std::fflush(stdout);
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
    window.show();
    return app.exec();
}
