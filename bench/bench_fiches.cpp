// Forty sheets of twenty questions with their keys, drawn by the model and written as a PDF by
// the teacher's program: the time per sheet, drawing and writing together (target: 50 ms or
// less), and its ratio to bare Qt writing as many pages of as many lines in the same font.
// Run: bench_fiches [exercise level questions sheets file.pdf], L4 2 20 40 by default.
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cstdio>

#include "classe/Fiches.h"

namespace {

// The yardstick: a PDF of as many pages, each with as many lines of text, and nothing else.
void pdfNu(const QString& fichier, int pages, int lignes) {
    QPdfWriter pdf(fichier);
    pdf.setResolution(300);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&pdf);
    QFont f(QStringLiteral("Andika"));
    f.setPointSizeF(12);
    p.setFont(f);
    for (int page = 0; page < pages; ++page) {
        if (page > 0) pdf.newPage();
        for (int l = 0; l < lignes; ++l)
            p.drawText(QPointF(200, 300 + l * 140),
                       QStringLiteral("%1. 12,345 km = ........ m").arg(l + 1));
    }
}

template <class F> double meilleurDeCinq(F&& f) {
    f(); // the fonts and the caches warmed
    double meilleur = 1e12;
    for (int essai = 0; essai < 5; ++essai) {
        QElapsedTimer t;
        t.start();
        if (!f()) return -1;
        meilleur = std::min(meilleur, static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    return meilleur;
}

} // namespace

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
    int pages = 0;
    const double ms = meilleurDeCinq([&] {
        const auto serie = tireFiches(premiere, fiches, donnees);
        return serie.size() == static_cast<std::size_t>(fiches) &&
               enregistreFichesPdf(fichier, QStringLiteral("Fiches d'exercices"), serie);
    });
    if (ms < 0) return 1;
    {
        QPdfWriter mesure(QDir::temp().filePath(QStringLiteral("fiches-pages.pdf")));
        pages = imprimeFiches(mesure, QStringLiteral("Fiches d'exercices"),
                              tireFiches(premiere, fiches, donnees));
    }
    const double nu = meilleurDeCinq([&] {
        pdfNu(QDir::temp().filePath(QStringLiteral("fiches-nu.pdf")), pages, nb + 8);
        return true;
    });
    std::printf("%s level %d, %d sheets of %d questions, %d pages: %.1f ms, %.2f ms per sheet; "
                "bare Qt, the same pages: %.1f ms; ratio %.2f\n",
                id.c_str(), niveau, fiches, nb, pages, ms, ms / fiches, nu, ms / nu);
    return 0;
}
