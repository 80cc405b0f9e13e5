// The lessons through the real application: opened from their category menus, turned page by
// page with their own buttons both ways, each table page showing the whole state it sets
// whichever way it was reached, and left from any page.
#include <QAccessible>
#include <QtTest>

#include <memory>

#include "model/menus/Menus.h"
#include "model/parole/Parole.h"
#include "platform/Scene.h"
#include "platform/testing/Harness.h"
#include "screens/LecteurLecon.h"
#include "tests/ui/Parcours.h"
#include "tests/ui/Vues.h"
#include "views/Registre.h"

using platform::Harness;
using platform::qs;
using platform::Scene;

namespace {

struct Run : Parcours {
    using Parcours::Parcours;
    void ouvre(const EntreeMenu& e) {
        h->click(boutonMenu(e.categorie - 1));
        Harness::advance(900);
        h->click(Scene::part(menuCat(), qs(e.bouton)));
        Harness::advance(1000);
    }
    LecteurLecon* lecon() const { return cadre() ? cadre()->lecon() : nullptr; }
    void clique(QQuickItem* item) {
        h->click(item);
        Harness::advance(50);
    }
};

QString ordinaire(QString s) {
    return s.replace(QChar(0x00A0), QLatin1Char(' '));
}

// What the view shows is what the page sets: its texts, its page read with its numbers in words,
// and on a table lesson every cell, the marker over its unit's column with its names, and the
// comma.
void verifiePage(const LecteurLecon& l, int page) {
    const lecons::Page& p = l.lecon().pages[static_cast<std::size_t>(page - 1)];
    const VueLecon& v = l.parties();
    QCOMPARE(l.page(), page);
    QCOMPARE(ordinaire(Harness::text(v.titre)), ordinaire(qs(p.titre)));
    QCOMPARE(ordinaire(Harness::text(v.texte)), ordinaire(qs(p.texte)));
    // A reader says the page with its numbers in words and its units in full.
    const QAccessibleInterface* lu = QAccessible::queryAccessibleInterface(v.texte);
    QVERIFY(lu);
    QCOMPARE(lu->text(QAccessible::Name), qs(parole::parle(Harness::text(v.texte).toStdString())));
    QCOMPARE(Harness::text(v.numeroPage),
             QStringLiteral("%1 / %2").arg(page).arg(l.lecon().pages.size()));
    const tableau::Quantite* q = tableau::quantite(l.lecon().categorie);
    if (!l.lecon().tableau) return;
    // The table's headings: each unit read by its full name where the column shows its symbol.
    int entetes = 0;
    QList<QQuickItem*> items = v.tableau->childItems();
    while (!items.isEmpty()) {
        QQuickItem* t = items.takeLast();
        if (t == v.marque) continue; // the marker says its unit by its own names
        items += t->childItems();
        const QString symbole = Harness::text(t);
        for (std::string_view s : q->symboles) {
            if (s.empty() || qs(q->cube ? s.substr(0, s.size() - 1) : s) != symbole) continue;
            const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(t);
            QVERIFY(a);
            QCOMPARE(a->text(QAccessible::Name), qs(parole::unite(s)));
            ++entetes;
        }
    }
    QVERIFY(entetes >= 7);
    const lecons::EtatTableau e = lecons::etatTableau(*q, p.tableau);
    // Every cell: the page's digit or nothing, and a zero the conversion added in the tool's
    // colour for those, the digits' grey for the number's own.
    for (int i = 0; i < q->nbCellules; ++i) {
        const char attendu = p.tableau.cases.empty() ? '.' : p.tableau.cases[std::size_t(i)];
        QCOMPARE(Harness::text(l.cellule(i)), attendu == '.'   ? QString()
                                              : attendu == '+' ? QStringLiteral("0")
                                                               : QString(QLatin1Char(attendu)));
        QCOMPARE(
            l.cellule(i)->property("color").value<QColor>(),
            QColor(qs(attendu == '+' ? tableau::couleurs::kZero : tableau::couleurs::kChiffre)));
    }
    QCOMPARE(Harness::visible(v.marque), !p.tableau.marque.empty());
    QCOMPARE(Harness::visible(v.virgule), p.tableau.virgule);
    if (!e.marque) return;
    const QPointF origine = v.tableau->property("origine").toPointF();
    QCOMPARE(v.marque->x(), origine.x() + e.x);
    // At the place of the unit it names, with that unit's names.
    QCOMPARE(Harness::text(v.unite), qs(e.unite));
    QCOMPARE(Harness::text(v.uniteL), qs(e.uniteL));
    QCOMPARE(Harness::text(v.cube), q->cube ? QStringLiteral("3") : QString());
}

} // namespace

