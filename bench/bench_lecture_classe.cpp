// A year's class read by the teacher's window: folders of 30, 300 and 3 000 photos of distinct
// codes (the trainer's own QR encoder), each read in a fresh process through the whole window
// (reading thread, table, summaries, drawn offscreen), beside the same window with nothing read.
// Prints the time per code and the peak memory of each, and the ratios to 30 photos; the targets:
// peak at 3 000 <= 1.5 x peak at 30, time per code at 3 000 <= 1.3 x at 30.
//
//     bench_lecture_classe [runs]        (runs of each size, in turn; the median is kept)
//     bench_lecture_classe --ecris DIR N  (only writes the N photos into DIR, to try by hand)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlExtensionPlugin>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "classe/Pupitre.h"
#include "model/exercices/Serie.h"
#include "model/exercices/TableExercices.h"
#include "model/qr/ContenuQR.h"
#include "platform/Scene.h"

Q_IMPORT_QML_PLUGIN(Convertis_ClassePlugin)

namespace {

constexpr int kTailles[] = {30, 300, 3000};

// The peak of the process's resident memory, in kB.
long pic() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// n distinct codes, as pupils of a year hand them: a name, a first name, one of the exercises,
// a level and a count it offers, a score that count gives.
void ecritCodes(const QString& dossier, int n) {
    QDir().mkpath(dossier);
    for (int i = 0; i < n; ++i) {
        const Exercice& e = kExercices[static_cast<std::size_t>(i) % kExercices.size()];
        const int questions = e.comptes[static_cast<std::size_t>(i / 23) % 3];
        const int juste = (i / 69) % (questions + 1);
        const int pourcentage = static_cast<int>(100 * proportionArrondie(juste, questions) + 0.5);
        std::string nom = "ELEVE ";
        for (int k = i; k > 0 || nom.size() == 6; k /= 26)
            nom += static_cast<char>('A' + k % 26);
        const std::string code =
            contenuQR(nom, "Léa", e.intituleCourt, 1 + i % e.niveaux, questions, pourcentage);
        platform::Scene::imageQR(platform::qs(code), 240)
            .save(QDir(dossier).filePath(
                QStringLiteral("IMG_%1.png").arg(i, 5, 10, QLatin1Char('0'))));
    }
}

// One reading in this process: prints "codes ms kB".
int lis(const QString& dossier) {
    platform::Scene scene;
    scene.setViewsBase(QStringLiteral("qrc:/Convertis/Classe/vues/"));
    scene.setTailleFenetre(QSize(1280, 800));
    scene.montre();
    Pupitre pupitre(scene, {});
    QElapsedTimer horloge;
    horloge.start();
    if (!dossier.isEmpty()) pupitre.ajoute({dossier});
    QTimer attente;
    QObject::connect(&attente, &QTimer::timeout, [&] {
        if (!pupitre.lectureEnCours()) QCoreApplication::quit();
    });
    attente.start(5);
    QCoreApplication::exec();
    const qint64 ms = horloge.elapsed();
    std::printf("%zu %lld %ld\n", pupitre.classe().lignes().size(), static_cast<long long>(ms),
                pic());
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 2 && args[1] == QStringLiteral("--lis")) return lis(args.value(2));
    if (args.size() == 4 && args[1] == QStringLiteral("--ecris")) {
        ecritCodes(args[2], args[3].toInt());
        return 0;
    }

    const int runs = args.size() >= 2 ? std::max(1, args[1].toInt()) : 3;
    QTemporaryDir dossiers;
    for (int n : kTailles)
        ecritCodes(dossiers.filePath(QString::number(n)), n);

    struct Mesure {
        std::vector<double> ms, kB;
        long codes = 0;
    };
    std::map<int, Mesure> mesures; // 0: the window with nothing read
    std::vector<int> ordre{0};
    ordre.insert(ordre.end(), std::begin(kTailles), std::end(kTailles));
    for (int r = 0; r < runs; ++r) {
        // In turn, starting each run one further, so that a noisy machine weighs on all alike.
        std::rotate(ordre.begin(), ordre.begin() + 1, ordre.end());
        for (int n : ordre) {
            QProcess p;
            p.start(
                QCoreApplication::applicationFilePath(),
                {QStringLiteral("--lis"), n ? dossiers.filePath(QString::number(n)) : QString()});
            if (!p.waitForFinished(600000) || p.exitCode() != 0) {
                std::fprintf(stderr, "the reading of %d photos failed\n", n);
                return 1;
            }
            const QList<QByteArray> v = p.readAllStandardOutput().trimmed().split(' ');
            Mesure& m = mesures[n];
            m.codes = v.value(0).toLong();
            m.ms.push_back(v.value(1).toDouble());
            m.kB.push_back(v.value(2).toDouble());
        }
    }
    const auto mediane = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("%-10s %8s %12s %14s %12s\n", "photos", "codes", "time (ms)", "ms per code",
                "peak (MB)");
    for (const auto& [n, m] : mesures)
        std::printf("%-10s %8ld %12.0f %14.2f %12.1f\n",
                    n ? QByteArray::number(n).constData() : "window", m.codes, mediane(m.ms),
                    n ? mediane(m.ms) / n : 0.0, mediane(m.kB) / 1024);
    bool ok = true;
    for (int n : kTailles)
        if (mesures[n].codes != n) {
            std::printf("%d photos gave %ld codes\n", n, mesures[n].codes);
            ok = false;
        }
    const double pic30 = mediane(mesures[30].kB), pic3000 = mediane(mesures[3000].kB);
    const double code30 = mediane(mesures[30].ms) / 30, code3000 = mediane(mesures[3000].ms) / 3000;
    std::printf(
        "peak at 3000 / at 30: %.2f (target <= 1.5); beside the window with nothing read: %.2f\n",
        pic3000 / pic30, pic3000 / mediane(mesures[0].kB));
    std::printf("time per code at 3000 / at 30: %.2f (target <= 1.3)\n", code3000 / code30);
    return ok ? 0 : 1;
}
