// The teacher's program against zbarimg on the same photos of the trainer's codes, spoilt as a
// phone's photos of a screen are (ImageMagick): turned, slanted, blurred, small, grainy, in JPEG,
// with glare, moiré or dim light, two codes at once. Each kind is a row: the codes each reads.
//   test_degradations                 the rows the suite checks, a few photos each
//   test_degradations -- toutes [N [DIR]]   every row, N photos each (10), the table printed;
//                                           the photos kept in DIR to look at
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <vector>

#include "classe/DecodeurQR.h"
#include "classe/Lecteur.h"
#include "model/classe/Classe.h"
#include "platform/Scene.h"
#include "tests/classe/OutilsClasse.h"

namespace {

// A spoiling of the screen's picture (640x480, the code in the trainer's white window), in
// ImageMagick's words; the photo is written as .jpg when the row says so.
struct Degradation {
    const char* nom;
    const char* operations;
    bool jpeg;
    bool deuxCodes;   // two pupils' screens side by side in one photo
    int pourMille;    // the share the program must read at least, in thousandths
    bool dansLaSuite; // checked by the suite at every run; the others by the full table
};
const Degradation kDegradations[] = {
    {"nette", "", false, false, 1000, false},
    {"tournée de 30°", "-background #9a9ca0 -rotate 30 -gravity center -extent 640x480", false,
     false, 1000, false},
    {"en perspective",
     "-virtual-pixel edge -distort Perspective 0,0,90,60,640,0,560,20,0,480,40,470,640,480,610,400",
     false, false, 1000, true},
    {"un peu floue", "-blur 0x2", false, false, 900, false},
    {"floue, basse résolution", "-blur 0x2.5", false, false, 900, true},
    {"très floue", "-blur 0x3", false, false, 800, false},
    {"floue, plus petite", "-filter box -resize 75% -blur 0x2", false, false, 900, false},
    {"loin et floue, 4032×3024",
     "-resize 150% -blur 0x4 -gravity center -background #9a9ca0 -extent 4032x3024 -quality 92",
     true, false, 900, false},
    {"très basse résolution", "-filter box -resize 45%", false, false, 900, false},
    {"JPEG qualité 5", "-quality 5", true, false, 1000, false},
    {"bruit", "-attenuate 4 +noise Gaussian", false, false, 800, true},
    {"reflet",
     "( +clone -fill black -colorize 100 -fill white -draw \"circle 330,230 330,130\" -blur 0x40 "
     ") -compose screen -composite",
     false, false, 900, true},
    {"moiré",
     "( -size 700x540 pattern:hs_horizontal -rotate 4 -gravity center -crop 640x480+0+0 +repage "
     "-blur 0x0.7 ) -compose multiply -composite",
     false, false, 900, true},
    {"lumière faible", "+level 0,18% -attenuate 0.6 +noise Gaussian", true, false, 900, true},
    {"deux codes", "", false, true, 1000, true},
};

// The pupils whose codes are photographed, codes the teacher's program takes: longer and shorter
// names, other exercises, so that the codes have other sizes in modules.
const outils::CodeEleve kEleves[] = {
    {"MARTIN", "Léa", "Longueurs : Conversions.", 2, 10, 80},
    {"N'DIAYE-SALL", "Jean-Éric", "Longueurs : Unité adaptée.", 2, 10, 70},
    {"DE LA FONTAINE", "Zoé", "Masses : Unité adaptée.", 2, 10, 100},
    {"BERNARD", "Hugo", "Aires : Comparaison.", 1, 5, 60},
    {"PETIT", "Maëlle", "Capacités : Associations.", 2, 8, 88},
    {"ÇAVAT", "Noé", "Volumes : Conversions.", 1, 5, 40},
    {"ROUSSEAU", "Inès", "Longueurs : Conversions.", 3, 20, 85},
    {"LEFÈVRE", "Théo", "Masses : Unité adaptée.", 1, 10, 50},
    {"GARCIA-LOPEZ", "Anne-Sophie", "Aires : Conversions (ag).", 2, 10, 30},
    {"NGUYEN", "Kim", "Volumes : Conversions (capacités).", 2, 20, 95},
};

// The trainer's screen: its grey, the white window, the code drawn by the trainer's encoder at
// a size and place of its own.
QImage ecran(int i) {
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor(0x9A, 0x9C, 0xA0));
    const QImage code = platform::Scene::imageQR(kEleves[i].contenu(), 190 + 9 * i);
    QPainter p(&image);
    const QPoint ou(150 + 11 * i, 90 + 5 * i);
    p.fillRect(QRect(ou - QPoint(90, 30), code.size() + QSize(180, 60)), Qt::white);
    p.drawImage(ou, code);
    return image;
}

