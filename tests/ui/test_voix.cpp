// Reading aloud through the real application, with a stand-in for the desktop's voice: the
// listen button and its key say what the screen shows first (the question, the correction
// panel, the lesson's page), the voice stops when the pupil answers, turns the page or leaves,
// the button shows while it speaks, the rate chosen reaches the voice; without a French voice
// nothing offers to listen and nothing else moves.
#include <QtTest>

#include <memory>
#include <random>

#include "model/menus/Menus.h"
#include "model/mesures/Hasard.h"
#include "platform/Scene.h"
#include "platform/testing/Harness.h"
#include "platform/testing/VoixTemoin.h"
#include "screens/Contrats.h"
#include "screens/Ecoute.h"
#include "screens/ExoChoixUnite.h"
#include "screens/ExoSaisie.h"
#include "screens/LecteurLecon.h"
#include "tests/ui/Parcours.h"
#include "tests/ui/Vues.h"

using platform::Harness;
using platform::qs;
using platform::Scene;
using platform::VoixTemoin;

namespace {

enum class Voix { Francaise, Etrangere, Aucune };

struct Run : Parcours {
    explicit Run(Voix v = Voix::Francaise, QSize taille = {1024, 768}) : Parcours(taille) {
        if (v != Voix::Aucune) {
            voix = new VoixTemoin(v == Voix::Francaise);
            scene.setVoix(std::unique_ptr<platform::Voix>(voix));
        }
        Harness::waitFor([this] { return app->fichiersTraites() == 9; });
    }
    void commence(const char* id, int attente = 1800) {
        for (const EntreeMenu& k : kEntreesMenu)
            if (k.exercice == id)
                return ouvreExercice(k.categorie, std::string(k.bouton).c_str(), 1, 1, attente);
        QFAIL(id);
    }
    void ouvreLecon(const EntreeMenu& e) {
        h->click(boutonMenu(e.categorie - 1));
        Harness::advance(900);
        h->click(Scene::part(menuCat(), qs(e.bouton)));
        Harness::advance(1000);
    }
    QQuickItem* bouton() const { return cadre() ? cadre()->btEcouter() : nullptr; }
    bool montreQuIlParle() const { return VueEcouter::parle.lis(bouton()); }
    QString dernier() const {
        return voix && !voix->dits.isEmpty() ? voix->dits.last() : QString();
    }
    QString lecture() const { return exo()->property("lecture").toString(); }

    VoixTemoin* voix = nullptr;
};

// Where every item of a view lies on the screen, in its tree's order.
void boites(QQuickItem* item, QList<QRectF>& r) {
    r << item->mapRectToScene(QRectF(QPointF(), item->size()));
    for (QQuickItem* enfant : item->childItems())
        boites(enfant, r);
}
QList<QRectF> boites(QQuickItem* item) {
    QList<QRectF> r;
    if (item) boites(item, r);
    return r;
}

const EntreeMenu& premiereLecon(bool tableau) {
    for (const EntreeMenu& e : kEntreesMenu)
        if (e.genre == GenreEntree::Lecon && lecons::lecon(e.vue)->tableau == tableau) return e;
    return kEntreesMenu[0];
}

} // namespace

