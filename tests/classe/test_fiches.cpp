// The worksheets on paper, read back from the PDF with poppler's tools: a page per sheet with the
// lines for the pupil, every question of every sheet, the keys several to a page with every
// answer as the model's own check takes it, the same sheet again from its code, the fonts
// embedded, the teacher's title as plain text; a sheet for each kind and level.
#include <QApplication>
#include <QPdfWriter>
#include <QQmlExtensionPlugin>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "classe/AtelierFiches.h"
#include "classe/Fiches.h"
#include "platform/Scene.h"
#include "tests/classe/OutilsClasse.h"

Q_IMPORT_QML_PLUGIN(Convertis_ClassePlugin)

using outils::lance;
using platform::Harness;
using platform::qs;
using platform::Scene;

namespace {

// A text without its blanks, the no-break ones included.
QString simple(QString s) {
    s.removeIf([](QChar c) { return c.isSpace(); });
    return s;
}
QString simple(const std::string& s) {
    return simple(qs(s));
}

// The text of a PDF's page (0: all), blanks aside: pdftotext may read the no-break space
// inside a measure as no space at all.
QString textePdf(const QString& pdf, int page = 0) {
    return simple(outils::textePdf(pdf, page));
}

int pages(const QString& pdf) {
    QByteArray sortie;
    if (!lance(QStringLiteral("pdfinfo"), {pdf}, &sortie)) return -1;
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s*(\\d+)")).match(sortie);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

int rang(std::string_view id) {
    return static_cast<int>(exercice(id) - kExercices.data());
}

} // namespace

class TestFiches : public QObject {
    Q_OBJECT

    DonneesFiches donnees_{QStringLiteral(CONVERTIS_SOURCE_DIR)};
    QTemporaryDir dossier_;

    QString pdf(const QString& nom) const { return dossier_.filePath(nom); }

    // Every question of every sheet on its own page, every key answer on the key pages where the
    // model's check accepts the text the PDF holds.
    void verifieSerie(const QString& fichier, const QString& titre,
                      const std::vector<Fiche>& fiches) {
        QVERIFY(enregistreFichesPdf(fichier, titre, fiches));
        const int n = pages(fichier);
        QVERIFY(n > static_cast<int>(fiches.size()));
        // Each sheet from the top of a page: the pages of each, in order, then the keys.
        int page = 1;
        for (std::size_t k = 0; k < fiches.size(); ++k) {
            const Fiche& f = fiches[k];
            QString texte = textePdf(fichier, page);
            QVERIFY2(texte.contains(QStringLiteral("Fichen°%1Code").arg(k + 1)), qPrintable(texte));
            for (const char* champ : {"Nom:", "Prénom:", "Date:"})
                QVERIFY(texte.contains(QString::fromUtf8(champ)));
            QVERIFY(texte.contains(qs(ecritCode(f.code))));
            QVERIFY(texte.contains(simple(titre)));
            for (const QuestionFiche& q : f.questions) {
                // What the question begins with: its measure, or its first measure to link.
                const QString avant = simple(q.gauche.empty() ? q.avant : q.gauche.front());
                // A question the page has no room for opens the next page of the sheet.
                if (!texte.contains(avant)) {
                    ++page;
                    texte = textePdf(fichier, page);
                    QVERIFY2(texte.contains(QStringLiteral("Fichen°%1(suite)").arg(k + 1)),
                             qPrintable(avant));
                }
                QVERIFY2(texte.contains(avant), qPrintable(avant + QStringLiteral(" | ") + texte));
                QVERIFY(texte.contains(simple(q.apres)));
                for (const auto& c : {q.gauche, q.droite})
                    for (const std::string& s : c)
                        QVERIFY2(texte.contains(simple(s)), s.c_str());
                // The answer is for the key only.
                if (q.forme == FormeQuestion::Conversion)
                    QVERIFY(!texte.contains(simple(q.avant + " = " + q.reponse)));
            }
            ++page;
        }
        QString cles;
        for (int p = page; p <= n; ++p)
            cles += textePdf(fichier, p);
        QVERIFY(n - page + 1 < static_cast<int>(fiches.size()) || fiches.size() == 1);
        for (std::size_t k = 0; k < fiches.size(); ++k) {
            const Fiche& f = fiches[k];
            const QString tete = QStringLiteral("Fichen°%1·").arg(k + 1) + qs(ecritCode(f.code));
            qsizetype at = cles.indexOf(tete);
            QVERIFY2(at >= 0, qPrintable(tete));
            for (std::size_t i = 0; i < f.questions.size(); ++i) {
                const QuestionFiche& q = f.questions[i];
                const LigneCorrige l = corrige(q);
                // The answer the key prints, between what comes before and after it.
                const QString avant =
                    QString::number(i + 1) + QStringLiteral(".") + simple(l.avant);
                at = cles.indexOf(avant, at);
                QVERIFY2(at >= 0, qPrintable(avant));
                at += avant.size();
                const QString apres = simple(l.apres);
                // It ends where its line does: the next question, sheet or page.
                qsizetype fin = cles.size();
                for (const QString& suite :
                     {apres.isEmpty() ? QString::number(i + 2) + QLatin1Char('.') : apres,
                      QStringLiteral("Fichen°"), QStringLiteral("Corrigés:")}) {
                    const qsizetype j = cles.indexOf(suite, at);
                    if (j >= 0) fin = std::min(fin, j);
                }
                const QString lue = cles.mid(at, fin - at).trimmed();
                QVERIFY2(reponseAcceptee(q, lue.toStdString()),
                         qPrintable(avant + QStringLiteral(" [") + lue + QStringLiteral("]")));
            }
        }
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(dossier_.isValid()); }

