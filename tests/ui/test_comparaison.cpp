// A pupil compares two measures of every quantity, choosing a sign and validating, through to
// the results screen.
#include <QtTest>

#include <memory>

#include "platform/Scene.h"
#include "platform/testing/Harness.h"
#include "screens/ExoComparaison.h"
#include "screens/PhraseDiagnostic.h"
#include "tests/ui/Lecteur.h"
#include "tests/ui/Parcours.h"
#include "tests/ui/Vues.h"
#include "views/Registre.h"

using platform::Harness;
using platform::qs;
using platform::Scene;

namespace {

// A pupil's run of one comparison series. The inherited constructors let a test start it with the
// default screen, and the helpers look parts up in the current exercise view at each call, so they
// follow the view from one question to the next.
struct Run : Parcours {
    using Parcours::Parcours;
    QQuickItem* part(QQuickItem* v, const QString& nom) const { return Scene::part(v, nom); }
    void commence(int c, int niveau) { ouvreExercice(c, "bt05", niveau); } // 5 questions
    // Null when the exercise on screen is of another kind or none is up, so the caller checks it
    // before reading the measures.
    ExoComparaison* exo5() const { return dynamic_cast<ExoComparaison*>(genre()); }
    // Signs map to bt1, bt2 and bt3 in the order <, =, >. Anything other than "<" and "=" falls
    // through to bt3.
    QQuickItem* bouton(const std::string& signe) const {
        const int k = signe == "<" ? 1 : signe == "=" ? 2 : 3;
        return part(exo(), QStringLiteral("bt%1").arg(k));
    }
    QString texte(const char* nom) const { return Harness::text(part(exo(), qs(nom))); }
};

} // namespace

