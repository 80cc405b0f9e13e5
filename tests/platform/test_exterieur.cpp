// The addresses opened outside (no text can change where they go) and the background reads of
// the data files.
#include "platform/testing/Harness.h"
#include "tests/support/LectureQR.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QUrlQuery>

#include <stdexcept>

#include <sys/stat.h>

using platform::Harness;
using platform::Scene;

// Checks how Scene builds the addresses it hands to an opener, draws QR codes and reads data files
// in the background. Each row gets a new Scene whose opener only records the URLs, so they are
// compared instead of opened, and whose data folder is a temporary directory shared by the rows.
// File tests write their input, start the read, then wait with Harness::waitFor until a callback
// has reported. QR images are decoded back to bytes and then measured pixel by pixel.
class TestExterieur : public QObject {
    Q_OBJECT
    std::unique_ptr<Scene> scene;
    // Filled by the opener set in init() and emptied there, so a size of 1 means exactly one
    // opening since the row began.
    QList<QUrl> ouvertes;
    // Lives as long as the test object, not one row: a _data function runs before init() and can
    // already put files here while there is no scene.
    QTemporaryDir dossier;

    // WriteOnly truncates, so a shorter row leaves no bytes of a longer one in the same file. The
    // QFile closes as it goes out of scope, so a read may start as soon as this returns. A failed
    // QVERIFY leaves only this helper, but the test is still marked as failed.
    void ecrit(const QString& nom, const QByteArray& octets) {
        QFile f(dossier.filePath(nom));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }

private Q_SLOTS:
    void init() {
        QTest::failOnWarning(QRegularExpression(".*"));
        scene = std::make_unique<Scene>();
        ouvertes.clear();
        scene->setOuvreur([this](const QUrl& url) {
            ouvertes << url;
            return true;
        });
        scene->setDossierFichiers(dossier.path());
    }
    // Ends the reads still pending before the next row. Their callbacks hold references to locals
    // of the test that has just returned; plusRienApresLaScene() checks that they are dropped.
    void cleanup() { scene.reset(); }

