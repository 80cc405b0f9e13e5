// A pupil types numbers on the computer's keyboard: its digits, comma, delete and Return go
// through the on-screen keypad and its rules, on the exercises' keypad and on the conversion tool.
#include <QtTest>

#include <string>

#include "model/menus/Menus.h"
#include "platform/Scene.h"
#include "platform/testing/Harness.h"
#include "screens/ClavierNum.h"
#include "screens/ExoSaisie.h"
#include "screens/OutilConversion.h"
#include "tests/ui/Parcours.h"
#include "tests/ui/Vues.h"
#include "views/Registre.h"

using platform::Harness;
using platform::qs;
using platform::Scene;

namespace {

struct Frappe {
    Qt::Key touche;
    Qt::KeyboardModifiers modificateurs;
    const char* cle; // the on-screen key it presses
};

// What a French keyboard's main row gives without Shift, for 0 to 9, as Qt's xkb reports it for
// the "fr" layout: the key of a Latin-1 character is its capital's code.
const QString kRangeeAzerty = QStringLiteral("à&é\"'(-è_ç");

// One keyboard key in a few letters: a digit of the main row, or what that row gives without
// Shift on a French keyboard ("é", or "É" with Caps Lock); "P" and a digit, "." or "-" for the
// number pad; "S" and a key with Shift; "," or "." for the comma, and ";" or "?" (the keys
// beside it on a French keyboard); "BS", "DEL", "RET", "ENT", "^" and a digit with Ctrl.
Frappe lis(const QString& mot) {
    static const char* chiffres[] = {"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9"};
    const bool pave = mot.size() == 2 && mot[0] == QLatin1Char('P');
    const bool ctrl = mot.size() == 2 && mot[0] == QLatin1Char('^');
    const bool maj = mot.size() == 2 && mot[0] == QLatin1Char('S');
    const QString k = pave || ctrl || maj ? mot.mid(1) : mot;
    Qt::KeyboardModifiers m = pave   ? Qt::KeypadModifier
                              : ctrl ? Qt::ControlModifier
                              : maj  ? Qt::ShiftModifier
                                     : Qt::NoModifier;
    if (k.size() == 1 && k[0].isDigit()) {
        const int d = k[0].digitValue();
        return {Qt::Key(Qt::Key_0 + d), m, chiffres[d]};
    }
    if (const auto d = k.size() == 1 ? kRangeeAzerty.indexOf(k[0].toLower()) : -1; d >= 0)
        return {Qt::Key(k[0].toUpper().unicode()), m, chiffres[d]};
    if (k == QLatin1String(";")) return {Qt::Key_Semicolon, m, "tVirgule"};
    if (k == QLatin1String("?")) return {Qt::Key_Question, m, "tVirgule"};
    if (k == QLatin1String(",")) return {Qt::Key_Comma, m, "tVirgule"};
    if (k == QLatin1String(".")) return {Qt::Key_Period, m, "tVirgule"};
    if (k == QLatin1String("BS")) return {Qt::Key_Backspace, m, "tDelete"};
    if (k == QLatin1String("DEL")) return {Qt::Key_Delete, m, "tDelete"};
    if (k == QLatin1String("ENT")) return {Qt::Key_Enter, Qt::KeypadModifier, "tValide"};
    return {Qt::Key_Return, m, "tValide"};
}

QColor teinte(QQuickItem* fond) {
    return fond ? fond->property("color").value<QColor>() : QColor();
}

struct Run : Parcours {
    Run() {
        Harness::waitFor([this] { return app->fichiersTraites() == 9; });
    }
    // A series of M4 at level 1, its first keypad in.
    void commence() {
        const EntreeMenu* e = nullptr;
        for (const EntreeMenu& k : kEntreesMenu)
            if (k.exercice == "M4") e = &k;
        QVERIFY(e);
        ouvreExercice(e->categorie, std::string(e->bouton).c_str(), 1, 1, 1800);
    }
    ExoSaisie* saisieExo() const { return dynamic_cast<ExoSaisie*>(genre()); }
    QQuickItem* pave() const { return saisieExo() ? saisieExo()->clavier().clavier() : nullptr; }
    QQuickItem* touche(const char* nom) const { return part(pave(), nom); }
    QString entree() const {
        return Harness::text(part(Vues::exo(), "saisie")).replace(QChar(0x00A0), QLatin1Char(' '));
    }
    void frappe(const QString& mots) {
        for (const QString& mot : mots.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const Frappe f = lis(mot);
            h->key(f.touche, f.modificateurs);
        }
    }
    OutilConversion* outil() const { return cadre() ? cadre()->outil() : nullptr; }
    // The lengths' tool, its keypad in.
    OutilConversion* ouvreOutil() {
        h->click(boutonMenu(0));
        Harness::advance(900);
        h->click(Scene::part(menuCat(), QStringLiteral("btOutil")));
        Harness::advance(800);
        return outil() && outil()->clavier() ? outil() : nullptr;
    }
    QString saisieOutil() const {
        return Harness::text(outil()->parties().saisie).replace(QChar(0x00A0), QLatin1Char(' '));
    }
};

} // namespace