class TestComparaison : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void serieJusquAuBilan_data() {
        QTest::addColumn<int>("categorie");
        QTest::addColumn<int>("niveau");
        for (int c = 1; c <= 5; ++c)
            for (int niveau : {1, 2})
                QTest::addRow("%c5 niveau %d", kCategories[static_cast<std::size_t>(c - 1)].lettre,
                              niveau)
                    << c << niveau;
    }
    // Five questions, right, wrong, right, wrong, right.
    void serieJusquAuBilan() {
        QFETCH(int, categorie);
        QFETCH(int, niveau);
        Run r;
        const char lettre = kCategories[static_cast<std::size_t>(categorie - 1)].lettre;
        const Exercice& x = *exercice(std::string{lettre, '5'});
        if (x.donnee != Donnee::Aucune)
            QVERIFY(Harness::waitFor([&] { return r.app->donneeLue(x.donnee); }));
        r.commence(categorie, niveau);
        const VarianteComparaison& v = *varianteComparaison(lettre);
        for (int q = 1; q <= 5; ++q) {
            ExoComparaison* e = r.exo5();
            QVERIFY(e);
            QCOMPARE(r.texte("valOrdre"), QStringLiteral("..."));
            const TexteMesure g = texteMesure(e->mesures().gauche, v.exposant);
            const TexteMesure d = texteMesure(e->mesures().droite, v.exposant);
            QCOMPARE(r.texte("valG"), qs(g.texte));
            QCOMPARE(r.texte("valD"), qs(d.texte));
            if (v.exposant) {
                QCOMPARE(r.texte("exposantD"), QStringLiteral("3"));
                QVERIFY(!r.texte("valD").endsWith(QLatin1Char('3')));
            }
            Harness::advance(600);
            QVERIFY(!Harness::visible(r.part(r.exo(), "btValider")));
            const std::string juste = relation(e->mesures());
            const std::string faux = juste == "<" ? ">" : "<";
            const bool bien = q % 2 == 1;
            // Choices replace one another; the last one is checked.
            r.h->click(r.bouton(faux));
            QCOMPARE(r.texte("valOrdre"), qs(faux));
            Harness::advance(350);
            QVERIFY(Harness::visible(r.part(r.exo(), "btValider")));
            r.h->click(r.bouton(bien ? juste : faux));
            r.h->click(r.part(r.exo(), "btValider"));
            QCOMPARE(r.cadre()->serie()->score(), (q + 1) / 2);
            // Once validated, neither the signs nor validate answer.
            r.h->click(r.bouton(juste));
            QCOMPARE(r.texte("valOrdre"), qs(bien ? juste : faux));
            QCOMPARE(r.part(r.exo(), "valOrdre")->property("color").value<QColor>(),
                     QColor(qs(bien ? couleurs::kJusteTexte : couleurs::kFauxTexte)));
            Harness::advance(400);
            QQuickItem* correction = r.part(r.exo(), "correction");
            QCOMPARE(Harness::state(correction), bien ? 1 : 2);
            if (!bien) {
                const auto lignes = correctionComparaison(e->mesures(), v.exposant);
                if (v.exposant) {
                    QCOMPARE(Harness::text(r.part(correction, "val3")), qs(lignes[1].gauche.texte));
                    QCOMPARE(Harness::text(r.part(correction, "exposant02")), QStringLiteral("3"));
                    QCOMPARE(Harness::text(r.part(correction, "val6")),
                             qs(" " + lignes[2].lien + " " + lignes[2].droite.texte));
                } else {
                    QCOMPARE(Harness::text(r.part(correction, "val")), qs(texteLigne(lignes[0])));
                    QCOMPARE(Harness::text(r.part(correction, "val2")), qs(texteLigne(lignes[1])));
                    QCOMPARE(Harness::text(r.part(correction, "val3")), qs(texteLigne(lignes[2])));
                }
                // A sign that the numbers alone would give is named under the lines.
                const auto erreur = diagnostic::diagnostiqueComparaison(e->mesures().gauche,
                                                                        e->mesures().droite, faux);
                QCOMPARE(e->erreur(), erreur);
                QCOMPARE(Harness::text(r.part(correction, "diagnostic")), phraseDiagnostic(erreur));
                QCOMPARE(r.part(correction, "diagnostic")->isVisible(), erreur.has_value());
            } else {
                QVERIFY(!r.part(correction, "diagnostic")->isVisible());
            }
            r.h->click(r.part(correction, "btContinuer"));
            Harness::advance(q < 5 ? 400 : 2500);
        }
        QVERIFY(r.bilan());
        QCOMPARE(r.ecranBilan()->scoreFinal(), 0.6);
        QCOMPARE(Harness::text(r.part(r.bilan(), "txtExercice")), qs(x.intituleLong));
    }

    void auClavierSeul_data() {
        QTest::addColumn<int>("categorie");
        QTest::newRow("longueurs") << 1;
        QTest::newRow("volumes") << 4;
    }
    // Two questions played with the keyboard alone, as a screen reader tells them: the question
    // read first, Tab over the signs in their screen order, the sign chosen said by its button
    // and between the measures, validate, then the correction read line by line (the first
    // answer wrong, the second right), and Return going on.
    void auClavierSeul() {
        QFETCH(int, categorie);
        Run r;
        const char lettre = kCategories[static_cast<std::size_t>(categorie - 1)].lettre;
        const Exercice& x = *exercice(std::string{lettre, '5'});
        if (x.donnee != Donnee::Aucune)
            QVERIFY(Harness::waitFor([&] { return r.app->donneeLue(x.donnee); }));
        r.commence(categorie, 1);
        Harness::advance(600);
        const VarianteComparaison& v = *varianteComparaison(lettre);
        QQuickItem* lecture = lectureDe(r.exo());
        QQuickItem* ordre = r.part(r.exo(), "valOrdre");
        QQuickItem* valider = r.part(r.exo(), "btValider");
        const QList<QQuickItem*> signes{r.bouton("<"), r.bouton("="), r.bouton(">")};
        const QStringList noms{QStringLiteral("La première mesure est plus petite que la seconde"),
                               QStringLiteral("La première mesure est égale à la seconde"),
                               QStringLiteral("La première mesure est plus grande que la seconde")};
        const QStringList mots{QStringLiteral("plus petite que"), QStringLiteral("égale à"),
                               QStringLiteral("plus grande que")};
        // A measure as a reader says it: its raised 3 as a cube.
        auto dite = [](const TexteMesure& t) {
            return qs(t.texte) + (t.exposant == "3" ? QStringLiteral("\u00B3") : qs(t.exposant));
        };
        for (int q = 1; q <= 2; ++q) {
            ExoComparaison* e = r.exo5();
            QCOMPARE(r.h->focus(), lecture);
            // The sign still to choose is asked in words, between the two measures said.
            QCOMPARE(nomLu(lecture), dit(QStringLiteral("Compare les deux mesures\u00A0: ") +
                                         dite(texteMesure(e->mesures().gauche, v.exposant)) +
                                         QStringLiteral(", quel signe\u00A0? ") +
                                         dite(texteMesure(e->mesures().droite, v.exposant))));
            QCOMPARE(nomLu(ordre), QStringLiteral("Signe à choisir"));
            // The three signs, left to right, then nothing of the view until one is chosen.
            QCOMPARE(ordreTab(*r.h, r.exo()), signes);
            QCOMPARE(signes, ordreDeLecture(signes));
            for (int k = 0; k < 3; ++k) {
                QCOMPARE(nomLu(signes[k]), noms[k]);
                QVERIFY(!cocheLu(signes[k]));
            }
            const std::string juste = relation(e->mesures());
            const std::string faux = juste == "<" ? ">" : "<";
            const std::string choix = q == 1 ? faux : juste;
            // First the wrong sign, then the one the pupil keeps: each said as chosen.
            for (const std::string& s : {faux, choix}) {
                lecture->forceActiveFocus();
                QVERIFY(tabJusqua(*r.h, r.exo(), r.bouton(s)));
                r.h->key(Qt::Key_Return);
                Harness::advance(350);
                const auto k = signes.indexOf(r.bouton(s));
                QCOMPARE(r.h->focus(), signes[k]);
                for (int j = 0; j < 3; ++j)
                    QCOMPARE(cocheLu(signes[j]), j == k);
                QCOMPARE(nomLu(ordre), mots[k]);
            }
            // Validate now follows the signs, below them on the screen: Tab reads the screen
            // as a page, by rows, each from the left.
            const QList<QQuickItem*> tab = ordreTab(*r.h, r.exo());
            QCOMPARE(tab, signes + QList<QQuickItem*>{valider});
            QCOMPARE(tab, ordreDeLecture(tab));
            lecture->forceActiveFocus();
            QQuickItem* correction = valideAuClavier(*r.h, r.exo());
            QVERIFY(correction);
            if (q == 2) {
                QCOMPARE(nomLu(correction),
                         QStringLiteral("Bravo\u00A0! Tu as choisi le bon signe."));
            } else {
                QString attendu = QStringLiteral("Correction\u00A0:");
                for (const LigneComparaison& l : correctionComparaison(e->mesures(), v.exposant))
                    attendu += QLatin1Char(' ') + dite(l.gauche) + QLatin1Char(' ') + qs(l.lien) +
                               QLatin1Char(' ') + dite(l.droite) + QLatin1Char('.');
                if (e->erreur()) attendu += QLatin1Char(' ') + phraseDiagnostic(e->erreur());
                QCOMPARE(nomLu(correction), dit(attendu));
                if (v.exposant) QCOMPARE(attendu.count(QChar(0x00B3)), 6);
            }
            // The sign chosen stays said between the measures.
            QCOMPARE(nomLu(ordre), mots[signes.indexOf(r.bouton(choix))]);
            r.h->key(Qt::Key_Return);
            Harness::advance(1000);
            QCOMPARE(r.cadre()->serie()->numQuestion(), q + 1);
        }
    }

    void uneVuePartageePrendLaCouleurDeSaGrandeur() {
        Run r;
        r.commence(2, 1);
        QCOMPARE(r.exo()->property("categorie").toInt(), 2);
    }
};

CONVERTIS_SCREEN_TEST(TestComparaison)
#include "test_comparaison.moc"
