// The reader's tree of every screen tells what the screen shows: nothing hidden is reported
// showing, nothing a dialog or panel covers is in it or reached by Tab, each showing item lies
// inside the window at its size on the screen, and Tab goes through an exercise's controls in
// the order they are read.
#include <QAccessible>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <random>

#include "model/menus/Menus.h"
#include "model/mesures/Hasard.h"
#include "platform/Scene.h"
#include "platform/testing/Harness.h"
#include "screens/Contrats.h"
#include "screens/ExoLiaison.h"
#include "shell/FenetreQR.h"
#include "shell/PanneauMenu.h"
#include "tests/ui/Parcours.h"
#include "tests/ui/Vues.h"

using platform::Harness;
using platform::Scene;

namespace {

struct Run : Parcours {
    explicit Run(QSize taille) : Parcours(taille) {
        Harness::waitFor([this] { return app->fichiersTraites() == 9; });
    }
    QQuickItem* part(QQuickItem* v, const char* nom) const { return Parcours::part(v, nom); }
    void clique(QQuickItem* item, int ms) {
        h->click(item);
        Harness::advance(ms);
    }
    void commence(const char* id) {
        for (const EntreeMenu& k : kEntreesMenu)
            if (k.exercice == id)
                ouvreExercice(k.categorie, std::string(k.bouton).c_str(), 1, 1, 1800);
    }
    // Any answer: a wrong one, mostly; either way its correction comes in.
    void tapeEtValide() {
        for (const char* t : {"t9", "t7", "tValide"})
            clique(cleDuPave(t), 80);
        Harness::advance(900);
    }
    QQuickItem* cleDuPave(const char* nom) const {
        for (QQuickItem* i : scene.fenetre()->contentItem()->childItems())
            if (QQuickItem* t = Scene::part(i, QString::fromLatin1(nom))) return t;
        return nullptr;
    }
    // Each left dot linked to the right dot of the same number, then validated.
    void relieEtValide() {
        auto* x = dynamic_cast<ExoLiaison*>(genre());
        for (int i = 1; x && x->dot(false, i); ++i) {
            h->pressAt(Harness::centre(part(x->dot(false, i), "dot")));
            Harness::advance(16);
            const QPointF vers = Harness::centre(part(x->dot(true, i), "dot"));
            h->moveTo(vers);
            Harness::advance(16);
            h->releaseAt(vers);
            Harness::advance(16);
        }
        clique(part(exo(), "btValider"), 900);
    }
    // The number dropped on the middle of the table, then any conversion typed.
    void placeEtTape() {
        h->dragTo(part(exo(), "nombre"), Harness::centre(part(exo(), "tableau")));
        Harness::advance(900);
        tapeEtValide();
    }
    QQuickItem* barre(bool infos) const {
        const VueBarreIcone b = platform::lie<VueBarreIcone>(principal()->barreIcone());
        return infos ? b.btInfos : b.btPub;
    }
};

// The same questions every run while it lives: the linking exercise's measures are shuffled the
// same way.
struct Graine {
    Graine() {
        setSourceAleatoire([moteur = std::mt19937_64(29)]() mutable {
            return std::uniform_real_distribution<double>(0.0, 1.0)(moteur);
        });
    }
    ~Graine() { setSourceAleatoire({}); }
    Graine(const Graine&) = delete;
    Graine& operator=(const Graine&) = delete;
};

// A screen of the program, reached from the main menu, and the views that lie behind its dialog.
struct Ecran {
    const char* nom;
    std::function<void(Run&)> va;
    std::function<QList<QQuickItem*>(Run&)> derriere = [](Run&) { return QList<QQuickItem*>(); };
    // A panel over the view: what it covers is not read either.
    std::function<QQuickItem*(Run&)> dessus = [](Run&) { return nullptr; };
};

QList<QQuickItem*> sousLeMenu(Run& r) {
    QList<QQuickItem*> v{r.principal()->barreIcone()};
    for (int i = 0; i < 5; ++i)
        v << r.boutonMenu(i);
    return v;
}

const std::vector<Ecran>& ecrans() {
    static const std::vector<Ecran> e = [] {
        std::vector<Ecran> t{
            {"menu", [](Run&) {}},
            {"à propos", [](Run& r) { r.clique(r.barre(true), 600); }, sousLeMenu},
            {"autres applications", [](Run& r) { r.clique(r.barre(false), 600); }, sousLeMenu},
            {"catégorie", [](Run& r) { r.clique(r.boutonMenu(0), 1200); }},
            {"configuration", [](Run& r) { r.configure(1, "bt04"); }},
            {"confirmation",
             [](Run& r) {
                 r.commence("L4");
                 r.clique(r.btQuitterExo(), 900);
             },
             [](Run& r) {
                 return QList<QQuickItem*>{r.exo(), r.menuTop()};
             }},
            {"bilan", [](Run& r) { r.jusquAuBilan(2); }},
            {"fenêtre QR",
             [](Run& r) {
                 r.jusquAuBilan(2);
                 r.clique(r.part(r.bilan(), "btGenereQR"), 900);
             },
             [](Run& r) { return QList<QQuickItem*>{r.bilan()}; }},
            {"leçon",
             [](Run& r) {
                 r.clique(r.boutonMenu(2), 1200);
                 r.clique(r.part(r.menuCat(), "btM0"), 1200);
             }},
            {"outil",
             [](Run& r) {
                 r.clique(r.boutonMenu(2), 1200);
                 r.clique(r.part(r.menuCat(), "btOutil"), 1200);
             }},
        };
        // Each kind of exercise at its question, and those answered in one step at their
        // correction.
        for (const char* id : {"L1", "L2", "L3", "L4", "L5", "A2", "V2", "V5"})
            t.push_back({id, [id](Run& r) { r.commence(id); }});
        const auto rien = [](Run&) { return QList<QQuickItem*>(); };
        const auto correction = [](Run& r) { return r.part(r.exo(), "correction"); };
        t.push_back({"L1 corrigé",
                     [](Run& r) {
                         r.commence("L1");
                         r.clique(r.part(r.exo(), "bt01"), 900);
                     },
                     rien, correction});
        for (const auto& [nom, id] :
             {std::pair{"L4 corrigé", "L4"}, {"A2 corrigé", "A2"}, {"V2 corrigé", "V2"}})
            t.push_back({nom,
                         [id](Run& r) {
                             r.commence(id);
                             r.tapeEtValide();
                         },
                         rien, correction});
        t.push_back({"L2 corrigé",
                     [](Run& r) {
                         r.commence("L2");
                         r.relieEtValide();
                     },
                     rien, correction});
        t.push_back({"L3 corrigé",
                     [](Run& r) {
                         r.commence("L3");
                         r.placeEtTape();
                     },
                     rien, correction});
        t.push_back({"L5 corrigé",
                     [](Run& r) {
                         r.commence("L5");
                         r.clique(r.part(r.exo(), "bt1"), 400);
                         r.clique(r.part(r.exo(), "btValider"), 900);
                     },
                     rien, correction});
        return t;
    }();
    return e;
}

// Whether the item and each of its parents are drawn.
bool dessine(const QQuickItem* item) {
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0) return false;
    return true;
}

