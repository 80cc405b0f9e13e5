// The teacher's QR code from the results screen: the window, its two pages, the names refused
// and kept, and every code drawn on the real screen read back by zbarimg.
#include <QClipboard>
#include <QQuickWindow>
#include <QtTest>

#include "shell/FenetreQR.h"
#include "tests/support/LectureQR.h"
#include "tests/ui/Parcours.h"

using platform::Harness;
using platform::Scene;

namespace {

struct Qr : Parcours {
    using Parcours::Parcours;
    FenetreQR* fenetre() const { return ecranBilan() ? ecranBilan()->fenetreQR() : nullptr; }
    QQuickItem* vue() const { return fenetre() ? fenetre()->codeQR() : nullptr; }
    QQuickItem* qr(const char* nom) const { return part(vue(), nom); }
    // Opens the window; page 1 answers.
    void ouvre() {
        h->click(part(bilan_(), "btGenereQR"));
        Harness::advance(700);
    }
    QQuickItem* bilan_() const { return Vues::bilan(); }
    // Types a text into a field with real keys, over what it held.
    void tape(const char* champ, const QString& texte) {
        h->click(qr(champ));
        h->key(Qt::Key_A, Qt::ControlModifier);
        h->key(Qt::Key_Backspace);
        frappe(texte);
    }
    void valide() {
        h->click(qr("btValider"));
        Harness::advance(50);
    }
    // The window and everything of it gone, the results screen as it was.
    bool ferme() const { return !fenetre() && bilan_() && Harness::visible(bilan_()); }
};

} // namespace

