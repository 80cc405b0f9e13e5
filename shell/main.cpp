#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include "platform/Scene.h"
#include "shell/Application.h"
#include "views/Registre.h"

int main(int argc, char* argv[]) {
    QGuiApplication qapp(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Convertis"));

    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption taille(QStringLiteral("size"),
                                    QStringLiteral("Window size, taken as the display's size."),
                                    QStringLiteral("WxH"));
    const QCommandLineOption capture(
        QStringLiteral("capture"),
        QStringLiteral("Save the main menu as a PNG once it has entered, then quit."),
        QStringLiteral("FILE"));
    // For the start-up benchmark: quit as soon as the main menu's first frame is on screen.
    const QCommandLineOption premiereImage(QStringLiteral("first-frame"),
                                           QStringLiteral("Quit once the first frame is drawn."));
    options.addOption(taille);
    options.addOption(capture);
    options.addOption(premiereImage);
    options.process(qapp);

    platform::Scene scene;
    scene.setRegistre(vues::gabarit);
    QSize voulue;
    if (options.isSet(taille)) {
        const QStringList wh = options.value(taille).split(QLatin1Char('x'));
        if (wh.size() == 2) voulue = QSize(wh[0].toInt(), wh[1].toInt());
        if (!voulue.isValid() || voulue.isEmpty()) {
            qWarning("--size wants WxH, for example 1024x768");
            return 2;
        }
    } else if (QScreen* ecran = QGuiApplication::primaryScreen()) {
        voulue = ecran->availableGeometry().size();
    }
    if (voulue.isValid()) scene.setTailleFenetre(voulue);
    scene.montre();

    Application application(scene);
    if (options.isSet(capture)) {
        const QString fichier = options.value(capture);
        application.setQuandMenuPret([&scene, fichier] {
            // Let the last frame of the entrance be drawn first.
            QTimer::singleShot(50, &scene, [&scene, fichier] {
                const bool ok = scene.grab(fichier);
                QCoreApplication::exit(ok ? 0 : 1);
            });
        });
    }
    if (options.isSet(premiereImage))
        QObject::connect(scene.fenetre(), &QQuickWindow::frameSwapped, &qapp,
                         &QCoreApplication::quit, Qt::QueuedConnection);
    application.demarre();
    return qapp.exec();
}
