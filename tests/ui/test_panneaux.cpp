// The main menu's about and more-apps panels: what each button opens (through the scene's
// opener, never a browser), the veil over the menu, the growth, the highlights and the closing.
#include <QQuickWindow>
#include <QtTest>

#include "model/faits/Disposition.h"
#include "tests/ui/Parcours.h"

using platform::Harness;
using platform::Scene;

namespace {

struct Menu : Parcours {
    using Parcours::Parcours;
    PanneauMenu* panneau() const { return principal() ? principal()->panneau() : nullptr; }
    QQuickItem* vue() const { return panneau() ? panneau()->panneau() : nullptr; }
    QQuickItem* bouton(const char* nom) const { return part(vue(), nom); }
    QQuickItem* barre(const char* nom) const { return part(principal()->barreIcone(), nom); }
    void ouvre(const char* bouton, int ms = 400) {
        h->click(barre(bouton));
        Harness::advance(ms);
    }
};

// The pointer stands on whole pixels.
bool pres(QPointF a, QPointF b) {
    return QLineF(a, b).length() < 1;
}

} // namespace

class TestPanneaux : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chaqueBoutonOuvreSonAdresse_data() {
        QTest::addColumn<QByteArray>("panneau");
        QTest::addColumn<QByteArray>("bouton");
        QTest::addColumn<QString>("adresse");
        QTest::newRow("courriel") << QByteArray("btInfos") << QByteArray("btMail")
                                  << QStringLiteral("mailto:" MAIL_ATTENDU "?subject=") +
                                         QString::fromLatin1(QUrl::toPercentEncoding(
                                             QStringLiteral(SUJET_ATTENDU)));
        QTest::newRow("réseau social") << QByteArray("btInfos") << QByteArray("btTwitter")
                                       << QStringLiteral(PAGE_SOCIALE_ATTENDUE);
        const int articles[] = {197, 198, 199, 200, 201, 202, 209, 219, 227, 228, 233, 240, 251};
        for (int i = 0; i < 13; ++i)
            QTest::addRow("carte %d", i + 1)
                << QByteArray("btPub") << QByteArray("card") + QByteArray::number(i + 1)
                << QStringLiteral(SITE_ATTENDU "spip.php?article%1").arg(articles[i]);
    }
    void chaqueBoutonOuvreSonAdresse() {
        QFETCH(QByteArray, panneau);
        QFETCH(QByteArray, bouton);
        QFETCH(QString, adresse);
        Menu r;
        r.ouvre(panneau.constData());
        r.h->click(r.bouton(bouton.constData()));
        QCOMPARE(r.ouverts.size(), 1);
        QCOMPARE(r.ouverts[0].toString(QUrl::FullyEncoded), adresse);
        // The panel stays open.
        Harness::advance(400);
        QVERIFY(r.vue() && Harness::visible(r.vue()));
    }

    void lAProposMontreLaVersion() {
        Menu r;
        r.ouvre("btInfos");
        QCOMPARE(Harness::text(r.bouton("version")),
                 QStringLiteral("Version ") + QStringLiteral(CONVERTIS_VERSION));
    }

    // Each panel grows from half its size about its centre to the largest size within 95 % of
    // the screen, behind a light veil.
    void croissance_data() {
        QTest::addColumn<QByteArray>("bouton");
        QTest::addColumn<QSize>("taille");
        for (const char* b : {"btInfos", "btPub"})
            for (QSize t : {QSize(1024, 768), QSize(1920, 1080)})
                QTest::addRow("%s %dx%d", b, t.width(), t.height()) << QByteArray(b) << t;
    }
    void croissance() {
        QFETCH(QByteArray, bouton);
        QFETCH(QSize, taille);
        Menu r(taille);
        r.ouvre(bouton.constData(), 0);
        QQuickItem* v = r.vue();
        QVERIFY(v);
        const Place p =
            disposition(Regle::PanneauMenu, {double(taille.width()), double(taille.height())},
                        {v->width(), v->height()});
        const QPointF centre(p.x + p.largeur / 2, p.y + p.hauteur / 2);
        QCOMPARE(v->scale(), p.echelle / 2);
        QCOMPARE(v->opacity(), 0.0);
        Harness::advance(100);
        QVERIFY(v->scale() > p.echelle / 2 && v->scale() < p.echelle);
        QCOMPARE(v->position() + QPointF(v->width(), v->height()) * v->scale() / 2, centre);
        Harness::advance(300);
        QCOMPARE(v->scale(), p.echelle);
        QCOMPARE(v->position(), QPointF(p.x, p.y));
        QCOMPARE(v->opacity(), 1.0);
        QQuickItem* voile = r.panneau()->fondTrans();
        QCOMPARE(voile->size(), QSizeF(taille));
        QCOMPARE(voile->opacity(), 0.25);
        QCOMPARE(voile->property("color").value<QColor>(), QColor(Qt::white));
    }

    // While a panel is open, nothing of the menu under the veil answers: neither its category
    // buttons nor the icon bar, by pointer or keyboard.
    void leVoileCouvreLeMenu_data() {
        QTest::addColumn<QByteArray>("bouton");
        QTest::newRow("à propos") << QByteArray("btInfos");
        QTest::newRow("autres applications") << QByteArray("btPub");
    }
    void leVoileCouvreLeMenu() {
        QFETCH(QByteArray, bouton);
        Menu r;
        r.ouvre(bouton.constData());
        QPointer<QQuickItem> vue = r.vue();
        r.h->click(r.boutonMenu(2));
        r.h->click(r.barre("btPub"));
        r.h->click(r.barre("btInfos"));
        Harness::advance(900);
        QVERIFY(r.principal() && !r.sousMenu());
        QCOMPARE(r.vue(), vue.data());
        for (int i = 0; i < 20; ++i) {
            r.h->key(Qt::Key_Tab);
            QVERIFY(r.h->focus() && vue->isAncestorOf(r.h->focus()));
        }
    }

    // Closing: the about panel's veil fades out with it, the more-apps panel's goes at once;
    // the panel shrinks to 75 % while fading; then the menu answers again.
    void fermeture_data() {
        QTest::addColumn<QByteArray>("bouton");
        QTest::addColumn<bool>("voileFondu");
        QTest::addColumn<bool>("echap");
        QTest::newRow("à propos") << QByteArray("btInfos") << true << false;
        QTest::newRow("autres applications") << QByteArray("btPub") << false << false;
        QTest::newRow("à propos, Échap") << QByteArray("btInfos") << true << true;
        QTest::newRow("autres applications, Échap") << QByteArray("btPub") << false << true;
    }
    void fermeture() {
        QFETCH(QByteArray, bouton);
        QFETCH(bool, voileFondu);
        QFETCH(bool, echap);
        Menu r;
        r.ouvre(bouton.constData());
        QPointer<QQuickItem> vue = r.vue(), voile = r.panneau()->fondTrans();
        const double echelle = vue->scale();
        if (echap)
            r.h->key(Qt::Key_Escape);
        else
            r.h->click(r.bouton("btFermer"));
        Harness::processEvents();
        QCOMPARE(bool(voile), voileFondu);
        Harness::advance(150);
        if (voileFondu) QVERIFY(voile->opacity() > 0 && voile->opacity() < 0.25);
        QVERIFY(vue->opacity() > 0 && vue->opacity() < 1);
        QVERIFY(vue->scale() < echelle && vue->scale() > 0.75 * echelle);
        Harness::advance(160);
        QVERIFY(!vue && !voile && !r.panneau());
        // Then the menu answers again.
        r.h->click(r.barre("btInfos"));
        Harness::advance(400);
        QVERIFY(r.vue());
        r.h->click(r.bouton("btFermer"));
        Harness::advance(400);
        r.h->click(r.boutonMenu(1));
        Harness::advance(900);
        QCOMPARE(r.app->numCourant(), 2);
    }

    // A press on a card while the panel grows does nothing; a close then takes over from the
    // growth and leaves nothing behind.
    void pendantLaCroissance() {
        Menu r;
        r.ouvre("btPub", 150);
        QPointer<QQuickItem> vue = r.vue();
        r.h->click(r.bouton("card13"));
        QVERIFY(r.ouverts.isEmpty());
        r.h->key(Qt::Key_Escape);
        const double echelle = vue->scale();
        Harness::advance(100);
        QVERIFY(vue->scale() < echelle);
        Harness::advance(250);
        QVERIFY(!vue && !r.panneau());
        r.ouvre("btPub");
        r.h->click(r.bouton("card13"));
        QCOMPARE(r.ouverts.size(), 1);
    }

    // Each card's highlight grows from under the pointer and fades out when it leaves, each on
    // its own.
    void surbrillanceDesCartes() {
        Menu r;
        r.ouvre("btPub");
        QQuickItem* c1 = r.bouton("card1");
        QQuickItem* c2 = r.bouton("card2");
        QQuickItem* e1 = r.part(c1, "effet");
        QQuickItem* e2 = r.part(c2, "effet");
        QCOMPARE(e1->opacity(), 0.0);
        r.h->hover(c1);
        Harness::processEvents();
        QCOMPARE(e1->opacity(), 0.3);
        QVERIFY(pres(e1->mapToScene(QPointF(e1->width(), e1->height()) / 2), Harness::centre(c1)));
        Harness::advance(250);
        r.h->hover(c2);
        Harness::advance(100);
        QVERIFY(e1->opacity() < 0.5 && e1->opacity() > 0);
        QVERIFY(e2->opacity() >= 0.3);
        Harness::advance(450);
        QCOMPARE(e1->opacity(), 0.0);
        QCOMPARE(e2->opacity(), 0.5);
        QCOMPARE(e2->width() * e2->scale(), 2 * c2->width());
        QVERIFY(pres(e2->mapToScene(QPointF(e2->width(), e2->height()) / 2), Harness::centre(c2)));
    }
};

CONVERTIS_SCREEN_TEST(TestPanneaux)
#include "test_panneaux.moc"