    // Thirty different sheets of L4 at level 2, twenty questions each, and their keys.
    void trenteFichesAvecLeursCorriges() {
        const auto fiches = tireFiches({rang("L4"), 2, 20, 4711}, 30, donnees_);
        QCOMPARE(fiches.size(), std::size_t(30));
        verifieSerie(pdf(QStringLiteral("L4.pdf")), QStringLiteral("Contrôle du mardi"), fiches);
    }

    // A sheet of each kind and level, as many questions as it holds.
    void chaqueGenreEtNiveau_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("niveau");
        for (const char* id : {"L1", "M2", "L3", "A3", "V3", "M4", "A4", "L5", "V5", "A2", "V2"})
            for (int niveau = 1; niveau <= exercice(id)->niveaux; ++niveau)
                QTest::addRow("%s niveau %d", id, niveau) << QString::fromLatin1(id) << niveau;
    }
    void chaqueGenreEtNiveau() {
        QFETCH(QString, id);
        QFETCH(int, niveau);
        const Exercice& x = *exercice(id.toStdString());
        const auto fiches =
            tireFiches({rang(x.id), niveau, std::min(20, maxQuestions(x)), 99}, 2, donnees_);
        QCOMPARE(fiches.size(), std::size_t(2));
        verifieSerie(pdf(id + QString::number(niveau) + QStringLiteral(".pdf")),
                     QStringLiteral("Fiches"), fiches);
    }

    // A code typed by the teacher gives that sheet and its key again.
    void leCodeRedonneLaFiche() {
        const auto fiches = tireFiches({rang("V2"), 2, 12, 31337}, 5, donnees_);
        QCOMPARE(fiches.size(), std::size_t(5));
        const auto code = litCode(ecritCode(fiches[3].code));
        QVERIFY(code);
        const auto seule = tireFiches(*code, 1, donnees_);
        QCOMPARE(seule.size(), std::size_t(1));
        const QString a = pdf(QStringLiteral("serie.pdf")), b = pdf(QStringLiteral("seule.pdf"));
        QVERIFY(enregistreFichesPdf(a, QStringLiteral("Série"), fiches));
        QVERIFY(enregistreFichesPdf(b, QStringLiteral("Série"), seule));
        // The page of sheet 4 and the page of the sheet drawn again read the same, number aside.
        const QString quatre = textePdf(a, 4).remove(QStringLiteral("Fichen°4"));
        QCOMPARE(textePdf(b, 1).remove(QStringLiteral("Fichen°1")), quatre);
        QVERIFY(textePdf(a, 3).remove(QStringLiteral("Fichen°3")) != quatre);
    }

    // Andika, embedded, and nothing else.
    void policesIncorporees() {
        const QString f = pdf(QStringLiteral("polices.pdf"));
        QVERIFY(enregistreFichesPdf(f, QStringLiteral("Polices"),
                                    tireFiches({rang("V4"), 1, 10, 5}, 2, donnees_)));
        QByteArray sortie;
        QVERIFY(lance(QStringLiteral("pdffonts"), {f}, &sortie));
        const QStringList lignes = QString::fromUtf8(sortie).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(lignes.size() > 2);
        for (const QString& l : lignes.mid(2)) {
            QVERIFY2(l.contains(QStringLiteral("Andika")), qPrintable(l));
            const QStringList c = l.split(u' ', Qt::SkipEmptyParts);
            // name type encoding emb sub uni object ID
            QVERIFY2(c.size() >= 7 && c[c.size() - 5] == QStringLiteral("yes"), qPrintable(l));
        }
    }