class TestQr : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void codeLuParUnLecteur_data() {
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("prenom");
        QTest::addColumn<int>("score");
        QTest::addColumn<QByteArray>("attendu");
        const QSize tailles[] = {{1024, 768}, {1920, 1080}};
        struct Cas {
            const char *nom, *prenom, *majuscules;
        };
        const Cas noms[] = {{"abcé", "Éfgh", "ABCÉ"},
                            {"N'Diaye-Sall", "Jean-Éric", "N'DIAYE-SALL"},
                            {"de la Fontaine", "Zoé", "DE LA FONTAINE"},
                            {"Çà et là", "Maëlle Noël", "ÇÀ ET LÀ"}};
        const std::pair<int, const char*> scores[] = {{0, "0%"}, {2, "67%"}, {3, "100%"}};
        for (const QSize& t : tailles)
            for (const Cas& n : noms)
                for (const auto& [score, pourcent] : scores)
                    QTest::addRow("%dx%d %s %s", t.width(), t.height(), n.nom, pourcent)
                        << t << QString::fromUtf8(n.nom) << QString::fromUtf8(n.prenom) << score
                        << ("10;" + QByteArray(n.majuscules) + ";" + QByteArray(n.prenom) +
                            ";Longueurs : Associations.;2;3;" + pourcent);
    }
    void codeLuParUnLecteur() {
        QFETCH(QSize, taille);
        QFETCH(QString, nom);
        QFETCH(QString, prenom);
        QFETCH(int, score);
        QFETCH(QByteArray, attendu);
        Qr r(taille);
        r.jusquAuBilan(score, 2);
        r.ouvre();
        r.tape("ch_Nom", nom);
        r.tape("ch_Prenom", prenom);
        r.valide();
        QCOMPARE(Harness::state(r.vue()), 2);
        QQuickItem* code = r.fenetre()->sp();
        QVERIFY(code && Harness::visible(code));
        // On the code's place, a square as wide as it.
        QQuickItem* cible = r.qr("cibleQR");
        QCOMPARE(Parcours::boite(code),
                 cible->mapRectToScene(QRectF(0, 0, cible->width(), cible->width())));
        QCOMPARE(lisCodeQR(r.scene.fenetre()->grabWindow()), std::optional<QByteArray>(attendu));
        // Beside it, the names as kept: the name in upper case, the first name as typed.
        QCOMPARE(Harness::text(r.qr("ch_Nom")), QString::fromUtf8(attendu.split(';')[1]));
        QCOMPARE(Harness::text(r.qr("ch_Prenom")), prenom);
        QVERIFY(r.qr("ch_Nom")->property("readOnly").toBool());
        QCOMPARE(r.app->noms().prenom, prenom);
    }

    // Page 1 comes down with the names kept (none at first), its buttons answer once it is in.
    void ouverture() {
        Qr r;
        r.jusquAuBilan(2);
        r.h->click(r.part(r.bilan_(), "btGenereQR"));
        Harness::advance(150);
        QQuickItem* voile = r.fenetre()->fondQRCode();
        QVERIFY(voile && voile->opacity() > 0 && voile->opacity() < 0.25);
        QVERIFY(!r.vue());
        Harness::advance(500);
        QCOMPARE(voile->opacity(), 0.25);
        QCOMPARE(voile->size(), QSizeF(1024, 768));
        QCOMPARE(Harness::state(r.vue()), 1);
        QCOMPARE(r.vue()->y(), 0.0);
        QCOMPARE(r.vue()->height() * r.vue()->scale(), 384.0);
        QCOMPARE(Harness::text(r.qr("ch_Nom")), QString());
        QCOMPARE(Harness::text(r.qr("alerte")), QString());
        // The name field has the keyboard: typing goes straight in.
        r.frappe(QStringLiteral("Zoé"));
        QCOMPARE(Harness::text(r.qr("ch_Nom")), QStringLiteral("Zoé"));
    }

    void nomsRefuses_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("prenom");
        QTest::addColumn<QString>("alerte");
        const QString court =
            QStringLiteral("Les nom et prénom doivent contenir plus de 2\u00A0caractères.");
        const QString separe = QStringLiteral(
            "Les nom et prénom ne doivent contenir ni point\u2011virgule ni retour à la ligne.");
        QTest::newRow("prénom de deux lettres") << "Dupont"
                                                << "Al" << court;
        QTest::newRow("nom de deux lettres") << "Ly"
                                             << "Lucas" << court;
        QTest::newRow("point-virgule") << "Du;pont"
                                       << "Lucas" << separe;
        QTest::newRow("retour à la ligne") << "Dupont"
                                           << "Lu\ncas" << separe;
        // Each ß becomes SS in upper case: 21 typed, 42 kept.
        QTest::newRow("trop long une fois en majuscules")
            << QString(21, QChar(0xDF)) << "Lucas"
            << QStringLiteral("Les nom et prénom doivent contenir au plus 40\u00A0caractères.");
    }
    void nomsRefuses() {
        QFETCH(QString, nom);
        QFETCH(QString, prenom);
        QFETCH(QString, alerte);
        Qr r;
        r.jusquAuBilan(2);
        r.ouvre();
        r.tape("ch_Nom", QStringLiteral("x"));
        // What a paste may bring, a line break included, set as it would land in the field.
        r.qr("ch_Nom")->setProperty("text", nom);
        r.qr("ch_Prenom")->setProperty("text", prenom);
        r.valide();
        QCOMPARE(Harness::text(r.qr("alerte")), alerte);
        QCOMPARE(Harness::state(r.vue()), 1);
        QVERIFY(!r.fenetre()->sp());
        QCOMPARE(Harness::text(r.qr("ch_Nom")), nom);
        QCOMPARE(Harness::text(r.qr("ch_Prenom")), prenom);
        QCOMPARE(r.app->noms().nom, QString());
        // Mended, the same page accepts them.
        r.tape("ch_Nom", QStringLiteral("Dupont"));
        r.tape("ch_Prenom", QStringLiteral("Léa"));
        r.valide();
        QCOMPARE(Harness::state(r.vue()), 2);
    }

    // A field takes no more than 40 characters, so that any code fits, and says so when it
    // stops; exactly 3 are enough.
    void longueurDesChamps() {
        Qr r;
        r.jusquAuBilan(3);
        r.ouvre();
        r.tape("ch_Nom", QString(39, u'a'));
        QCOMPARE(Harness::text(r.qr("alerte")), QString());
        r.frappe(QStringLiteral("aaaaaa"));
        QCOMPARE(Harness::text(r.qr("ch_Nom")), QString(40, u'a'));
        QCOMPARE(Harness::text(r.qr("alerte")),
                 QStringLiteral("Les nom et prénom doivent contenir au plus 40\u00A0caractères."));
        r.tape("ch_Prenom", QStringLiteral("Léa"));
        // Return in the first name makes the code, as the button does.
        r.h->key(Qt::Key_Return);
        Harness::advance(50);
        QCOMPARE(Harness::state(r.vue()), 2);
        QCOMPARE(lisCodeQR(r.scene.fenetre()->grabWindow()),
                 std::optional<QByteArray>("10;" + QByteArray(40, 'A') +
                                           ";Léa;Longueurs : Associations.;1;3;100%"));
    }

    // Return in the name goes on to the first name and makes no code with what it holds;
    // Return in the first name makes it.
    void retourDuNomAuPrenom() {
        Qr r;
        r.jusquAuBilan(2);
        r.ouvre();
        r.tape("ch_Prenom", QStringLiteral("Lé"));
        r.tape("ch_Nom", QStringLiteral("Dupont"));
        r.h->key(Qt::Key_Return);
        Harness::advance(50);
        QCOMPARE(Harness::state(r.vue()), 1);
        QCOMPARE(Harness::text(r.qr("alerte")), QString());
        QCOMPARE(r.h->focus(), r.qr("ch_Prenom"));
        r.frappe(QStringLiteral("a"));
        r.h->key(Qt::Key_Enter);
        Harness::advance(50);
        QCOMPARE(Harness::state(r.vue()), 2);
        QCOMPARE(r.app->noms().prenom, QStringLiteral("Léa"));
    }

    void collerSansRetourALaLigne_data() {
        QTest::addColumn<QString>("colle");
        QTest::addColumn<QString>("garde");
        QTest::newRow("ligne copiée avec sa fin") << "Dupont\n"
                                                  << "Dupont";
        QTest::newRow("fin de ligne Windows") << "Du\r\npont"
                                              << "Dupont";
        QTest::newRow("séparateur de ligne") << QStringLiteral("Du\u2028pont") << "Dupont";
        QTest::newRow("trop long") << QString(50, u'b') << QString(40, u'b');
    }
    // A paste keeps no line break, which the field would hide and the code refuse, and no
    // more than 40 characters.
    void collerSansRetourALaLigne() {
        QFETCH(QString, colle);
        QFETCH(QString, garde);
        Qr r;
        r.jusquAuBilan(2);
        r.ouvre();
        QGuiApplication::clipboard()->setText(colle);
        r.h->click(r.qr("ch_Nom"));
        r.h->key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Harness::text(r.qr("ch_Nom")), garde);
        r.tape("ch_Prenom", QStringLiteral("Léa"));
        r.valide();
        QCOMPARE(Harness::state(r.vue()), 2);
        QCOMPARE(r.app->noms().nom, garde.toUpper());
    }

    void longsNomsEntiersSurLaPage2_data() {
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<QString>("nom");
        for (const QSize t : {QSize(1024, 768), QSize(1280, 800), QSize(1920, 1080)}) {
            QTest::addRow("%dx%d nom composé", t.width(), t.height())
                << t << QStringLiteral("de la Fontaine-Saint-Hilaire");
            QTest::addRow("%dx%d quarante W", t.width(), t.height()) << t << QString(40, u'W');
        }
    }
    // Beside the code, a long name shrinks or wraps inside its place, never cut.
    void longsNomsEntiersSurLaPage2() {
        QFETCH(QSize, taille);
        QFETCH(QString, nom);
        Qr r(taille);
        r.jusquAuBilan(2);
        r.ouvre();
        r.tape("ch_Nom", nom);
        r.tape("ch_Prenom", QStringLiteral("Maëlle-Éléonore"));
        r.valide();
        QCOMPARE(Harness::state(r.vue()), 2);
        for (const char* champ : {"ch_Nom", "ch_Prenom"}) {
            QQuickItem* place = r.qr(champ)->parentItem();
            QQuickItem* montre = nullptr;
            for (QQuickItem* e : place->childItems())
                if (e != r.qr(champ) && Harness::visible(e) &&
                    e->property("text").toString() == Harness::text(r.qr(champ)))
                    montre = e;
            QVERIFY2(montre, "the name is shown whole on the page");
            QVERIFY(!Harness::visible(r.qr(champ)));
            QVERIFY(!montre->property("truncated").toBool());
            QVERIFY(montre->property("contentWidth").toDouble() <= montre->width() + 0.5);
            QVERIFY(montre->property("contentHeight").toDouble() <= montre->height() + 0.5);
        }
    }

    // Names shown back are never read as markup.
    void nomsEnTexteSimple() {
        Qr r;
        r.jusquAuBilan(1);
        r.ouvre();
        r.tape("ch_Nom", QStringLiteral("Dupont"));
        r.tape("ch_Prenom", QStringLiteral("<b>Zoé</b>"));
        r.valide();
        QCOMPARE(Harness::state(r.vue()), 2);
        QQuickItem* prenom = r.qr("ch_Prenom");
        QCOMPARE(Harness::text(prenom), QStringLiteral("<b>Zoé</b>"));
        const QVariant format = prenom->property("textFormat");
        QVERIFY(!format.isValid() || format.toInt() == Qt::PlainText);
        QCOMPARE(
            lisCodeQR(r.scene.fenetre()->grabWindow()),
            std::optional<QByteArray>("10;DUPONT;<b>Zoé</b>;Longueurs : Associations.;1;3;33%"));
    }

    // Modifier: a fresh page 1 at its place with the names kept, answering at once.
    void modifier() {
        Qr r;
        r.jusquAuBilan(2);
        r.ouvre();
        r.tape("ch_Nom", QStringLiteral("abcé"));
        r.tape("ch_Prenom", QStringLiteral("Éfgh"));
        r.valide();
        QPointer<QQuickItem> ancienne = r.vue();
        r.h->click(r.qr("btModifier"));
        QVERIFY(r.vue() && r.vue() != ancienne);
        QCOMPARE(Harness::state(r.vue()), 1);
        QCOMPARE(r.vue()->y(), 0.0);
        QCOMPARE(Harness::text(r.qr("ch_Nom")), QStringLiteral("ABCÉ"));
        QCOMPARE(Harness::text(r.qr("ch_Prenom")), QStringLiteral("Éfgh"));
        QCOMPARE(Harness::text(r.qr("alerte")), QString());
        QVERIFY(!r.fenetre()->sp());
        Harness::advance(16);
        QVERIFY(!ancienne);
        r.tape("ch_Prenom", QStringLiteral("Zoé"));
        r.valide();
        QCOMPARE(Harness::state(r.vue()), 2);
        QCOMPARE(lisCodeQR(r.scene.fenetre()->grabWindow()),
                 std::optional<QByteArray>("10;ABCÉ;Zoé;Longueurs : Associations.;1;3;67%"));
    }

    // Closing from either page, by its button or Escape: all of it goes, the results screen
    // answers again, and the window opens again with the names kept.
    void fermeture_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("echap");
        QTest::newRow("page 1, bouton") << 1 << false;
        QTest::newRow("page 2, bouton") << 2 << false;
        QTest::newRow("page 1, Échap") << 1 << true;
        QTest::newRow("page 2, Échap") << 2 << true;
    }
    void fermeture() {
        QFETCH(int, page);
        QFETCH(bool, echap);
        Qr r;
        r.jusquAuBilan(2);
        r.ouvre();
        if (page == 2) {
            r.tape("ch_Nom", QStringLiteral("abcé"));
            r.tape("ch_Prenom", QStringLiteral("Éfgh"));
            r.valide();
        }
        QPointer<QQuickItem> voile = r.fenetre()->fondQRCode(),
                             bande = r.fenetre()->fondFenQRCode(), vue = r.vue();
        if (echap)
            r.h->key(Qt::Key_Escape);
        else
            r.h->click(r.qr(page == 1 ? "btFermer" : "btQuitter"));
        Harness::advance(150);
        QVERIFY(vue && vue->y() < 0 && bande->y() < 0 && voile->opacity() < 0.25);
        Harness::advance(200);
        QVERIFY(!voile && !bande && !vue);
        QVERIFY(r.ferme());
        r.h->click(r.part(r.bilan_(), "btDownload"));
        QCOMPARE(r.ouverts.size(), 1);
        r.ouvre();
        QCOMPARE(Harness::text(r.qr("ch_Nom")), page == 2 ? QStringLiteral("ABCÉ") : QString());
        QCOMPARE(Harness::text(r.qr("ch_Prenom")), page == 2 ? QStringLiteral("Éfgh") : QString());
        // Escape on the results screen leaves it again.
        r.h->click(r.qr("btFermer"));
        Harness::advance(400);
        r.h->key(Qt::Key_Escape);
        Harness::advance(600);
        QVERIFY(!r.bilan_() && r.menuCat());
    }

    // Under the veil the results screen answers neither the pointer nor the keyboard.
    void leVoileCouvreLesResultats() {
        Qr r;
        r.jusquAuBilan(2);
        QQuickItem* bilan = r.bilan_();
        r.ouvre();
        r.h->click(r.part(bilan, "btDownload"));
        r.h->click(r.part(bilan, "btQuitter"));
        Harness::advance(600);
        QVERIFY(r.ouverts.isEmpty());
        QVERIFY(r.vue() && r.bilan_());
        for (int i = 0; i < 12; ++i) {
            r.h->key(Qt::Key_Tab);
            QVERIFY(r.h->focus());
            QVERIFY2(r.vue()->isAncestorOf(r.h->focus()), qPrintable(r.h->focus()->objectName()));
        }
    }

    // The names last for the run: a later results screen's window shows them.
    void nomsGardesPourLaRun() {
        Qr r;
        r.jusquAuBilan(2);
        r.ouvre();
        r.tape("ch_Nom", QStringLiteral("abcé"));
        r.tape("ch_Prenom", QStringLiteral("Éfgh"));
        r.valide();
        r.h->click(r.qr("btQuitter"));
        Harness::advance(400);
        r.h->click(r.part(r.bilan_(), "btQuitter"));
        Harness::advance(700);
        r.h->click(r.btBack());
        Harness::advance(900);
        r.jusquAuBilan(3);
        r.ouvre();
        QCOMPARE(Harness::text(r.qr("ch_Nom")), QStringLiteral("ABCÉ"));
        QCOMPARE(Harness::text(r.qr("ch_Prenom")), QStringLiteral("Éfgh"));
        r.valide();
        QCOMPARE(lisCodeQR(r.scene.fenetre()->grabWindow()),
                 std::optional<QByteArray>("10;ABCÉ;Éfgh;Longueurs : Associations.;1;3;100%"));
    }
};

CONVERTIS_SCREEN_TEST(TestQr)
#include "test_qr.moc"