QString decrit(QAccessibleInterface* a) {
    const QRect r = a->rect();
    return QStringLiteral("%1 « %2 » (%3,%4 %5×%6)")
        .arg(QString::fromLatin1(a->object()->metaObject()->className()),
             a->text(QAccessible::Name))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// What the tree under a says wrongly of the screen: a node behind a dialog, one reported showing
// that is not drawn, outside the window, or under the panel on top.
struct Verification {
    QRect fenetre;
    QList<QQuickItem*> derriere;
    QQuickItem* dessus;
    QStringList fautes;

    void parcourt(QAccessibleInterface* a) {
        if (!a) return;
        if (auto* item = qobject_cast<QQuickItem*>(a->object())) verifie(a, item);
        for (int i = 0; i < a->childCount(); ++i)
            parcourt(a->child(i));
    }
    void verifie(QAccessibleInterface* a, QQuickItem* item) {
        const auto dans = [item](QQuickItem* d) {
            return d && (d == item || d->isAncestorOf(item));
        };
        if (std::any_of(derriere.begin(), derriere.end(), dans))
            fautes << QStringLiteral("derrière : ") + decrit(a);
        const QAccessible::State s = a->state();
        if (s.invisible || s.offscreen) return;
        if (!dessine(item))
            fautes << QStringLiteral("caché : ") + decrit(a);
        else if (!fenetre.contains(a->rect()))
            fautes << QStringLiteral("dehors : ") + decrit(a);
        else if (dessus && !dans(dessus) && !item->isAncestorOf(dessus) &&
                 Parcours::boite(dessus).contains(Parcours::boite(item)))
            fautes << QStringLiteral("sous le panneau : ") + decrit(a);
    }
};

// The controls Tab reaches, in its order, once round from the focus.
QList<QQuickItem*> tourDeTab(Run& r) {
    QList<QQuickItem*> tour;
    for (int n = 0; n < 80; ++n) {
        r.h->key(Qt::Key_Tab);
        Harness::advance(16);
        QQuickItem* f = r.h->focus();
        if (!f || tour.contains(f)) break;
        tour << f;
    }
    return tour;
}

// How a view is read: line by line, or, for the linking exercises, column by column.
enum class Sens { Lignes, Colonnes };

// Whether b is read before a: on a line above it, or on the same line and to its left; by
// columns, in a column to its left, or in the same column and above it.
bool luAvant(QQuickItem* b, QQuickItem* a, Sens o) {
    const QRectF ra = Parcours::boite(a), rb = Parcours::boite(b);
    if (o == Sens::Colonnes) {
        const bool memeColonne = ra.left() < rb.right() && rb.left() < ra.right();
        return memeColonne ? rb.top() < ra.top() : rb.right() <= ra.left();
    }
    const bool memeLigne = ra.top() < rb.bottom() && rb.top() < ra.bottom();
    return memeLigne ? rb.left() < ra.left() : rb.bottom() <= ra.top();
}

// The controls by their names and where they lie.
QString noms(const QList<QQuickItem*>& items) {
    QStringList n;
    for (QQuickItem* i : items) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(i);
        const QRectF r = Parcours::boite(i);
        n << QStringLiteral("%1 (%2,%3)")
                 .arg(a ? a->text(QAccessible::Name) : i->objectName())
                 .arg(qRound(r.x()))
                 .arg(qRound(r.y()));
    }
    return n.join(QStringLiteral(" | "));
}

} // namespace

