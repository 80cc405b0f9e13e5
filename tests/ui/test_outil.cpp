// The conversion tools, through the real application: opened from their category menus, typed on
// their keypads, placed in the table, read at other units by dragging the marker with the
// pointer, and left through the quit button.
#include <QAccessible>
#include <QtTest>

#include <memory>

#include "model/menus/Menus.h"
#include "model/mesures/NombresFrancais.h"
#include "platform/Scene.h"
#include "platform/testing/Harness.h"
#include "screens/OutilConversion.h"
#include "tests/ui/Lecteur.h"
#include "tests/ui/Parcours.h"
#include "tests/ui/Vues.h"
#include "views/Registre.h"

using platform::Harness;
using platform::qs;
using platform::Scene;

namespace {

struct Run : Parcours {
    using Parcours::Parcours;
    // From the main menu to the tool of category c, the keypad in.
    void ouvre(int c) {
        h->click(boutonMenu(c - 1));
        Harness::advance(900);
        h->click(Scene::part(menuCat(), QStringLiteral("btOutil")));
        Harness::advance(800);
    }
    OutilConversion* outil() const { return cadre() ? cadre()->outil() : nullptr; }
    QQuickItem* cle(const char* nom) const { return outil() ? outil()->touche(nom) : nullptr; }
    // Keys pressed with the pointer, by name.
    void tape(std::initializer_list<const char*> touches) {
        for (const char* t : touches) {
            h->click(cle(t));
            Harness::advance(16);
        }
    }
    QString saisie() const { return espace(Harness::text(outil()->parties().saisie)); }
    QString ligne() const { return espace(Harness::text(outil()->parties().conversion)); }
    static QString espace(QString s) { return s.replace(QChar(0x00A0), QLatin1Char(' ')); }
    QColor fond(const char* touche) const {
        return Scene::part(cle(touche), QStringLiteral("fond"))->property("color").value<QColor>();
    }
    // The scene point over the marker's place for a unit, at the height of the cells.
    QPointF surUnite(std::size_t unite) const {
        QQuickItem* t = outil()->parties().tableau;
        const QPointF o = t->property("origine").toPointF();
        return t->mapToScene({o.x() + outil()->table().quantite().positions[unite], o.y() + 80});
    }
    void valide() {
        h->click(cle("tValide"));
        Harness::advance(400);
    }
};

QString nom(std::string_view s) {
    return qs(s);
}

QString luEspace(QQuickItem* item, QAccessible::Text quoi = QAccessible::Name) {
    return Run::espace(texteLu(item, quoi));
}

} // namespace