    // The teacher's title is text: markup in it is printed as typed; a long one takes the lines
    // it needs, above the lines for the pupil.
    void leTitreEstDuTexte() {
        const QString f = pdf(QStringLiteral("titre.pdf"));
        const QString titre = QStringLiteral("<b>Devoir</b> & <i>maison</i>");
        QVERIFY(enregistreFichesPdf(f, titre, tireFiches({rang("L4"), 1, 5, 8}, 1, donnees_)));
        QVERIFY2(textePdf(f, 1).contains(simple(titre)), qPrintable(textePdf(f, 1)));
        const QString long_ = QStringLiteral("Évaluation de fin de période sur les conversions de "
                                             "longueurs, à rendre avant les vacances d'hiver");
        QVERIFY(enregistreFichesPdf(f, long_, tireFiches({rang("L4"), 1, 5, 8}, 1, donnees_)));
        QByteArray sortie;
        QVERIFY(lance(QStringLiteral("pdftotext"),
                      {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                       QStringLiteral("-l"), QStringLiteral("1"), f, QStringLiteral("-")},
                      &sortie));
        // The lowest word of the title stands above the word "Nom".
        double basTitre = 0, hautNom = 1e9;
        const QRegularExpression mot(
            QStringLiteral("<word xMin=\"[^\"]+\" yMin=\"([^\"]+)\" xMax=\"[^\"]+\" "
                           "yMax=\"([^\"]+)\">([^<]*)</word>"));
        for (auto m = mot.globalMatch(QString::fromUtf8(sortie)); m.hasNext();) {
            const auto w = m.next();
            if (w.captured(3) == QStringLiteral("vacances")) basTitre = w.captured(2).toDouble();
            if (w.captured(3) == QStringLiteral("Nom")) hautNom = w.captured(1).toDouble();
        }
        QVERIFY(basTitre > 0);
        QVERIFY2(basTitre < hautNom,
                 qPrintable(QStringLiteral("%1 %2").arg(basTitre).arg(hautNom)));
    }

    // The preview is the sheet's first page, drawn.
    void apercu() {
        const auto fiches = tireFiches({rang("A3"), 2, 10, 3}, 1, donnees_);
        QCOMPARE(fiches.size(), std::size_t(1));
        const QImage image = apercuFiche(QStringLiteral("Aperçu"), fiches[0], 595);
        QCOMPARE(image.size(), QSize(595, 841));
        int encre = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                encre += qGray(image.pixel(x, y)) < 128;
        QVERIFY(encre > 500);
    }