// ImageMagick's command line, the photos written by several at once.
bool enParallele(const QList<QStringList>& commandes) {
    constexpr int kEnMemeTemps = 6;
    QList<QProcess*> enCours;
    bool ok = true;
    const auto attends = [&](QProcess* p) {
        if (!p->waitForFinished(60000) || p->exitStatus() != QProcess::NormalExit ||
            p->exitCode() != 0) {
            qWarning().noquote() << p->arguments().join(QLatin1Char(' '))
                                 << p->readAllStandardError();
            ok = false;
        }
        delete p;
    };
    for (const QStringList& c : commandes) {
        if (enCours.size() == kEnMemeTemps) attends(enCours.takeFirst());
        auto* p = new QProcess;
        p->start(QStringLiteral("convert-im6"), c);
        enCours << p;
    }
    while (!enCours.isEmpty())
        attends(enCours.takeFirst());
    return ok;
}

QImage enGrisDuFichier(const QString& photo) {
    QImageReader lecteur(photo);
    lecteur.setAutoTransform(true);
    return enGris(lecteur.read());
}

QSet<QByteArray> lus(DecodeurQR::Essais essais, const unsigned char* gris, int largeur, int hauteur,
                     int pas) {
    DecodeurQR decodeur(essais);
    QSet<QByteArray> r;
    for (const std::string& c : decodeur.lis(gris, largeur, hauteur, pas))
        r << QByteArray(c.data(), static_cast<qsizetype>(c.size()));
    return r;
}

// The codes read in the photo as the program reads a file.
QSet<QByteArray> parLeProgramme(const QString& photo,
                                DecodeurQR::Essais essais = DecodeurQR::Insiste) {
    const QImage gris = enGrisDuFichier(photo);
    return lus(essais, gris.constBits(), gris.width(), gris.height(),
               static_cast<int>(gris.bytesPerLine()));
}

// zbarimg writes the bytes of the codes it found one after the other, with nothing between.
QByteArray parZbarimg(const QString& photo) {
    QProcess p;
    p.start(QStringLiteral("zbarimg"),
            {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), photo});
    // Status 4: no code found.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit ||
        (p.exitCode() != 0 && p.exitCode() != 4)) {
        qWarning().noquote() << "zbarimg" << photo << p.readAllStandardError();
        return {};
    }
    return p.readAllStandardOutput();
}

struct Taux {
    int programme = 0, zbarimg = 0, codes = 0;
};

// The row's photos made from the screens, then read by both.
Taux mesure(const Degradation& d, int photos, const QDir& dossier) {
    QList<QStringList> commandes;
    QList<QSet<QByteArray>> attendus;
    QStringList fichiers;
    const QString suffixe = d.jpeg ? QStringLiteral(".jpg") : QStringLiteral(".png");
    for (int i = 0; i < photos; ++i) {
        const QString ecranI = dossier.filePath(QStringLiteral("ecran%1.png").arg(i));
        const QString fichier =
            dossier.filePath(QStringLiteral("%1-%2").arg(&d - kDegradations).arg(i) + suffixe);
        // The same grain at every run.
        QStringList c{QStringLiteral("-seed"), QString::number(i + 1), ecranI};
        QSet<QByteArray> codes{kEleves[i].contenu().toUtf8()};
        if (d.deuxCodes) {
            const int j = (i + 1) % photos;
            c << dossier.filePath(QStringLiteral("ecran%1.png").arg(j)) << QStringLiteral("+append")
              << QStringLiteral("-resize") << QStringLiteral("960x360");
            codes << kEleves[j].contenu().toUtf8();
        }
        c << QProcess::splitCommand(QString::fromUtf8(d.operations)) << fichier;
        commandes << c;
        attendus << codes;
        fichiers << fichier;
    }
    Taux t;
    if (!enParallele(commandes)) return t;
    for (int i = 0; i < photos; ++i) {
        t.codes += static_cast<int>(attendus[i].size());
        t.programme += static_cast<int>((parLeProgramme(fichiers[i]) & attendus[i]).size());
        const QByteArray sortie = parZbarimg(fichiers[i]);
        for (const QByteArray& code : attendus[i])
            t.zbarimg += sortie.contains(code);
    }
    return t;
}

} // namespace

