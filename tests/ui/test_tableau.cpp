// A pupil places a number in the conversion table with real drags, then types its conversion on
// the keypad: for each quantity, placements that snap and one that glides back, a right and a
// wrong value, a right value wrongly placed, and whole series through to the results screen.
#include <QAccessible>
#include <QtTest>

#include "platform/testing/Harness.h"
#include "screens/ExoTableau.h"
#include "screens/PhraseDiagnostic.h"
#include "tests/ui/Lecteur.h"
#include "tests/ui/Parcours.h"

using platform::Harness;
using platform::Scene;

namespace {

const char kLettres[] = {'L', 'M', 'A', 'V', 'C'};

struct Run : Parcours {
    Run() : Parcours() {
        Harness::waitFor([this] { return app->fichiersTraites() == 9; });
    }
    ExoTableau* exo3() const { return dynamic_cast<ExoTableau*>(genre()); }
    // From the main menu to the first question of exercise 3 of category c, once it has come
    // in unless entree is false.
    void commence(int c, int niveau, bool entree = true) {
        ouvreExercice(c, "bt03", niveau, 0, entree ? 1800 : 0);
    }
    // The first question of level 1 of exercise 3 of category c, once it has come in: its
    // kind, its quantity's table, the number and where it starts from.
    struct Debut {
        ExoTableau* exo;
        const VarianteTableau& t;
        QQuickItem* nombre;
        QPointF depart;
    };
    Debut premiere(int c) {
        commence(c, 1);
        QQuickItem* nombre = part(exo(), "nombre");
        return {exo3(), *varianteTableau(kLettres[c - 1]), nombre,
                nombre ? nombre->position() : QPointF()};
    }
    // The column of the table where the number's units digit goes, shifted by decalage.
    int colonne(const VarianteTableau& t, int decalage) const {
        const Mesure& m = exo3()->question()->mesure1;
        const std::string plain = m.getValeurStringSansFormat();
        const std::size_t point = plain.find('.');
        const int decimales =
            point == std::string::npos ? 0 : static_cast<int>(plain.size() - point - 1);
        return celluleUnites(t, m.getUnite()) + decimales + decalage;
    }
    // Drags the number to a scene point, or over a column of the table.
    void lache(QPointF cible) {
        h->dragTo(part(exo(), "nombre"), cible);
        Harness::advance(900);
    }
    QPointF surColonne(const VarianteTableau& t, int c) const {
        QQuickItem* nombre = part(exo(), "nombre");
        return exo()->mapToScene(exo3()->positionSur(t.arrayColle[static_cast<std::size_t>(c)]) +
                                 QPointF(nombre->width() / 2, nombre->height() / 2));
    }
    // Types a French number on the keypad, then validates.
    void tape(const std::string& nombre) {
        QQuickItem* pave = exo3()->clavier().clavier();
        for (char ch : nombre) {
            if (ch >= '0' && ch <= '9')
                h->click(part(pave, qPrintable(QStringLiteral("t%1").arg(ch))));
            else if (ch == ',')
                h->click(part(pave, "tVirgule"));
            Harness::advance(60);
        }
        h->click(part(pave, "tValide"));
        Harness::advance(700);
    }
    std::string reponse() const { return exo3()->question()->mesure2.getValeurString(); }
    // Tab until the number to place has the focus.
    bool tabJusquAuNombre() {
        QQuickItem* nombre = part(exo(), "nombre");
        for (int i = 0; i < 40 && h->focus() != nombre; ++i)
            h->key(Qt::Key_Tab);
        return nombre && h->focus() == nombre;
    }
    // The column the number's anchor stands over, -1 for none.
    int colonneDuNombre(const VarianteTableau& t) const {
        const double x = part(exo(), "nombre")->x();
        for (std::size_t c = 0; c < t.arrayColle.size(); ++c)
            if (qAbs(exo3()->positionSur(t.arrayColle[c]).x() - x) < 0.5) return int(c);
        return -1;
    }
};

// A unit symbol of the scales ("dam", "q", "km²", "dm3", "cL") as a reader hears several of them:
// "décamètres (dam)", "quintaux (q)", "kilomètres carrés (km²)", "décimètres cubes (dm³)".
QString pluriel(const std::string& symbole) {
    QString s = QString::fromStdString(symbole);
    if (s == QLatin1String("t")) return QStringLiteral("tonnes (t)");
    if (s == QLatin1String("q")) return QStringLiteral("quintaux (q)");
    QString puissance;
    if (s.endsWith(QChar(0x00B2))) puissance = QStringLiteral(" carrés");
    if (s.endsWith(QLatin1Char('3'))) {
        puissance = QStringLiteral(" cubes");
        s = s.chopped(1) + QChar(0x00B3);
    }
    const QString sansPuissance = puissance.isEmpty() ? s : s.chopped(1);
    const QChar base = sansPuissance.back();
    const QString nom = base == QLatin1Char('g')   ? QStringLiteral("grammes")
                        : base == QLatin1Char('L') ? QStringLiteral("litres")
                                                   : QStringLiteral("mètres");
    const QString prefixe = sansPuissance.chopped(1);
    const QString pre = prefixe == QLatin1String("k")    ? QStringLiteral("kilo")
                        : prefixe == QLatin1String("h")  ? QStringLiteral("hecto")
                        : prefixe == QLatin1String("da") ? QStringLiteral("déca")
                        : prefixe == QLatin1String("d")  ? QStringLiteral("déci")
                        : prefixe == QLatin1String("c")  ? QStringLiteral("centi")
                        : prefixe == QLatin1String("m")  ? QStringLiteral("milli")
                                                         : QString();
    return pre + nom + puissance + QStringLiteral(" (") + s + QLatin1Char(')');
}

} // namespace