class TestLecons : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every lesson opens on page 1 from its menu button; Next turns through every page, the
    // last one stays; Previous turns back through every page, the first one stays.
    void chaqueLeconSeTourneDansLesDeuxSens() {
        Run r;
        for (const EntreeMenu& e : kEntreesMenu) {
            if (e.genre != GenreEntree::Lecon) continue;
            r.ouvre(e);
            LecteurLecon* l = r.lecon();
            QVERIFY2(l, e.vue.data());
            QCOMPARE(classe(r.exo()), qs(e.vue));
            const int n = static_cast<int>(l->lecon().pages.size());
            verifiePage(*l, 1);
            r.clique(l->parties().btPrev);
            verifiePage(*l, 1);
            for (int p = 2; p <= n; ++p) {
                r.clique(l->parties().btNext);
                verifiePage(*l, p);
            }
            r.clique(l->parties().btNext);
            verifiePage(*l, n);
            for (int p = n - 1; p >= 1; --p) {
                r.clique(l->parties().btPrev);
                verifiePage(*l, p);
            }
            r.h->click(r.btQuitterExo());
            Harness::advance(700);
            QVERIFY(!r.cadre());
            QCOMPARE(Harness::state(r.menuCat()), e.categorie);
            r.h->click(r.btBack());
            Harness::advance(900);
        }
    }

    // From page 10 back to page 9: the cells that page 10 set are gone.
    void revenirEnArriereRetireCeQueLaPageSuivanteAEcrit() {
        Run r;
        r.ouvre(kEntreesMenu[0]); // lengths, the table lesson
        LecteurLecon* l = r.lecon();
        QVERIFY(l && l->lecon().tableau);
        for (int p = 2; p <= 11; ++p)
            r.clique(l->parties().btNext);
        verifiePage(*l, 11);
        r.clique(l->parties().btPrev);
        r.clique(l->parties().btPrev);
        verifiePage(*l, 9);
        // Page 11 wrote a zero in the kilometres' column, page 9 none.
        QCOMPARE(Harness::text(l->cellule(3)), QString());
        // From page 9 back to page 5, then on to page 6: the zeros of page 6 come back in their
        // colour, beside the digits' grey.
        for (int p = 8; p >= 5; --p)
            r.clique(l->parties().btPrev);
        verifiePage(*l, 5);
        r.clique(l->parties().btNext);
        QCOMPARE(l->cellule(7)->property("color").value<QColor>(),
                 QColor(qs(tableau::couleurs::kZero)));
        QCOMPARE(l->cellule(5)->property("color").value<QColor>(),
                 QColor(qs(tableau::couleurs::kChiffre)));
    }

    // Quitting from a middle page goes back to the category menu without a confirmation, and
    // the next opening starts again on page 1.
    void quitterDeNimporteQuellePageEtRevenirAuDebut() {
        Run r;
        const EntreeMenu* e = nullptr;
        for (const EntreeMenu& x : kEntreesMenu)
            if (x.vue == "ExoVC1") e = &x;
        QVERIFY(e);
        r.ouvre(*e);
        for (int i = 0; i < 5; ++i)
            r.clique(r.lecon()->parties().btNext);
        QCOMPARE(r.lecon()->page(), 6);
        r.h->click(r.btQuitterExo());
        Harness::advance(700);
        QVERIFY(!r.confirmation());
        QVERIFY(!r.cadre());
        QCOMPARE(Harness::state(r.menuCat()), 4);
        r.h->click(Scene::part(r.menuCat(), qs(e->bouton)));
        Harness::advance(1000);
        QVERIFY(r.lecon());
        verifiePage(*r.lecon(), 1);
    }

    // A greyed button is disabled for a reader too, and the keyboard's focus on it goes over to
    // the other one rather than to nothing.
    void leBoutonGriseEstDesactive() {
        Run r;
        r.ouvre(kEntreesMenu[0]);
        LecteurLecon* l = r.lecon();
        QVERIFY(l);
        const auto desactive = [](QQuickItem* bt) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(bt);
            return a && a->state().disabled;
        };
        const VueLecon& v = l->parties();
        const int n = static_cast<int>(l->lecon().pages.size());
        QVERIFY(desactive(v.btPrev));
        QVERIFY(!desactive(v.btNext));
        r.h->key(Qt::Key_Tab);
        QVERIFY(r.h->focus() != v.btPrev.data());
        Scene::prendFocus(v.btNext);
        r.h->key(Qt::Key_Return);
        Harness::advance(50);
        QCOMPARE(l->page(), 2);
        QVERIFY(!desactive(v.btPrev));
        Scene::prendFocus(v.btPrev);
        r.h->key(Qt::Key_Return);
        Harness::advance(50);
        QCOMPARE(l->page(), 1);
        QVERIFY(desactive(v.btPrev));
        QCOMPARE(r.h->focus(), v.btNext.data());
        for (int p = 2; p <= n; ++p)
            r.clique(v.btNext);
        QVERIFY(desactive(v.btNext));
        QVERIFY(!desactive(v.btPrev));
    }
};

CONVERTIS_SCREEN_TEST(TestLecons)
#include "test_lecons.moc"
