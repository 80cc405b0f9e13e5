// A pupil links equal measures with real presses, moves and releases on the real screen, through
// to the results; the quit confirmation stops the linking, and nothing of it answers once gone.
#include <QtTest>

#include <memory>

#include "model/mesures/NombresFrancais.h"
#include "platform/Scene.h"
#include "platform/testing/Harness.h"
#include "screens/ExoLiaison.h"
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
    QQuickItem* part(QQuickItem* v, const QString& nom) const { return Scene::part(v, nom); }
    // From the main menu to the first question of exercise 2 of category c.
    void commence(int c, int niveau, int compte) { ouvreExercice(c, "bt02", niveau, compte); }
    ExoLiaison* exo2() const { return dynamic_cast<ExoLiaison*>(genre()); }
    QPointF centreDot(bool droite, int i) const {
        return Harness::centre(part(exo2()->dot(droite, i), QStringLiteral("dot")));
    }
    // A real drag from one point to another, a frame between the moves.
    void glisse(QPointF de, QPointF vers) {
        h->pressAt(de);
        Harness::advance(16);
        for (int k = 1; k <= 4; ++k) {
            h->moveTo(de + (vers - de) * k / 4.0);
            Harness::advance(16);
        }
        h->releaseAt(vers);
        Harness::advance(16);
    }
    void relie(int g, int d) { glisse(centreDot(false, g), centreDot(true, d)); }
    bool validerVisible() const {
        return Harness::visible(part(exo(), QStringLiteral("btValider")));
    }
    QColor teinte(bool droite, int i) const {
        return exo2()->dot(droite, i)->property("color").value<QColor>();
    }
};

const QColor gris(QStringLiteral("#818384"));

} // namespace

