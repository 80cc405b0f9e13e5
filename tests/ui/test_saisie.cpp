// A pupil answers on the numeric keypad: the seven typed-answer exercises through to the results
// screen, and the keypad itself (tints, one keypad per question, its leaving).
#include <QAccessible>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "model/menus/Menus.h"
#include "platform/Scene.h"
#include "platform/testing/Harness.h"
#include "screens/ClavierNum.h"
#include "screens/ExoSaisie.h"
#include "screens/PhraseDiagnostic.h"
#include "tests/ui/Parcours.h"
#include "tests/ui/Vues.h"
#include "views/Registre.h"

using platform::Harness;
using platform::qs;
using platform::Scene;

namespace {

const QString nb = QStringLiteral("\u00A0");

QColor teinte(QQuickItem* fond) {
    return fond ? fond->property("color").value<QColor>() : QColor();
}
QColor couleur(std::string_view c) {
    return QColor(qs(c));
}

struct Run : Parcours {
    explicit Run(QSize taille = {1024, 768}) : Parcours(taille) {
        Harness::waitFor([this] { return app->fichiersTraites() == 9; });
    }
    QQuickItem* part(QQuickItem* v, const QString& nom) const { return Scene::part(v, nom); }
    // From the main menu to the first question of an exercise, keypad in after attente ms.
    void commence(const Exercice& x, int niveau, int compte = 1, int attente = 1800) {
        const EntreeMenu* e = nullptr;
        for (const EntreeMenu& k : kEntreesMenu)
            if (k.exercice == x.id) e = &k;
        QVERIFY(e);
        ouvreExercice(e->categorie, std::string(e->bouton).c_str(), niveau, compte, attente);
    }
    ExoSaisie* exo() const { return dynamic_cast<ExoSaisie*>(genre()); }
    QQuickItem* pave() const { return exo() ? exo()->clavier().clavier() : nullptr; }
    QQuickItem* touche(const char* nom) const { return part(pave(), QString::fromLatin1(nom)); }
    QQuickItem* vue(const char* nom) const { return part(Vues::exo(), QString::fromLatin1(nom)); }
    QString saisie() const { return Harness::text(vue("saisie")); }
    // Presses the keys of a French number (its spaces are the keypad's own).
    void tape(const std::string& nombre) {
        for (char c : nombre) {
            if (c == ' ') continue;
            h->click(
                touche(c == ',' ? "tVirgule" : QStringLiteral("t%1").arg(c).toLatin1().data()));
            Harness::advance(20);
        }
    }
};

} // namespace