class TestFrappe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void leClavierTapeSurLePave_data() {
        QTest::addColumn<QString>("touches");
        QTest::addColumn<QString>("entree");
        QTest::addColumn<bool>("validable");
        QTest::addColumn<bool>("derniereAcceptee");
        QTest::newRow("rangée du haut, groupée") << "1 2 3 4"
                                                 << "1 234" << true << true;
        QTest::newRow("pavé numérique et sa virgule") << "P6 P3 P. P5"
                                                      << "63,5" << true << true;
        QTest::newRow("le point pour la virgule") << "0 . 2 5"
                                                  << "0,25" << true << true;
        QTest::newRow("virgule finale : pas de validation") << "4 ,"
                                                            << "4," << false << true;
        QTest::newRow("seconde virgule refusée") << "1 , 2 ,"
                                                 << "1,2" << true << false;
        QTest::newRow("virgule sur une entrée vide refusée") << ","
                                                             << "?" << false << false;
        QTest::newRow("retour arrière et suppression") << "1 2 3 BS DEL"
                                                       << "1" << true << true;
        QTest::newRow("tout effacé") << "5 BS"
                                     << "?" << false << true;
        QTest::newRow("effacer sur une entrée vide refusé") << "DEL"
                                                            << "?" << false << false;
        QTest::newRow("la limite du pavé") << "1 2 3 4 5 6 7 8 9 0 1"
                                           << "1 234 567 890" << true << false;
        QTest::newRow("Ctrl et un chiffre ne tapent rien") << "7 ^5"
                                                           << "7" << true << true;
        QTest::newRow("Entrée refusée tant que rien n'est validable") << "3 , RET"
                                                                      << "3," << false << true;
        QTest::newRow("rangée du haut d'un clavier français, sans Maj")
            << "& é \" ' ( - è _ ç à"
            << "1 234 567 890" << true << true;
        QTest::newRow("rangée du haut d'un clavier français, avec Maj") << "S1 S0 S5"
                                                                        << "105" << true << true;
        QTest::newRow("rangée du haut en majuscules") << "É È Ç À"
                                                      << "2 790" << true << true;
        QTest::newRow("point-virgule pour la virgule") << "5 ; 2"
                                                       << "5,2" << true << true;
        QTest::newRow("point d'interrogation pour la virgule") << "8 S?"
                                                               << "8," << false << true;
        QTest::newRow("le moins du pavé numérique ne tape rien") << "7 P-"
                                                                 << "7" << true << true;
        QTest::newRow("rangée française à la limite du pavé") << "& é \" ' ( - è _ ç à &"
                                                              << "1 234 567 890" << true << false;
    }
    // The same rules as the on-screen keys, and the key pressed shows its press and its tint.
    void leClavierTapeSurLePave() {
        QFETCH(QString, touches);
        QFETCH(QString, entree);
        QFETCH(bool, validable);
        QFETCH(bool, derniereAcceptee);
        Run r;
        r.commence();
        QVERIFY(r.pave());
        r.frappe(touches);
        QCOMPARE(r.entree(), entree);
        QCOMPARE(r.saisieExo()->clavier().etat()->saisie(), entree.toStdString());
        QCOMPARE(r.saisieExo()->clavier().etat()->validable(), validable);
        QVERIFY(!r.cadre()->serie()->finie());
        QCOMPARE(r.saisieExo()->clavier().etat()->inerte(), false);
        // The last key typed shows its press a moment, and its tint (Ctrl and a digit, and the
        // number pad's minus, type nothing; a refused Return has no tint of its own).
        const QString derniere = touches.split(QLatin1Char(' ')).last();
        if (derniere.startsWith(QLatin1Char('^')) || derniere == QLatin1String("RET") ||
            derniere == QLatin1String("P-"))
            return;
        QQuickItem* cle = r.touche(lis(derniere).cle);
        QVERIFY(cle && cle->property("enfonce").toBool());
        Harness::advance(150);
        QVERIFY(!cle->property("enfonce").toBool());
        const bool efface = QLatin1String(lis(derniere).cle) == QLatin1String("tDelete");
        const std::string_view attendue = !derniereAcceptee ? teintesClavier::kRefuse
                                          : efface          ? teintesClavier::kEffaceAccepte
                                                            : teintesClavier::kAccepte;
        QCOMPARE(teinte(Scene::part(cle, QStringLiteral("fond"))), QColor(qs(attendue)));
    }

    // Return validates once the entry is a number; with a control focused, Return presses it.
    void entreeValideEtRienNeTapeSansClavier() {
        Run r;
        r.commence();
        Serie& serie = *r.cadre()->serie();
        // Under the quit confirmation, the keyboard types nothing.
        r.h->key(Qt::Key_Escape);
        Harness::advance(600);
        QVERIFY(r.confirmation());
        r.frappe(QStringLiteral("8"));
        QCOMPARE(r.entree(), QStringLiteral("?"));
        r.h->key(Qt::Key_Escape);
        Harness::advance(600);
        QVERIFY(!r.confirmation());
        r.frappe(QStringLiteral("4 2"));
        QCOMPARE(r.entree(), QStringLiteral("42"));
        // The quit button focused: Return is its own press, not validate.
        for (int i = 0; i < 40 && r.h->focus() != r.btQuitterExo(); ++i)
            r.h->key(Qt::Key_Tab);
        QCOMPARE(r.h->focus(), r.btQuitterExo());
        r.h->key(Qt::Key_Return);
        Harness::advance(600);
        QVERIFY(r.confirmation());
        QCOMPARE(r.saisieExo()->clavier().etat()->inerte(), false);
        r.h->key(Qt::Key_Escape);
        Harness::advance(600);
        // Focus off the controls: the number pad's Enter validates, once.
        QCOMPARE(serie.numQuestion(), 1);
        r.pave()->forceActiveFocus();
        r.frappe(QStringLiteral("ENT ENT"));
        QCOMPARE(serie.numQuestion(), 1);
        const bool juste = reponseJuste("42", r.saisieExo()->question()->mesure2);
        QCOMPARE(Harness::state(r.part(r.Vues::exo(), "correction")), juste ? 1 : 2);
        QVERIFY(r.saisieExo()->clavier().etat()->inerte());
        // Gone with its keypad: digits change nothing more.
        r.frappe(QStringLiteral("9 BS"));
        QCOMPARE(r.entree(), QStringLiteral("42"));
    }

    // The tool's keypad: digits, comma and delete typed, its unit by a key on the screen,
    // Return places the measure.
    void leClavierTapeSurLOutil() {
        Run r;
        OutilConversion* o = r.ouvreOutil();
        QVERIFY(o);
        const auto saisie = [&r] { return r.saisieOutil(); };
        r.frappe(QStringLiteral("1 2 . P5 , 7 BS"));
        QCOMPARE(saisie(), QStringLiteral("12,5"));
        r.frappe(QStringLiteral("RET")); // no unit yet: nothing placed
        QVERIFY(!o->nombreValide() && o->clavier());
        r.h->click(o->touche("t10"));
        QCOMPARE(saisie(), QStringLiteral("12,5 km"));
        r.frappe(QStringLiteral("3")); // no digit after the unit
        QCOMPARE(saisie(), QStringLiteral("12,5 km"));
        o->clavier()->forceActiveFocus(); // no control focused: Return is the keypad's
        r.frappe(QStringLiteral("RET"));
        QVERIFY(o->nombreValide());
        Harness::advance(400);
        QVERIFY(!o->clavier());
        r.frappe(QStringLiteral("4"));
        QCOMPARE(saisie(), QStringLiteral("12,5 km"));
    }

    // On the tool too, a French keyboard's main row types its digits, and ; the comma.
    void laRangeeFrancaiseTapeSurLOutil() {
        Run r;
        QVERIFY(r.ouvreOutil());
        r.frappe(QStringLiteral("é ( ; ç S?"));
        QCOMPARE(r.saisieOutil(), QStringLiteral("25,9"));
    }
};

CONVERTIS_SCREEN_TEST(TestFrappe)
#include "test_frappe.moc"
