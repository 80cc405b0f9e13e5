// What a screen reader says at each step: each question, dialog and correction takes the focus on
// what the pupil must read first, and after a change the focus is on something, never on nothing.
#include <QAccessible>
#include <QtTest>

#include <string>

#include "model/menus/Menus.h"
#include "model/parole/Parole.h"
#include "platform/Scene.h"
#include "platform/testing/Harness.h"
#include "screens/ExoChoixUnite.h"
#include "screens/ExoSaisie.h"
#include "screens/OutilConversion.h"
#include "shell/CadreExercice.h"
#include "tests/ui/Lecteur.h"
#include "tests/ui/Parcours.h"
#include "tests/ui/Vues.h"
#include "views/Registre.h"

using platform::Harness;
using platform::qs;
using platform::Scene;

namespace {

// A piece of a reading as it is said inside it: a number's words without the capital it takes at
// the start of a text.
QString ditDedans(const QString& affiche) {
    QString s = dit(affiche);
    if (!s.isEmpty()) s[0] = s[0].toLower();
    return s;
}

// The nodes of a reader's tree under `a` that say one of `mots` while reported showing.
void montresDisant(QAccessibleInterface* a, const QStringList& mots, QStringList& trouves) {
    if (!a) return;
    const QString nom = a->text(QAccessible::Name);
    if (!a->state().invisible)
        for (const QString& m : mots)
            if (nom.contains(m)) trouves << nom;
    for (int i = 0; i < a->childCount(); ++i)
        montresDisant(a->child(i), mots, trouves);
}

struct Run : Parcours {
    Run() {
        Harness::waitFor([this] { return app->fichiersTraites() == 9; });
    }
    void commence(const char* id, int attente) {
        const EntreeMenu* e = nullptr;
        for (const EntreeMenu& k : kEntreesMenu)
            if (k.exercice == id) e = &k;
        QVERIFY(e);
        ouvreExercice(e->categorie, std::string(e->bouton).c_str(), 1, 1, attente);
    }
    // The view's own reading, the item a reader is on first.
    static QQuickItem* lecture(QQuickItem* vue) {
        for (QQuickItem* i : vue ? vue->childItems() : QList<QQuickItem*>())
            if (i->objectName() == QLatin1String("lecture")) return i;
        return nullptr;
    }
};

} // namespace