    void adresseWeb_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<platform::Requete>("requete");
        QTest::addColumn<QByteArray>("attendue");
        // A null value gives a bare key: "?article42", with no "=" after it.
        QTest::newRow("article") << "https://www.exemple.fr/"
                                 << "spip.php" << platform::Requete{{"article42", QString()}}
                                 << QByteArray("https://www.exemple.fr/spip.php?article42");
        QTest::newRow("cle et valeur")
            << "https://www.exemple.fr/site/"
            << "page" << platform::Requete{{"id", "7"}, {"n", "a b"}}
            << QByteArray("https://www.exemple.fr/site/page?id=7&n=a%20b");
        // Base and page are joined by exactly one slash: it is added here, while the next row
        // reduces the three slashes of "site//" and "/page" to one.
        QTest::newRow("site sans barre finale")
            << "https://www.exemple.fr"
            << "spip.php" << platform::Requete{{"article42", QString()}}
            << QByteArray("https://www.exemple.fr/spip.php?article42");
        QTest::newRow("deux barres")
            << "https://www.exemple.fr/site//"
            << "/page" << platform::Requete{} << QByteArray("https://www.exemple.fr/site/page");
        // With an empty page the base is left as it is, without a slash added at its end.
        QTest::newRow("sans page")
            << "https://social.exemple/@convertis"
            << "" << platform::Requete{} << QByteArray("https://social.exemple/@convertis");
        // The page is only ever a path: its "?" becomes %3F and its "#" %23, so it can start
        // neither a query nor a fragment.
        QTest::newRow("chemin hostile")
            << "https://www.exemple.fr/"
            << "a?b=1#c" << platform::Requete{} << QByteArray("https://www.exemple.fr/a%3Fb=1%23c");
        // Inside a value, "&", "=", "#" and "+" are all encoded. A bare "&" would add a second
        // parameter, admin=1, and many servers read a bare "+" as a space.
        QTest::newRow("valeur hostile")
            << "https://www.exemple.fr/"
            << "p" << platform::Requete{{"q", "x&admin=1#y+z"}}
            << QByteArray("https://www.exemple.fr/p?q=x%26admin%3D1%23y%2Bz");
    }
    void adresseWeb() {
        QFETCH(QString, base);
        QFETCH(QString, chemin);
        QFETCH(platform::Requete, requete);
        QFETCH(QByteArray, attendue);
        scene->ouvreWeb(base, chemin, requete);
        QCOMPARE(ouvertes.size(), 1);
        // The encoded bytes are compared because they are what a server receives; a decoded form
        // could hide the difference between "%26" and "&".
        QCOMPARE(ouvertes.first().toEncoded(), attendue);
        QVERIFY(ouvertes.first().isValid());
    }

    void courrielAuSujetHostile_data() {
        QTest::addColumn<QString>("sujet");
        QTest::newRow("simple") << "Convertis";
        // If "&" were left as it is, "body=x" would become a second item of the query and fill in
        // the message.
        QTest::newRow("delimiteurs") << "Avis & idées ? #1 cc=moi@exemple.fr&body=x";
        // "%41" has to stay three characters and not turn into "A", and the lone "%" at the end
        // must not be taken for a broken escape.
        QTest::newRow("plus et pourcent") << "1+1 = 2 %41 %";
        // A line break ends a mail header, so a raw one would let the rest of the subject pass for
        // a Bcc header.
        QTest::newRow("retour a la ligne") << "ligne\r\nBcc: moi@exemple.fr";
    }
    // Checked in two ways: parsed, the query has one item whose decoded value is the subject,
    // character for character; raw, the bytes after "subject=" hold no delimiter. The second check
    // covers mail programs that split the address differently from QUrlQuery.
    void courrielAuSujetHostile() {
        QFETCH(QString, sujet);
        scene->ouvreMail(QStringLiteral("contact@exemple.fr"), sujet);
        QCOMPARE(ouvertes.size(), 1);
        const QUrl url = ouvertes.first();
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), QStringLiteral("contact@exemple.fr"));
        QVERIFY(!url.hasFragment());
        const QUrlQuery requete(url);
        QCOMPARE(requete.queryItems().size(), 1);
        QCOMPARE(requete.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), sujet);
        // Whatever reads it, nothing in the subject is left as a delimiter, a plus or a line break.
        const QByteArray encodee = url.toEncoded();
        // 8 is the length of "subject=", so the "=" that belongs to the address is not searched.
        const QByteArray apresSujet = encodee.mid(encodee.indexOf("subject=") + 8);
        for (char c : QByteArray("&#?=+ \r\n"))
            QVERIFY2(!apresSujet.contains(c), encodee);
    }

    // The code of a text holds its UTF-8 bytes exactly, drawn as whole-pixel black squares on
    // white with a white quiet zone of four modules.
    void codeQR_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("cote");
        QTest::newRow("accents") << "10;ÉLODIE;Zoé;Longueurs : Unité adaptée.;1;10;80%" << 300;
        // With a side of 0 any width satisfies the minimum, so the code may take whatever size it
        // likes.
        QTest::newRow("court") << "10" << 0;
        QTest::newRow("apostrophe et tiret") << "10;N'DIAYE-SALL;Jean-Éric;x;3;20;0%" << 517;
    }
    // The side asked for is a minimum, since modules must be whole pixels. For 21 modules of 10
    // pixels with a margin of 4, the image is 290 wide: premier is 40, finder 70, pas 10 and
    // dernier 249, which leaves 290 - 1 - 249 = 40 pixels on the far side.
    void codeQR() {
        QFETCH(QString, texte);
        QFETCH(int, cote);
        const QImage image = Scene::imageQR(texte, cote);
        QVERIFY(!image.isNull());
        QCOMPARE(image.width(), image.height());
        QVERIFY(image.width() >= cote);
        QCOMPARE(lisCodeQR(image), std::optional<QByteArray>(texte.toUtf8()));
        // Only black and white; the first black pixel is the finder's corner, 4 modules in, and
        // the finder is 7 modules of one whole number of pixels each.
        int premier = -1, dernier = -1;
        // Rows are scanned from the top, so the first black pixel lies on the top edge of the
        // upper left finder. The largest x or y of a black pixel gives the far edge of the code.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                QVERIFY(c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255));
                if (c != qRgb(0, 0, 0)) continue;
                if (premier < 0) premier = x;
                dernier = std::max({dernier, x, y});
            }
        int finder = 0;
        // premier serves as x and as y because the margins are equal. The run stops at the white
        // separator that surrounds a finder.
        while (image.pixel(premier + finder, premier) == qRgb(0, 0, 0))
            ++finder;
        QCOMPARE(finder % 7, 0);
        const int pas = finder / 7;
        QVERIFY(premier >= 4 * pas);
        QVERIFY(image.width() - 1 - dernier >= 4 * pas);
    }

    // The largest QR code holds 2953 bytes, so 3000 letters cannot fit and both functions give
    // null, while 2000 still do.
    void texteTropLongPourUnCode() {
        QVERIFY(Scene::imageQR(QString(3000, u'a')).isNull());
        QVERIFY(!scene->creerCodeQR(QString(3000, u'a'), {0, 0, 100, 100}, nullptr));
        QVERIFY(!Scene::imageQR(QString(2000, u'a')).isNull());
    }

    void lecture_data() {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("texte");
        QTest::newRow("simple") << QByteArray("1 km;1000 m\n") << true << "1 km;1000 m\n";
        QTest::newRow("accents") << QByteArray("r\xC3\xA8gle") << true << "r\u00E8gle";
        // The literals are split because a \x escape takes in every hex digit that follows:
        // "\xBFd" would be read as one escape.
        QTest::newRow("BOM retire") << QByteArray("\xEF\xBB\xBF"
                                                  "d\xC3\xA9"
                                                  "but")
                                    << true << "d\u00E9but";
        QTest::newRow("vide") << QByteArray() << true << "";
        QTest::newRow("octet invalide") << QByteArray("ab\xFF"
                                                      "cd")
                                        << false << "";
        QTest::newRow("latin-1") << QByteArray("r\xE8gle") << false << "";
        // 0xC3 announces a second byte that never comes. The error shows only at the end of the
        // data, so the decoder has to be asked about it once the last byte is read.
        QTest::newRow("sequence coupee a la fin") << QByteArray("r\xC3") << false << "";
    }
    void lecture() {
        QFETCH(QByteArray, octets);
        QFETCH(bool, ok);
        QFETCH(QString, texte);
        ecrit(QStringLiteral("donnees.txt"), octets);
        // An optional tells an empty file, which gives an empty text, from a callback that has not
        // run.
        std::optional<QString> lu;
        bool erreur = false;
        scene->litFichierTexte(
            QStringLiteral("donnees.txt"), [&](const QString& t) { lu = t; },
            [&] { erreur = true; });
        QVERIFY(!lu && !erreur); // never inside the call
        QVERIFY(Harness::waitFor([&] { return lu || erreur; }));
        QCOMPARE(erreur, !ok);
        if (ok) QCOMPARE(*lu, texte);
    }

    // Runs once for all the rows, which mkfifo needs: it fails if the pipe already exists.
    void fichierNonLu_data() {
        QTest::addColumn<QString>("chemin");
        QTest::newRow("absent") << "data/absent.txt";
        QTest::newRow("dossier") << ".";
        // A pipe nobody writes to would block its reading thread for ever.
        QVERIFY(mkfifo(QFile::encodeName(dossier.filePath("tube.txt")).constData(), 0600) == 0);
        QTest::newRow("tube nomme") << "tube.txt";
        ecrit(QStringLiteral("grand.txt"), QByteArray(Scene::tailleMaxFichier + 1, 'a'));
        QTest::newRow("plus grand que la limite") << "grand.txt";
    }
    void fichierNonLu() {
        QFETCH(QString, chemin);
        bool erreur = false, fini = false;
        scene->litFichierTexte(
            chemin, [&](const QString&) { fini = true; }, [&] { erreur = true; });
        // Waits for either outcome, so a read that wrongly succeeds is caught by the checks below
        // rather than by a timeout.
        QVERIFY(Harness::waitFor([&] { return erreur || fini; }));
        QVERIFY(erreur);
        QVERIFY(!fini);
    }

    void fichierALaLimiteLu() {
        ecrit(QStringLiteral("limite.txt"), QByteArray(Scene::tailleMaxFichier, 'a'));
        // -1 means not called yet; 0 would be a valid length. The file is plain ASCII, so its
        // characters count its bytes.
        qsizetype lus = -1;
        scene->litFichierTexte(QStringLiteral("limite.txt"),
                               [&](const QString& t) { lus = t.size(); });
        QVERIFY(Harness::waitFor([&] { return lus >= 0; }));
        QCOMPARE(lus, Scene::tailleMaxFichier);
    }

    // The work runs beside the reading, off this thread; what it returns runs here.
    void travailEnArrierePlan() {
        ecrit(QStringLiteral("t.txt"), "abc");
        QThread* filDuTravail = nullptr;
        QThread* filDeLaSuite = nullptr;
        QString resultat;
        scene->traiteFichierTexte(
            QStringLiteral("t.txt"),
            [&](const QString& texte) -> platform::Rappel {
                filDuTravail = QThread::currentThread();
                // The capture is computed in the background thread, and the closure keeps its own
                // copy because texte is only a reference lent to the work.
                return [&, r = texte.toUpper()] {
                    filDeLaSuite = QThread::currentThread();
                    // Set last, since the wait below watches resultat: once it ends, both thread
                    // pointers are filled in.
                    resultat = r;
                };
            },
            [] { QFAIL("no error expected"); });
        QVERIFY(Harness::waitFor([&] { return !resultat.isEmpty(); }));
        QCOMPARE(resultat, QStringLiteral("ABC"));
        QVERIFY(filDuTravail && filDuTravail != QThread::currentThread());
        QCOMPARE(filDeLaSuite, QThread::currentThread());
    }

    // Whatever fails, in the background or here, is an error of that read: nothing escapes
    // to end the program.
    void rienNEchappe_data() {
        QTest::addColumn<int>("ou");
        QTest::newRow("fini de la lecture simple") << 0;
        QTest::newRow("travail en arriere-plan") << 1;
        QTest::newRow("suite du travail") << 2;
        QTest::newRow("memoire epuisee en arriere-plan") << 3;
    }
    // ou chooses where the exception starts: 0 in the callback of a simple read, 1 and 3 in the
    // background work, 2 in what that work returns. The error callback has to run once in each
    // case.
    void rienNEchappe() {
        QFETCH(int, ou);
        ecrit(QStringLiteral("x.txt"), "x");
        int erreurs = 0;
        const auto erreur = [&] { ++erreurs; };
        const QString nom = QStringLiteral("x.txt");
        if (ou == 0)
            scene->litFichierTexte(
                nom, [](const QString&) { throw std::runtime_error("fini"); }, erreur);
        else
            scene->traiteFichierTexte(
                nom,
                [ou](const QString&) -> platform::Rappel {
                    if (ou == 1) throw std::runtime_error("travail");
                    if (ou == 3) throw std::bad_alloc();
                    return [] { throw std::runtime_error("suite"); };
                },
                erreur);
        QVERIFY(Harness::waitFor([&] { return erreurs > 0; }));
        // Gives a second report of the same failure time to arrive before the count is compared
        // with 1.
        Harness::processEvents();
        QCOMPARE(erreurs, 1);
    }

    // This scene is given no data folder, so a relative name is looked up beside the executable.
    void relatifAuDossierDuProgramme() {
        Scene autre;
        const QString nom = QStringLiteral("convertis_lecture_test.txt");
        QFile f(QDir(QCoreApplication::applicationDirPath()).filePath(nom));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("ici");
        // Closed before the read, since f stays in scope and bytes still in its buffer would be
        // missing.
        f.close();
        QString lu;
        autre.litFichierTexte(nom, [&](const QString& t) { lu = t; });
        QVERIFY(Harness::waitFor([&] { return !lu.isEmpty(); }));
        QCOMPARE(lu, QStringLiteral("ici"));
        f.remove();
    }

    void plusRienApresLaScene() {
        ecrit(QStringLiteral("tard.txt"), "x");
        bool appele = false;
        scene->litFichierTexte(
            QStringLiteral("tard.txt"), [&](const QString&) { appele = true; },
            [&] { appele = true; });
        scene.reset();
        // The order matters: the worker finishes first, then the events it may have posted are
        // delivered. Checking earlier would pass merely because nothing had had time to arrive.
        QThreadPool::globalInstance()->waitForDone();
        Harness::processEvents();
        QVERIFY(!appele);
    }

    void plusieursLecturesDansLeDesordre() {
        for (int i = 0; i < 9; ++i)
            ecrit(QString::number(i) + ".txt", QByteArray::number(i));
        QMap<int, QString> lus;
        // Each callback carries its own i by value, so a text is filed under its own number
        // whatever the order of arrival. The map has no lock because the callbacks run in this
        // thread.
        for (int i = 0; i < 9; ++i)
            scene->litFichierTexte(QString::number(i) + ".txt",
                                   [&lus, i](const QString& t) { lus[i] = t; });
        QVERIFY(Harness::waitFor([&] { return lus.size() == 9; }));
        for (int i = 0; i < 9; ++i)
            QCOMPARE(lus[i], QString::number(i));
    }
};

CONVERTIS_SCREEN_TEST(TestExterieur)
#include "test_exterieur.moc"