    // The window's part: thirty sheets of L4 at level 2 in a few clicks, from the pointer and the
    // keyboard; the preview; the PDF and the printer; a sheet made again from its code; the way
    // back. CAPTURES_FICHES names a folder for the window as PNG at three sizes.
    void fenetre() {
        Dialogues d;
        const QString fichier = pdf(QStringLiteral("fenetre.pdf"));
        d.enregistre = [&](const QString&, const QString&, const QString&) { return fichier; };
        int imprimees = 0;
        d.imprimante = [&](const std::function<void(QPagedPaintDevice&)>& imprime) {
            QPdfWriter papier(pdf(QStringLiteral("imprime.pdf")));
            imprime(papier);
            ++imprimees;
            return true;
        };
        int photos = 0;
        d.photos = [&] {
            ++photos;
            return QStringList();
        };
        outils::Fenetre f(QSize(1280, 800), d);
        AtelierFiches atelier(f.scene, f.pupitre->vue(), d, QStringLiteral(CONVERTIS_SOURCE_DIR));
        QVERIFY(atelier.vue());
        const auto part = [&](const char* nom) {
            QQuickItem* p = Scene::part(atelier.vue(), QString::fromLatin1(nom));
            if (!p) qWarning("%s is missing", nom);
            return p;
        };
        QVERIFY(!Harness::visible(atelier.vue()));
        f.h->click(Scene::part(f.pupitre->vue(), QStringLiteral("btFiches")));
        Harness::advance(50);
        QVERIFY(Harness::visible(atelier.vue()));
        QVERIFY(!Harness::visible(f.pupitre->vue()));
        QVERIFY(atelier.vue()->property("apercu").toString().startsWith(
            QStringLiteral("data:image/png")));

        // Lengths are chosen; convert without the table, level 2, twenty questions.
        f.h->click(part("exercice_4"));
        f.h->click(part("niveau_2"));
        for (int i = 0; i < 14; ++i)
            f.h->click(part("btPlusQuestions"));
        Harness::advance(50);
        QCOMPARE(kExercices[static_cast<std::size_t>(atelier.premiere().exercice)].id, "L4");
        QCOMPARE(atelier.premiere().niveau, 2);
        QCOMPARE(atelier.premiere().nbQuestions, 20); // never more
        QCOMPARE(atelier.nbFiches(), 30);
        QCOMPARE(Harness::text(part("nbQuestions")), QStringLiteral("20"));
        QVERIFY2(Harness::text(part("etatFiches"))
                     .startsWith(QStringLiteral("30 fiches de 20 questions")),
                 qPrintable(Harness::text(part("etatFiches"))));
        Scene::part(atelier.vue(), QStringLiteral("ch_Titre"))
            ->setProperty("text", QStringLiteral("<b>CM1</b> & co"));
        // The preview of the sheet with its new title is drawn.
        QVERIFY(Harness::waitFor([&] { return part("apercu")->property("status").toInt() == 1; }));
        QVERIFY(part("apercu")->property("paintedWidth").toReal() > 300);
        // The results underneath do not answer while the sheets cover them.
        f.h->pressAt(QPointF(200, 120)); // where "Ouvrir des photos" is
        f.h->releaseAt(QPointF(200, 120));
        QCOMPARE(photos, 0);
        const QString captures = qEnvironmentVariable("CAPTURES_FICHES");
        if (!captures.isEmpty())
            for (const QSize t : {QSize(1024, 768), QSize(1280, 800), QSize(1920, 1080)}) {
                f.scene.setTailleFenetre(t);
                Harness::advance(100);
                QVERIFY(Harness::waitFor(
                    [&] { return part("apercu")->property("status").toInt() == 1; }));
                QVERIFY(f.h->grab(QDir(captures).filePath(
                    QStringLiteral("fiches-%1x%2.png").arg(t.width()).arg(t.height()))));
            }
        f.scene.setTailleFenetre(QSize(1280, 800));
        Harness::advance(50);

        f.h->click(part("btPdfFiches"));
        QVERIFY2(
            Harness::text(part("etatFiches")).startsWith(QStringLiteral("Fiches enregistrées")),
            qPrintable(Harness::text(part("etatFiches"))));
        QVERIFY(pages(fichier) > 30);
        QVERIFY(textePdf(fichier, 1).contains(simple(QStringLiteral("<b>CM1</b> & co"))));
        QVERIFY(textePdf(fichier, 30).contains(QStringLiteral("Fichen°30Code")));
        f.h->click(part("btImprimerFiches"));
        QCOMPARE(imprimees, 1);
        QCOMPARE(pages(pdf(QStringLiteral("imprime.pdf"))), pages(fichier));

        // The code of sheet 3 gives that sheet alone.
        const auto serie = atelier.fiches();
        Scene::part(atelier.vue(), QStringLiteral("ch_Code"))
            ->setProperty("text", qs(ecritCode(serie[2].code)).toLower());
        f.h->click(part("btCode"));
        QCOMPARE(atelier.nbFiches(), 1);
        const auto seule = atelier.fiches();
        QCOMPARE(seule.size(), std::size_t(1));
        QCOMPARE(ecritCode(seule[0].code), ecritCode(serie[2].code));
        QCOMPARE(seule[0].questions.size(), serie[2].questions.size());
        for (std::size_t i = 0; i < seule[0].questions.size(); ++i)
            QCOMPARE(seule[0].questions[i].avant, serie[2].questions[i].avant);
        Scene::part(atelier.vue(), QStringLiteral("ch_Code"))
            ->setProperty("text", QStringLiteral("ABCD"));
        f.h->click(part("btCode"));
        QCOMPARE(atelier.nbFiches(), 1);
        QVERIFY(Harness::text(part("etatFiches")).startsWith(QStringLiteral("Ce code")));

        // From the keyboard: Tab reaches the options, Return takes one; Escape goes back.
        Scene::prendFocus(part("grandeur_1"));
        f.h->key(Qt::Key_Tab);
        QCOMPARE(f.h->focus(), part("grandeur_2"));
        f.h->key(Qt::Key_Return);
        QCOMPARE(kExercices[static_cast<std::size_t>(atelier.premiere().exercice)].id, "M1");
        // Areas have four exercises: the fifth button is out of sight and does nothing.
        f.h->click(part("grandeur_3"));
        QVERIFY(!Harness::visible(part("exercice_5")));
        f.h->key(Qt::Key_Escape);
        Harness::advance(50);
        QVERIFY(!Harness::visible(atelier.vue()));
        QVERIFY(Harness::visible(f.pupitre->vue()));
        // Back on the results, the same press opens the photos.
        f.h->pressAt(QPointF(200, 120));
        f.h->releaseAt(QPointF(200, 120));
        QCOMPARE(photos, 1);
    }

    // Nothing to print: no file claimed.
    void rienAImprimer() {
        const QString f = pdf(QStringLiteral("vide.pdf"));
        QVERIFY(!enregistreFichesPdf(f, QStringLiteral("Vide"), {}));
        // C1's sentences unread: no sheet.
        const DonneesFiches aucune(dossier_.filePath(QStringLiteral("absent")));
        QVERIFY(tireFiches({rang("C1"), 1, 5, 1}, 3, aucune).empty());
    }
};

int main(int argc, char* argv[]) {
    return outils::lanceTests<TestFiches>(argc, argv);
}
#include "test_fiches.moc"
