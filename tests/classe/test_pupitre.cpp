// The teacher's window on what a term brings: codes whose fields are markup (shown as text,
// nothing fetched), photos that give nothing (each with its reason), names a spreadsheet would
// run (the CSV read back by Python's csv module), more photos opened while a reading runs (the
// window answers), and the paper (title, date, headings on every page, the codes refused).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtTest>

#include <cstring>

#include <unistd.h>

#include "classe/Pupitre.h"
#include "model/qr/ContenuQR.h"
#include "platform/Francais.h"
#include "tests/classe/OutilsClasse.h"

Q_IMPORT_QML_PLUGIN(Convertis_ClassePlugin)

using outils::colonnes;
using outils::lance;
using outils::rangs;
using outils::textePdf;
using outils::textesDes;
using platform::Harness;
using platform::qs;
using platform::Scene;

namespace {

const char* kL1 = "Longueurs : Unité adaptée.";
const char* kL4 = "Longueurs : Conversions.";

// A clean picture of a code, as a screen grab gives it.
void photo(const QString& dossier, const QString& nom, const QString& code) {
    QVERIFY(Scene::imageQR(code, 300).save(QDir(dossier).filePath(nom)));
}

QString code(const QString& nom, const QString& prenom, const char* exercice = kL1,
             int pourcentage = 80, int niveau = 1) {
    return qs(
        contenuQR(nom.toStdString(), prenom.toStdString(), exercice, niveau, 10, pourcentage));
}

QString sansBlancs(QString s) {
    return s.remove(QRegularExpression(QStringLiteral("[\\s\\x{00A0}]")));
}

} // namespace

class TestPupitre : public QObject {
    Q_OBJECT
    QTemporaryDir dossier_;
    std::unique_ptr<outils::Fenetre> f_;
    Dialogues dialogues_;
    QString enregistre_, dossierChoisi_;

    void nouveauPupitre() {
        f_.reset();
        dialogues_.enregistre = [this](const QString&, const QString&, const QString&) {
            return enregistre_;
        };
        dialogues_.dossier = [this] { return dossierChoisi_; };
        f_ = std::make_unique<outils::Fenetre>(QSize(1280, 800), dialogues_);
    }
    QString nouveauDossier(const QString& nom) {
        const QString d = dossier_.filePath(nom);
        QDir().mkpath(d);
        return d;
    }
    bool litTout() {
        const bool ok = Harness::waitFor([this] { return !f_->pupitre->lectureEnCours(); }, 60000);
        Harness::advance(100);
        return ok;
    }
    QQuickItem* part(const char* nom) const {
        return Scene::part(f_->pupitre->vue(), QString::fromLatin1(nom));
    }
    QString texte(const char* nom) const { return Harness::text(part(nom)); }
    // Types into the class's name field, key by key, as the teacher does.
    void tapeClasse(const QString& nom) {
        f_->h->click(part("ch_Classe"));
        for (QChar c : nom)
            QTest::keyClick(f_->scene.fenetre(), c.toLatin1());
        Harness::processEvents();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(dossier_.isValid()); }