class TestLecture : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A typed conversion: the question read whole, the entry's value, the correction, the next
    // question, the quit confirmation and back.
    void uneConversionTapee() {
        Run r;
        r.commence("M4", 1800);
        auto* exo = dynamic_cast<ExoSaisie*>(r.genre());
        QVERIFY(exo && exo->question());
        QQuickItem* lecture = Run::lecture(r.exo());
        QCOMPARE(r.h->focus(), lecture);
        const QuestionSaisie& q = *exo->question();
        QCOMPARE(nomLu(lecture), dit(q.consigne + " " + q.valeur + " = ? " + q.unite));
        // The entry: named, its text what the pupil typed.
        QQuickItem* saisie = Scene::part(r.exo(), QStringLiteral("saisie"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(saisie);
        QVERIFY(a && a->textInterface());
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Ta réponse"));
        r.h->key(Qt::Key_1);
        r.h->key(Qt::Key_2);
        r.h->key(Qt::Key_3);
        r.h->key(Qt::Key_4);
        QCOMPARE(a->textInterface()->text(0, -1), QStringLiteral("1\u00A0234"));
        // The quit confirmation: read first, then back on the question where the pupil was.
        r.h->key(Qt::Key_Escape);
        Harness::advance(700);
        QVERIFY(r.confirmation());
        QCOMPARE(r.h->focus(), Run::lecture(r.confirmation()));
        QCOMPARE(nomLu(r.h->focus()),
                 QStringLiteral("Veux-tu vraiment arrêter l'exercice\u00A0? Si tu arrêtes, les "
                                "réponses de cette série seront perdues."));
        // Tab and Shift+Tab stay among the dialog's two buttons.
        QList<QQuickItem*> vus;
        for (Qt::KeyboardModifiers m : {Qt::NoModifier, Qt::ShiftModifier})
            for (int i = 0; i < 5; ++i) {
                r.h->key(Qt::Key_Tab, m);
                QVERIFY(r.h->focus() && r.confirmation()->isAncestorOf(r.h->focus()));
                if (!vus.contains(r.h->focus())) vus << r.h->focus();
            }
        QCOMPARE(vus.size(), 2);
        r.h->key(Qt::Key_Escape);
        Harness::advance(700);
        QVERIFY(!r.confirmation());
        QCOMPARE(r.h->focus(), lecture);
        // Validated: the correction panel, and the gauge's count; continued: the next question,
        // read first.
        QQuickItem* jauge = Scene::part(r.menuTop(), QStringLiteral("jauge"));
        QCOMPARE(nomLu(jauge), QStringLiteral("Réussite\u00A0: pas encore de réponse"));
        const bool juste = reponseJuste("1 234", q.mesure2);
        r.h->key(Qt::Key_Return);
        Harness::advance(500);
        QCOMPARE(nomLu(jauge), QStringLiteral("Réussite\u00A0: %1 sur 1").arg(juste ? 1 : 0));
        QVERIFY(r.h->focus());
        QCOMPARE(r.h->focus(), Scene::part(r.exo(), QStringLiteral("correction")));
        // Return on the panel read whole continues, as its button does.
        r.h->key(Qt::Key_Return);
        Harness::advance(1500);
        QCOMPARE(r.cadre()->serie()->numQuestion(), 2);
        QCOMPARE(r.h->focus(), lecture);
        const QuestionSaisie& q2 = *exo->question();
        QCOMPARE(nomLu(lecture), dit(q2.consigne + " " + q2.valeur + " = ? " + q2.unite));
        // Tab goes on from the question to the controls of the screen.
        r.h->key(Qt::Key_Tab);
        QVERIFY(r.h->focus() && r.h->focus()->activeFocusOnTab());
    }

    void chaqueGenreLitSaQuestionEnPremier_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("consigne");
        QTest::addColumn<QStringList>("parties"); // texts the reading holds, in order
        QTest::newRow("comparer") << "L5"
                                  << "Compare les deux mesures\u00A0: "
                                  << QStringList{"valG", "valD"};
        QTest::newRow("comparer des volumes")
            << "V5"
            << "Compare les deux mesures\u00A0: " << QStringList{"valG", "valD"};
        QTest::newRow("avec le tableau")
            << "L3"
            << "1. Place ce nombre dans le tableau. " << QStringList{"uniteText1"};
        QTest::newRow("relier") << "L2"
                                << "Relie chaque mesure à la mesure qui lui est égale\u00A0:"
                                << QStringList{};
    }
    // Each kind's question: the reading has the focus, the instruction first, then the
    // question's own texts.
    void chaqueGenreLitSaQuestionEnPremier() {
        QFETCH(QString, id);
        QFETCH(QString, consigne);
        QFETCH(QStringList, parties);
        Run r;
        r.commence(id.toLatin1().constData(), 1800);
        QQuickItem* lecture = Run::lecture(r.exo());
        QVERIFY(lecture);
        QCOMPARE(r.h->focus(), lecture);
        const QString lu = nomLu(lecture);
        QVERIFY2(lu.startsWith(dit(consigne)), qPrintable(lu));
        qsizetype depuis = dit(consigne).size();
        for (const QString& p : parties) {
            const QString t = ditDedans(Harness::text(Scene::part(r.exo(), p)));
            QVERIFY2(!t.isEmpty(), qPrintable(p));
            // (A measure that begins a sentence is said with a capital.)
            const qsizetype ou = lu.indexOf(t, depuis, Qt::CaseInsensitive);
            QVERIFY2(ou >= depuis, qPrintable(lu + QStringLiteral(" / ") + t));
            depuis = ou + t.size();
        }
        // The number to place, read from its tiles, and named with its value and unit.
        if (QQuickItem* nombre = Scene::part(r.exo(), QStringLiteral("nombre2"))) {
            QString chiffres;
            for (int k = 0; k < 12; ++k)
                if (QQuickItem* t = Scene::part(nombre, QStringLiteral("txt_%1").arg(k)))
                    chiffres += Harness::text(t);
            QVERIFY(!chiffres.isEmpty());
            const QString unite = Harness::text(Scene::part(r.exo(), QStringLiteral("uniteText1")));
            QCOMPARE(lu, dit(consigne + chiffres + QLatin1Char(' ') + unite));
            QCOMPARE(nomLu(Scene::part(r.exo(), QStringLiteral("nombre"))),
                     dit(QStringLiteral("Nombre à placer dans le tableau\u00A0: ") + chiffres +
                         QLatin1Char(' ') + unite));
        }
        // Volumes: each measure's unit said with its cube.
        if (id.startsWith(QLatin1Char('V'))) QCOMPARE(lu.count(QStringLiteral("cube")), 2);
    }

    // The tool: its first key has the focus, its unit keys and quit button are named whole;
    // Return on the keypad places the measure, and the line it reads as takes the focus.
    void lOutil() {
        Run r;
        r.h->click(r.boutonMenu(3));
        Harness::advance(900);
        r.h->click(Scene::part(r.menuCat(), QStringLiteral("btOutil")));
        Harness::advance(1200);
        OutilConversion* o = r.cadre()->outil();
        QVERIFY(o && o->clavier());
        QVERIFY(r.h->focus() && r.h->focus()->activeFocusOnTab());
        QVERIFY(o->clavier()->isAncestorOf(r.h->focus()));
        QCOMPARE(nomLu(r.btQuitterExo()), QStringLiteral("Quitter l'outil"));
        QCOMPARE(nomLu(o->touche("t12")), QStringLiteral("décamètre cube (dam³)"));
        r.h->key(Qt::Key_2);
        r.h->click(o->touche("t13"));
        r.h->key(Qt::Key_Return);
        QVERIFY(o->nombreValide());
        QQuickItem* lecture = Run::lecture(r.exo());
        QCOMPARE(r.h->focus(), lecture);
        // What the panel shows: the line once there is one, how to read the measure otherwise.
        const QString ligne = Harness::text(o->parties().conversion);
        const QString lu = nomLu(lecture);
        QVERIFY2(lu.startsWith(dit(ligne)) &&
                     lu.endsWith(QStringLiteral("Fais glisser le repère sur le tableau pour lire "
                                                "ce nombre dans une autre unité.")),
                 qPrintable(lu));
        // A lesson's quit button says so.
        r.h->click(r.btQuitterExo());
        Harness::advance(1000);
        r.h->click(Scene::part(r.menuCat(), QStringLiteral("btM1")));
        Harness::advance(1000);
        QCOMPARE(nomLu(r.btQuitterExo()), QStringLiteral("Quitter la leçon"));
        QVERIFY(r.h->focus());
    }

    // The results: once counted, read whole from their title to their verdict.
    void leBilan() {
        Run r;
        r.jusquAuBilan(2);
        Harness::advance(1500);
        QVERIFY(r.bilan());
        QQuickItem* lecture = Run::lecture(r.bilan());
        QCOMPARE(r.h->focus(), lecture);
        const QString verdict = Harness::text(Scene::part(r.bilan(), QStringLiteral("bilanT")));
        QVERIFY(!verdict.isEmpty());
        // The exercise's title ends its sentence, with its own full stop when it has one.
        QString exercice = Harness::text(Scene::part(r.bilan(), QStringLiteral("txtExercice")));
        if (!exercice.endsWith(u'.')) exercice += u'.';
        QCOMPARE(
            nomLu(lecture),
            dit(QStringLiteral("Mes résultats\u00A0: %1 Niveau 1, Questions 3. Réussite\u00A0: "
                               "%2. %3")
                    .arg(exercice, Harness::text(Scene::part(r.bilan(), QStringLiteral("val"))),
                         verdict)));
        // Tab goes on to its buttons.
        r.h->key(Qt::Key_Tab);
        QVERIFY(r.h->focus() && r.h->focus()->activeFocusOnTab());
    }

    // Choose a unit: the instruction and the sentence read together, then the unit buttons.
    void choisirLUnite() {
        Run r;
        r.commence("L1", 1000);
        Harness::advance(400);
        QQuickItem* lecture = Run::lecture(r.exo());
        QCOMPARE(r.h->focus(), lecture);
        const QString phrase = Harness::text(Scene::part(r.exo(), QStringLiteral("val")));
        QVERIFY(!phrase.isEmpty());
        QCOMPARE(nomLu(lecture),
                 dit(QStringLiteral("Choisis l'unité qui convient\u00A0: ") + phrase));
        r.h->key(Qt::Key_Tab);
        QCOMPARE(r.h->focus(), Scene::part(r.exo(), QStringLiteral("bt01")));
        // Answered: the correction is read; Return on it continues to the next question, read
        // first.
        r.h->key(Qt::Key_Return);
        auto* exo = dynamic_cast<ExoChoixUnite*>(r.genre());
        QVERIFY(exo && exo->correction());
        QCOMPARE(r.h->focus(), exo->correction());
        Harness::advance(400);
        r.h->key(Qt::Key_Return);
        Harness::advance(800);
        QCOMPARE(r.cadre()->serie()->numQuestion(), 2);
        QCOMPARE(r.h->focus(), lecture);
    }

    // A fresh question: no verdict, correction caption or continue button that is not drawn
    // yet is in the reader's tree as showing.
    void rienDeCacheNEstMontre_data() {
        QTest::addColumn<QString>("id");
        for (const char* id : {"L1", "M1", "L2", "L3", "L4", "L5", "A2", "V2", "V5"})
            QTest::newRow(id) << QString::fromLatin1(id);
    }
    void rienDeCacheNEstMontre() {
        QFETCH(QString, id);
        Run r;
        r.commence(id.toLatin1().constData(), 1800);
        QVERIFY(r.exo() && r.exo()->window());
        QStringList trouves;
        montresDisant(QAccessible::queryAccessibleInterface(r.exo()->window()),
                      {QStringLiteral("Bravo"), QStringLiteral("C'est la bonne réponse"),
                       QStringLiteral("Tes réponses"), QStringLiteral("La correction"),
                       QStringLiteral("Continuer"), QStringLiteral("Correction")},
                      trouves);
        QVERIFY2(trouves.isEmpty(), qPrintable(trouves.join(QStringLiteral(" | "))));
    }

    // A unit button is read with its unit's long name, then its symbol as it shows it.
    void lesUnitesSontNommees_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("noms");
        QTest::newRow("longueurs")
            << QStringLiteral("L1")
            << QStringList{QStringLiteral("kilomètre (km)"), QStringLiteral("mètre (m)"),
                           QStringLiteral("centimètre (cm)"), QStringLiteral("millimètre (mm)")};
        QTest::newRow("masses") << QStringLiteral("M1")
                                << QStringList{QStringLiteral("tonne (t)"),
                                               QStringLiteral("kilogramme (kg)"),
                                               QStringLiteral("gramme (g)"),
                                               QStringLiteral("milligramme (mg)")};
        QTest::newRow("capacités")
            << QStringLiteral("C1")
            << QStringList{QStringLiteral("hectolitre (hL)"), QStringLiteral("litre (L)"),
                           QStringLiteral("centilitre (cL)")};
    }
    void lesUnitesSontNommees() {
        QFETCH(QString, id);
        QFETCH(QStringList, noms);
        Run r;
        r.commence(id.toLatin1().constData(), 1000);
        for (int k = 1; k <= noms.size(); ++k) {
            QQuickItem* bt = Scene::part(r.exo(), QStringLiteral("bt0%1").arg(k));
            QVERIFY(bt);
            QCOMPARE(nomLu(bt), noms[k - 1]);
        }
    }
};

CONVERTIS_SCREEN_TEST(TestLecture)
#include "test_lecture.moc"
