// The teacher's program on the pupils' real codes: grabbed from the trainer's screen, then
// photographed as a teacher would (ImageMagick) and dropped as a folder; played as a video
// (ffmpeg) through the camera's frame path; the table written as CSV, read back by Python's csv
// module, and as PDF; a line removed from its button.
#include <QApplication>
#include <QDir>
#include <QMediaPlayer>
#include <QMimeData>
#include <QProcess>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QVideoSink>
#include <QtTest>

#include "classe/Pupitre.h"
#include "shell/FenetreQR.h"
#include "tests/classe/OutilsClasse.h"
#include "tests/ui/Parcours.h"

// A statically linked QML plugin is registered only when something refers to its class; this macro
// makes that reference, so that the views under qrc:/Convertis/Classe can be loaded.
Q_IMPORT_QML_PLUGIN(Convertis_ClassePlugin)

using outils::colonnes;
using outils::lance;
using outils::rangs;
using outils::textesDes;
using platform::Harness;
using platform::Scene;

namespace {

struct Eleve {
    // majuscules is the name as the table is expected to show it; the first name is expected back
    // as typed.
    const char *nom, *prenom, *majuscules;
    int score, niveau; // right answers out of 3
    // The score out of 3 rounded to a whole percentage: 2 of 3 is 66.67, so 67%.
    const char* pourcent;
};
// Accents, an apostrophe, hyphens, spaces; 0 %, 67 % and 100 %.
const Eleve kEleves[] = {{"abcé", "Éfgh", "ABCÉ", 0, 1, "0%"},
                         {"N'Diaye-Sall", "Jean-Éric", "N'DIAYE-SALL", 2, 2, "67%"},
                         {"de la Fontaine", "Zoé", "DE LA FONTAINE", 3, 3, "100%"},
                         {"Çà et là", "Maëlle Noël", "ÇÀ ET LÀ", 2, 1, "67%"}};
const char* kExercice = "Longueurs : Associations.";

// The trainer's QR window with that pupil's code, grabbed from its real screen.
QImage codeDuProgramme(const Eleve& e) {
    Parcours r;
    r.jusquAuBilan(e.score, e.niveau);
    r.h->click(Parcours::part(r.bilan(), "btGenereQR"));
    Harness::advance(700);
    QQuickItem* vue = r.ecranBilan()->fenetreQR()->codeQR();
    // Ctrl+A then Backspace empties the field before typing, so the result doesn't depend on what
    // it already held.
    for (auto [champ, texte] : {std::pair{"ch_Nom", e.nom}, std::pair{"ch_Prenom", e.prenom}}) {
        r.h->click(Parcours::part(vue, champ));
        r.h->key(Qt::Key_A, Qt::ControlModifier);
        r.h->key(Qt::Key_Backspace);
        r.frappe(QString::fromUtf8(texte));
    }
    r.h->click(Parcours::part(vue, "btValider"));
    Harness::advance(50);
    return r.scene.fenetre()->grabWindow();
}

QStringList ligne(const LigneClasse& l) {
    const ResultatEleve& r = l.resultat;
    return {platform::qs(r.nom),
            platform::qs(r.prenom),
            platform::qs(r.exercice),
            QString::number(r.niveau),
            QString::number(r.nbQuestions),
            QString::number(r.pourcentage) + QLatin1Char('%'),
            platform::qs(l.date),
            platform::qs(l.heure)};
}

} // namespace

class TestLecture : public QObject {
    Q_OBJECT
    QTemporaryDir dossier_;
    QString photos_, nettes_;
    QList<QStringList> attendues_; // name, first name, exercise, level, count, score; by name

    std::unique_ptr<outils::Fenetre> f_;
    Dialogues dialogues_;
    // The path that the replaced save dialog answers; empty means that the user cancelled.
    QString enregistre_;