class TestOutil : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each category's tool button opens its tool under its simple bar, with its own keypad,
    // and converts what the pupil types; the quit button leads back to the category menu.
    void ouvreDepuisLeMenu_data() {
        QTest::addColumn<int>("categorie");
        QTest::addColumn<QString>("vue");
        QTest::addColumn<QString>("barre");
        QTest::addColumn<QString>("clavier");
        QTest::addColumn<QString>("ligne");
        QTest::newRow("L") << 1 << "ExoL_outils"
                           << "TopLO"
                           << "ClavierL"
                           << "4 km = 4 000 m";
        QTest::newRow("M") << 2 << "ExoM_outils"
                           << "TopMO"
                           << "ClavierM"
                           << "4 t = 4 000 kg";
        QTest::newRow("A") << 3 << "ExoA_outils"
                           << "TopAO"
                           << "ClavierL"
                           << "4 km² = 4 000 000 m²";
        QTest::newRow("V") << 4 << "ExoV_outils"
                           << "TopVO"
                           << "ClavierV"
                           << "4 km";
        QTest::newRow("C") << 5 << "ExoC_outils"
                           << "TopC0"
                           << "ClavierC"
                           << "4 kL = 4 000 L";
    }
    void ouvreDepuisLeMenu() {
        QFETCH(int, categorie);
        QFETCH(QString, vue);
        QFETCH(QString, barre);
        QFETCH(QString, clavier);
        QFETCH(QString, ligne);
        Run r;
        r.ouvre(categorie);
        QVERIFY(r.outil());
        QCOMPARE(classe(r.exo()), vue);
        QCOMPARE(classe(r.menuTop()), barre);
        QCOMPARE(classe(r.outil()->clavier()), clavier);
        QVERIFY(r.outil()->hasClavier());
        // Resting on the bottom edge, as wide as the tool panel.
        QQuickItem* k = r.outil()->clavier();
        QCOMPARE(k->y() + k->height() * k->scale(), 768.0);
        QCOMPARE(k->width() * k->scale(), r.exo()->width() * r.exo()->scale());
        QCOMPARE(r.saisie(), QStringLiteral("?"));
        QVERIFY(!Harness::visible(r.outil()->parties().btDelete));
        QCOMPARE(Harness::state(r.outil()->parties().c1), 1);
        QCOMPARE(Harness::state(r.outil()->parties().c2), 1);
        // The unit keys carry the table's units, coloured by group.
        const auto& touches = r.outil()->saisie().touches();
        for (std::size_t u = 0; u < touches.size(); ++u) {
            QQuickItem* t = r.cle(QStringLiteral("t%1").arg(10 + u).toLatin1());
            QCOMPARE(Harness::text(Scene::part(t, QStringLiteral("val"))), nom(touches[u]));
            const auto& g = tableau::couleurs::kGroupes[static_cast<std::size_t>(
                r.outil()->saisie().groupe(static_cast<int>(u)))];
            QCOMPARE(r.fond(QStringLiteral("t%1").arg(10 + u).toLatin1()), QColor(nom(g.fond)));
        }
        r.tape({"t4", "t10"});
        r.valide();
        QVERIFY(!r.outil()->clavier());
        QVERIFY(Harness::visible(r.outil()->parties().marque));
        r.h->pressAt(r.surUnite(0));
        Harness::advance(32);
        r.h->moveTo(r.surUnite(categorie == 2 ? 3 : 3));
        Harness::advance(32);
        r.h->releaseAt(r.surUnite(3));
        Harness::advance(32);
        QCOMPARE(r.ligne(), ligne);
        if (categorie == 4) {
            QCOMPARE(Harness::text(Scene::part(r.exo(), QStringLiteral("conversion2"))),
                     QStringLiteral("correspondent à"));
            QCOMPARE(r.espace(Harness::text(Scene::part(r.exo(), QStringLiteral("conversion3")))),
                     QStringLiteral("4 000 000 000 m"));
            QCOMPARE(Harness::text(Scene::part(r.exo(), QStringLiteral("cube3"))),
                     QStringLiteral("3"));
        }
        r.h->click(r.btQuitterExo());
        Harness::advance(700);
        QVERIFY(r.menuCat());
        QCOMPARE(r.app->numCourant(), categorie);
    }

    // The keys' rules through the pointer: what they take, what they refuse, how they answer.
    void touches() {
        Run r;
        r.ouvre(1);
        r.tape({"t1", "t2", "tVirgule"});
        QCOMPARE(r.saisie(), QStringLiteral("12,"));
        QCOMPARE(r.fond("tValide"), QColor(nom(tableau::couleurs::kValideInactif)));
        r.tape({"t10"}); // km after a trailing comma
        QCOMPARE(r.saisie(), QStringLiteral("12,"));
        QCOMPARE(r.fond("t10"), QColor(nom(tableau::couleurs::kRefusee)));
        Harness::advance(600);
        QCOMPARE(r.fond("t10"), QColor(nom(tableau::couleurs::kGroupes[0].fond)));
        r.tape({"t5", "t10"});
        QCOMPARE(r.saisie(), QStringLiteral("12,5 km"));
        QCOMPARE(r.fond("t10"), QColor(nom(tableau::couleurs::kAcceptee)));
        QCOMPARE(r.fond("tValide"), QColor(nom(tableau::couleurs::kValideActif)));
        r.tape({"t3"}); // no digit after the unit
        QCOMPARE(r.fond("t3"), QColor(nom(tableau::couleurs::kRefusee)));
        r.tape({"tDelete"});
        QCOMPARE(r.saisie(), QStringLiteral("12,5"));
        QCOMPARE(r.fond("tDelete"), QColor(nom(tableau::couleurs::kEfface)));
        QCOMPARE(r.fond("tValide"), QColor(nom(tableau::couleurs::kValideInactif)));
        r.tape({"tValide"}); // inactive without a unit
        QVERIFY(r.outil()->clavier());
        QCOMPARE(r.saisie(), QStringLiteral("12,5"));
        r.tape({"tDelete", "tDelete", "tDelete", "tDelete", "tDelete"});
        QCOMPARE(r.saisie(), QStringLiteral("?"));
        QCOMPARE(r.fond("tDelete"), QColor(nom(tableau::couleurs::kRefusee)));
        // Volumes: the raised 3 beside the entry once a unit is chosen, and gone with it.
        r.h->click(r.btQuitterExo());
        Harness::advance(700);
        r.h->click(r.btBack());
        Harness::advance(900);
        r.ouvre(4);
        QQuickItem* cube1 = r.outil()->parties().cube1;
        r.tape({"t2", "t13"});
        QCOMPARE(r.saisie(), QStringLiteral("2 m"));
        QCOMPARE(Harness::text(cube1), QStringLiteral("3"));
        r.tape({"tDelete"});
        QCOMPARE(Harness::text(cube1), QString());
    }

    // Typing, placed, does not fit: what the table, the keypad and the delete button show; the
    // options in each state.
    void etatsEtOptions() {
        Run r;
        r.ouvre(1);
        const VueOutil& v = r.outil()->parties();
        // Typing: the useless-zeros option waits for the next placing.
        r.h->click(v.c2);
        QCOMPARE(Harness::state(v.c2), 2);
        QVERIFY(!Harness::visible(v.marque));
        r.tape({"t0", "t0", "t7", "tVirgule", "t5", "t0", "t13"});
        r.valide();
        // Placed, with the zeros as typed.
        QVERIFY(!r.outil()->clavier() && !r.outil()->hasClavier());
        QVERIFY(Harness::visible(v.btDelete));
        QVERIFY(Harness::visible(v.information));
        QCOMPARE(r.saisie(), QStringLiteral("007,50 m"));
        QCOMPARE(Harness::text(Scene::part(v.tableau, QStringLiteral("txt_4"))),
                 QStringLiteral("0"));
        QCOMPARE(Harness::text(Scene::part(v.tableau, QStringLiteral("txt_8"))),
                 QStringLiteral("0"));
        // Placed: the option places the number again, without its useless zeros.
        r.h->click(v.c2);
        QCOMPARE(Harness::state(v.c2), 1);
        QCOMPARE(Harness::text(Scene::part(v.tableau, QStringLiteral("txt_4"))), QString());
        QCOMPARE(Harness::text(Scene::part(v.tableau, QStringLiteral("txt_6"))),
                 QStringLiteral("7"));
        // The comma option shows the marker's comma at once.
        r.h->click(v.c1);
        QCOMPARE(Harness::state(v.c1), 2);
        QVERIFY(Harness::visible(v.virgule));
        r.h->click(v.c1);
        QVERIFY(!Harness::visible(v.virgule));
        // Does not fit: the message, no keypad; the options still answer.
        r.h->click(v.btDelete);
        Harness::advance(400);
        QVERIFY(r.outil()->clavier());
        QCOMPARE(r.saisie(), QStringLiteral("?"));
        QVERIFY(!Harness::visible(v.marque));
        QVERIFY(!Harness::visible(v.btDelete));
        r.tape({"t1", "t2", "t3", "t4", "t5", "t10"});
        r.valide();
        QCOMPARE(r.ligne(), Run::espace(nom(tableau::kNeTientPas)));
        QVERIFY(!r.outil()->clavier());
        QVERIFY(!Harness::visible(v.information));
        QVERIFY(!Harness::visible(v.marque));
        QVERIFY(Harness::visible(v.btDelete));
        r.h->click(v.c2);
        QCOMPARE(r.ligne(), Run::espace(nom(tableau::kNeTientPas)));
        r.h->click(v.c1);
        QCOMPARE(Harness::state(v.c1), 2);
        // Only the delete button brings the keypad back.
        r.h->click(v.btDelete);
        Harness::advance(400);
        QVERIFY(r.outil()->hasClavier());
        QCOMPARE(r.ligne(), QString());
    }

    // The marker follows the pointer pressed on the table, column by column, on every frame,
    // until the pointer is released anywhere.
    void leRepereSuitLePointeur() {
        Run r;
        r.ouvre(3);
        const VueOutil& v = r.outil()->parties();
        r.tape({"t5", "t13"}); // 5 m²
        r.valide();
        QCOMPARE(Harness::text(v.unite), QStringLiteral("m²"));
        const double xM2 = v.marque->x();
        // A press on the marker counts as a press on the table.
        r.h->pressAt(v.marque->mapToScene({0, 150}));
        Harness::advance(16);
        r.h->moveTo(r.surUnite(2)); // dam²
        Harness::advance(16);
        QCOMPARE(Harness::text(v.unite), QStringLiteral("dam²"));
        QCOMPARE(r.ligne(), QStringLiteral("5 m² = 0,05 dam²"));
        QCOMPARE(v.marque->x(), xM2 - 103.2);
        QCOMPARE(Harness::text(Scene::part(v.tableau, QStringLiteral("txt_7"))),
                 QStringLiteral("0"));
        QCOMPARE(Scene::part(v.tableau, QStringLiteral("txt_7"))->property("color").value<QColor>(),
                 QColor(nom(tableau::couleurs::kZero)));
        // Between two columns, the marker stays where it is.
        const QPointF entre = (r.surUnite(0) + r.surUnite(1)) / 2;
        r.h->moveTo(entre);
        Harness::advance(16);
        QCOMPARE(Harness::text(v.unite), QStringLiteral("dam²"));
        r.h->moveTo(r.surUnite(6)); // mm²
        Harness::advance(16);
        QCOMPARE(r.ligne(), QStringLiteral("5 m² = 5 000 000 mm²"));
        // Released: moving on changes nothing.
        r.h->releaseAt(r.surUnite(6));
        Harness::advance(16);
        r.h->moveTo(r.surUnite(0));
        Harness::advance(32);
        QCOMPARE(Harness::text(v.unite), QStringLiteral("mm²"));
        // After the delete button, a press on the table tracks nothing.
        Harness::advance(400);
        r.h->click(v.btDelete);
        Harness::advance(400);
        r.h->pressAt(r.surUnite(3));
        Harness::advance(16);
        r.h->moveTo(r.surUnite(1));
        Harness::advance(16);
        r.h->releaseAt(r.surUnite(1));
        QVERIFY(!Harness::visible(v.marque));
        QCOMPARE(r.ligne(), QString());
    }

    // The delete button comes once the keypad has slid out; a new entry started while an old
    // keypad is still sliding keeps its own keypad.
    void effacerPendantLaGlissade() {
        Run r;
        r.ouvre(1);
        const VueOutil& v = r.outil()->parties();
        r.tape({"t4", "t13"});
        r.h->click(r.cle("tValide"));
        Harness::advance(100);
        QVERIFY(!Harness::visible(v.btDelete));
        r.h->click(v.btDelete); // where it will stand: nothing there answers yet
        Harness::advance(16);
        QVERIFY(r.outil()->nombreValide());
        Harness::advance(300);
        QVERIFY(Harness::visible(v.btDelete));
        QVERIFY(!r.outil()->hasClavier());
        r.h->click(v.btDelete);
        Harness::advance(400);
        r.tape({"t2", "t13"});
        r.h->click(r.cle("tValide"));
        Harness::advance(100);
        r.outil()->effaceSaisie(); // during the slide
        QVERIFY(r.outil()->clavier());
        Harness::advance(600);
        QPointer<QQuickItem> k = r.outil()->clavier();
        QVERIFY(k);
        QVERIFY(r.outil()->hasClavier());
        QCOMPARE(k->y() + k->height() * k->scale(), 768.0);
        QVERIFY(!Harness::visible(v.btDelete));
        r.tape({"t8"});
        QCOMPARE(r.saisie(), QStringLiteral("8"));
    }

    // Validate pressed twice in quick succession places the number once: the keypad answers
    // nothing more from the first press.
    void valideUneFois() {
        Run r;
        r.ouvre(5);
        r.tape({"t3", "t13"});
        QQuickItem* valide = r.cle("tValide");
        QQuickItem* chiffre = r.cle("t7");
        r.h->click(valide);
        r.h->click(valide);
        r.h->click(chiffre);
        Harness::advance(16);
        QCOMPARE(r.saisie(), QStringLiteral("3 L"));
        QCOMPARE(r.outil()->table().num(), std::string("3"));
        Harness::advance(400);
        QVERIFY(!r.outil()->clavier());
    }

    // Quitting while the keypad is up takes it away with the rest.
    void quitterAvecLeClavier() {
        Run r;
        r.ouvre(2);
        QPointer<QQuickItem> k = r.outil()->clavier();
        QVERIFY(k);
        r.h->click(r.btQuitterExo());
        Harness::advance(150);
        QVERIFY(k && k->opacity() > 0 && k->opacity() < 1);
        Harness::advance(600);
        QVERIFY(!k);
        QVERIFY(r.menuCat());
    }

    void leRepereAuClavier_data() {
        QTest::addColumn<int>("categorie");
        QTest::addColumn<QString>("nombre");  // typed on the keyboard
        QTest::addColumn<QString>("touche");  // the unit key, reached with Tab
        QTest::addColumn<QString>("depart");  // what the marker says once the number is placed
        QTest::addColumn<QString>("fleches"); // g Left, d Right
        QTest::addColumn<QString>("dit");     // what it says then
        QTest::newRow("L trois a droite")
            << 1 << "1,5"
            << "t10"
            << "Repère dans la colonne des kilomètres (km)"
            << "ddd"
            << "Repère dans la colonne des mètres (m) : 1,5 km = 1 500 m";
        QTest::newRow("L au bord gauche") << 1 << "1,5"
                                          << "t10"
                                          << "Repère dans la colonne des kilomètres (km)"
                                          << "g"
                                          << "Repère dans la colonne des kilomètres (km)";
        QTest::newRow("L au bord droit") << 1 << "5"
                                         << "t16"
                                         << "Repère dans la colonne des millimètres (mm)"
                                         << "d"
                                         << "Repère dans la colonne des millimètres (mm)";
        QTest::newRow("L aller et retour")
            << 1 << "5"
            << "t16"
            << "Repère dans la colonne des millimètres (mm)"
            << "ggd"
            << "Repère dans la colonne des centimètres (cm) : 5 mm = 0,5 cm";
        QTest::newRow("M par-dessus les dizaines de kilogrammes")
            << 2 << "5"
            << "t12"
            << "Repère dans la colonne des kilogrammes (kg)"
            << "g"
            << "Repère dans la colonne des quintaux (q) : 5 kg = 0,05 q";
        QTest::newRow("M au bord gauche") << 2 << "5"
                                          << "t10"
                                          << "Repère dans la colonne des tonnes (t)"
                                          << "gg"
                                          << "Repère dans la colonne des tonnes (t)";
        QTest::newRow("A") << 3 << "5"
                           << "t13"
                           << "Repère dans la colonne des mètres carrés (m²)"
                           << "g"
                           << "Repère dans la colonne des décamètres carrés (dam²) : 5 m² = "
                              "0,05 dam²";
        QTest::newRow("V") << 4 << "2"
                           << "t13"
                           << "Repère dans la colonne des mètres cubes (m³)"
                           << "d"
                           << "Repère dans la colonne des décimètres cubes (dm³) : 2 m³ "
                              "correspondent à 2 000 dm³";
        QTest::newRow("C") << 5 << "7"
                           << "t13"
                           << "Repère dans la colonne des litres (L)"
                           << "d"
                           << "Repère dans la colonne des décilitres (dL) : 7 L = 70 dL";
    }
    // With the keyboard alone: the number typed, its unit key reached with Tab, validated; the
    // placed measure read first; the marker reached with Tab, named with its column, moved one
    // unit an arrow as far as the table's units go, and named with the line it reads; a new
    // number brings the focus back to the keypad, and the hidden marker leaves the reader.
    void leRepereAuClavier() {
        QFETCH(int, categorie);
        QFETCH(QString, nombre);
        QFETCH(QString, touche);
        QFETCH(QString, depart);
        QFETCH(QString, fleches);
        QFETCH(QString, dit);
        Run r;
        r.ouvre(categorie);
        OutilConversion* o = r.outil();
        QVERIFY(o && o->clavier());
        QVERIFY(r.h->focus() && o->clavier()->isAncestorOf(r.h->focus()));
        for (QChar c : nombre)
            r.h->key(c == QLatin1Char(',') ? Qt::Key_Comma : Qt::Key(Qt::Key_0 + c.digitValue()));
        auto tabJusqua = [&r](QQuickItem* cible) {
            for (int i = 0; i < 40 && r.h->focus() != cible; ++i)
                r.h->key(Qt::Key_Tab);
            return cible && r.h->focus() == cible;
        };
        // Space presses the unit key; Return, from any key of the keypad, validates.
        QVERIFY(tabJusqua(r.cle(qPrintable(touche))));
        r.h->key(Qt::Key_Space);
        r.h->key(Qt::Key_Return);
        QVERIFY(o->nombreValide());
        Harness::advance(400);
        // The placed measure read first, the hint after it.
        QQuickItem* lecture = nullptr;
        for (QQuickItem* i : r.exo()->childItems())
            if (i->objectName() == QLatin1String("lecture")) lecture = i;
        QCOMPARE(r.h->focus(), lecture);
        QCOMPARE(luEspace(lecture), ::dit(QStringLiteral("La mesure ") + r.saisie() +
                                          (categorie == 4 ? QStringLiteral("³") : QString()) +
                                          QStringLiteral(" est placée dans le tableau. ") +
                                          Harness::text(o->parties().information)));
        QQuickItem* repere = o->parties().repere;
        QVERIFY(tabJusqua(repere));
        QCOMPARE(luEspace(repere), depart);
        QCOMPARE(luEspace(repere, QAccessible::Description),
                 QStringLiteral("Déplace-le avec les flèches gauche et droite pour lire ce nombre "
                                "dans une autre unité."));
        for (QChar f : fleches)
            r.h->key(f == QLatin1Char('g') ? Qt::Key_Left : Qt::Key_Right);
        // The column as it shows, then the line it reads in words.
        const qsizetype deuxPoints = dit.indexOf(QStringLiteral(": "));
        QCOMPARE(luEspace(repere),
                 deuxPoints < 0 ? dit : dit.left(deuxPoints + 2) + ::dit(dit.mid(deuxPoints + 2)));
        QCOMPARE(r.h->focus(), repere);
        // The marker stands where it says: over its unit's place.
        const auto& q = o->table().quantite();
        QCOMPARE(o->parties().marque->x(),
                 o->parties().tableau->property("origine").toPointF().x() +
                     q.positions[std::size_t(o->table().rangActuel() - q.premierRang)]);
        // A new number: the keypad has the focus again, the marker is out of the reader's way.
        QVERIFY(tabJusqua(o->parties().btDelete));
        r.h->key(Qt::Key_Return);
        Harness::advance(400);
        QVERIFY(o->clavier() && r.h->focus() && o->clavier()->isAncestorOf(r.h->focus()));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(repere);
        QVERIFY(!a || a->state().invisible || luEspace(repere).isEmpty());
        r.h->key(Qt::Key_Left); // on the keypad, an arrow moves no marker
        QVERIFY(!o->parties().marque->isVisible());
    }
};

CONVERTIS_SCREEN_TEST(TestOutil)
#include "test_outil.moc"