class TestDegradations : public QObject {
    Q_OBJECT
    QTemporaryDir temporaire_;
    bool toutes_;
    int photos_;
    QString garde_; // where the photos are kept, if they are
    QString dossier_;

public:
    TestDegradations(bool toutes, int photos, const QString& garde)
        : toutes_(toutes), photos_(photos), garde_(garde) {}

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(temporaire_.isValid());
        dossier_ = garde_.isEmpty() ? temporaire_.path() : garde_;
        QVERIFY(QDir().mkpath(dossier_));
        QVERIFY(photos_ >= 2 && photos_ <= int(std::size(kEleves)));
        Classe classe;
        for (const outils::CodeEleve& e : kEleves)
            QCOMPARE(classe.ajoute(e.contenu().toStdString(), "2026-06-01", "08:30"),
                     Ajout::Ajoutee);
        for (int i = 0; i < photos_; ++i)
            QVERIFY(ecran(i).save(QDir(dossier_).filePath(QStringLiteral("ecran%1.png").arg(i))));
    }

    // The retries are the photos': a camera's frame is read by ZBar alone, as zbarimg reads it.
    // Rows with padding after them read as rows without.
    void essais() {
        const QDir dossier(dossier_);
        const QString photo = dossier.filePath(QStringLiteral("floue.png"));
        QVERIFY(enParallele({{dossier.filePath(QStringLiteral("ecran0.png")),
                              QStringLiteral("-blur"), QStringLiteral("0x2.5"), photo}}));
        QVERIFY(parZbarimg(photo).isEmpty());
        const QSet<QByteArray> attendu{kEleves[0].contenu().toUtf8()};
        QCOMPARE(parLeProgramme(photo), attendu);
        QVERIFY(parLeProgramme(photo, DecodeurQR::PremierCoup).isEmpty());

        const QImage gris = enGrisDuFichier(photo);
        const int pas = gris.width() + 13;
        std::vector<unsigned char> large(std::size_t(pas) * gris.height(), 0x55);
        for (int y = 0; y < gris.height(); ++y)
            std::memcpy(&large[std::size_t(y) * pas], gris.constScanLine(y),
                        std::size_t(gris.width()));
        QCOMPARE(lus(DecodeurQR::Insiste, large.data(), gris.width(), gris.height(), pas), attendu);
    }

    // Pictures too small for a code, too thin to halve, or not pictures at all: nothing read,
    // whatever the copies tried.
    void petitesImages() {
        const std::vector<unsigned char> gris(3000, 0x80);
        for (auto [largeur, hauteur] :
             {std::pair{1, 1}, {2, 2}, {7, 1}, {1, 7}, {3, 999}, {999, 3}, {401, 2}, {2, 401}})
            for (DecodeurQR::Essais essais : {DecodeurQR::Insiste, DecodeurQR::PremierCoup})
                QVERIFY(lus(essais, gris.data(), largeur, hauteur, largeur).isEmpty());
        QVERIFY(lus(DecodeurQR::Insiste, nullptr, 10, 10, 10).isEmpty());
        QVERIFY(lus(DecodeurQR::Insiste, gris.data(), 0, 10, 10).isEmpty());
        QVERIFY(lus(DecodeurQR::Insiste, gris.data(), 10, 10, 9).isEmpty());
    }

    void rangees_data() {
        QTest::addColumn<int>("rang");
        for (const Degradation& d : kDegradations)
            if (toutes_ || d.dansLaSuite) QTest::newRow(d.nom) << int(&d - kDegradations);
    }
    // Never fewer codes than zbarimg, and at least the row's share.
    void rangees() {
        QFETCH(int, rang);
        const Degradation& d = kDegradations[rang];
        const Taux t = mesure(d, photos_, QDir(dossier_));
        QVERIFY(t.codes > 0);
        qInfo("%-26s programme %2d/%d   zbarimg %2d/%d", d.nom, t.programme, t.codes, t.zbarimg,
              t.codes);
        QVERIFY2(t.programme >= t.zbarimg, d.nom);
        QVERIFY2(t.programme * 1000 >= d.pourMille * t.codes, d.nom);
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // ImageMagick draws its noise in as many threads as there are cores, each from its own
    // seed: one thread makes the same grain on every machine.
    qputenv("MAGICK_THREAD_LIMIT", "1");
    QGuiApplication app(argc, argv);
    // What follows "--" is ours; the rest is QtTest's.
    QStringList arguments = app.arguments();
    const qsizetype tiret = arguments.indexOf(QStringLiteral("--"));
    QStringList nos;
    if (tiret >= 0) {
        nos = arguments.mid(tiret + 1);
        arguments = arguments.mid(0, tiret);
    }
    const bool toutes = nos.value(0) == QStringLiteral("toutes");
    TestDegradations test(toutes,
                          nos.value(1, toutes ? QStringLiteral("10") : QStringLiteral("5")).toInt(),
                          nos.value(2));
    return QTest::qExec(&test, arguments);
}
#include "test_degradations.moc"
