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
    QApplication qapp(argc, argv);
    platform::traduitQtEnFrancais(qapp);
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
    options.addOption(taille);
    options.addOption(capture);
    options.addPositionalArgument(QStringLiteral("photos"),
                                  QStringLiteral("Photos or folders of photos to read."));
    options.process(qapp);

    platform::Scene scene;
    scene.setViewsBase(QStringLiteral("qrc:/Convertis/Classe/vues/"));
    QSize voulue(1280, 800);
    if (options.isSet(taille)) {
        const QStringList wh = options.value(taille).split(QLatin1Char('x'));
        if (wh.size() == 2) voulue = QSize(wh[0].toInt(), wh[1].toInt());
        if (!voulue.isValid() || voulue.isEmpty()) {
            qWarning("--size wants WxH, for example 1280x800");
            return 2;
        }
    } else if (QScreen* ecran = QGuiApplication::primaryScreen()) {
        voulue = voulue.boundedTo(ecran->availableGeometry().size());
    }
    scene.setTailleFenetre(voulue);
    scene.fenetre()->setTitle(QStringLiteral("Convertis : les résultats de la classe"));
    scene.montre();

    Pupitre pupitre(scene, dialoguesSysteme());
    if (!pupitre.vue()) return 1;
    // The worksheets read the data files from the data folder beside the program, as the trainer.
    AtelierFiches atelier(scene, pupitre.vue(), dialoguesSysteme(),
                          QCoreApplication::applicationDirPath());
    pupitre.ajoute(options.positionalArguments());
    if (options.isSet(capture)) {
        const QString fichier = options.value(capture);
        auto* attente = new QTimer(&qapp);
        QObject::connect(attente, &QTimer::timeout, &qapp, [&pupitre, &scene, fichier, attente] {
            if (pupitre.lectureEnCours()) return;
            attente->stop();
            QTimer::singleShot(100, &scene, [&scene, fichier] {
                QCoreApplication::exit(scene.grab(fichier) ? 0 : 1);
            });
        });
        attente->start(50);
    }
    return qapp.exec();
}