class TestSaisie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void serieJusquAuBilan_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("niveau");
        for (const Exercice& x : kExercices)
            if (x.genre == Genre::Conversion || x.genre == Genre::Agraires ||
                x.genre == Genre::VolumesCapacites)
                for (int n = 1; n <= x.niveaux; ++n)
                    QTest::addRow("%s niveau %d", x.id.data(), n) << qs(x.id) << n;
    }
    // Five questions, right and wrong in turn, each typed on the keypad; the correction's texts;
    // the results screen.
    void serieJusquAuBilan() {
        QFETCH(QString, id);
        QFETCH(int, niveau);
        const Exercice& x = *exercice(id.toStdString());
        Run r;
        r.commence(x, niveau);
        QCOMPARE(r.cadre()->exercice(), &x);
        QCOMPARE(classe(r.Vues::exo()), qs(x.vue));
        for (int q = 1; q <= 5; ++q) {
            QVERIFY(r.exo() && r.exo()->question());
            const QuestionSaisie& question = *r.exo()->question();
            QCOMPARE(Harness::text(r.part(r.menuTop(), QStringLiteral("txt_questions"))),
                     QString::number(q));
            QCOMPARE(r.saisie(), QStringLiteral("?"));
            QCOMPARE(Harness::text(r.vue("consigne")), qs(question.consigne));
            QCOMPARE(Harness::text(r.vue("valeur")), qs(question.valeur));
            QCOMPARE(Harness::text(r.vue("text_unite")), qs(question.unite));
            QVERIFY(!Harness::text(r.vue("consigne")).contains(QStringLiteral("m3")));
            QVERIFY(r.pave() && r.exo()->clavier().hasClavier());
            QVERIFY2(!r.pave()->property("enMouvement").toBool(),
                     "at rest, the keypad is no longer drawn through a layer");
            QCOMPARE(r.exo()->clavier().etat()->maxChar(), x.maxChar);
            const bool juste = q % 2 == 1;
            const std::string attendue = question.mesure2.getValeurString();
            r.tape(juste ? attendue : attendue == "1" ? "2" : "1");
            if (juste) QCOMPARE(r.saisie(), qs(attendue).replace(QLatin1Char(' '), nb));
            QPointer<QQuickItem> pave = r.pave();
            r.h->click(r.touche("tValide"));
            QCOMPARE(r.cadre()->serie()->score(), (q + 1) / 2);
            QQuickItem* correction = r.vue("correction");
            QCOMPARE(Harness::state(correction), juste ? 1 : 2);
            QCOMPARE(teinte(r.vue("saisie")),
                     couleur(juste ? couleurs::kJusteTexte : couleurs::kFauxTexte));
            Harness::advance(400);
            QVERIFY2(!pave, "the keypad has gone");
            QVERIFY(!r.exo()->clavier().hasClavier());
            if (!juste) {
                const char* lignes[] = {"correction.val", "correction.val2", "correction.val3"};
                for (std::size_t i = 0; i < 3; ++i)
                    QCOMPARE(Harness::text(r.vue(lignes[i])), qs(question.lignes[i]));
                QCOMPARE(r.vue("correction.blocTexte1")->isVisible(), question.blocs[0]);
                const auto erreur =
                    diagnostic::diagnostiqueSaisie(question.mesure1, question.mesure2,
                                                   attendue == "1" ? "2" : "1", question.agraire);
                QCOMPARE(r.exo()->erreur(), erreur);
                QCOMPARE(Harness::text(r.vue("correction.diagnostic")), phraseDiagnostic(erreur));
            }
            QCOMPARE(r.vue("correction.diagnostic")->isVisible(),
                     !juste && r.exo()->erreur().has_value());
            QCOMPARE(correction->opacity(), 1.0);
            r.h->click(r.vue("correction.btContinuer"));
            Harness::advance(q < 5 ? 1000 : 2500);
        }
        QVERIFY(!r.Vues::exo() && !r.menuTop());
        QVERIFY(r.bilan());
        QCOMPARE(r.ecranBilan()->scoreFinal(), 0.6);
        QCOMPARE(Harness::text(r.part(r.bilan(), QStringLiteral("txtExercice"))),
                 qs(x.intituleLong));
    }

    // A slip in the last digit of each typed exercise is named under the correction, in the
    // pupil's words, and a right answer has no such sentence.
    void diagnosticSousLaCorrection() {
        for (const char* id : {"L4", "M4", "A4", "V4", "C4", "A2", "V2"}) {
            Run r;
            r.commence(*exercice(id), 1, 1);
            QVERIFY(r.exo() && r.exo()->question());
            std::string glisse = r.exo()->question()->mesure2.getValeurString();
            char& d = glisse.back();
            d = d == '9' ? '8' : static_cast<char>(d + 1);
            r.tape(glisse);
            r.h->click(r.touche("tValide"));
            Harness::advance(400);
            QQuickItem* phrase = r.vue("correction.diagnostic");
            QCOMPARE(r.exo()->erreur(), diagnostic::Cas::chiffres);
            QCOMPARE(
                Harness::text(phrase),
                QStringLiteral("Ton nombre a la bonne taille, mais relis bien chaque chiffre."));
            QVERIFY2(phrase->isVisible(), id);
        }
    }

    // A series with chosen mistakes: each panel names its mistake, and the results list what
    // caught the pupil out, the most frequent first.
    void erreursDeLaSerieAuBilan() {
        Run r;
        r.commence(*exercice("L4"), 1, 1);
        // A slip in the last digit, ten times too much, the slip again, right, the slip again.
        const char genres[] = {'g', 'x', 'g', 'j', 'g'};
        for (std::size_t i = 0; i < 5; ++i) {
            const char g = genres[i];
            QVERIFY(r.exo() && r.exo()->question());
            const QuestionSaisie& q = *r.exo()->question();
            const std::string juste = q.mesure2.getValeurStringSansFormat();
            std::string reponse = g == 'x' ? juste + "0" : juste;
            if (g == 'g')
                reponse.back() =
                    reponse.back() == '9' ? '8' : static_cast<char>(reponse.back() + 1);
            r.tape(reponse);
            r.h->click(r.touche("tValide"));
            Harness::advance(400);
            const std::optional<diagnostic::Cas> attendu =
                g == 'g'   ? std::optional(diagnostic::Cas::chiffres)
                : g == 'x' ? std::optional(diagnostic::Cas::dixFoisTropGrand)
                           : std::nullopt;
            QCOMPARE(r.exo()->erreur(), attendu);
            QCOMPARE(Harness::text(r.vue("correction.diagnostic")), phraseDiagnostic(attendu));
            QCOMPARE(r.vue("correction.diagnostic")->isVisible(), attendu.has_value());
            r.h->click(r.vue("correction.btContinuer"));
            Harness::advance(i < 4 ? 1000 : 2500);
        }
        QVERIFY(r.bilan());
        QCOMPARE(r.ecranBilan()->scoreFinal(), 0.2);
        const QVariantList erreurs = r.bilan()->property("erreurs").toList();
        QCOMPARE(erreurs.size(), 2);
        const auto ligne = [&erreurs](int i, const char* cle) {
            return erreurs[i].toMap().value(QString::fromLatin1(cle)).toString();
        };
        QCOMPARE(ligne(0, "fois"), QStringLiteral("3 fois"));
        QCOMPARE(ligne(0, "phrase"), phraseDiagnostic(diagnostic::Cas::chiffres));
        QCOMPARE(ligne(1, "fois"), QStringLiteral("1 fois"));
        QCOMPARE(ligne(1, "phrase"), phraseDiagnostic(diagnostic::Cas::dixFoisTropGrand));
        QVERIFY(r.part(r.bilan(), QStringLiteral("erreurs"))->isVisible());
        // The results' own elements stay where they were, the list under them.
        QVERIFY(r.bilan()->height() > 760);

        // Each mistake's button opens its lesson on the page that explains it; leaving the
        // lesson brings the same results back.
        Harness::advance(1500); // the count has ended, the buttons answer
        const struct {
            const char* bouton;
            diagnostic::Cas cas;
        } revues[] = {{"btLecon1", diagnostic::Cas::chiffres},
                      {"btLecon2", diagnostic::Cas::dixFoisTropGrand}};
        for (const auto& v : revues) {
            QVERIFY(r.bilan());
            r.h->click(r.part(r.bilan(), QString::fromLatin1(v.bouton)));
            Harness::advance(1200);
            QVERIFY(!r.bilan());
            QVERIFY(r.cadre() && r.cadre()->lecon());
            const diagnostic::PageLecon p = diagnostic::pageLecon(v.cas, 1);
            QCOMPARE(r.cadre()->lecon()->lecon().vue, p.lecon);
            QCOMPARE(r.cadre()->lecon()->page(), p.page);
            QCOMPARE(classe(r.Vues::exo()), qs(p.lecon));
            r.h->click(r.btQuitterExo());
            Harness::advance(2500);
            QVERIFY(r.bilan());
            QCOMPARE(r.ecranBilan()->scoreFinal(), 0.2);
            QCOMPARE(r.bilan()->property("erreurs").toList(), erreurs);
        }

        // « Je retravaille mes erreurs »: a new question of the shape of each one missed (its
        // units, so its way, and another value), scored; its results hand nothing in.
        Harness::advance(1500);
        const std::vector<QuestionSaisie> manquees = r.ecranBilan()->retravail().manquees;
        QCOMPARE(manquees.size(), std::size_t{4});
        QVERIFY(!r.ecranBilan()->retravail().entrainement);
        QVERIFY(Harness::visible(r.part(r.bilan(), QStringLiteral("btGenereQR"))));
        r.h->click(r.part(r.bilan(), QStringLiteral("btRetravaille")));
        Harness::advance(1800);
        QVERIFY(r.exo() && r.cadre()->entrainement());
        QCOMPARE(r.cadre()->serie()->nbQuestions(), 4);
        for (std::size_t i = 0; i < manquees.size(); ++i) {
            QVERIFY(r.exo()->question());
            const QuestionSaisie& q = *r.exo()->question();
            QCOMPARE(q.mesure1.getUnite(), manquees[i].mesure1.getUnite());
            QCOMPARE(q.mesure2.getUnite(), manquees[i].mesure2.getUnite());
            QVERIFY(q.mesure1.getValeurString() != manquees[i].mesure1.getValeurString());
            r.tape(i == 0 ? q.mesure2.getValeurString() + "1" : q.mesure2.getValeurString());
            r.h->click(r.touche("tValide"));
            Harness::advance(400);
            r.h->click(r.vue("correction.btContinuer"));
            Harness::advance(i + 1 < manquees.size() ? 1000 : 2500);
        }
        QVERIFY(r.bilan());
        QCOMPARE(r.ecranBilan()->scoreFinal(), 0.75);
        QVERIFY(r.ecranBilan()->retravail().entrainement);
        QVERIFY(!Harness::visible(r.part(r.bilan(), QStringLiteral("btGenereQR"))));
        QVERIFY(Harness::visible(r.part(r.bilan(), QStringLiteral("txtEntrainement"))));
        QCOMPARE(
            Harness::text(r.part(r.bilan(), QStringLiteral("txtEntrainement"))),
            QStringLiteral("Cette série d'entraînement n'est pas un résultat pour l'enseignant."));
        // Nothing for the teacher, even from a press where the button was.
        Harness::advance(1500);
        r.ecranBilan()->ouvreQRCode();
        QVERIFY(!r.ecranBilan()->fenetreQR());
    }

    // Exact texts of a wrong answer, the spec's own examples, through the screen.
    void correctionsAuMot() {
        Run r;
        r.commence(*exercice("L4"), 2);
        const QuestionSaisie& q = *r.exo()->question();
        r.tape(q.mesure2.getValeurString() + "1");
        r.h->click(r.touche("tValide"));
        Harness::advance(400);
        QCOMPARE(Harness::text(r.vue("correction.val")),
                 qs("Lorsqu'on convertit cette longueur en " + q.mesure2.getUnite() +
                    ", on obtient\u00A0:"));
        QCOMPARE(Harness::text(r.vue("correction.val2")),
                 qs(q.mesure1.getValeurString() + " " + q.mesure1.getUnite() + " = " +
                    q.mesure2.getValeurString() + " " + q.mesure2.getUnite())
                     .replace(QLatin1Char(' '), nb)
                     .replace(nb + QStringLiteral("=") + nb, QStringLiteral(" = ")));
    }

    // The keypad's tints, its validate key, its size, its names; no key answers while it leaves.
    void touchesEtTeintes() {
        Run r;
        r.commence(*exercice("M4"), 1);
        QQuickItem* pave = r.pave();
        QVERIFY(pave);
        const double largeurExo = r.Vues::exo()->width() * r.Vues::exo()->scale();
        QCOMPARE(pave->width() * pave->scale(), largeurExo);
        QCOMPARE(pave->y() + pave->height() * pave->scale(), 768.0);
        QCOMPARE(pave->height() / pave->width(), 222.25 / 1024);
        const char* noms[] = {"t0", "t1", "t2", "t3",       "t4",      "t5",     "t6",
                              "t7", "t8", "t9", "tVirgule", "tDelete", "tValide"};
        const QString accessibles[] = {"0", "1", "2", "3",       "4",       "5",      "6",
                                       "7", "8", "9", "Virgule", "Effacer", "Valider"};
        for (std::size_t i = 0; i < 13; ++i) {
            QQuickItem* t = r.touche(noms[i]);
            QVERIFY(t);
            const QRectF rect = Parcours::boite(t);
            QVERIFY2(rect.width() >= 48 && rect.height() >= 48, noms[i]);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(t);
            QVERIFY(a);
            QCOMPARE(a->role(), QAccessible::Button);
            QCOMPARE(a->text(QAccessible::Name), accessibles[i]);
        }
        for (int d = 0; d < 10; ++d)
            QCOMPARE(Harness::text(r.touche(QStringLiteral("t%1.val").arg(d).toLatin1().data())),
                     QString::number(d));
        QQuickItem* f1 = r.touche("t1.fond");
        const QColor repos = teinte(f1);
        QCOMPARE(teinte(r.touche("tDelete.fond")), couleur("#C465A0"));
        QCOMPARE(teinte(r.touche("tValide.fond")), couleur("#FB6A7B"));
        // Validate does nothing while it is red.
        r.h->click(r.touche("tValide"));
        QVERIFY(r.pave() && !r.cadre()->serie()->finie());
        QCOMPARE(r.exo()->clavier().etat()->inerte(), false);
        // A refused key tints red, an accepted one pink; both fade back after 0.2 s.
        r.h->click(r.touche("tVirgule"));
        QCOMPARE(teinte(r.touche("tVirgule.fond")), couleur("#FB6A7B"));
        r.h->click(r.touche("t1"));
        QCOMPARE(teinte(f1), couleur("#C465A0"));
        QCOMPARE(teinte(r.touche("tValide.fond")), couleur("#7BCA88"));
        Harness::advance(150);
        QCOMPARE(teinte(f1), couleur("#C465A0"));
        Harness::advance(400);
        QCOMPARE(teinte(f1), repos);
        QCOMPARE(teinte(r.touche("tVirgule.fond")), repos);
        // Delete: yellow when taken, back to its own pink.
        r.h->click(r.touche("tDelete"));
        QCOMPARE(teinte(r.touche("tDelete.fond")), couleur("#FED772"));
        QCOMPARE(r.saisie(), QStringLiteral("?"));
        QCOMPARE(teinte(r.touche("tValide.fond")), couleur("#FB6A7B"));
        Harness::advance(550);
        QCOMPARE(teinte(r.touche("tDelete.fond")), couleur("#C465A0"));
        r.h->click(r.touche("tDelete"));
        QCOMPARE(teinte(r.touche("tDelete.fond")), couleur("#FB6A7B"));
        // Validate twice: one answer delivered; then no key answers while the keypad slides away.
        // The question's keypad again, its entry counted on its way to the exercise.
        std::vector<std::string> livrees;
        ExoSaisie* exo = r.exo();
        exo->clavier().initClavierNum(r.vue("saisie"), largeurExo, exo->clavier().etat()->maxChar(),
                                      [&livrees, exo](const std::string& s) {
                                          livrees.push_back(s);
                                          exo->verifierExo(s);
                                      });
        Harness::advance(1800);
        r.tape("12");
        QCOMPARE(r.saisie(), QStringLiteral("12"));
        QQuickItem* valide = r.touche("tValide");
        QQuickItem* t5 = r.touche("t5");
        r.h->click(valide);
        r.h->click(valide);
        QCOMPARE(livrees, std::vector<std::string>{"12"});
        QCOMPARE(Harness::state(r.vue("correction")), 2);
        QCOMPARE(r.cadre()->serie()->numQuestion(), 1);
        r.h->click(t5);
        QCOMPARE(r.saisie(), QStringLiteral("12"));
        Harness::advance(100);
        r.h->click(t5);
        QCOMPARE(r.saisie(), QStringLiteral("12"));
        QCOMPARE(r.cadre()->serie()->score() <= 1, true);
    }

    // Continue pressed twice: one next question, one keypad.
    void unClavierParQuestion() {
        Run r;
        r.commence(*exercice("C4"), 1);
        r.tape("7");
        r.h->click(r.touche("tValide"));
        Harness::advance(400);
        QQuickItem* continuer = r.vue("correction.btContinuer");
        r.h->click(continuer);
        r.h->click(continuer);
        Harness::advance(1000);
        QCOMPARE(r.cadre()->serie()->numQuestion(), 2);
        int claviers = 0;
        for (QQuickItem* i : r.scene.racine()->childItems())
            claviers += classe(i) == QStringLiteral("ClavierNum");
        QCOMPARE(claviers, 1);
    }

    // A keypad built while the previous one slides out is neither destroyed by that slide nor
    // forgotten.
    void leGlissementNeRetireQueSonClavier() {
        Run r;
        r.commence(*exercice("L4"), 1);
        ClavierNum& c = r.exo()->clavier();
        QPointer<QQuickItem> premier = c.clavier();
        QQuickItem* saisie = r.vue("saisie");
        c.removeClavierNumerique();
        Harness::advance(100);
        c.initClavierNum(saisie, 1024, 13, {});
        QPointer<QQuickItem> second = c.clavier();
        QVERIFY(second && second != premier);
        Harness::advance(400);
        QVERIFY(!premier);
        QVERIFY(second);
        QVERIFY(c.hasClavier());
        QCOMPARE(c.clavier(), second.data());
        // A second build replaces the first at once: never two keypads that take keys.
        c.initClavierNum(saisie, 1024, 13, {});
        Harness::advance(400);
        QVERIFY(!second);
        QVERIFY(c.clavier());
    }

    // A keypad is built at the press that brings its question, in the frame where the screen
    // before starts to leave as one picture: it waits below the screen drawn as it is, makes its
    // own picture a few frames later, before its slide, and slides as that picture.
    void leClavierFaitSonImageAvantDeGlisser() {
        Run r;
        r.commence(*exercice("L4"), 1);
        ClavierNum& c = r.exo()->clavier();
        c.initClavierNum(r.vue("saisie"), 1024, 13, {});
        QQuickItem* pave = c.clavier();
        QVERIFY(pave);
        const double attente = pave->y();
        const auto image = [&] { return pave->property("enMouvement").toBool(); };
        Harness::advance(16);
        QVERIFY2(!image(), "no picture made in the frame after the press");
        Harness::advance(150);
        QVERIFY(image());
        QCOMPARE(pave->y(), attente); // before the slide
        Harness::advance(400);
        QVERIFY(pave->y() < attente);
        QVERIFY(image());
        Harness::advance(600);
        QVERIFY(!image()); // at rest
    }

    // Quitting the series takes the keypad away with the rest of the screen.
    void quitterRetireLeClavier() {
        Run r;
        r.commence(*exercice("V2"), 1);
        QPointer<QQuickItem> pave = r.pave();
        QVERIFY(pave);
        r.tape("3");
        r.h->click(r.btQuitterExo());
        Harness::advance(600);
        // The veil over the screen: the keypad takes no key under it.
        r.h->click(r.touche("t4"));
        QCOMPARE(r.saisie(), QStringLiteral("3"));
        r.h->click(r.part(r.confirmation(), QStringLiteral("btAnnuler")));
        // Once the dialog has risen out, the keypad leaves as the screen fades.
        Harness::advance(650);
        QVERIFY(pave && pave->y() > 768 - pave->height() * pave->scale());
        Harness::advance(1200);
        QVERIFY(!pave);
        QVERIFY(!r.Vues::exo() && r.menuCat());
    }

    // While the exercise comes in, its picture covers the instruction and the answer row, not
    // the correction waiting out of sight below them; the drawing keeps its place on the screen.
    void lImageQuiEntreLaisseDeCoteLaCorrectionQuiAttend() {
        Run r;
        r.commence(*exercice("M4"), 1, 1, 350);
        QQuickItem* vue = r.Vues::exo();
        QVERIFY(vue && vue->opacity() > 0 && vue->opacity() < 1);
        const QRectF image = Parcours::image(r.vue("saisie"), vue);
        QVERIFY(!image.isNull());
        for (const char* nom : {"consigne", "valeur", "saisie"})
            QVERIFY2(image.contains(Parcours::boite(r.vue(nom))), nom);
        QVERIFY(!image.intersects(Parcours::boite(r.vue("correction"))));
        const QRectF saisie = Parcours::boite(r.vue("saisie"));
        Harness::advance(600);
        QCOMPARE(vue->opacity(), 1.0);
        QCOMPARE(Parcours::boite(r.vue("saisie")), saisie);
    }

    // The value and the entry come in with the exercise, inside its picture: fading on their own
    // while it comes in, they would make its picture again at every frame.
    void laValeurEntreAvecLExercice() {
        Run r;
        r.commence(*exercice("M4"), 1, 1, 350);
        QQuickItem* vue = r.Vues::exo();
        QVERIFY(vue && vue->opacity() > 0 && vue->opacity() < 1);
        for (const char* nom : {"valeur", "saisie"})
            QVERIFY2(r.vue(nom)->opacity() == 1.0, nom);
    }

    // The keypad at the other sizes: as wide as the exercise, keys large enough.
    void clavierAuxAutresTailles_data() {
        QTest::addColumn<QSize>("taille");
        QTest::addRow("1280x800") << QSize(1280, 800);
        QTest::addRow("1920x1080") << QSize(1920, 1080);
    }
    void clavierAuxAutresTailles() {
        QFETCH(QSize, taille);
        Run r(taille);
        r.commence(*exercice("A4"), 1);
        QQuickItem* pave = r.pave();
        QVERIFY(pave);
        QCOMPARE(pave->width() * pave->scale(), r.Vues::exo()->width() * r.Vues::exo()->scale());
        QCOMPARE(pave->y() + pave->height() * pave->scale(), double(taille.height()));
        QCOMPARE(pave->x(), (taille.width() - pave->width() * pave->scale()) / 2);
        // The answer row stays above the keypad.
        QQuickItem* saisie = r.vue("saisie");
        QVERIFY(Parcours::boite(saisie).bottom() < pave->y());
    }
};

CONVERTIS_SCREEN_TEST(TestSaisie)
#include "test_saisie.moc"
