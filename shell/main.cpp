#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cstdio>

#include "platform/Francais.h"
#include "platform/Scene.h"
#include "platform/Voix.h"
#include "shell/Application.h"
#include "views/Registre.h"

namespace {

// Nothing of a run outlives it. Without a session bus, Qt's accessibility bridge would have
// D-Bus start one (autolaunch), which stays after the program; no screen reader can be reached
// without a bus anyway. libdbus also finds the bus of the user's session in XDG_RUNTIME_DIR.
// True when there is no session.
bool sansBusLance() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return false;
    const QString dossier = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!dossier.isEmpty() && QFileInfo::exists(dossier + QStringLiteral("/bus"))) return false;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool sansSession = sansBusLance();
    // Qt's own copy of the compiled shaders in the user's cache costs nothing to do without; the
    // graphics driver keeps its own (README).
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    QCoreApplication::setApplicationName(QStringLiteral("Convertis"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CONVERTIS_VERSION));

    QCommandLineParser options;
    options.addHelpOption();
    options.addVersionOption();
    const QCommandLineOption taille(QStringLiteral("size"),
                                    QStringLiteral("Window size, taken as the display's size."),
                                    QStringLiteral("WxH"));
    const QCommandLineOption capture(
        QStringLiteral("capture"),
        QStringLiteral(
            "Save the main menu as a PNG once it has entered, then quit; the exit status "
            "is 1 when a data file could not be read."),
        QStringLiteral("FILE"));
    // For the start-up benchmark: quit as soon as the main menu's first frame is on screen.
    const QCommandLineOption premiereImage(QStringLiteral("first-frame"),
                                           QStringLiteral("Quit once the first frame is drawn."));
    // For the start-up benchmark: quit as soon as the main menu has finished entering.
    const QCommandLineOption menuPret(QStringLiteral("menu-shown"),
                                      QStringLiteral("Quit once the main menu has entered."));
    // For the package test: a screen that the main menu does not show (the linking exercise's
    // lines come from a QML module of their own).
    const QCommandLineOption exercice(
        QStringLiteral("exercise"),
        QStringLiteral("Start a series of exercise ID (L1 to V8) at level 1 once the main menu "
                       "has entered and the data files are read; --capture then saves it."),
        QStringLiteral("ID"));
    options.addOption(taille);
    options.addOption(exercice);
    options.addOption(capture);
    options.addOption(premiereImage);
    options.addOption(menuPret);
    // --version answers without a display; the window system's own options are known only once
    // the application exists.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (options.parse(arguments) && options.isSet(QStringLiteral("version"))) options.showVersion();
    QGuiApplication qapp(argc, argv);
    platform::traduitQtEnFrancais(qapp);
    options.process(qapp);

    platform::Scene scene;
    scene.setRegistre(vues::gabarit);
    // The desktop's speech service, as its screen readers use it; outside a desktop session,
    // only one already running, since one started for the run would outlive it.
    scene.setVoix(platform::voixDuSysteme(!sansSession));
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
    const Exercice* depart = nullptr;
    if (options.isSet(exercice)) {
        depart = ::exercice(options.value(exercice).toStdString());
        if (!depart) {
            qWarning("--exercise wants an exercise, for example L2");
            return 2;
        }
    }
    if (voulue.isValid()) scene.setTailleFenetre(voulue);
    scene.montre();

    Application application(scene);
    // A capture waits for the grab and for the data files: it tells an installation whose data
    // folder is not beside the program.
    int attendus = 2, statut = 0;
    const auto fini = [&attendus, &statut](bool ok) {
        if (!ok) statut = 1;
        if (--attendus == 0) QCoreApplication::exit(statut);
    };
    // The exercise opens once the menu has entered and the data are read, whichever comes last.
    int avantExercice = 2;
    const auto pret = [&application, &scene, &avantExercice, depart] {
        if (!depart || --avantExercice > 0) return;
        // Not inside the main menu's own handler, which this closes.
        QTimer::singleShot(0, &scene,
                           [&application, depart] { application.ouvreExercice(*depart); });
    };
    if (options.isSet(capture)) {
        const QString fichier = options.value(capture);
        application.setQuandMenuPret([&scene, fichier, &fini, &pret, depart] {
            pret();
            // Let the last frame of the entrance be drawn first; an exercise has its own.
            QTimer::singleShot(depart ? 1500 : 50, &scene,
                               [&scene, fichier, &fini] { fini(scene.grab(fichier)); });
        });
        application.setQuandDonneesTraitees([&application, &fini, &pret] {
            pret();
            bool toutes = true;
            for (std::size_t i = 0; i < fichiersDonnees.size(); ++i)
                if (!application.donneeLue(static_cast<Donnee>(i))) {
                    qWarning("%.*s could not be read", int(fichiersDonnees[i].chemin.size()),
                             fichiersDonnees[i].chemin.data());
                    toutes = false;
                }
            fini(toutes);
        });
    }
    // The benchmark reads the moment on the system's monotonic clock, before the exit's cost.
    auto instantPuisQuitte = [] {
        std::printf("%lld\n", static_cast<long long>(
                                  std::chrono::steady_clock::now().time_since_epoch().count()));
        std::fflush(stdout);
        QCoreApplication::quit();
    };
    if (options.isSet(menuPret)) application.setQuandMenuPret(instantPuisQuitte);
    if (depart && !options.isSet(capture)) {
        application.setQuandMenuPret(pret);
        application.setQuandDonneesTraitees(pret);
    }
    if (options.isSet(premiereImage))
        QObject::connect(scene.fenetre(), &QQuickWindow::frameSwapped, &qapp, instantPuisQuitte,
                         Qt::QueuedConnection);
    application.demarre();
    return qapp.exec();
}
