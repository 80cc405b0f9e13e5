#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.setTitle(QStringLiteral("Convertis"));
    window.setColor(QColor(QStringLiteral("#F4F7FB")));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