    // Markup in every field of the codes, accepted and refused, and in file names: the table,
    // the summaries and the photos set aside show it as typed, and the window fetches nothing
    // from the address it names; nor does the PDF hold anything but the text.
    void balisesCommeDuTexte() {
        QTcpServer ecoute;
        QVERIFY(ecoute.listen(QHostAddress::LocalHost));
        // A fetch is held open, unanswered, until the window is gone: a connection closed under
        // it would be reported by the view as a script error, at whatever moment it comes.
        int connexions = 0;
        connect(&ecoute, &QTcpServer::newConnection, this, [&] {
            while (ecoute.nextPendingConnection())
                ++connexions;
        });
        const QString adresse = QStringLiteral("127.0.0.1:%1").arg(ecoute.serverPort());
        const auto img = [&](const char* quoi) {
            return QStringLiteral("<img src=http://%1/%2>").arg(adresse, QString::fromLatin1(quoi));
        };
        const QString nom = img("NOM").toUpper(), prenom = img("prenom");
        const QString d = nouveauDossier(QStringLiteral("balises"));
        const struct {
            const char* fichier;
            QString code;
        } photos[] = {
            {"1.png", code(nom, prenom)},
            {"2.png",
             code(QStringLiteral("<B>GRAS</B>"), QStringLiteral("<font size=7>Zoé</font>"))},
            // Refused: another program's, a field past the name, a name in small letters.
            {"3.png", img("code")},
            {"4.png",
             QStringLiteral("10;ABCD;Zoé;") + img("exercice") + QStringLiteral(";1;10;80%")},
            {"5.png", QStringLiteral("10;") + img("nom") + QStringLiteral(";") + img("prenom") +
                          QStringLiteral(";") + img("ex") + QStringLiteral(";") + img("niveau") +
                          QStringLiteral(";") + img("n") + QStringLiteral(";") + img("p")},
        };
        for (const auto& p : photos)
            photo(d, QString::fromLatin1(p.fichier), p.code);
        QImage blanc(300, 300, QImage::Format_RGB32);
        blanc.fill(Qt::white);
        const QString sansCode = QStringLiteral("<b>vide<i><img src=x.png>.png");
        QVERIFY(blanc.save(QDir(d).filePath(sansCode), "PNG"));

        nouveauPupitre();
        f_->pupitre->ajoute({d});
        QVERIFY(litTout());
        f_->scene.fenetre()->grabWindow(); // drawn, rows and all
        Harness::waitFor([&] { return connexions > 0; }, 500);

        const QString pourcent = QStringLiteral("80\u00A0%");
        QCOMPARE(textesDes(part("lignes"),
                           {QStringLiteral("c0"), QStringLiteral("c1"), QStringLiteral("c5")}),
                 (QList<QStringList>{{QStringLiteral("<B>GRAS</B>"),
                                      QStringLiteral("<font size=7>Zoé</font>"), pourcent},
                                     {nom, prenom, pourcent}}));
        const QString bilan = QStringLiteral(" — 80\u00A0% (exercices\u00A0: 1)");
        QCOMPARE(
            textesDes(part("eleves"), {QString()}),
            (QList<QStringList>{{QStringLiteral("<B>GRAS</B> <font size=7>Zoé</font>") + bilan},
                                {nom + QLatin1Char(' ') + prenom + bilan}}));
        const QString nonValable =
            QStringLiteral("✕ Code refusé\u00A0: Le nom ou le prénom n'est pas "
                           "valable.");
        QCOMPARE(
            textesDes(part("ecartes"), {QStringLiteral("code"), QStringLiteral("raison")}),
            (QList<QStringList>{
                {QStringLiteral("3.png\u00A0: ") + img("code"),
                 QStringLiteral("✕ Code refusé\u00A0: Ce code ne vient pas de Convertis.")},
                {QStringLiteral("4.png\u00A0: ") + photos[3].code,
                 QStringLiteral("✕ Code refusé\u00A0: Cet exercice n'existe pas dans Convertis.")},
                {QStringLiteral("5.png\u00A0: ") + photos[4].code, nonValable},
                {sansCode, QStringLiteral("✕ Aucun code n'a été trouvé sur la photo.")}}));
        // The class's name is the teacher's text too.
        tapeClasse(QStringLiteral("<b>CM2</b>"));
        QCOMPARE(f_->pupitre->nomClasse(), QStringLiteral("<b>CM2</b>"));

        const QString pdf = dossier_.filePath(QStringLiteral("balises.pdf"));
        QVERIFY(f_->pupitre->enregistrePdf(pdf));
        const QString papier = sansBlancs(textePdf(pdf));
        for (const QString& t :
             {QStringLiteral("Résultats de la classe <b>CM2</b>"), nom, prenom,
              QStringLiteral("<B>GRAS</B>"), QStringLiteral("<font size=7>Zoé</font>"),
              photos[2].code, photos[3].code, photos[4].code})
            QVERIFY2(papier.contains(sansBlancs(t)), qPrintable(t));
        QCOMPARE(connexions, 0);

        // The listener hears a window that would fetch: the same text drawn as rich text.
        Scene::setTexteRiche(Scene::part(rangs(part("lignes")).front(), QStringLiteral("c0")), nom);
        f_->scene.fenetre()->grabWindow();
        QVERIFY(Harness::waitFor([&] { return connexions > 0; }, 5000));
        f_.reset();
    }

