// Forty sheets of twenty questions with their keys, drawn by the model and written as a PDF by
// the teacher's program: the time per sheet, drawing and writing together (target: 50 ms or
// less). Run: bench_fiches [exercise level questions sheets file.pdf], L4 2 20 40 by default.
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

#include "classe/Fiches.h"

int main(int argc, char* argv[]) {
    // Paper only: no window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    const std::string id = a.size() > 1 ? a[1].toStdString() : "L4";
    const int niveau = a.size() > 2 ? a[2].toInt() : 2;
    const int nb = a.size() > 3 ? a[3].toInt() : 20;
    const int fiches = a.size() > 4 ? a[4].toInt() : 40;
    const QString fichier =
        a.size() > 5 ? a[5] : QDir::temp().filePath(QStringLiteral("fiches.pdf"));
    const Exercice* x = exercice(id);
    if (!x) return 2;
    const DonneesFiches donnees(QStringLiteral(CONVERTIS_SOURCE_DIR));
    const CodeFiche premiere{static_cast<int>(x - kExercices.data()), niveau, nb, 2027};
    // One run to warm the fonts and the caches, then the best of five.
    double meilleur = 1e9;
    for (int essai = 0; essai < 6; ++essai) {
        QElapsedTimer t;
        t.start();
        const auto serie = tireFiches(premiere, fiches, donnees);
        if (serie.size() != static_cast<std::size_t>(fiches) ||
            !enregistreFichesPdf(fichier, QStringLiteral("Fiches d'exercices"), serie))
            return 1;
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        if (essai > 0) meilleur = std::min(meilleur, ms);
    }
    std::printf("%s level %d, %d sheets of %d questions: %.1f ms, %.2f ms per sheet\n", id.c_str(),
                niveau, fiches, nb, meilleur, meilleur / fiches);
    return 0;
}