class TestLiaison : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void serieJusquAuBilan_data() {
        QTest::addColumn<int>("categorie");
        QTest::addColumn<int>("niveau");
        for (int c : {1, 2, 5})
            for (int niveau : {1, 2, 3})
                QTest::addRow("%c2 niveau %d", kCategories[static_cast<std::size_t>(c - 1)].lettre,
                              niveau)
                    << c << niveau;
    }
    // Three questions, right, wrong, right.
    void serieJusquAuBilan() {
        QFETCH(int, categorie);
        QFETCH(int, niveau);
        Run r;
        r.commence(categorie, niveau, 1);
        const int n = niveau + 2;
        for (int q = 1; q <= 3; ++q) {
            ExoLiaison* x = r.exo2();
            QVERIFY(x);
            QCOMPARE(r.cadre()->serie()->numQuestion(), q);
            Harness::advance(400);
            // n dots a column, the right ones never in the order of the left ones, each with its
            // measure in French form.
            QVERIFY(x->dot(false, n) && x->dot(true, n) && !x->dot(false, n + 1));
            Ordre identite;
            for (int i = 1; i <= n; ++i)
                identite.push_back(i);
            QVERIFY(x->ordre() != identite);
            for (int i = 1; i <= n; ++i) {
                const auto k = static_cast<std::size_t>(i - 1);
                QCOMPARE(Harness::text(r.part(x->dot(false, i), "val")),
                         qs(groupesInsecables(formatConversion(x->ensemble().gauche[k]))));
                QCOMPARE(Harness::text(r.part(x->dot(true, i), "val")),
                         qs(groupesInsecables(formatConversion(x->ensemble().egales[k]))));
            }
            const bool juste = q != 2;
            // Wrong: left dot 1 and another swap their measures, when those differ.
            std::vector<int> cible(identite);
            if (!juste)
                for (int b = 2; b <= n; ++b)
                    if (!lienJuste(x->ensemble(), 1, b)) {
                        std::swap(cible[0], cible[static_cast<std::size_t>(b - 1)]);
                        break;
                    }
            for (int g = 1; g <= n; ++g) {
                QVERIFY2(!r.validerVisible(), "validate waits for every dot");
                r.relie(g, cible[static_cast<std::size_t>(g - 1)]);
                QCOMPARE(x->liens().droiteDe(g), cible[static_cast<std::size_t>(g - 1)]);
            }
            QCOMPARE(x->nbTraits(), n);
            QVERIFY(r.validerVisible());
            r.h->click(r.part(r.exo(), "btValider"));
            QVERIFY(!r.validerVisible());
            const int scores[] = {1, 1, 2};
            QCOMPARE(r.cadre()->serie()->score(), scores[q - 1]);
            // The links are frozen: a new drag changes nothing.
            const Liens avant = x->liens();
            r.relie(1, n);
            QCOMPARE(x->liens().droiteDe(1), avant.droiteDe(1));
            Harness::advance(400);
            QQuickItem* correction = r.part(r.exo(), "correction");
            QCOMPARE(Harness::state(correction), juste ? 1 : 2);
            QCOMPARE(bool(x->groupeCorrection()), !juste);
            QCOMPARE(Harness::visible(r.part(r.exo(), "sousRep")), !juste);
            if (!juste) {
                // Side by side at half size: the pupil's on the left, every right link on the
                // right.
                QCOMPARE(x->groupe()->scale(), 0.5);
                QCOMPARE(x->groupeCorrection()->scale(), 0.5);
                QVERIFY(x->groupe()->x() + x->groupe()->width() / 4 <
                        x->groupeCorrection()->x() + x->groupeCorrection()->width() / 4);
            }
            // Only the last correction takes the quit button away.
            QCOMPARE(Harness::visible(r.btQuitterExo()) && r.btQuitterExo()->x() < 1024, q < 3);
            r.h->click(r.part(correction, "btContinuer"));
            Harness::advance(q < 3 ? 500 : 2500);
        }
        QVERIFY(r.bilan());
        QCOMPARE(r.ecranBilan()->scoreFinal(), 0.67);
        QCOMPARE(r.scene.nbEcoutes(), 0u);
        QCOMPARE(r.scene.nbTicks(), 0u);
    }

    void lierEtRelierDesDeuxCotes() {
        Run r;
        r.commence(1, 1, 1);
        Harness::advance(400);
        ExoLiaison* x = r.exo2();
        r.relie(1, 2);
        QCOMPARE(r.teinte(false, 1), r.teinte(true, 2));
        QVERIFY(r.teinte(false, 1) != gris);
        // Left 3 takes right 2: left 1 is unlinked and grey again.
        r.relie(3, 2);
        QCOMPARE(x->liens().droiteDe(1), 0);
        QCOMPARE(x->liens().droiteDe(3), 2);
        QCOMPARE(r.teinte(false, 1), gris);
        QVERIFY(!r.validerVisible());
        // Left 3 to right 3: a single line, right 2 grey.
        r.relie(3, 3);
        QCOMPARE(x->nbTraits(), 1);
        QCOMPARE(r.teinte(true, 2), gris);
        // From a right dot to a left one: the same link as the other way.
        r.glisse(r.centreDot(true, 1), r.centreDot(false, 1));
        QCOMPARE(x->liens().droiteDe(1), 1);
        // Ending on a dot of its own column, or on empty space, changes nothing.
        r.glisse(r.centreDot(false, 2), r.centreDot(false, 1));
        r.glisse(r.centreDot(true, 2), QPointF(20, 700));
        QCOMPARE(x->liens().droiteDe(1), 1);
        QCOMPARE(x->liens().droiteDe(2), 0);
        QCOMPARE(x->liens().gaucheDe(2), 0);
        QCOMPARE(x->nbTraits(), 2);
        // While the pointer moves the line being drawn follows it, sagging below its chord.
        const QPointF de = r.centreDot(false, 2), vers(500, 300);
        r.h->pressAt(de);
        r.h->moveTo(vers);
        Harness::advance(16);
        QQuickItem* t = x->trace();
        QVERIFY(t);
        const QPointF b =
            x->groupe()->mapToScene({t->property("bx").toDouble(), t->property("by").toDouble()});
        QVERIFY(std::abs(b.x() - vers.x()) < 1 && std::abs(b.y() - vers.y()) < 1);
        QVERIFY(t->property("cy").toDouble() >
                (t->property("ay").toDouble() + t->property("by").toDouble()) / 2);
        r.h->releaseAt(r.centreDot(true, 2));
        Harness::advance(16);
        QVERIFY(!x->trace());
        QVERIFY(r.validerVisible());
    }

    void unAppuiPuisUnAutreRelientAussi() {
        // A tap on a dot then on one of the other column, as the keyboard does with Return.
        Run r;
        r.commence(5, 1, 1);
        Harness::advance(400);
        ExoLiaison* x = r.exo2();
        r.h->click(x->dot(true, 3));
        QVERIFY(x->dot(true, 3)->property("choisi").toBool());
        r.h->click(x->dot(false, 2));
        QCOMPARE(x->liens().droiteDe(2), 3);
        QVERIFY(!x->dot(true, 3)->property("choisi").toBool());
    }

    // Tab meets the dots as they stand on the screen, the left column from the top, then the
    // right one, and then validate: never in the order of the answers.
    void tabSuitLOrdreDeLEcran_data() {
        QTest::addColumn<int>("niveau");
        for (int niveau : {1, 2, 3})
            QTest::addRow("niveau %d", niveau) << niveau;
    }
    void tabSuitLOrdreDeLEcran() {
        QFETCH(int, niveau);
        Run r;
        r.commence(2, niveau, 1);
        Harness::advance(400);
        ExoLiaison* x = r.exo2();
        const int n = niveau + 2;
        auto ecran = [&](bool avecValider) {
            QList<QQuickItem*> l;
            for (bool droite : {false, true}) {
                QList<QQuickItem*> colonne;
                for (int i = 1; i <= n; ++i)
                    colonne << x->dot(droite, i);
                std::sort(colonne.begin(), colonne.end(), [](QQuickItem* a, QQuickItem* b) {
                    return a->mapToScene({}).y() < b->mapToScene({}).y();
                });
                l << colonne;
            }
            if (avecValider) l << r.part(r.exo(), "btValider");
            return l;
        };
        QCOMPARE(ordreTab(*r.h, r.exo()), ecran(false));
        // Some right dot stands out of its answer's row, so the answers' order differs.
        QList<QQuickItem*> reponses;
        for (int i = 1; i <= n; ++i)
            reponses << x->dot(false, i);
        for (int i = 1; i <= n; ++i)
            reponses << x->dot(true, i);
        QVERIFY(ordreTab(*r.h, r.exo()) != reponses);
        for (int i = 1; i <= n; ++i)
            r.relie(i, i);
        QCOMPARE(ordreTab(*r.h, r.exo()), ecran(true));
    }

    // A question played with the keyboard alone, as a screen reader tells it: the question read
    // first, each dot with its measure and its link, the dot picked, the link made, validate,
    // then the correction read line by line, and Return going on to the next question.
    void auClavierSeul() {
        Run r;
        r.commence(1, 1, 1);
        Harness::advance(400);
        ExoLiaison* x = r.exo2();
        QQuickItem* lecture = lectureDe(r.exo());
        const int n = 3;
        auto mesure = [&](bool droite, int i) {
            return Harness::text(r.part(x->dot(droite, i), "val"));
        };
        auto nom = [&](bool droite, int i, int lien) {
            return dit((droite ? QStringLiteral("Mesure de droite\u00A0: ")
                               : QStringLiteral("Mesure de gauche\u00A0: ")) +
                       mesure(droite, i) +
                       (lien ? QStringLiteral(", reliée à ") + mesure(!droite, lien)
                             : QStringLiteral(", pas encore reliée")));
        };
        for (int q = 1; q <= 2; ++q) {
            QCOMPARE(r.h->focus(), lecture);
            QCOMPARE(nomLu(lecture),
                     QStringLiteral("Relie chaque mesure à la mesure qui lui est égale\u00A0:"));
            // Wrong at the first question: left dots 1 and 2 swap their partners, when they
            // differ.
            std::vector<int> cible{1, 2, 3};
            if (q == 1 && !lienJuste(x->ensemble(), 1, 2)) std::swap(cible[0], cible[1]);
            const QList<QQuickItem*> ordre = ordreTab(*r.h, r.exo());
            QCOMPARE(ordre.size(), 2 * n);
            lecture->forceActiveFocus();
            for (int g = 1; g <= n; ++g) {
                const int d = cible[static_cast<std::size_t>(g - 1)];
                // Tab to left dot g; it says its measure, not linked yet.
                QVERIFY(tabJusqua(*r.h, r.exo(), x->dot(false, g)));
                QCOMPARE(nomLu(r.h->focus()), nom(false, g, 0));
                QVERIFY(!cocheLu(r.h->focus()));
                r.h->key(Qt::Key_Return);
                QVERIFY2(cocheLu(x->dot(false, g)), "the dot picked says so");
                // On to its partner, across the other dots; Return links the two.
                QVERIFY(tabJusqua(*r.h, r.exo(), x->dot(true, d)));
                QCOMPARE(nomLu(r.h->focus()), nom(true, d, 0));
                r.h->key(Qt::Key_Return);
                QCOMPARE(x->liens().droiteDe(g), d);
                QCOMPARE(r.h->focus(), x->dot(true, d));
                QCOMPARE(nomLu(x->dot(true, d)), nom(true, d, g));
                QCOMPARE(nomLu(x->dot(false, g)), nom(false, g, d));
                QVERIFY(!cocheLu(x->dot(false, g)));
                lecture->forceActiveFocus();
            }
            // Every dot linked, validate is reached with Tab and pressed with Return.
            QQuickItem* correction = valideAuClavier(*r.h, r.exo());
            QVERIFY(correction);
            const bool juste = liensJustes(x->ensemble(), x->liens());
            QCOMPARE(juste, q == 2 || cible[0] == 1);
            // The links frozen, the dots are read as texts, no longer as buttons.
            for (int i = 1; i <= n; ++i)
                QCOMPARE(lu(x->dot(false, i))->role(), QAccessible::StaticText);
            if (juste) {
                QCOMPARE(nomLu(correction),
                         QStringLiteral("Bravo\u00A0! Toutes tes liaisons sont justes."));
            } else {
                // The right links, one line each in the order of the left column, as the
                // drawing beside shows them; each dot of that drawing says its link.
                QStringList lignes;
                for (int i = 1; i <= n; ++i)
                    lignes << mesure(false, i) + QStringLiteral(" = ") + mesure(true, i);
                QCOMPARE(nomLu(correction),
                         dit(QStringLiteral("Correction\u00A0: ") +
                             lignes.join(QStringLiteral(". ")) + QLatin1Char('.')));
                QQuickItem* c = x->groupeCorrection();
                QVERIFY(c);
                QStringList ditsC;
                for (QQuickItem* v : c->childItems())
                    if (!Harness::text(r.part(v, "val")).isEmpty()) {
                        ditsC << nomLu(v);
                        QCOMPARE(lu(v)->role(), QAccessible::StaticText); // nothing to press
                    }
                for (int i = 1; i <= n; ++i)
                    QVERIFY2(ditsC.contains(nom(false, i, i)), qPrintable(ditsC.join(" | ")));
            }
            r.h->key(Qt::Key_Return);
            Harness::advance(1200);
            QCOMPARE(r.cadre()->serie()->numQuestion(), q + 1);
            x = r.exo2();
        }
    }

    void laConfirmationArreteLaLiaison() {
        Run r;
        r.commence(2, 2, 1);
        Harness::advance(400);
        ExoLiaison* x = r.exo2();
        r.h->click(r.btQuitterExo());
        Harness::advance(600);
        QVERIFY(r.confirmation() && r.fondTrans());
        // Under the veil no link is started.
        r.relie(1, 1);
        QCOMPARE(x->liens().nbLies(), 0);
        QVERIFY(!x->trace());
        r.h->click(r.part(r.confirmation(), "btContinuer"));
        Harness::advance(900);
        QVERIFY(!r.fondTrans());
        // A drag begun before the veil ends under it without a link.
        r.h->pressAt(r.centreDot(false, 1));
        r.h->moveTo(r.centreDot(true, 1));
        Harness::advance(16);
        QVERIFY(x->trace());
        r.h->key(Qt::Key_Escape); // the quit button's key
        Harness::advance(600);
        QVERIFY(r.fondTrans());
        r.h->releaseAt(r.centreDot(true, 1));
        Harness::advance(16);
        QCOMPARE(x->liens().nbLies(), 0);
        QVERIFY(!x->trace());
        r.h->click(r.part(r.confirmation(), "btContinuer"));
        Harness::advance(900);
        // Resumed, the linking answers again.
        r.relie(1, 1);
        QCOMPARE(x->liens().droiteDe(1), 1);
    }

    void rienNeRepondApresUnAbandon() {
        Run r;
        const std::size_t ecoutes = r.scene.nbEcoutes(), ticks = r.scene.nbTicks();
        r.commence(1, 3, 1);
        Harness::advance(400);
        r.h->pressAt(r.centreDot(false, 1)); // a drag under way when the pupil leaves
        const QPointF ou = r.centreDot(true, 1);
        r.h->releaseAt(ou);
        r.h->click(r.btQuitterExo());
        Harness::advance(600);
        r.h->click(r.part(r.confirmation(), "btAnnuler"));
        // While the screen fades, a drag over the dots does nothing.
        Harness::advance(520);
        r.glisse(ou, QPointF(200, 300));
        Harness::advance(1200);
        QVERIFY(!r.genre() && !r.exo());
        QCOMPARE(Harness::state(r.menuCat()), 1);
        QCOMPARE(r.scene.nbEcoutes(), ecoutes);
        QCOMPARE(r.scene.nbTicks(), ticks);
        // The category menu still answers.
        r.glisse(ou, QPointF(200, 300));
        r.h->click(r.part(r.menuCat(), QStringLiteral("bt02")));
        Harness::advance(700);
        QVERIFY(r.configuration());
    }
};

CONVERTIS_SCREEN_TEST(TestLiaison)
#include "test_liaison.moc"