    // Every photo that gives no result is listed with its reason; a folder gives only the kinds
    // of photos the dialog offers, a file chosen by itself is accounted for whatever it is.
    void chaquePhotoAUneRaison() {
        const QString d = nouveauDossier(QStringLiteral("raisons"));
        const QDir ici(d);
        photo(d, QStringLiteral("a-bonne.png"),
              code(QStringLiteral("DURAND"), QStringLiteral("Anne")));
        photo(d, QStringLiteral("b-adresse.png"), QStringLiteral("https://example.org/"));
        photo(d, QStringLiteral("c-minuscules.png"),
              code(QStringLiteral("durand"), QStringLiteral("Anne")));
        QImage blanc(300, 300, QImage::Format_RGB32);
        blanc.fill(Qt::white);
        QVERIFY(blanc.save(ici.filePath(QStringLiteral("d-blanc.jpg")), "JPEG"));
        // Cut short: the first bytes of a good photo.
        QFile bonne(ici.filePath(QStringLiteral("a-bonne.png")));
        QVERIFY(bonne.open(QIODevice::ReadOnly));
        QFile coupee(ici.filePath(QStringLiteral("e-coupee.png")));
        QVERIFY(coupee.open(QIODevice::WriteOnly) && coupee.write(bonne.read(300)) == 300);
        coupee.close();
        QFile ecrit(ici.filePath(QStringLiteral("f-texte.jpg")));
        QVERIFY(ecrit.open(QIODevice::WriteOnly) && ecrit.write("Nom;Prénom\n") > 0);
        ecrit.close();
        // A drawing under a photo's name is no photo.
        QFile dessin(ici.filePath(QStringLiteral("g-dessin.png")));
        QVERIFY(dessin.open(QIODevice::WriteOnly) &&
                dessin.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" "
                             "height=\"10\"/>") > 0);
        dessin.close();
        // 7100 x 7100 pixels: past the limit, told without being read.
        QImage enorme(7100, 7100, QImage::Format_Mono);
        enorme.fill(1);
        QVERIFY(enorme.save(ici.filePath(QStringLiteral("h-enorme.png")), "PNG"));
        // A phone's 42-megapixel photo is read, past Qt's own limit for a picture.
        {
            QImage grande(7500, 5600, QImage::Format_RGB32);
            grande.fill(Qt::white);
            QPainter p(&grande);
            p.drawImage(
                QPoint(3000, 2000),
                Scene::imageQR(code(QStringLiteral("MARTIN"), QStringLiteral("Léa")), 1200));
            p.end();
            QVERIFY(grande.save(ici.filePath(QStringLiteral("l-grande.jpg")), "JPEG", 85));
        }
        const bool root = geteuid() == 0; // who reads any file whatever its permissions
        if (!root) {
            photo(d, QStringLiteral("i-interdite.png"),
                  code(QStringLiteral("ZOLA"), QStringLiteral("Émile")));
            QVERIFY(QFile::setPermissions(ici.filePath(QStringLiteral("i-interdite.png")), {}));
        }
        // Not offered by the dialog: a folder leaves them.
        QVERIFY(QFile::copy(ici.filePath(QStringLiteral("g-dessin.png")),
                            ici.filePath(QStringLiteral("j-dessin.svg"))));
        QVERIFY(QFile::copy(ici.filePath(QStringLiteral("d-blanc.jpg")),
                            ici.filePath(QStringLiteral("k-notes.txt"))));