    void nouveauPupitre() {
        f_.reset();
        dialogues_.enregistre = [this](const QString&, const QString&, const QString&) {
            return enregistre_;
        };
        f_ = std::make_unique<outils::Fenetre>(QSize(1280, 800), dialogues_);
    }
    // The table without the time each line was read.
    QList<QStringList> table() const {
        QList<QStringList> r;
        for (const LigneClasse& l : f_->pupitre->classe().lignes())
            r << ligne(l).mid(0, 6);
        return r;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dossier_.isValid());
        photos_ = dossier_.filePath(QStringLiteral("photos"));
        nettes_ = dossier_.filePath(QStringLiteral("nettes"));
        QVERIFY(QDir().mkpath(photos_) && QDir().mkpath(nettes_));
        // i goes up before its first use, so the files are code1.png to code4.png. The numbers
        // must follow one another without a gap, since ffmpeg later reads them as code%d.png; the
        // same number names the photo and gives its tilt, 4 degrees when odd and -3 when even.
        int i = 0;
        for (const Eleve& e : kEleves) {
            const QString net = QDir(nettes_).filePath(QStringLiteral("code%1.png").arg(++i));
            QVERIFY(codeDuProgramme(e).save(net));
            // A phone's photo of the screen: smaller, a little turned, blurred, grainy, JPEG.
            QVERIFY(lance(
                QStringLiteral("convert-im6"),
                {net, QStringLiteral("-resize"), QStringLiteral("55%"),
                 QStringLiteral("-background"), QStringLiteral("white"), QStringLiteral("-rotate"),
                 QString::number(i % 2 ? 4 : -3), QStringLiteral("-blur"), QStringLiteral("0x0.8"),
                 QStringLiteral("-attenuate"), QStringLiteral("0.5"), QStringLiteral("+noise"),
                 QStringLiteral("Gaussian"), QStringLiteral("-quality"), QStringLiteral("80"),
                 QDir(photos_).filePath(QStringLiteral("eleve%1.jpg").arg(i))}));
            attendues_ << QStringList{QString::fromUtf8(e.majuscules),
                                      QString::fromUtf8(e.prenom),
                                      QString::fromUtf8(kExercice),
                                      QString::number(e.niveau),
                                      QStringLiteral("3"),
                                      QString::fromUtf8(e.pourcent)};
        }
        // The same pupil photographed twice, another program's code, a photo of no code.
        QVERIFY(QFile::copy(QDir(photos_).filePath(QStringLiteral("eleve2.jpg")),
                            QDir(photos_).filePath(QStringLiteral("eleve2-encore.jpg"))));
        QVERIFY(Scene::imageQR(QStringLiteral("https://example.org/"), 400)
                    .save(QDir(photos_).filePath(QStringLiteral("adresse.png"))));
        // A plain white image has nothing to decode. With the four photos, the copy and the
        // foreign code it makes the seven files counted in dossierDepose.
        QImage blanc(400, 300, QImage::Format_RGB32);
        blanc.fill(Qt::white);
        QVERIFY(blanc.save(QDir(photos_).filePath(QStringLiteral("tableau.png"))));
        // The table is expected in name order, so the expected lines are sorted by the program's
        // key, cleTri. The four names differ, so the first column is enough.
        std::sort(attendues_.begin(), attendues_.end(),
                  [](const QStringList& a, const QStringList& b) {
                      return cleTri(a[0].toStdString()) < cleTri(b[0].toStdString());
                  });
    }

    // A folder dropped on the window: every code read back exactly, the same one once, the
    // foreign one refused with its reason, the photo without a code told.
    void dossierDepose() {
        nouveauPupitre();
        QMimeData donnees;
        donnees.setUrls({QUrl::fromLocalFile(photos_)});
        const QPoint ou(640, 400);
        QDragEnterEvent entree(ou, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f_->scene.fenetre(), &entree);
        QVERIFY(entree.isAccepted());
        QDropEvent depot(ou, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f_->scene.fenetre(), &depot);
        QVERIFY(Harness::waitFor([this] { return !f_->pupitre->lectureEnCours(); }, 30000));
        Harness::advance(100);
        QCOMPARE(table(), attendues_);
        const std::vector<CodeRefuse>& refuses = f_->pupitre->classe().refuses();
        QCOMPARE(refuses.size(), 1u);
        QCOMPARE(refuses[0].raison, RefusLecture::Etranger);
        // The photos that gave nothing, each with its reason, in the order read.
        QCOMPARE(textesDes(Scene::part(f_->pupitre->vue(), QStringLiteral("ecartes")),
                           {QStringLiteral("code"), QStringLiteral("raison")}),
                 (QList<QStringList>{
                     {QStringLiteral("adresse.png\u00A0: https://example.org/"),
                      QStringLiteral("✕ Code refusé\u00A0: Ce code ne vient pas de Convertis.")},
                     {QStringLiteral("tableau.png"),
                      QStringLiteral("✕ Aucun code n'a été trouvé sur la photo.")}}));
        const QString etat = Harness::text(Scene::part(f_->pupitre->vue(), QStringLiteral("etat")));
        QCOMPARE(etat,
                 QStringLiteral(
                     "Résultats ajoutés\u00A0: 4, déjà lus\u00A0: 1, photos sans résultat\u00A0: "
                     "2."));
        QCOMPARE(Harness::text(Scene::part(f_->pupitre->vue(), QStringLiteral("texteProgression"))),
                 QStringLiteral("Photos lues\u00A0: 7 sur 7"));
        QVERIFY(!Harness::visible(Scene::part(f_->pupitre->vue(), QStringLiteral("btArreter"))));
        // On screen, line by line, with the day and the time read.
        QQuickItem* lignes = Scene::part(f_->pupitre->vue(), QStringLiteral("lignes"));
        QCOMPARE(rangs(lignes).size(), attendues_.size());
        QQuickItem* premiere = rangs(lignes).front();
        QCOMPARE(Harness::text(Scene::part(premiere, QStringLiteral("c0"))), attendues_[0][0]);
        QCOMPARE(Harness::text(Scene::part(premiere, QStringLiteral("c5"))),
                 QString(attendues_[0][5]).replace(QLatin1Char('%'), QStringLiteral("\u00A0%")));
        QCOMPARE(Harness::text(Scene::part(premiere, QStringLiteral("c6"))),
                 QDate::currentDate().toString(QStringLiteral("dd/MM")));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$"))
                    .match(Harness::text(Scene::part(premiere, QStringLiteral("c7"))))
                    .hasMatch());
    }

    // A video of the codes through a QVideoSink, as the camera's frames come: each read once.
    void videoCommeLaCamera() {
        const QString video = dossier_.filePath(QStringLiteral("codes.mp4"));
        QVERIFY(lance(QStringLiteral("ffmpeg"),
                      {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                       QStringLiteral("-framerate"), QStringLiteral("2"), QStringLiteral("-i"),
                       QDir(nettes_).filePath(QStringLiteral("code%d.png")), QStringLiteral("-vf"),
                       QStringLiteral("scale=1280:720:force_original_aspect_ratio=decrease,"
                                      "pad=1280:720:(ow-iw)/2:(oh-ih)/2:white"),
                       QStringLiteral("-r"), QStringLiteral("10"), QStringLiteral("-pix_fmt"),
                       QStringLiteral("yuv420p"), video}));
        nouveauPupitre();
        QVideoSink sink;
        QMediaPlayer lecteur;
        lecteur.setVideoSink(&sink);
        lecteur.setSource(QUrl::fromLocalFile(video));
        f_->pupitre->suitVideo(&sink);
        int images = 0;
        connect(&sink, &QVideoSink::videoFrameChanged, this, [&images] { ++images; });
        lecteur.play();
        QVERIFY(Harness::waitFor(
            [&] {
                return lecteur.mediaStatus() == QMediaPlayer::EndOfMedia ||
                       lecteur.error() != QMediaPlayer::NoError;
            },
            30000));
        QCOMPARE(lecteur.error(), QMediaPlayer::NoError);
        Harness::waitFor([this] { return table().size() == attendues_.size(); }, 2000);
        QVERIFY(images > 10);
        QCOMPARE(table(), attendues_);
        QVERIFY(f_->pupitre->classe().refuses().empty());
    }

    // The CSV where the teacher chose, read back by another reader; the PDF beside it.
    void csvEtPdf() {
        QVERIFY(!f_->pupitre->classe().lignes().empty());
        enregistre_ = dossier_.filePath(QStringLiteral("classe.csv"));
        f_->h->click(Scene::part(f_->pupitre->vue(), QStringLiteral("btExporter")));
        const QList<QStringList> relues = outils::csvRelu(enregistre_);
        QList<QStringList> attendues{colonnes()};
        for (const LigneClasse& l : f_->pupitre->classe().lignes())
            attendues << ligne(l);
        QCOMPARE(relues, attendues);

        enregistre_ = dossier_.filePath(QStringLiteral("classe.pdf"));
        f_->h->click(Scene::part(f_->pupitre->vue(), QStringLiteral("btPdf")));
        QFile pdf(enregistre_);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(pdf.size() > 1000);
        // Cancelled: nothing written.
        enregistre_.clear();
        QVERIFY(QFile::remove(dossier_.filePath(QStringLiteral("classe.csv"))));
        f_->h->click(Scene::part(f_->pupitre->vue(), QStringLiteral("btExporter")));
        QVERIFY(!QFile::exists(dossier_.filePath(QStringLiteral("classe.csv"))));
    }

    // A line's button takes out that line, by the pointer or by the keyboard.
    void ligneRetiree() {
        const auto lignes = [this] {
            return rangs(Scene::part(f_->pupitre->vue(), QStringLiteral("lignes")));
        };
        const qsizetype n = lignes().size();
        QVERIFY(n >= 2);
        QQuickItem* bouton = Scene::part(lignes()[1], QStringLiteral("btRetirer"));
        // Named for a screen reader by the line it takes out.
        QCOMPARE(lignes()[1]->property("nomRetirer").toString(),
                 QStringLiteral("Retirer la ligne de ") + attendues_[1][0] + QLatin1Char(' ') +
                     attendues_[1][1] + QStringLiteral(", ") + attendues_[1][2]);
        QQuickItem* vue = f_->pupitre->vue();
        const auto compte = [vue] {
            return Harness::text(Scene::part(vue, QStringLiteral("compte")));
        };
        const auto eleves = [vue] {
            return rangs(Scene::part(vue, QStringLiteral("eleves"))).size();
        };
        QCOMPARE(compte(),
                 QStringLiteral("Résultats\u00A0: 4 — élèves\u00A0: 4 — exercices\u00A0: 1"));
        QVERIFY(!Harness::visible(Scene::part(vue, QStringLiteral("btAnnuler"))));
        f_->h->click(bouton);
        Harness::advance(50);
        QCOMPARE(table(), attendues_.mid(0, 1) + attendues_.mid(2));
        QCOMPARE(lignes().size(), n - 1);
        // Every count follows, and the line can be put back.
        QCOMPARE(compte(),
                 QStringLiteral("Résultats\u00A0: 3 — élèves\u00A0: 3 — exercices\u00A0: 1"));
        QCOMPARE(eleves(), 3);
        // ABCÉ, DE LA FONTAINE and N'DIAYE-SALL are left: (0 + 100 + 67) / 3.
        QCOMPARE(f_->pupitre->exercices().rangees().at(0).champs.at(0),
                 QStringLiteral("Longueurs : Associations. — 56\u00A0% (lignes\u00A0: 3)"));
        QQuickItem* annuler = Scene::part(vue, QStringLiteral("btAnnuler"));
        QVERIFY(Harness::visible(annuler));
        f_->h->click(annuler);
        Harness::advance(50);
        QCOMPARE(table(), attendues_);
        QCOMPARE(compte(),
                 QStringLiteral("Résultats\u00A0: 4 — élèves\u00A0: 4 — exercices\u00A0: 1"));
        QCOMPARE(eleves(), 4);
        QVERIFY(!Harness::visible(annuler));
        // Tab reaches the first line's button; Space takes it out.
        QQuickItem* premier = Scene::part(lignes()[0], QStringLiteral("btRetirer"));
        premier->forceActiveFocus(Qt::TabFocusReason);
        f_->h->key(Qt::Key_Space);
        Harness::advance(50);
        QCOMPARE(table(), attendues_.mid(1));
    }

    void cleanupTestCase() { f_.reset(); }
};

int main(int argc, char* argv[]) {
    return outils::lanceTests<TestLecture>(argc, argv);
}
#include "test_lecture.moc"