class TestTableau : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placementsEtVerdicts_data() {
        QTest::addColumn<int>("categorie");
        for (int c = 1; c <= 5; ++c)
            QTest::addRow("%c3", kLettres[c - 1]) << c;
    }
    // A drop far from the table glides back; the keypad comes at the first release; a right
    // value typed after a placement one column off is a right conversion but a wrong placement.
    void placementsEtVerdicts() {
        QFETCH(int, categorie);
        Run r;
        const auto [exo, t, nombre, depart] = r.premiere(categorie);
        QVERIFY(exo && exo->question() && nombre);
        r.lache(r.exo()->mapToScene(QPointF(40, 40)));
        QCOMPARE(nombre->position(), depart);
        QVERIFY(exo->clavier().clavier());
        QCOMPARE(exo->clavier().etat()->maxChar(), r.cadre()->exercice()->maxChar);
        r.lache(r.surColonne(t, r.colonne(t, 1)));
        QVERIFY(exo->clavier().clavier());
        r.tape(r.reponse());
        QVERIFY(exo->verdict().conversionCorrecte);
        QVERIFY(!exo->verdict().nombrePlace);
        QCOMPARE(r.cadre()->serie()->score(), 0);
    }

    void seulUnDepotSurLeTableauPlace_data() { placementsEtVerdicts_data(); }
    // A tap on the number without moving it, and a release right over its column but well
    // above the table, place nothing: the number goes back to its start and the table stays
    // empty. The same column, dropped on the table, places it.
    void seulUnDepotSurLeTableauPlace() {
        QFETCH(int, categorie);
        Run r;
        const auto [exo, t, nombre, depart] = r.premiere(categorie);
        QVERIFY(exo && exo->question() && nombre);
        const int c = r.colonne(t, 0);
        // The tap: with the number at its start, its anchor may well stand over a column.
        r.h->click(nombre);
        Harness::advance(900);
        QCOMPARE(nombre->position(), depart);
        QVERIFY(exo->arrayNombre().empty());
        QVERIFY(exo->clavier().clavier()); // the first release brings the keypad all the same
        // Over the right column, a tile's height below the start row: still well above the table.
        const QPointF surTable = r.surColonne(t, c);
        const QPointF auDessus(surTable.x(),
                               r.exo()->mapToScene(QPointF(0, depart.y() + nombre->height())).y() +
                                   nombre->height() / 2);
        r.h->dragTo(nombre, auDessus);
        QVERIFY2(qAbs(nombre->x() - exo->positionSur(t.arrayColle[std::size_t(c)]).x()) < 1,
                 "the release stands over the column");
        Harness::advance(900);
        QCOMPARE(nombre->position(), depart);
        QVERIFY(exo->arrayNombre().empty());
        QCOMPARE(r.h->text(r.part(r.exo(), "tableau.txt_0")), QString());
        r.lache(surTable);
        QCOMPARE(nombre->position(), depart);
        QVERIFY(!exo->arrayNombre().empty());
        r.tape(r.reponse());
        QVERIFY(exo->verdict().nombrePlace);
        QVERIFY(exo->verdict().conversionCorrecte);
    }

    // The conversion step: a value ten times too large, typed after a right placement, is named
    // under the correction; a wrong placement alone names nothing.
    void diagnosticDeLaConversion_data() { placementsEtVerdicts_data(); }
    void diagnosticDeLaConversion() {
        QFETCH(int, categorie);
        Run r;
        const auto [exo, t, nombre, depart] = r.premiere(categorie);
        QVERIFY(exo && exo->question() && nombre);
        r.lache(r.surColonne(t, r.colonne(t, 0)));
        const std::string juste = exo->question()->mesure2.getValeurStringSansFormat();
        std::string fois10 = juste.find('.') == std::string::npos ? juste + "0" : juste;
        if (const auto point = fois10.find('.'); point != std::string::npos) {
            // The point one place to the right.
            fois10.erase(point, 1);
            if (point + 1 < fois10.size()) fois10.insert(point + 1, 1, '.');
        }
        r.tape(Mesure::to_String(fois10));
        QVERIFY(exo->verdict().nombrePlace);
        QVERIFY(!exo->verdict().conversionCorrecte);
        const auto erreur = diagnostic::diagnostiqueSaisie(exo->question()->mesure1,
                                                           exo->question()->mesure2, fois10);
        QVERIFY(erreur);
        QCOMPARE(exo->erreur(), erreur);
        QQuickItem* phrase = r.part(r.exo(), "correction.diagnostic");
        QCOMPARE(Harness::text(phrase), phraseDiagnostic(erreur));
        QVERIFY(phrase->isVisible());
    }

    void debordementRevient_data() { placementsEtVerdicts_data(); }
    // A drop on the last column that would put the number's first digit left of the table's
    // first cell glides back and places nothing; one column further right that digit lands in
    // the first cell and the number is placed.
    void debordementRevient() {
        QFETCH(int, categorie);
        Run r;
        // Level 1 begins with a whole number of tens or more: at least two digits.
        const auto [exo, t, nombre, depart] = r.premiere(categorie);
        QVERIFY(exo && exo->question() && nombre);
        const int n = static_cast<int>(exo->question()->tuiles.size());
        QVERIFY2(n >= 2, "a number of one digit always fits the table");
        auto cases = [&] {
            QStringList textes;
            for (int i = 0; i < quantiteDe(t).nbCellules; ++i)
                textes << Scene::texte(
                    r.part(r.exo(), qPrintable(QStringLiteral("tableau.txt_%1").arg(i))));
            return textes;
        };
        const QStringList vides = cases();
        QVERIFY(vides.join(QString()).isEmpty());
        r.h->dragTo(nombre, r.surColonne(t, n - 2));
        QVERIFY2(qAbs(nombre->x() - exo->positionSur(t.arrayColle[std::size_t(n - 2)]).x()) < 1,
                 "the drop stands on the column");
        Harness::advance(900);
        QCOMPARE(nombre->position(), depart);
        QVERIFY(exo->arrayNombre().empty());
        QCOMPARE(cases(), vides);
        r.lache(r.surColonne(t, n - 1));
        QCOMPARE(nombre->position(), depart);
        const std::string premier = exo->question()->tuiles.front().substr(0, 1);
        QCOMPARE(exo->arrayNombre().front(), premier);
        QCOMPARE(cases().front(), QString::fromStdString(premier));
    }

    void aLaManiereDUnEleve_data() { placementsEtVerdicts_data(); }
    // What a pupil's hands do: drag the number while the question is still coming in, drag it
    // again once the answer is checked, press Continue twice.
    void aLaManiereDUnEleve() {
        QFETCH(int, categorie);
        Run r;
        const VarianteTableau& t = *varianteTableau(kLettres[categorie - 1]);
        r.commence(categorie, 1, false);
        // The exercise's view fades in: a drag from its first frames moves nothing.
        Harness::waitFor([&] { return r.exo3() && r.exo3()->question() && r.exo(); });
        QQuickItem* nombre = r.part(r.exo(), "nombre");
        QVERIFY(r.exo()->opacity() < 1);
        const QPointF depart = nombre->position();
        r.h->dragTo(nombre, r.surColonne(t, r.colonne(t, 0)));
        Harness::advance(900);
        QCOMPARE(nombre->position(), depart);
        QVERIFY(r.exo3()->arrayNombre().empty());
        QVERIFY2(!r.exo3()->clavier().clavier(), "no release was taken, so no keypad");
        Harness::advance(1000);
        // Placed, typed, checked: the number no longer moves and the placement stays.
        r.lache(r.surColonne(t, r.colonne(t, 0)));
        const std::vector<std::string> place = r.exo3()->arrayNombre();
        QVERIFY(!place.empty());
        r.tape(r.reponse());
        QVERIFY(r.exo3()->verdict().juste());
        r.h->dragTo(nombre, r.surColonne(t, r.colonne(t, 1)));
        Harness::advance(900);
        QCOMPARE(nombre->position(), depart);
        QCOMPARE(r.exo3()->arrayNombre(), place);
        // Continue pressed twice: one next question, one keypad once the number is dropped.
        QQuickItem* continuer = r.part(r.exo(), "correction.btContinuer");
        r.h->click(continuer);
        r.h->click(continuer);
        Harness::advance(1200);
        QCOMPARE(r.cadre()->serie()->numQuestion(), 2);
        QCOMPARE(r.cadre()->serie()->score(), 1);
        QVERIFY(r.exo3()->arrayNombre().empty());
    }

    void auClavier_data() { placementsEtVerdicts_data(); }
    // Without a pointer: Tab reaches the number, Left and Right take it over the columns, Return
    // drops it; placed on its unit's column and typed right, it is right twice.
    void auClavier() {
        QFETCH(int, categorie);
        Run r;
        const auto [exo, t, nombre, depart] = r.premiere(categorie);
        QVERIFY(exo && exo->question() && nombre);
        for (int i = 0; i < 40 && r.h->focus() != nombre; ++i)
            r.h->key(Qt::Key_Tab);
        QCOMPARE(r.h->focus(), nombre);
        r.h->key(Qt::Key_Return);
        Harness::advance(400);
        QCOMPARE(nombre->position(), depart);
        QVERIFY2(!exo->clavier().clavier(), "Return alone picks nothing up");
        const QPointF cible = exo->positionSur(t.arrayColle[std::size_t(r.colonne(t, 0))]);
        for (int i = 0; i < 30; ++i)
            r.h->key(Qt::Key_Left);
        for (int i = 0; i < 30 && nombre->position() != cible; ++i)
            r.h->key(Qt::Key_Right);
        QCOMPARE(nombre->position(), cible);
        r.h->key(Qt::Key_Return);
        Harness::advance(900);
        QCOMPARE(nombre->position(), depart);
        QVERIFY(!exo->arrayNombre().empty());
        QVERIFY(exo->clavier().clavier());
        r.tape(r.reponse());
        QVERIFY(exo->verdict().nombrePlace);
        QVERIFY(exo->verdict().juste());
        // Once checked, the arrows move it no more.
        nombre->forceActiveFocus();
        r.h->key(Qt::Key_Left);
        QCOMPARE(nombre->position(), depart);
    }

    void uneQuestionAuClavierEtALaVoix_data() { placementsEtVerdicts_data(); }
    // With the keyboard alone, what a reader is on at each step and what it says: the
    // instruction and the number; the number named with its value, then with the column its
    // units digit stands over, then placed; the second step and its conversion once the keypad
    // is in; the entry as typed; the correction; the next question.
    void uneQuestionAuClavierEtALaVoix() {
        QFETCH(int, categorie);
        Run r;
        const auto [exo, t, nombre, depart] = r.premiere(categorie);
        QVERIFY(exo && exo->question() && nombre);
        const QuestionTableau& q = *exo->question();
        const bool cube = quantiteDe(t).cube;
        const QString cubeLu = cube ? QStringLiteral("\u00B3") : QString();
        QString valeur;
        for (const std::string& tuile : q.tuiles)
            valeur += QString::fromStdString(tuile);
        const QString unite = QString::fromStdString(q.uniteText1) + cubeLu;
        QQuickItem* lecture = r.part(r.exo(), "lecture");
        QCOMPARE(r.h->focus(), lecture);
        QCOMPARE(texteLu(lecture), dit(QStringLiteral("1. Place ce nombre dans le tableau. ") +
                                       valeur + ' ' + unite));
        // The number: its value, how the keyboard moves it.
        QVERIFY(r.tabJusquAuNombre());
        const QString nom = dit(QStringLiteral("Nombre à placer dans le tableau\u00A0: ") + valeur +
                                QLatin1Char(' ') + unite);
        QCOMPARE(texteLu(nombre), nom);
        QCOMPARE(texteLu(nombre, QAccessible::Description),
                 QStringLiteral("Déplace-le avec les flèches gauche et droite, puis pose-le avec "
                                "Entrée."));
        // Over its unit's column, then dropped there.
        const QString colonne =
            QStringLiteral("la colonne des ") + pluriel(q.mesure1.getUnite()) + QLatin1Char('.');
        const QPointF cible = exo->positionSur(t.arrayColle[std::size_t(r.colonne(t, 0))]);
        for (int i = 0; i < 30 && nombre->position() != cible; ++i)
            r.h->key(nombre->x() < cible.x() ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(nombre->position(), cible);
        QCOMPARE(r.h->focus(), nombre);
        QCOMPARE(texteLu(nombre),
                 nom + QStringLiteral(". Son chiffre des unités est au-dessus de ") + colonne);
        r.h->key(Qt::Key_Return);
        Harness::advance(900);
        QCOMPARE(texteLu(nombre),
                 nom + QStringLiteral(". Il est placé\u00A0: son chiffre des unités est dans ") +
                     colonne);
        // The second step: its instruction and the conversion to type, read first.
        QQuickItem* etape2 = r.part(r.exo(), "lectureConversion");
        QVERIFY(exo->clavier().clavier());
        QCOMPARE(r.h->focus(), etape2);
        QCOMPARE(texteLu(etape2),
                 dit(dit(q.consigne).trimmed() + QLatin1Char(' ') +
                     QString::fromStdString(q.nombreText) + cubeLu +
                     (cube ? QStringLiteral("\u00A0=") : QString()) + QStringLiteral(" ? ") +
                     QString::fromStdString(q.uniteText2) + cubeLu));
        // The value typed on the keyboard, the entry's text as it goes.
        QAccessibleInterface* saisie =
            QAccessible::queryAccessibleInterface(r.part(r.exo(), "saisie"));
        QVERIFY(saisie && saisie->textInterface());
        QCOMPARE(saisie->text(QAccessible::Name), QStringLiteral("Ta réponse"));
        const std::string attendue = r.reponse();
        for (char ch : attendue)
            if (ch >= '0' && ch <= '9')
                r.h->key(Qt::Key(Qt::Key_0 + (ch - '0')));
            else if (ch == ',')
                r.h->key(Qt::Key_Comma);
        QCOMPARE(saisie->textInterface()->text(0, -1).replace(QChar(0x00A0), QLatin1Char(' ')),
                 QString::fromStdString(attendue));
        QCOMPARE(r.h->focus(), etape2);
        // Return validates; the correction is read whole.
        r.h->key(Qt::Key_Return);
        Harness::advance(500);
        QVERIFY(exo->verdict().juste());
        QQuickItem* correction = r.part(r.exo(), "correction");
        QCOMPARE(r.h->focus(), correction);
        QCOMPARE(
            texteLu(correction),
            QStringLiteral("Bravo\u00A0! Le nombre est bien placé et la conversion est juste."));
        // Return continues: the next question, read first, its number at its start.
        r.h->key(Qt::Key_Return);
        Harness::advance(1500);
        QCOMPARE(r.cadre()->serie()->numQuestion(), 2);
        QCOMPARE(r.h->focus(), lecture);
        QVERIFY(!texteLu(nombre).contains(QStringLiteral("colonne")));
        QVERIFY(!texteLu(nombre).contains(QStringLiteral("placé")));
    }

    void uneCorrectionLueEntiere_data() { placementsEtVerdicts_data(); }
    // Both wrong, from the keyboard: the correction panel says each verdict, then the right
    // conversion.
    void uneCorrectionLueEntiere() {
        QFETCH(int, categorie);
        Run r;
        const auto [exo, t, nombre, depart] = r.premiere(categorie);
        QVERIFY(exo && exo->question() && nombre);
        QVERIFY(r.tabJusquAuNombre());
        r.h->key(Qt::Key_Return); // nothing picked up: the keypad comes at the first release
        r.h->key(Qt::Key_Left);
        r.h->key(Qt::Key_Return);
        Harness::advance(900);
        if (!exo->clavier().clavier()) {
            nombre->forceActiveFocus();
            r.h->key(Qt::Key_Left);
            r.h->key(Qt::Key_Return);
            Harness::advance(900);
        }
        QVERIFY(exo->clavier().clavier());
        const std::string attendue = r.reponse();
        r.h->key(attendue == "7" ? Qt::Key_8 : Qt::Key_7);
        r.h->key(Qt::Key_Return);
        Harness::advance(500);
        QVERIFY(!exo->verdict().conversionCorrecte);
        QQuickItem* correction = r.part(r.exo(), "correction");
        QCOMPARE(r.h->focus(), correction);
        const QString place =
            exo->verdict().nombrePlace ? QStringLiteral("juste") : QStringLiteral("faux");
        // Each line read as a sentence: a full stop unless it ends with its own sign.
        auto phrase = [](const QString& t) {
            return t.isEmpty() || QStringLiteral(".:!?").contains(t.back()) ? t : t + u'.';
        };
        QCOMPARE(texteLu(correction),
                 QStringLiteral("Placement dans le tableau\u00A0: %1. Conversion\u00A0: fausse. ")
                         .arg(place) +
                     phrase(dit(exo->question()->val)) + QLatin1Char(' ') +
                     phrase(dit(exo->question()->val2)) +
                     (exo->erreur() ? QLatin1Char(' ') + phrase(phraseDiagnostic(exo->erreur()))
                                    : QString()));
    }

    void lesFlechesSuiventLesReglesDuGlisser_data() {
        QTest::addColumn<int>("categorie");
        QTest::addColumn<int>("gauches"); // Left presses after the first arrow
        QTest::addColumn<int>("droites"); // then Right presses
        for (int c = 1; c <= 5; ++c) {
            QTest::addRow("%c3 premiere fleche", kLettres[c - 1]) << c << 0 << 0;
            QTest::addRow("%c3 bord gauche", kLettres[c - 1]) << c << 40 << 0;
            QTest::addRow("%c3 bord gauche puis une a droite", kLettres[c - 1]) << c << 40 << 1;
            QTest::addRow("%c3 bord droit", kLettres[c - 1]) << c << 0 << 40;
            QTest::addRow("%c3 bord droit puis une a gauche", kLettres[c - 1]) << c << 1 << 40;
        }
    }
    // Left and Right take the number one column at a time, no further than a pointer's drag
    // may take it; Return drops it where a pointer's drop on the same column would, and what
    // the number says there agrees: over a column, or past the table's end.
    void lesFlechesSuiventLesReglesDuGlisser() {
        QFETCH(int, categorie);
        QFETCH(int, gauches);
        QFETCH(int, droites);
        Run r;
        const auto [exo, t, nombre, depart] = r.premiere(categorie);
        QVERIFY(exo && exo->question() && nombre);
        QVERIFY(r.tabJusquAuNombre());
        r.h->key(Qt::Key_Right); // the first arrow takes it over the middle of the table
        const int milieu = r.colonneDuNombre(t);
        QVERIFY(milieu >= 0);
        // Each arrow one column, until the edge the drag stops at.
        auto pas = [&](Qt::Key k, int fois) {
            for (int i = 0; i < fois; ++i) {
                const int avant = r.colonneDuNombre(t);
                r.h->key(k);
                const int apres = r.colonneDuNombre(t);
                QVERIFY(apres >= 0);
                QVERIFY2(apres == avant || qAbs(apres - avant) == 1, "one column at a time");
            }
        };
        pas(Qt::Key_Left, gauches);
        pas(Qt::Key_Right, droites);
        const int c = r.colonneDuNombre(t);
        // At an edge, one more arrow the same way leaves it there.
        if (gauches >= 40 && droites == 0) {
            r.h->key(Qt::Key_Left);
            QCOMPARE(r.colonneDuNombre(t), c);
            QVERIFY(c < milieu);
        }
        if (droites >= 40) {
            r.h->key(Qt::Key_Right);
            QCOMPARE(r.colonneDuNombre(t), c);
            QVERIFY(c > milieu);
        }
        // No further than the pointer may take it: its first shown tile over the table's box.
        QQuickItem* tableau = r.part(r.exo(), "tableau");
        const int debut = t.nbTuiles - int(exo->question()->tuiles.size());
        QQuickItem* premiere =
            r.part(nombre, qPrintable(QStringLiteral("txt_%1").arg(debut)))->parentItem();
        const QRectF tuile = Run::boite(premiere), table = Run::boite(tableau);
        QVERIFY2(tuile.left() >= table.left() - 1, "the first digit stays over the table");
        QVERIFY(Run::boite(nombre).right() <= table.right() + 1);
        const QString dit = texteLu(nombre);
        r.h->key(Qt::Key_Return);
        Harness::advance(900);
        QCOMPARE(nombre->position(), depart);
        const std::vector<std::string> auClavier = exo->arrayNombre();
        QCOMPARE(dit.endsWith(QStringLiteral("Ici, le nombre dépasse du tableau.")),
                 auClavier.empty());
        QCOMPARE(dit.contains(QStringLiteral("Son chiffre des unités est au-dessus de ")),
                 !auClavier.empty());
        // The pointer's drop on the same column.
        r.lache(r.surColonne(t, c));
        QCOMPARE(exo->arrayNombre(), auClavier);
        QCOMPARE(nombre->position(), depart);
    }

    void reposeApresLeClavier_data() { placementsEtVerdicts_data(); }
    // Once the keypad is in, the number taken again from the keyboard: Return drops it where it
    // stands, and validates nothing; Return from the second step validates.
    void reposeApresLeClavier() {
        QFETCH(int, categorie);
        Run r;
        const auto [exo, t, nombre, depart] = r.premiere(categorie);
        QVERIFY(exo && exo->question() && nombre);
        QVERIFY(r.tabJusquAuNombre());
        const QPointF cible = exo->positionSur(t.arrayColle[std::size_t(r.colonne(t, 0))]);
        for (int i = 0; i < 40 && nombre->position() != cible; ++i)
            r.h->key(nombre->x() < cible.x() ? Qt::Key_Right : Qt::Key_Left);
        r.h->key(Qt::Key_Return);
        Harness::advance(900);
        QVERIFY(exo->clavier().clavier());
        const std::vector<std::string> juste = exo->arrayNombre();
        QVERIFY(!juste.empty());
        r.h->key(Qt::Key_Tab, Qt::ShiftModifier);
        for (int i = 0; i < 40 && r.h->focus() != nombre; ++i)
            r.h->key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(r.h->focus(), nombre);
        // From where it was placed, one column to the left or, at the edge, to the right.
        r.h->key(Qt::Key_Left);
        if (r.colonneDuNombre(t) == r.colonne(t, 0)) r.h->key(Qt::Key_Right);
        QVERIFY(r.colonneDuNombre(t) != r.colonne(t, 0));
        QVERIFY(qAbs(r.colonneDuNombre(t) - r.colonne(t, 0)) == 1);
        r.h->key(Qt::Key_Return);
        Harness::advance(900);
        QVERIFY2(!exo->verdict().juste() && r.cadre()->serie()->score() == 0 &&
                     exo->clavier().clavier(),
                 "nothing validated");
        QCOMPARE(nombre->position(), depart);
        QVERIFY(exo->arrayNombre() != juste);
        QCOMPARE(r.h->focus(), nombre);
        r.h->key(Qt::Key_Tab);
        r.h->key(Qt::Key_1);
        for (int i = 0;
             i < 40 && r.h->focus() != r.part(r.exo(), "lectureConversion") &&
             exo->clavier().clavier() && !exo->clavier().clavier()->isAncestorOf(r.h->focus());
             ++i)
            r.h->key(Qt::Key_Tab);
        QVERIFY(exo->clavier().clavier()->isAncestorOf(r.h->focus()));
        // Validated from a key of the keypad, which then goes: the focus is never on nothing,
        // and the correction has it once in.
        r.h->key(Qt::Key_Return);
        for (int ms = 0; ms < 500; ms += 20) {
            Harness::advance(20);
            QVERIFY2(r.h->focus() && r.h->focus()->isVisible(), qPrintable(QString::number(ms)));
        }
        QVERIFY(!exo->verdict().nombrePlace);
        QCOMPARE(r.h->focus(), r.part(r.exo(), "correction"));
    }

    void seriesJusquAuBilan_data() {
        QTest::addColumn<int>("categorie");
        QTest::addColumn<int>("niveau");
        for (int c = 1; c <= 5; ++c)
            for (int n : {1, 2})
                QTest::addRow("%c3 niveau %d", kLettres[c - 1], n) << c << n;
    }
    // Five questions, right and wrong in turn, through to the results: 60 %.
    void seriesJusquAuBilan() {
        QFETCH(int, categorie);
        QFETCH(int, niveau);
        Run r;
        r.commence(categorie, niveau);
        const VarianteTableau& t = *varianteTableau(kLettres[categorie - 1]);
        for (int q = 1; q <= 5; ++q) {
            ExoTableau* exo = r.exo3();
            QVERIFY(exo && exo->question());
            const bool juste = q % 2 == 1;
            r.lache(r.surColonne(t, r.colonne(t, 0)));
            QVERIFY2(exo->clavier().clavier(), "the keypad comes at the first release");
            // The wrong value differs from the right one whatever the draw.
            const std::string attendue = r.reponse();
            r.tape(juste ? attendue : attendue == "7" ? "8" : "7");
            QCOMPARE(exo->verdict().juste(), juste);
            QCOMPARE(r.cadre()->serie()->score(), (q + 1) / 2);
            QQuickItem* continuer = r.part(r.exo(), "correction.btContinuer");
            QVERIFY(continuer);
            r.h->click(continuer);
            Harness::advance(q < 5 ? 1200 : 2600);
        }
        QVERIFY(r.bilan());
        QCOMPARE(r.ecranBilan()->scoreFinal(), 0.6);
    }
};

CONVERTIS_SCREEN_TEST(TestTableau)
#include "test_tableau.moc"