        nouveauPupitre();
        f_->pupitre->ajoute({d, ici.filePath(QStringLiteral("k-notes.txt"))});
        QVERIFY(litTout());
        const QString refuse = QStringLiteral("✕ Code refusé\u00A0: ");
        const QString pasImage =
            QStringLiteral("✕ Ce n'est pas une photo PNG, JPEG ou BMP, ou le fichier est abîmé.");
        QList<QStringList> attendues{
            {QStringLiteral("b-adresse.png\u00A0: https://example.org/"),
             refuse + QStringLiteral("Ce code ne vient pas de Convertis.")},
            {QStringLiteral("c-minuscules.png\u00A0: ") +
                 code(QStringLiteral("durand"), QStringLiteral("Anne")),
             refuse + QStringLiteral("Le nom ou le prénom n'est pas valable.")},
            {QStringLiteral("d-blanc.jpg"),
             QStringLiteral("✕ Aucun code n'a été trouvé sur la photo.")},
            {QStringLiteral("e-coupee.png"), pasImage},
            {QStringLiteral("f-texte.jpg"), pasImage},
            {QStringLiteral("g-dessin.png"), pasImage},
            {QStringLiteral("h-enorme.png"),
             QStringLiteral(
                 "✕ La photo est trop grande\u00A0: réduisez sa taille avant de l'ouvrir.")}};
        if (!root)
            attendues << QStringList{
                QStringLiteral("i-interdite.png"),
                QStringLiteral("✕ Le fichier ne peut pas être ouvert\u00A0: il "
                               "n'est pas permis de le lire.")};
        attendues << QStringList{QStringLiteral("k-notes.txt"), pasImage};
        QList<QStringList> lues;
        for (const ListeTextes::Rangee& r : f_->pupitre->ecartes().rangees())
            lues << r.champs;
        QCOMPARE(lues, attendues);
        const int photos = static_cast<int>(attendues.size()) + 2;
        QCOMPARE(texte("texteProgression"),
                 QStringLiteral("Photos lues\u00A0: %1 sur %1").arg(photos));
        QCOMPARE(texte("etat"),
                 QStringLiteral("Résultats ajoutés\u00A0: 2, déjà lus\u00A0: 0, photos sans "
                                "résultat\u00A0: %1.")
                     .arg(photos - 2));
        // A file that cannot be opened, even by the all-powerful: a folder under a photo's name.
        DecodeurQR decodeur;
        const QString faux = nouveauDossier(QStringLiteral("faux.png"));
        QCOMPARE(lisPhoto(decodeur, faux).echec, EchecPhoto::Illisible);
        QCOMPARE(lisPhoto(decodeur, ici.filePath(QStringLiteral("a-bonne.png"))).codes.size(), 1);
    }

    // More photos opened while a reading runs join it: the window goes on answering (a click,
    // keys typed), the bar counts them all; a stop leaves those still to read.
    void lectureEnFile() {
        const QString beaucoup = nouveauDossier(QStringLiteral("beaucoup"));
        const QString encore = nouveauDossier(QStringLiteral("encore"));
        const QString deux = nouveauDossier(QStringLiteral("deux"));
        // Photos of a phone's size, so that reading each takes a while.
        for (int i = 0; i < 80; ++i) {
            QImage grande(2400, 1800, QImage::Format_RGB32);
            grande.fill(QColor(0xE8, 0xE4, 0xDC));
            QPainter p(&grande);
            p.drawImage(
                QPoint(900, 600),
                Scene::imageQR(code(QStringLiteral("ELEVE %1").arg(i, 2, 10, QLatin1Char('0')),
                                    QStringLiteral("Zoé"), kL4, 10 * (i % 11)),
                               500));
            p.end();
            QVERIFY(grande.save(
                QDir(i < 40 ? beaucoup : encore)
                    .filePath(QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0'))),
                "JPEG", 90));
        }
        photo(deux, QStringLiteral("1.png"), code(QStringLiteral("ZOLA"), QStringLiteral("Émile")));
        photo(deux, QStringLiteral("2.png"), code(QStringLiteral("ABEL"), QStringLiteral("Léa")));

        nouveauPupitre();
        f_->pupitre->ajoute({beaucoup});
        QVERIFY(f_->pupitre->lectureEnCours());
        QVERIFY(Harness::visible(part("progression")));
        QVERIFY(Harness::visible(part("btArreter")));
        // Another folder, chosen while the first is read: queued behind it.
        dossierChoisi_ = deux;
        f_->h->click(part("btDossier"));
        QVERIFY(f_->pupitre->lectureEnCours());
        QVERIFY2(texte("texteProgression").endsWith(QStringLiteral(" sur 42")),
                 qPrintable(texte("texteProgression")));
        tapeClasse(QStringLiteral("CM2"));
        QCOMPARE(f_->pupitre->nomClasse(), QStringLiteral("CM2"));
        QVERIFY2(f_->pupitre->lectureEnCours(), "the reading ended before the window was used");
        // Rows come while photos are read.
        QVERIFY(
            Harness::waitFor([this] { return !f_->pupitre->lignes().rangees().empty(); }, 30000));
        QVERIFY(litTout());
        QCOMPARE(f_->pupitre->classe().lignes().size(), 42u);
        QCOMPARE(f_->pupitre->lignes().rangees().size(), 42u);
        QCOMPARE(f_->pupitre->eleves().rangees().size(), 42u);
        QCOMPARE(texte("texteProgression"), QStringLiteral("Photos lues\u00A0: 42 sur 42"));
        QCOMPARE(part("progression")->property("valeur").toDouble(), 1.0);
        QVERIFY(!Harness::visible(part("btArreter")));

        // Stopped at once: what was being read comes back, the rest is left.
        f_->pupitre->ajoute({encore});
        f_->h->click(part("btArreter"));
        QVERIFY(litTout());
        const std::size_t lues = f_->pupitre->classe().lignes().size() - 42;
        QVERIFY2(lues < 40, qPrintable(QString::number(lues)));
        QCOMPARE(texte("texteProgression"),
                 QStringLiteral("Photos lues\u00A0: %1 sur %1").arg(lues));
        QVERIFY(!Harness::visible(part("btArreter")));
        // And a new reading starts its own count.
        f_->pupitre->ajoute({deux});
        QVERIFY(litTout());
        QCOMPARE(texte("texteProgression"), QStringLiteral("Photos lues\u00A0: 2 sur 2"));
        QCOMPARE(texte("etat"),
                 QStringLiteral("Résultats ajoutés\u00A0: 0, déjà lus\u00A0: 2, photos sans "
                                "résultat\u00A0: 0."));
    }

    // Names that a spreadsheet would run as formulas, or that would break a field: read back by
    // Python's csv module, each is the text it was, a formula sign kept as text by a quote.
    void csvNomsHostiles() {
        const QString d = nouveauDossier(QStringLiteral("hostiles"));
        const std::pair<QString, QString> noms[] = {
            {QStringLiteral("=SOMME(A1)"), QStringLiteral("=1+1")},
            {QStringLiteral("+33 6 12"), QStringLiteral("+Zoé")},
            {QStringLiteral("-ABC"), QStringLiteral("-22")},
            {QStringLiteral("@ABC"), QStringLiteral("@cmd")},
            {QStringLiteral("  =ABC"), QStringLiteral(" -1+2")},
            {QStringLiteral("\"CITÉ\""), QStringLiteral("Zo\"é")},
            {QStringLiteral("D'ARC, JEANNE"), QStringLiteral("a,b")},
        };
        int i = 0;
        for (const auto& [nom, prenom] : noms)
            photo(d, QStringLiteral("%1.png").arg(++i), code(nom, prenom));
        nouveauPupitre();
        f_->pupitre->ajoute({d});
        QVERIFY(litTout());
        QCOMPARE(f_->pupitre->classe().lignes().size(), std::size(noms));

        enregistre_ = dossier_.filePath(QStringLiteral("hostiles.csv"));
        f_->h->click(part("btExporter"));
        const QList<QStringList> relues = outils::csvRelu(enregistre_);
        QCOMPARE(relues.value(0), colonnes());
        const auto garde = [](const QString& s) {
            const QString t = s.trimmed();
            return !t.isEmpty() && QStringLiteral("=+-@").contains(t[0]) ? QLatin1Char('\'') + s
                                                                         : s;
        };
        QStringList attendus, lus;
        for (const auto& [nom, prenom] : noms)
            attendus << garde(nom) + QLatin1Char('|') + garde(prenom);
        const QString aujourdhui = QDate::currentDate().toString(Qt::ISODate);
        for (const QStringList& r : relues.mid(1)) {
            QCOMPARE(r.size(), colonnes().size());
            lus << r[0] + QLatin1Char('|') + r[1];
            QCOMPARE(r[6], aujourdhui);
        }
        attendus.sort();
        lus.sort();
        QCOMPARE(lus, attendus);
    }

    // The paper: the title with the class's name, the date, the headings again on every page,
    // the table across the page, the summaries and the codes refused; printing says it is done.
    void papier() {
        const QString d = nouveauDossier(QStringLiteral("papier"));
        for (int i = 0; i < 60; ++i)
            photo(d, QStringLiteral("%1.png").arg(i, 2, 10, QLatin1Char('0')),
                  code(QStringLiteral("ELEVE %1").arg(i, 2, 10, QLatin1Char('0')),
                       QStringLiteral("Léa"), kL4, 10 * (i % 11)));
        photo(d, QStringLiteral("refus.png"), QStringLiteral("https://example.org/"));
        nouveauPupitre();
        f_->pupitre->ajoute({d});
        QVERIFY(litTout());
        tapeClasse(QStringLiteral("CM2 B"));
        enregistre_ = dossier_.filePath(QStringLiteral("classe.pdf"));
        f_->h->click(part("btPdf"));
        QVERIFY(QFile::exists(enregistre_));
        const QString page1 = textePdf(enregistre_, 1);
        QVERIFY2(page1.contains(QStringLiteral("Résultats de la classe CM2 B")), qPrintable(page1));
        const QString date =
            QLocale(QLocale::French).toString(QDate::currentDate(), QLocale::LongFormat);
        QVERIFY2(page1.contains(QStringLiteral("Le ") + date), qPrintable(page1));
        const QString tout = textePdf(enregistre_);
        const qsizetype pages = tout.count(QLatin1Char('\f'));
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
        for (int p = 1; p <= pages; ++p) {
            const QString page = textePdf(enregistre_, p);
            // Pages of the table, not of the summaries: they hold the day of each line.
            if (!page.contains(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))))
                continue;
            for (const QString& c : colonnes())
                QVERIFY2(page.contains(c), qPrintable(QStringLiteral("page %1: %2").arg(p).arg(c)));
        }
        QVERIFY(tout.contains(QStringLiteral("Par élève")));
        QVERIFY(tout.contains(QStringLiteral("Par exercice")));
        QVERIFY(tout.contains(QStringLiteral("Codes refusés")));
        QVERIFY(sansBlancs(tout).contains(sansBlancs(
            QStringLiteral("https://example.org/ — Code refusé\u00A0: Ce code ne vient pas de "
                           "Convertis."))));
        // Across the page: the last heading stands in its right third.
        QByteArray boites;
        QVERIFY(lance(QStringLiteral("pdftotext"),
                      {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                       QStringLiteral("-l"), QStringLiteral("1"), enregistre_, QStringLiteral("-")},
                      &boites));
        const QString b = QString::fromUtf8(boites);
        const auto largeur = QRegularExpression(QStringLiteral("<page width=\"([\\d.]+)\""))
                                 .match(b)
                                 .captured(1)
                                 .toDouble();
        const auto heure =
            QRegularExpression(QStringLiteral("<word xMin=\"([\\d.]+)\"[^>]*>Heure</word>"))
                .match(b)
                .captured(1)
                .toDouble();
        QVERIFY2(largeur > 0 && heure > 0.75 * largeur,
                 qPrintable(QStringLiteral("%1 of %2").arg(heure).arg(largeur)));

        // Printing: done, or cancelled, and the teacher is told.
        bool imprime = false;
        QString feuille = dossier_.filePath(QStringLiteral("imprimante.pdf"));
        dialogues_.imprimante = [&](const std::function<void(QPagedPaintDevice&)>& f) {
            if (!imprime) return false;
            QPdfWriter imprimante(feuille);
            f(imprimante);
            return true;
        };
        f_.reset();
        nouveauPupitre();
        f_->h->click(part("btImprimer"));
        QCOMPARE(texte("etat"), QStringLiteral("Impression annulée."));
        QVERIFY(!QFile::exists(feuille));
        imprime = true;
        f_->h->click(part("btImprimer"));
        QCOMPARE(texte("etat"),
                 QStringLiteral("Impression terminée\u00A0: le tableau est parti à l'imprimante."));
        QVERIFY(QFile::exists(feuille));
    }

    // A refused code held before the camera is told once, however many frames show it, and the
    // class's lists are not touched.
    void refusVuParLaCamera() {
        nouveauPupitre();
        const QImage gris = Scene::imageQR(QStringLiteral("https://example.org/"), 400)
                                .convertToFormat(QImage::Format_Grayscale8);
        QVideoFrame image(QVideoFrameFormat(QSize(640, 480), QVideoFrameFormat::Format_NV12));
        QVERIFY(image.map(QVideoFrame::WriteOnly));
        std::memset(image.bits(0), 255, static_cast<std::size_t>(image.bytesPerLine(0)) * 480);
        for (int y = 0; y < gris.height(); ++y)
            std::memcpy(image.bits(0) + (y + 40) * image.bytesPerLine(0) + 120,
                        gris.constScanLine(y), static_cast<std::size_t>(gris.width()));
        std::memset(image.bits(1), 128, static_cast<std::size_t>(image.bytesPerLine(1)) * 240);
        image.unmap();
        QVideoSink sink;
        f_->pupitre->suitVideo(&sink);
        QSignalSpy lignes(&f_->pupitre->lignes(), &QAbstractItemModel::rowsInserted);
        QSignalSpy eleves(&f_->pupitre->eleves(), &QAbstractItemModel::rowsInserted);
        QSignalSpy changes(f_->pupitre.get(), &Pupitre::tableChangee);
        for (int i = 0; i < 6; ++i) {
            sink.setVideoFrame(image);
            QTest::qWait(60); // each frame read before the next comes
        }
        QVERIFY(Harness::waitFor([this] { return !f_->pupitre->ecartes().rangees().empty(); }));
        QCOMPARE(f_->pupitre->ecartes().rangees().size(), 1u);
        QCOMPARE(f_->pupitre->ecartes().rangees()[0].champs,
                 (QStringList{
                     QStringLiteral("Caméra\u00A0: https://example.org/"),
                     QStringLiteral("✕ Code refusé\u00A0: Ce code ne vient pas de Convertis.")}));
        QCOMPARE(lignes.size(), 0);
        QCOMPARE(eleves.size(), 0);
        QCOMPARE(changes.size(), 0);
        f_->pupitre->arreteVideo();
    }

    // A list brought to new rows changes only what changed: a row of the same key and texts is
    // left, one whose texts changed is rewritten, the others come and go at their places.
    void listeParCeQuiChange() {
        using R = ListeTextes::Rangee;
        const auto rangees = [](std::initializer_list<std::pair<const char*, const char*>> l) {
            std::vector<R> r;
            for (auto [cle, texte] : l)
                r.push_back({cle, {QString::fromUtf8(texte)}, {}});
            return r;
        };
        const struct {
            const char* cas;
            std::vector<R> avant, apres;
            int inserees, retirees, reecrites;
        } cas[] = {
            {"the same", rangees({{"A", "a"}, {"B", "b"}}), rangees({{"A", "a"}, {"B", "b"}}), 0, 0,
             0},
            {"one more between", rangees({{"A", "a"}, {"C", "c"}}),
             rangees({{"A", "a"}, {"B", "b"}, {"C", "c"}}), 1, 0, 0},
            {"one more first and last", rangees({{"B", "b"}}),
             rangees({{"A", "a"}, {"B", "b"}, {"C", "c"}}), 2, 0, 0},
            {"one gone", rangees({{"A", "a"}, {"B", "b"}, {"C", "c"}}),
             rangees({{"A", "a"}, {"C", "c"}}), 0, 1, 0},
            {"one rewritten", rangees({{"A", "a"}, {"B", "b"}}), rangees({{"A", "a"}, {"B", "b2"}}),
             0, 0, 1},
            {"all new", rangees({{"A", "a"}, {"B", "b"}}), rangees({{"C", "c"}, {"D", "d"}}), 2, 2,
             0},
            {"emptied", rangees({{"A", "a"}, {"B", "b"}}), {}, 0, 2, 0},
        };
        for (const auto& k : cas) {
            ListeTextes liste;
            liste.synchronise(k.avant);
            QSignalSpy inserees(&liste, &QAbstractItemModel::rowsInserted);
            QSignalSpy retirees(&liste, &QAbstractItemModel::rowsRemoved);
            QSignalSpy reecrites(&liste, &QAbstractItemModel::dataChanged);
            liste.synchronise(k.apres);
            QVERIFY2(liste.rangees() == k.apres, k.cas);
            QVERIFY2(inserees.size() == k.inserees, k.cas);
            QVERIFY2(retirees.size() == k.retirees, k.cas);
            QVERIFY2(reecrites.size() == k.reecrites, k.cas);
        }
    }

    // Qt's own dialogs speak French, as the program loads them at start-up.
    void dialoguesEnFrancais() {
        QVERIFY(platform::traduitQtEnFrancais(*qApp));
        QFileDialog ouvrir(nullptr, QStringLiteral("Ouvrir des photos"));
        ouvrir.setOption(QFileDialog::DontUseNativeDialog);
        QStringList boutons;
        for (QPushButton* b : ouvrir.findChildren<QPushButton*>())
            boutons << b->text().remove(QLatin1Char('&'));
        QVERIFY2(boutons.contains(QStringLiteral("Annuler")), qPrintable(boutons.join(u'|')));
        QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Imprimer"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"),
                 QStringLiteral("Voir dans :"));
    }

    void cleanupTestCase() { f_.reset(); }
};

int main(int argc, char* argv[]) {
    return outils::lanceTests<TestPupitre>(argc, argv);
}
#include "test_pupitre.moc"