Q_DECLARE_METATYPE(Sens)

class TestArbre : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void arbreFidele_data() {
        QTest::addColumn<int>("ecran");
        QTest::addColumn<QSize>("taille");
        for (QSize taille : {QSize(1024, 768), QSize(1920, 1080)})
            for (std::size_t i = 0; i < ecrans().size(); ++i)
                QTest::addRow("%s %dx%d", ecrans()[i].nom, taille.width(), taille.height())
                    << static_cast<int>(i) << taille;
    }
    void arbreFidele() {
        QFETCH(int, ecran);
        QFETCH(QSize, taille);
        const Ecran& e = ecrans()[static_cast<std::size_t>(ecran)];
        Run r(taille);
        e.va(r);
        QQuickWindow* w = r.scene.fenetre();
        const QList<QQuickItem*> derriere = e.derriere(r);
        for (QQuickItem* d : derriere)
            QVERIFY(d);
        QQuickItem* dessus = e.dessus(r);
        if (dessus) QVERIFY2(dessine(dessus), "the panel is up");
        Verification v{QRect(w->mapToGlobal(QPoint()), w->size()), derriere, dessus, {}};
        v.parcourt(QAccessible::queryAccessibleInterface(w));
        QVERIFY2(v.fautes.isEmpty(), qPrintable(v.fautes.join(QLatin1Char('\n'))));
        // Nor does Tab reach it.
        for (QQuickItem* f : tourDeTab(r))
            for (QQuickItem* d : derriere)
                QVERIFY2(d != f && !d->isAncestorOf(f), qPrintable(noms({f})));
    }

    // A button reports the box it is drawn in on the screen, scaled with its view.
    void uneTailleALEcran() {
        Run r({1024, 768});
        r.configure(1, "bt04");
        QQuickItem* bt = r.part(r.configuration(), "btValider");
        QVERIFY(bt && qRound(Parcours::boite(bt).width()) != qRound(bt->width()));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(bt);
        QVERIFY(a);
        const QPoint fenetre = r.scene.fenetre()->mapToGlobal(QPoint());
        QCOMPARE(a->rect(), Parcours::boite(bt).toRect().translated(fenetre));
    }

    void tabDansLOrdreDeLecture_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<Sens>("ordre");
        for (const char* id : {"L1", "L3", "L4", "L5", "A2", "V2", "V5"})
            QTest::newRow(id) << QString::fromLatin1(id) << Sens::Lignes;
        QTest::newRow("L2") << QStringLiteral("L2") << Sens::Colonnes;
    }
    void tabDansLOrdreDeLecture() {
        QFETCH(QString, id);
        QFETCH(Sens, ordre);
        const Graine graine;
        Run r({1024, 768});
        r.commence(id.toLatin1().constData());
        QList<QQuickItem*> tour = tourDeTab(r);
        // Read by columns, the view; the frame's controls above it are read first.
        if (ordre == Sens::Colonnes)
            tour.removeIf([&r](QQuickItem* i) { return !r.exo()->isAncestorOf(i); });
        QVERIFY(tour.size() > 1);
        // A round has no start: it is read from the control the view is read from.
        const auto premier = std::min_element(tour.begin(), tour.end(), [ordre](auto* a, auto* b) {
            const QRectF ra = Parcours::boite(a), rb = Parcours::boite(b);
            return ordre == Sens::Colonnes
                       ? std::pair(ra.left(), ra.top()) < std::pair(rb.left(), rb.top())
                       : std::pair(ra.top(), ra.left()) < std::pair(rb.top(), rb.left());
        });
        std::rotate(tour.begin(), premier, tour.end());
        bool dansLOrdre = true;
        for (qsizetype i = 1; i < tour.size(); ++i)
            dansLOrdre = dansLOrdre && !luAvant(tour[i], tour[i - 1], ordre);
        QVERIFY2(dansLOrdre, qPrintable(noms(tour)));
    }
};

CONVERTIS_SCREEN_TEST(TestArbre)
#include "test_arbre.moc"
