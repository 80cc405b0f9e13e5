// convertis-classe: the teacher's side. The pupils' QR codes, photographed or shown to the
// camera, become the class table.
#include <QApplication>
#include <QCommandLineParser>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include "classe/AtelierFiches.h"
#include "classe/Pupitre.h"
#include "platform/Francais.h"
#include "platform/Scene.h"

Q_IMPORT_QML_PLUGIN(Convertis_ClassePlugin)

int main(int argc, char* argv[]) {
    // Name and version are set before any application object exists, because showVersion() below
    // may print them and end the process before one is built.
    QCoreApplication::setApplicationName(QStringLiteral("convertis-classe"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CONVERTIS_VERSION));

    QCommandLineParser options;
    options.addHelpOption();
    options.addVersionOption();
    const QCommandLineOption taille(QStringLiteral("size"), QStringLiteral("Window size."),
                                    QStringLiteral("WxH"));
    const QCommandLineOption capture(
        QStringLiteral("capture"),
        QStringLiteral("Save the window as a PNG once the photos given are read, then quit."),
        QStringLiteral("FILE"));
    const QCommandLineOption csv(
        QStringLiteral("csv"),
        QStringLiteral("Write the table as CSV once the photos given are read, then quit."),
        QStringLiteral("FILE"));
    options.addOption(taille);
    options.addOption(capture);
    options.addOption(csv);
    options.addPositionalArgument(QStringLiteral("photos"),
                                  QStringLiteral("Photos or folders of photos to read."));
    // --version answers without a display, as the trainer's does.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // parse() only records what it finds, so a mistaken option passes here without a message;
    // showVersion() ends the process.
    if (options.parse(arguments) && options.isSet(QStringLiteral("version"))) options.showVersion();
    QApplication qapp(argc, argv);
    platform::traduitQtEnFrancais(qapp);
    // This second parse handles --help and stops the program on an unknown option.
    options.process(qapp);

    platform::Scene scene;
    scene.setViewsBase(QStringLiteral("qrc:/Convertis/Classe/vues/"));
    QSize voulue(1280, 800);
    if (options.isSet(taille)) {
        const QStringList wh = options.value(taille).split(QLatin1Char('x'));
        if (wh.size() == 2) voulue = QSize(wh[0].toInt(), wh[1].toInt());
        // toInt() gives 0 for text that is not a number, so "ax800" becomes 0 by 800, counts as
        // empty and ends with code 2.
        if (!voulue.isValid() || voulue.isEmpty()) {
            qWarning("--size wants WxH, for example 1280x800");
            return 2;
        }
    } else if (QScreen* ecran = QGuiApplication::primaryScreen()) {
        // Only the default size is cut to the screen, each side on its own: 728 free pixels in
        // height give 1280 by 728.
        voulue = voulue.boundedTo(ecran->availableGeometry().size());
    }
    scene.setTailleFenetre(voulue);
    scene.fenetre()->setTitle(QStringLiteral("Convertis\u00A0: les résultats de la classe"));
    scene.montre();

    Pupitre pupitre(scene, dialoguesSysteme());
    if (!pupitre.vue()) return 1;
    // The worksheets read the data files from the data folder beside the program, as the trainer.
    AtelierFiches atelier(scene, pupitre.vue(), dialoguesSysteme(),
                          QCoreApplication::applicationDirPath());
    pupitre.ajoute(options.positionalArguments());
    if (options.isSet(capture) || options.isSet(csv)) {
        const QString fichier = options.value(capture), tableau = options.value(csv);
        auto* attente = new QTimer(&qapp);
        // fichier and tableau are copied because they die with this block, while the timer fires
        // later from exec(); the references stay good since main's own locals outlive exec().
        QObject::connect(attente, &QTimer::timeout, &qapp, [&, fichier, tableau, attente] {
            if (pupitre.lectureEnCours()) return;
            attente->stop();
            const bool ecrit = tableau.isEmpty() || pupitre.exporteCsv(tableau);
            // The CSV is already written; the grab waits 100 ms more so that the event loop can
            // bring the window up to date after the last photo.
            QTimer::singleShot(100, &scene, [&scene, fichier, ecrit] {
                // A CSV that could not be written skips the grab and gives exit code 1.
                QCoreApplication::exit(ecrit && (fichier.isEmpty() || scene.grab(fichier)) ? 0 : 1);
            });
        });
        attente->start(50);
    }
    return qapp.exec();
}