class TestVoix : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A typed conversion: the question, said by the button and by its key; the answer stops the
    // voice; the correction panel, said with its verdict; the next question.
    void laQuestionPuisSaCorrection() {
        Run r;
        r.commence("L4");
        auto* exo = dynamic_cast<ExoSaisie*>(r.genre());
        QVERIFY(exo && exo->question() && r.bouton());
        QVERIFY(Harness::visible(r.bouton()));
        QCOMPARE(VueEcouter::touche.lis(r.bouton()), QStringLiteral("F2"));
        QVERIFY(!r.montreQuIlParle());
        // The button: the instruction and the question, as the screen reader has them.
        r.h->click(r.bouton());
        QCOMPARE(r.voix->dits.size(), 1);
        QCOMPARE(r.dernier(), formeParlee(r.lecture()));
        QVERIFY(r.dernier().startsWith(formeParlee(qs(exo->question()->consigne))));
        // The entry's « ? » said as a question, and no digit or sign left to the voice.
        QVERIFY(r.dernier().contains(QStringLiteral(" combien ")));
        QVERIFY(!r.dernier().contains(QRegularExpression(QStringLiteral("[0-9=]"))));
        QVERIFY(!r.dernier().contains(QLatin1Char('<')));
        QVERIFY(r.montreQuIlParle());
        // Pressed again while it speaks: silence.
        r.h->click(r.bouton());
        QVERIFY(!r.voix->parle());
        QVERIFY(!r.montreQuIlParle());
        QCOMPARE(r.voix->dits.size(), 1);
        // The key, wherever the focus is: the same words.
        r.h->key(Qt::Key_F2);
        QCOMPARE(r.voix->dits.size(), 2);
        QCOMPARE(r.dernier(), formeParlee(r.lecture()));
        // The voice reaches its end: the button looks as it did.
        r.voix->finit();
        QVERIFY(!r.montreQuIlParle());
        r.h->key(Qt::Key_F2);
        QVERIFY(r.voix->parle());
        // Answering stops it.
        const int arrets = r.voix->arrets;
        for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_Return})
            r.h->key(k);
        QCOMPARE(r.voix->arrets, arrets + 1);
        QVERIFY(!r.voix->parle());
        QVERIFY(!r.montreQuIlParle());
        Harness::advance(500);
        // The panel: its verdict and each line it shows, not its Continue button.
        QQuickItem* panneau = Scene::part(r.exo(), QStringLiteral("correction"));
        QVERIFY(panneau && Harness::visible(panneau));
        r.h->key(Qt::Key_F2);
        const QString dit = r.dernier();
        QVERIFY(dit != formeParlee(r.lecture()));
        const QString verdict =
            Scene::etat(panneau) == 1 ? QStringLiteral("Bravo") : QStringLiteral("Correction");
        QVERIFY2(dit.startsWith(verdict), qPrintable(dit));
        int lignes = 0;
        for (const char* nom : {"val", "val2", "val3", "diagnostic"})
            if (QQuickItem* ligne = Scene::part(panneau, QString::fromLatin1(nom));
                ligne && Harness::visible(ligne) && !Harness::text(ligne).isEmpty()) {
                QVERIFY2(dit.contains(formeParlee(Harness::text(ligne)), Qt::CaseInsensitive),
                         qPrintable(dit));
                ++lignes;
            }
        QVERIFY(Scene::etat(panneau) == 1 || lignes >= 2);
        QVERIFY(!dit.contains(QStringLiteral("Continuer")));
        // Continue: the next question, the voice silent; the key says the new question.
        r.h->key(Qt::Key_Return);
        Harness::advance(1500);
        QCOMPARE(r.cadre()->serie()->numQuestion(), 2);
        QVERIFY(!r.voix->parle());
        r.h->key(Qt::Key_F2);
        QCOMPARE(r.dernier(), formeParlee(r.lecture()));
    }

    // The button is a control of its own: a reader names it, Tab reaches it, Space presses it.
    void leBoutonAuClavier() {
        Run r;
        r.commence("M4");
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(r.bouton());
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Écouter"));
        QCOMPARE(a->text(QAccessible::Description), QStringLiteral("Touche F2"));
        for (int i = 0; i < 40 && r.h->focus() != r.bouton(); ++i)
            r.h->key(Qt::Key_Tab);
        QCOMPARE(r.h->focus(), r.bouton());
        r.h->key(Qt::Key_Space);
        QCOMPARE(r.voix->dits.size(), 1);
        QCOMPARE(r.dernier(), formeParlee(r.lecture()));
        QVERIFY(a->state().checked);
    }

    // The unit choice: its own panel, read whole, verdict first.
    void lePanneauDuChoixDUnite() {
        Run r;
        r.commence("L1");
        auto* exo = dynamic_cast<ExoChoixUnite*>(r.genre());
        QVERIFY(exo);
        r.h->click(Scene::part(r.exo(), QStringLiteral("bt01")));
        Harness::advance(800);
        QQuickItem* panneau = exo->correction();
        QVERIFY(panneau && Harness::visible(panneau));
        r.h->click(r.bouton());
        QCOMPARE(r.dernier(), formeParlee(QAccessible::queryAccessibleInterface(panneau)->text(
                                  QAccessible::Name)));
        QVERIFY(r.dernier().size() > 5);
    }

    // A lesson: the page's title and text; turning the page stops the voice, and the key then
    // says the new page; leaving stops it too.
    void uneLecon_data() {
        QTest::addColumn<bool>("tableau");
        QTest::newRow("avec le tableau") << true;
        QTest::newRow("en texte") << false;
    }
    void uneLecon() {
        QFETCH(bool, tableau);
        Run r;
        r.ouvreLecon(premiereLecon(tableau));
        LecteurLecon* l = r.cadre() ? r.cadre()->lecon() : nullptr;
        QVERIFY(l && r.bouton() && Harness::visible(r.bouton()));
        const lecons::Page& p1 = l->lecon().pages[0];
        r.h->key(Qt::Key_F2);
        QCOMPARE(r.dernier(), formeParlee(l->texteDeLaPage()));
        QVERIFY(r.dernier().startsWith(formeParlee(qs(lecons::texteAffiche(p1.titre)))));
        QVERIFY(r.dernier().contains(formeParlee(qs(lecons::texteAffiche(p1.texte)))));
        QVERIFY(r.montreQuIlParle());
        r.h->click(l->parties().btNext);
        Harness::advance(50);
        QCOMPARE(l->page(), 2);
        QVERIFY(!r.voix->parle());
        QVERIFY(!r.montreQuIlParle());
        r.h->click(r.bouton());
        QVERIFY(
            r.dernier().contains(formeParlee(qs(lecons::texteAffiche(l->lecon().pages[1].texte)))));
        // Leaving the lesson: silence, and the key says nothing more.
        const int dits = static_cast<int>(r.voix->dits.size());
        r.h->key(Qt::Key_Escape);
        QVERIFY(!r.voix->parle());
        Harness::advance(1000);
        QVERIFY(!r.cadre());
        r.h->key(Qt::Key_F2);
        QCOMPARE(static_cast<int>(r.voix->dits.size()), dits);
    }

    // The quit confirmation stops the voice and covers the button and its key; abandoning
    // leaves nothing that speaks.
    void quitterUneSerie() {
        Run r;
        r.commence("M4");
        r.h->key(Qt::Key_F2);
        QVERIFY(r.voix->parle());
        r.h->key(Qt::Key_Escape);
        Harness::advance(700);
        QVERIFY(r.confirmation());
        QVERIFY(!r.voix->parle());
        const auto dits = r.voix->dits.size();
        r.h->key(Qt::Key_F2);
        r.h->click(r.bouton());
        QCOMPARE(r.voix->dits.size(), dits);
        r.h->click(Scene::part(r.confirmation(), QStringLiteral("btAnnuler")));
        Harness::advance(1500);
        QVERIFY(!r.cadre());
        r.h->key(Qt::Key_F2);
        QCOMPARE(r.voix->dits.size(), dits);
    }

    // The rate: chosen on a configuration screen, it reaches the voice, and stays for the run.
    void leDebit() {
        Run r;
        r.configure(1, "bt04");
        QQuickItem* lent = Scene::part(r.configuration(), QStringLiteral("btVoixLente"));
        QVERIFY(lent && Harness::visible(lent));
        QVERIFY(!VueConfiguration::lent.lis(r.configuration()));
        r.h->click(lent);
        QVERIFY(VueConfiguration::lent.lis(r.configuration()));
        QCOMPARE(r.voix->debit(), platform::kDebitLent);
        r.h->click(Scene::part(r.configuration(), QStringLiteral("btValider")));
        Harness::advance(1800);
        r.h->key(Qt::Key_F2);
        QCOMPARE(r.voix->debits.last(), platform::kDebitLent);
        // The next configuration screen shows it chosen; unchosen, the voice is back to normal.
        r.h->key(Qt::Key_Escape);
        Harness::advance(700);
        r.h->click(Scene::part(r.confirmation(), QStringLiteral("btAnnuler")));
        Harness::advance(1500);
        r.h->click(Scene::part(r.menuCat(), QStringLiteral("bt04")));
        Harness::advance(800);
        QVERIFY(VueConfiguration::lent.lis(r.configuration()));
        r.h->click(Scene::part(r.configuration(), QStringLiteral("btVoixLente")));
        QCOMPARE(r.voix->debit(), platform::kDebitNormal);
    }

    // Without a French voice: no button, no key, no rate, and every item where it was; a wide
    // screen keeps its bar as it is even with the voice, the button standing in the band.
    void sansVoixRienNeChange_data() {
        QTest::addColumn<int>("voix");
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<bool>("bouton");
        QTest::newRow("aucune voix") << int(Voix::Aucune) << QSize(1024, 768) << false;
        QTest::newRow("une voix qui n'est pas française")
            << int(Voix::Etrangere) << QSize(1024, 768) << false;
        QTest::newRow("écran large, voix française")
            << int(Voix::Francaise) << QSize(1280, 800) << true;
    }
    void sansVoixRienNeChange() {
        QFETCH(int, voix);
        QFETCH(QSize, taille);
        QFETCH(bool, bouton);
        QList<QRectF> barre, vue, config;
        // The same questions in both runs.
        const auto graine = [] {
            setSourceAleatoire([moteur = std::mt19937_64(7)]() mutable {
                return std::uniform_real_distribution<double>(0.0, 1.0)(moteur);
            });
        };
        graine();
        {
            Run temoin(Voix::Aucune, taille);
            temoin.configure(1, "bt04");
            config = boites(temoin.configuration());
            temoin.h->click(Scene::part(temoin.configuration(), QStringLiteral("btValider")));
            Harness::advance(1800);
            barre = boites(temoin.menuTop());
            vue = boites(temoin.exo());
        }
        graine();
        Run r(static_cast<Voix>(voix), taille);
        r.configure(1, "bt04");
        QCOMPARE(Harness::visible(Scene::part(r.configuration(), QStringLiteral("btVoixLente"))),
                 bouton);
        if (!bouton) QCOMPARE(boites(r.configuration()), config);
        r.h->click(Scene::part(r.configuration(), QStringLiteral("btValider")));
        Harness::advance(1800);
        QCOMPARE(r.bouton() != nullptr, bouton);
        QCOMPARE(boites(r.menuTop()), barre);
        QCOMPARE(boites(r.exo()), vue);
        r.h->key(Qt::Key_F2);
        QCOMPARE(r.voix ? r.voix->dits.size() : 0, bouton ? 1 : 0);
        if (bouton) {
            // In the band, left of the quit button, clear of the bar.
            const QRectF b = Parcours::boite(r.bouton()), q = Parcours::boite(r.btQuitterExo());
            QCOMPARE(b.size(), q.size());
            QVERIFY(b.right() < q.left());
            QVERIFY(b.left() > Parcours::boite(r.menuTop()).right());
        }
    }

    // On a screen the bar spans, the bar makes room for the button: nothing of it lies under.
    void laBarreFaitPlace() {
        Run r;
        r.commence("L4");
        const QRectF b = Parcours::boite(r.bouton());
        QVERIFY(b.bottom() <= Parcours::boite(r.menuTop()).bottom() + 1);
        QList<QQuickItem*> parties{r.menuTop()};
        for (qsizetype i = 0; i < parties.size(); ++i) {
            for (QQuickItem* e : parties[i]->childItems())
                parties << e;
            // Its drawn leaves; the reading of the whole bar is no drawing.
            if (i == 0 || !Harness::visible(parties[i]) || !parties[i]->childItems().isEmpty() ||
                parties[i]->objectName() == QLatin1String("lecture"))
                continue;
            QVERIFY2(!Parcours::boite(parties[i]).intersects(b),
                     qPrintable(parties[i]->objectName()));
        }
    }
};

CONVERTIS_SCREEN_TEST(TestVoix)
#include "test_voix.moc"
