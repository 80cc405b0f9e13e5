// The desktop's real voice reads a question aloud: speech-dispatcher started by the test on its
// own folder, with espeak-ng's French voice and an audio output that plays nowhere, so that no
// sound card is needed; the program's voice then speaks, then is ready again. Skipped, saying
// why, where speech-dispatcher, its French voice or its server cannot be had.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "platform/Voix.h"
#include "screens/Contrats.h"
#include "tests/ui/Parcours.h"

using platform::Harness;
using platform::Scene;

class TestVoixReelle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
#ifdef __SANITIZE_ADDRESS__
        // Its client library reads the server's thousands of voices through string searches that
        // AddressSanitizer's strict checks make last minutes; the stand-in's test runs there.
        QSKIP(
            "under AddressSanitizer, speech-dispatcher's client takes minutes to list its voices");
#endif
        const QString programme =
            QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
        if (programme.isEmpty()) QSKIP("speech-dispatcher is not installed");
        QVERIFY(dossier_.isValid());
        const QDir d(dossier_.path());
        QVERIFY(d.mkpath(QStringLiteral("conf/modules")) && d.mkpath(QStringLiteral("run")));
        QFile::setPermissions(d.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const auto ecris = [&d](const QString& chemin, const QByteArray& texte) {
            QFile f(d.filePath(chemin));
            return f.open(QIODevice::WriteOnly) && f.write(texte) == texte.size();
        };
        // libao's null output: the samples are played, to nowhere.
        QVERIFY(ecris(QStringLiteral("conf/speechd.conf"),
                      "AudioOutputMethod \"libao\"\n"
                      "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                      "DefaultModule espeak-ng\nDefaultLanguage \"fr\"\n"));
        QFile::copy(QStringLiteral("/etc/speech-dispatcher/modules/espeak-ng.conf"),
                    d.filePath(QStringLiteral("conf/modules/espeak-ng.conf")));
        QVERIFY(ecris(QStringLiteral(".libao"), "default_driver=null\n"));
        const QString prise = d.filePath(QStringLiteral("run/speechd.sock"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dossier_.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), d.filePath(QStringLiteral("run")));
        serveur_.setProcessEnvironment(env);
        // Its own log is in its folder; it says every voice on its error output.
        serveur_.setStandardOutputFile(QProcess::nullDevice());
        serveur_.setStandardErrorFile(QProcess::nullDevice());
        serveur_.start(programme,
                       {QStringLiteral("-s"), QStringLiteral("-t"), QStringLiteral("60"),
                        QStringLiteral("-c"), QStringLiteral("unix_socket"), QStringLiteral("-S"),
                        prise, QStringLiteral("-C"), d.filePath(QStringLiteral("conf")),
                        QStringLiteral("-L"), d.filePath(QStringLiteral("run"))});
        if (!serveur_.waitForStarted(5000)) QSKIP("speech-dispatcher does not start");
        if (!Harness::waitFor([&prise] { return QFile::exists(prise); }, 10000))
            QSKIP("speech-dispatcher's server does not listen");
        qputenv("SPEECHD_ADDRESS", ("unix_socket:" + prise).toLocal8Bit());
    }

    // An L4 question, by the key: the voice speaks, then is ready again; the button shows it.
    void laVoixDitUneQuestion() {
        // Only the server started here: none of the desktop's is started or reached.
        std::unique_ptr<platform::Voix> voix = platform::voixDuSysteme(false);
        if (!voix) QSKIP("speech-dispatcher offers no French voice (espeak-ng is not installed?)");
        platform::Voix* v = voix.get();
        QList<bool> etats;
        QObject::connect(v, &platform::Voix::parleChange, v, [&etats, v] { etats << v->parle(); });
        Parcours r;
        r.scene.setVoix(std::move(voix));
        Harness::waitFor([&r] { return r.app->fichiersTraites() == 9; });
        r.ouvreExercice(1, "bt04", 1, 1, 1800);
        QQuickItem* bouton = r.cadre() ? r.cadre()->btEcouter() : nullptr;
        QVERIFY(bouton && Harness::visible(bouton));
        r.h->key(Qt::Key_F2);
        QVERIFY2(Harness::waitFor([&etats] { return !etats.isEmpty(); }, 10000),
                 "the voice never started speaking");
        QCOMPARE(etats.first(), true);
        QVERIFY(VueEcouter::parle.lis(bouton) || etats.size() > 1);
        QVERIFY2(Harness::waitFor([&etats] { return etats.size() >= 2; }, 30000),
                 "the voice never finished speaking");
        QCOMPARE(etats.mid(0, 2), (QList<bool>{true, false}));
        QVERIFY(!VueEcouter::parle.lis(bouton));
    }

    void cleanupTestCase() {
        if (serveur_.state() == QProcess::NotRunning) return;
        serveur_.terminate();
        if (!serveur_.waitForFinished(5000)) serveur_.kill();
        serveur_.waitForFinished(2000);
    }

private:
    QTemporaryDir dossier_;
    QProcess serveur_;
};

CONVERTIS_SCREEN_TEST(TestVoixReelle)
#include "test_voix_reelle.moc"
