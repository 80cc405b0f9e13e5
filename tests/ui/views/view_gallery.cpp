// Draws views on an offscreen screen of a given size, placed as the program
// places them, and saves a PNG to look at.
//   view_gallery 1024x768 out.png band:1 TopL4 BtQuitterExo ExoL4
//   view_gallery 1920x1080 out.png panel MenuCat@3 BtBack
// A name may carry a state after "@". "band:<category>" draws the band
// behind a top bar, "panel" the white panel of the category menu, "veil"
// the dark veil of the quit confirmation.

#include "scene.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>

#include "platform/Scene.h"

Q_IMPORT_QML_PLUGIN(Convertis_ViewsPlugin)

namespace {

QByteArray helperQml(const QString& token, QSizeF screen) {
    const QByteArray w = QByteArray::number(screen.width()),
                     h = QByteArray::number(screen.height());
    if (token.startsWith(QLatin1String("band:"))) {
        const QByteArray c = QByteArray::number(token.mid(5).toInt());
        const double bar = screen.width() / screen.height() >= 1.35 ? screen.height() / 10
                                                                    : screen.width() * 120 / 1280;
        return "import QtQuick\nimport Convertis.Views\nRectangle { width: " + w +
               "; height: " + QByteArray::number(bar) + "; color: Style.couleur(" + c + ") }";
    }
    if (token == QLatin1String("panel"))
        return "import Convertis.Views\nPanneau { x: " + QByteArray::number(0.1 * screen.width()) +
               "; y: " + QByteArray::number(0.1 * screen.height()) +
               "; width: " + QByteArray::number(0.8 * screen.width()) +
               "; height: " + QByteArray::number(0.8 * screen.height()) + " }";
    if (token == QLatin1String("veil"))
        return "import QtQuick\nRectangle { width: " + w + "; height: " + h +
               "; color: \"#808283\"; opacity: 0.15 }";
    return {};
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QStringList size = args.value(0).split(QLatin1Char('x'));
    if (args.size() < 3 || size.size() != 2) {
        std::fputs("usage: view_gallery WIDTHxHEIGHT out.png name[@state]...\n", stderr);
        return 2;
    }
    const QSizeF screen(size[0].toDouble(), size[1].toDouble());

    scene::captureMessages();
    const auto views = scene::makeScene(screen);
    QQuickWindow& window = *views->fenetre();

    for (const QString& token : args.mid(2)) {
        const QByteArray helper = helperQml(token, screen);
        const QStringList parts = token.split(QLatin1Char('@'));
        QQuickItem* item = helper.isEmpty() ? scene::loadView(*views, parts[0])
                                            : scene::loadQml(*views->engine(), helper);
        if (!item) continue;
        item->setParentItem(window.contentItem());
        if (helper.isEmpty()) {
            if (parts.size() > 1) item->setState(parts[1]);
            scene::fillSamples(item);
            scene::place(item, parts[0], screen);
        }
    }
    window.show();
    for (int i = 0; i < 5; ++i)
        app.processEvents();
    const QImage image = window.grabWindow();
    const QStringList problems = scene::takeMessages();
    for (const QString& p : problems)
        std::fprintf(stderr, "%s\n", qPrintable(p));
    if (image.isNull() || !image.save(args[1])) return 1;
    return problems.isEmpty() ? 0 : 1;
}
