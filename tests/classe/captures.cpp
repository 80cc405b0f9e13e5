// Not a test: saves the teacher's window with a class read from photos, the same window halfway
// through a long reading, at the sizes given (default 1280x800), and the class's PDF:
// captures_classe DIR [WxH ...].
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QQmlExtensionPlugin>
#include <QTemporaryDir>

#include <cstdio>

#include "classe/Pupitre.h"
#include "platform/testing/Harness.h"
#include "tests/classe/OutilsClasse.h"

// Draws pupils' codes as QR images into temporary folders, has a Pupitre read each folder as it
// would a teacher's photos, then grabs its window to PNG. Two passes go over the same list of
// sizes: the first grabs once the reading has ended, the second while it still runs. Each pass
// writes its PDF at the first size. A grab or PDF that fails sets the exit status to 1 but the run
// goes on, so the other pictures are still made.
Q_IMPORT_QML_PLUGIN(Convertis_ClassePlugin)

using platform::Harness;
using platform::Scene;

namespace {

// "1280x800" gives 1280 by 800. A part that is absent or no number counts as 0, since value() then
// returns an empty string or toInt() fails.
QSize taille(const QString& wxh) {
    const QStringList wh = wxh.split(QLatin1Char('x'));
    return QSize(wh.value(0).toInt(), wh.value(1).toInt());
}

} // namespace

int main(int argc, char* argv[]) {
    // Comes before the application object, because Qt reads its platform settings from the
    // environment while that object is built.
    Harness::prepareEnvironment();
    QGuiApplication app(argc, argv);
    Harness::installClock();
    if (argc < 2) {
        std::fprintf(stderr, "usage: captures_classe DIR [WxH ...]\n");
        return 2;
    }
    const QString sortie = QString::fromLocal8Bit(argv[1]);
    QStringList tailles;
    for (int i = 2; i < argc; ++i)
        tailles << QString::fromLocal8Bit(argv[i]);
    if (tailles.isEmpty()) tailles << QStringLiteral("1280x800");

    // A class of a morning: some pupils did two exercises, one code was photographed twice,
    // one photo shows another program's code.
    const outils::CodeEleve classe[] = {
        {"MARTIN", "Léa", "Longueurs : Conversions.", 2, 10, 80},
        {"N'DIAYE-SALL", "Jean-Éric", "Longueurs : Conversions.", 2, 10, 70},
        {"DE LA FONTAINE", "Zoé", "Longueurs : Conversions.", 2, 10, 100},
        {"BERNARD", "Hugo", "Longueurs : Conversions.", 1, 10, 60},
        {"PETIT", "Maëlle", "Longueurs : Conversions.", 2, 10, 90},
        {"ÇAVAT", "Noé", "Longueurs : Conversions.", 1, 5, 40},
        {"MARTIN", "Léa", "Masses : Unité adaptée.", 1, 8, 88},
        {"DE LA FONTAINE", "Zoé", "Masses : Unité adaptée.", 2, 8, 75},
        {"ROUSSEAU", "Inès", "Longueurs : Conversions.", 3, 20, 85},
        {"LEFÈVRE", "Théo", "Masses : Unité adaptée.", 1, 10, 50},
        {"BERNARD", "Hugo", "Masses : Unité adaptée.", 1, 5, 100},
    };
    // Deleted with its files when main returns, so it outlives every window that reads from it.
    QTemporaryDir photos;
    int n = 0;
    for (const outils::CodeEleve& c : classe)
        Scene::imageQR(c.contenu(), 360)
            .save(QDir(photos.path())
                      .filePath(QStringLiteral("IMG_%1.png").arg(++n, 4, 10, QLatin1Char('0'))));
    // Same picture under another name: the class keeps one line for a code read twice, so the 13
    // photos give 11 lines.
    QFile::copy(QDir(photos.path()).filePath(QStringLiteral("IMG_0001.png")),
                QDir(photos.path()).filePath(QStringLiteral("IMG_0100.png")));
    Scene::imageQR(QStringLiteral("https://example.org/"), 360)
        .save(QDir(photos.path()).filePath(QStringLiteral("IMG_0101.png")));

    int statut = 0;
    for (const QString& t : tailles) {
        outils::Fenetre f(taille(t), {});
        Pupitre& pupitre = *f.pupitre;
        pupitre.ajoute({photos.path()});
        Harness::waitFor([&] { return !pupitre.lectureEnCours(); }, 30000);
        Scene::setTexte(Scene::part(pupitre.vue(), QStringLiteral("ch_Classe")),
                        QStringLiteral("CM2 B"));
        // The index is the last in the table's sorted order, here 10, the line of ROUSSEAU.
        pupitre.retire(pupitre.classe().lignes().size() - 1); // the way back shows
        Harness::advance(200);
        const QString fichier = QDir(sortie).filePath(QStringLiteral("classe-%1.png").arg(t));
        if (!f.h->grab(fichier)) statut = 1;
        std::printf("%s\n", qPrintable(fichier));
        // The PDF takes no window size, so one is enough for the whole list.
        if (t == tailles.front()) {
            const QString pdf = QDir(sortie).filePath(QStringLiteral("classe.pdf"));
            if (!pupitre.enregistrePdf(pdf)) statut = 1;
            std::printf("%s\n", qPrintable(pdf));
        }
    }

    // A long reading, halfway: a term's photos, each a pupil's code.
    QTemporaryDir annee;
    // Names run from ELEVE 100 to ELEVE 499: all differ, so no two codes merge into one line, and
    // three digits each keep alphabetical order the same as numerical. The 11 is the length of
    // classe and must follow it.
    for (int i = 0; i < 400; ++i) {
        const std::string nom = "ELEVE " + std::to_string(100 + i);
        Scene::imageQR(
            platform::qs(contenuQR(nom, "Léa", classe[i % 11].exercice, classe[i % 11].niveau,
                                   classe[i % 11].questions, classe[i % 11].pourcentage)),
            360)
            .save(QDir(annee.path())
                      .filePath(QStringLiteral("IMG_%1.png").arg(i, 4, 10, QLatin1Char('0'))));
    }
    for (const QString& t : tailles) {
        outils::Fenetre f(taille(t), {});
        Pupitre& pupitre = *f.pupitre;
        pupitre.ajoute({annee.path()});
        // The threshold has to stay well under the 400 photos, or the reading could be over before
        // the grab.
        Harness::waitFor([&] { return pupitre.lignes().rangees().size() >= 150; }, 30000);
        Harness::advance(50);
        const QString fichier =
            QDir(sortie).filePath(QStringLiteral("classe-lecture-%1.png").arg(t));
        if (!f.h->grab(fichier)) statut = 1;
        std::printf("%s\n", qPrintable(fichier));
        pupitre.arreteLecture();
        // The window and its class are used again only once the reading has really stopped; the
        // PDF then holds the lines read so far, not all 400.
        Harness::waitFor([&] { return !pupitre.lectureEnCours(); }, 30000);
        if (t == tailles.front()) {
            // A class of several pages.
            const QString pdf = QDir(sortie).filePath(QStringLiteral("classe-longue.pdf"));
            if (!pupitre.enregistrePdf(pdf)) statut = 1;
            std::printf("%s\n", qPrintable(pdf));
        }
    }
    return statut;
}
