// A pupil plays the "choose the adapted unit" series through to the results screen.
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "model/faits/Couleurs.h"
#include "model/menus/Menus.h"
#include "platform/Scene.h"
#include "platform/testing/Harness.h"
#include "screens/ExoChoixUnite.h"
#include "tests/ui/Parcours.h"
#include "tests/ui/Vues.h"
#include "views/Registre.h"

using platform::Harness;
using platform::qs;
using platform::Scene;

namespace {

struct Run : Parcours {
    explicit Run(const QString& dossier, QSize taille = {1024, 768}) : Parcours(taille, dossier) {}
    bool attendDonnees(Donnee d) {
        return Harness::waitFor([&] { return app->donneeLue(d); });
    }
    QQuickItem* part(QQuickItem* v, const char* nom) const {
        return Scene::part(v, QString::fromLatin1(nom));
    }
    // From the main menu to the configuration of exercise 1 of category c.
    void configure(int c) { Parcours::configure(c, "bt01"); }
    // From the main menu to the first question of exercise 1 of category c.
    void commence(int c, int niveau, int compte) { ouvreExercice(c, "bt01", niveau, compte); }
    ExoChoixUnite* exoChoix() const { return dynamic_cast<ExoChoixUnite*>(genre()); }
    QString sentence() const { return Harness::text(part(exo(), "val")); }
    // The button of a unit, or of another unit when juste is false.
    QQuickItem* bouton(const std::string& attendue, bool juste, const BoutonsUnites& b) const {
        for (std::size_t k = 0; k < b.unites.size(); ++k)
            if ((b.unites[k] == attendue) == juste)
                return part(exo(), QStringLiteral("bt0%1").arg(k + 1).toLatin1());
        return nullptr;
    }
};

} // namespace

class TestSerie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void serieJusquAuBilan_data() {
        QTest::addColumn<int>("categorie");
        QTest::addColumn<int>("niveau");
        for (int c : {1, 2, 5})
            for (int niveau : {1, 2})
                QTest::addRow("%s niveau %d",
                              c == 1   ? "L1"
                              : c == 2 ? "M1"
                                       : "C1",
                              niveau)
                    << c << niveau;
    }
    void serieJusquAuBilan() {
        QFETCH(int, categorie);
        QFETCH(int, niveau);
        Run r(QStringLiteral(CONVERTIS_SOURCE_DIR));
        const char lettre = kCategories[static_cast<std::size_t>(categorie - 1)].lettre;
        const Exercice& x = *exercice(std::string{lettre, '1'});
        QVERIFY(r.attendDonnees(x.donnee));
        const Listes& listes = r.app->donnees(x.donnee);
        const auto& liste = niveau == 1 ? listes.niveau1 : listes.niveau2;
        r.commence(categorie, niveau, 1); // 5 questions
        QCOMPARE(r.cadre()->exercice(), &x);
        QCOMPARE(r.cadre()->serie()->niveau(), niveau);
        QCOMPARE(r.cadre()->serie()->nbQuestions(), 5);
        const BoutonsUnites& b = *boutonsUnites(lettre);
        std::vector<Entree> vus;
        for (int q = 1; q <= 5; ++q) {
            QVERIFY(r.exoChoix());
            const Entree e = r.exoChoix()->entree();
            QCOMPARE(Harness::text(r.part(r.menuTop(), "txt_questions")), QString::number(q));
            QVERIFY2(std::find(liste.begin(), liste.end(), e) != liste.end(),
                     "a sentence of its level");
            QVERIFY2(std::find(vus.begin(), vus.end(), e) == vus.end(), "never asked twice");
            vus.push_back(e);
            QVERIFY(r.sentence().contains(QStringLiteral("...")));
            Harness::advance(400);
            const bool juste = q % 2 == 1;
            QQuickItem* bt = r.bouton(e[1], juste, b);
            QVERIFY(bt && Harness::visible(bt));
            r.h->click(bt);
            // The buttons are gone at once; a second press changes nothing.
            QCOMPARE(bt->opacity(), 0.0);
            r.h->click(bt);
            QCOMPARE(r.cadre()->serie()->score(), (q + 1) / 2);
            QQuickItem* correction = r.exoChoix()->correction();
            QVERIFY(correction);
            QCOMPARE(Harness::state(correction), juste ? 1 : 2);
            QVERIFY(!r.sentence().contains(QStringLiteral("...")));
            const QString couleur = qs(juste ? couleurs::kJusteTexte : couleurs::kFauxTexte);
            QString choisie;
            for (auto u : b.unites)
                if ((u == e[1]) == juste && choisie.isEmpty()) choisie = qs(std::string(u));
            const QString fin =
                b.pointEnCouleur
                    ? QStringLiteral("<font color=\"%1\">\u00A0%2.</font>").arg(couleur, choisie)
                    : QStringLiteral("<font color=\"%1\">\u00A0%2</font>.").arg(couleur, choisie);
            QVERIFY2(r.sentence().endsWith(fin), qPrintable(r.sentence()));
            if (!juste)
                QCOMPARE(Harness::text(r.part(correction, "val2")),
                         qs(texteCorrection2(e[0], e[1])));
            Harness::advance(400);
            QCOMPARE(
                Scene::part(r.menuTop(), QStringLiteral("jauge"))->property("echelle").toDouble(),
                std::floor(100.0 * ((q + 1) / 2) / q + 0.5) / 100);
            // Only M1 takes the quit button away at the last correction.
            QCOMPARE(Harness::visible(r.btQuitterExo()) && r.btQuitterExo()->x() < 1024,
                     q < 5 || !x.quitteCacheeALaFin);
            QPointer<QQuickItem> quitter = r.btQuitterExo();
            QPointer<QQuickItem> vue = r.exo();
            r.h->click(r.part(correction, "btContinuer"));
            if (q == 5 && !x.quitteCacheeALaFin) {
                // The quit button fades with the rest of the screen.
                Harness::advance(150);
                QVERIFY(quitter && vue);
                QVERIFY(quitter->opacity() > 0 && quitter->opacity() < 1);
                QCOMPARE(quitter->opacity(), vue->opacity());
            }
            Harness::advance(q < 5 ? 400 : 2500);
        }
        QVERIFY(!r.exo() && !r.menuTop() && !r.btQuitterExo());
        QVERIFY(r.bilan());
        QCOMPARE(r.ecranBilan()->scoreFinal(), 0.6);
        QCOMPARE(&r.ecranBilan()->exercice(), &x);
        QCOMPARE(Harness::text(r.part(r.bilan(), "txtExercice")), qs(x.intituleLong));
        QCOMPARE(Harness::text(r.part(r.bilan(), "niveau.val")), QStringLiteral("60%"));
        r.h->click(r.part(r.bilan(), "btQuitter"));
        Harness::advance(600);
        QCOMPARE(Harness::state(r.menuCat()), categorie);
    }

    void massesLaTonneEtLeBoutonQuitterALaFin() {
        Run r(QStringLiteral(CONVERTIS_SOURCE_DIR "/tests/ui/donnees"));
        QVERIFY(r.attendDonnees(Donnee::Masses));
        QCOMPARE(r.app->donnees(Donnee::Masses).niveau1.size(), 3u);
        QCOMPARE(r.app->donnees(Donnee::Masses).niveau2.size(), 4u);
        r.commence(2, 1, 1); // 5 questions from 3 level-1 sentences: the list starts over
        const BoutonsUnites& b = *boutonsUnites('M');
        bool tonneVue = false;
        for (int q = 1; q <= 5; ++q) {
            const Entree e = r.exoChoix()->entree();
            Harness::advance(400);
            r.h->click(r.bouton(e[1], false, b));
            QQuickItem* correction = r.exoChoix()->correction();
            QCOMPARE(Harness::state(correction), 2);
            if (e[1] == "t") {
                tonneVue = true;
                QCOMPARE(Harness::text(r.part(correction, "val")),
                         QStringLiteral("Dans ce cas, l'unité adaptée est la tonne (t)\u00A0:"));
                QCOMPARE(Harness::text(r.part(correction, "val2")),
                         QStringLiteral("Un camion de chantier pèse 12\u00A0t."));
            } else {
                QCOMPARE(Harness::text(r.part(correction, "val")),
                         qs("Dans ce cas, l'unité adaptée est le " + e[1] + "\u00A0:"));
            }
            // Masses: the full stop stays out of the colour.
            QVERIFY(r.sentence().endsWith(QStringLiteral("</font>.")));
            Harness::advance(400);
            // At the last correction of M1 the quit button goes: the series ends only by continue.
            QCOMPARE(Harness::visible(r.btQuitterExo()) && r.btQuitterExo()->x() < 1024, q < 5);
            r.h->click(r.part(correction, "btContinuer"));
            Harness::advance(q < 5 ? 400 : 2500);
        }
        QVERIFY(tonneVue);
        QCOMPARE(r.ecranBilan()->scoreFinal(), 0.0);
        QVERIFY(r.bilan());
    }

    void capacitesTroisBoutonsEtNiveauDeux() {
        Run r(QStringLiteral(CONVERTIS_SOURCE_DIR "/tests/ui/donnees"));
        QVERIFY(r.attendDonnees(Donnee::Capacites));
        r.commence(5, 2, 1);
        QCOMPARE(r.cadre()->serie()->niveau(), 2);
        QVERIFY(r.part(r.exo(), "bt03"));
        QVERIFY(!r.part(r.exo(), "bt04") || !Harness::visible(r.part(r.exo(), "bt04")));
        const Entree e = r.exoChoix()->entree();
        Harness::advance(400);
        r.h->click(r.bouton(e[1], true, *boutonsUnites('C')));
        QCOMPARE(r.cadre()->serie()->score(), 1);
        Harness::advance(400);
        QCOMPARE(Scene::part(r.menuTop(), QStringLiteral("jauge"))->property("echelle").toDouble(),
                 1.0);
        // Quitting in the middle of the series, confirmed, leaves nothing of it behind.
        QPointer<QQuickItem> vue = r.exo();
        QPointer<QQuickItem> correction = r.exoChoix()->correction();
        QVERIFY(correction);
        r.h->click(r.btQuitterExo());
        Harness::advance(600);
        r.h->click(r.part(r.confirmation(), "btAnnuler"));
        // Once the dialog has gone, the correction left on the screen fades inside the
        // exercise's picture, as one drawing.
        Harness::advance(600);
        QVERIFY(vue && correction);
        QVERIFY(vue->opacity() > 0 && vue->opacity() < 1);
        QVERIFY(Parcours::dansUneImage(correction, vue));
        QVERIFY(Parcours::image(correction, vue).contains(Parcours::boite(correction)));
        Harness::advance(600);
        QVERIFY(!r.genre() && !r.exo());
        QCOMPARE(Harness::state(r.menuCat()), 5);
    }

    void unDoubleClicSurCestPartiNeRepondPasALaPremiereQuestion_data() {
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<int>("categorie");
        QTest::addColumn<int>("ecart");       // ms between the two clicks
        QTest::addColumn<double>("abscisse"); // where on the validate button, from its left end
        QTest::newRow("C1 1920x1080") << QSize(1920, 1080) << 5 << 0 << 0.5;
        QTest::newRow("C1 1920x1080 lent") << QSize(1920, 1080) << 5 << 250 << 0.5;
        QTest::newRow("M1 1280x800") << QSize(1280, 800) << 2 << 100 << 0.25;
    }
    void unDoubleClicSurCestPartiNeRepondPasALaPremiereQuestion() {
        QFETCH(QSize, taille);
        QFETCH(int, categorie);
        QFETCH(int, ecart);
        QFETCH(double, abscisse);
        Run r(QStringLiteral(CONVERTIS_SOURCE_DIR), taille);
        QVERIFY(r.attendDonnees(categorie == 5 ? Donnee::Capacites : Donnee::Masses));
        r.configure(categorie);
        QQuickItem* valider = r.part(r.configuration(), "btValider");
        const QPointF point =
            valider->mapToScene(QPointF(abscisse * valider->width(), valider->height() / 2))
                .toPoint();
        r.h->pressAt(point);
        r.h->releaseAt(point);
        Harness::advance(ecart);
        r.h->pressAt(point);
        r.h->releaseAt(point);
        Harness::advance(1000);
        // Under the pointer lies a unit button: it was not answered, and it does not show as
        // chosen while the pointer rests on it.
        QVERIFY(r.exoChoix());
        QCOMPARE(r.cadre()->serie()->numQuestion(), 1);
        QVERIFY(!r.exoChoix()->correction());
        QQuickItem* dessous = nullptr;
        for (const char* nom : {"bt01", "bt02", "bt03", "bt04"})
            if (QQuickItem* bt = r.part(r.exo(), nom); bt && Scene::contient(bt, point))
                dessous = bt;
        QVERIFY2(dessous, "a unit button lies under the validate button");
        QCOMPARE(dessous->scale(), 1.0);
        QCOMPARE(dessous->property("lueur").toDouble(), 0.0);
        // Once the pointer moves, the button under it lights up and answers.
        r.h->moveTo(point + QPointF(1, 1));
        Harness::advance(400);
        QCOMPARE(dessous->scale(), 1.1);
        r.h->click(dessous);
        QVERIFY(r.exoChoix()->correction());
    }

    void unDoubleClicSurLeMenuNeLancePasLaSerie_data() {
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<int>("ecart");
        for (QSize taille : {QSize(1920, 1080), QSize(1280, 800), QSize(1024, 768)})
            for (int ecart : {0, 100, 150})
                QTest::addRow("%dx%d, %d ms", taille.width(), taille.height(), ecart)
                    << taille << ecart;
    }
    void unDoubleClicSurLeMenuNeLancePasLaSerie() {
        // The second click of a double click on an exercise button lands on the configuration
        // that is coming in: on its validate button, an option or nothing, it does nothing.
        QFETCH(QSize, taille);
        QFETCH(int, ecart);
        for (const char* bouton : {"bt01", "bt02", "bt03", "bt04", "bt05"}) {
            Run r(QStringLiteral(CONVERTIS_SOURCE_DIR), taille);
            r.h->click(r.boutonMenu(0));
            Harness::advance(900);
            const QPointF point = Harness::centre(r.part(r.menuCat(), bouton));
            r.h->click(r.part(r.menuCat(), bouton));
            Harness::advance(ecart);
            r.h->pressAt(point);
            r.h->releaseAt(point);
            Harness::advance(1000);
            QVERIFY2(r.configuration() && !r.cadre(), bouton);
            QCOMPARE(r.ecranConfig()->numLevel(), 1);
            QCOMPARE(r.ecranConfig()->nbQuestions(), r.ecranConfig()->exercice().comptes[0]);
            QCOMPARE(Harness::state(r.part(r.configuration(), "chooseQuestions")), 1);
            QCOMPARE(Harness::state(r.part(r.configuration(), "chooseLevel")), 1);
        }
    }

    void uneReponseDonneePendantLEntreeResteSurLaJauge() {
        Run r(QStringLiteral(CONVERTIS_SOURCE_DIR));
        QVERIFY(r.attendDonnees(Donnee::Capacites));
        r.configure(5);
        r.h->click(r.part(r.configuration(), "btValider"));
        Harness::advance(100); // the bar is still fading in
        const BoutonsUnites& b = *boutonsUnites('C');
        const Entree e = r.exoChoix()->entree();
        for (std::size_t k = 0; k < b.unites.size(); ++k)
            if (b.unites[k] == e[1]) r.exoChoix()->choose(static_cast<int>(k + 1));
        QCOMPARE(r.cadre()->serie()->score(), 1);
        Harness::advance(1000);
        QQuickItem* jauge = r.part(r.menuTop(), "jauge");
        QVERIFY(jauge->isVisible());
        QCOMPARE(jauge->property("echelle").toDouble(), 1.0);
    }

    void unNiveauSansQuestionNeCommencePas() {
        // A file whose records are all of level 2: level 2 starts, level 1 shows the dialog.
        QTemporaryDir dossier;
        QVERIFY(QDir(dossier.path()).mkpath(QStringLiteral("data")));
        QFile f(dossier.filePath(QStringLiteral("data/capacites.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Un seau contient 10;L;2.Une bouteille contient 75;cL;2.");
        f.close();
        Run r(dossier.path());
        QVERIFY(r.attendDonnees(Donnee::Capacites));
        r.commence(5, 2, 1);
        QVERIFY(r.exoChoix());
        QCOMPARE(r.cadre()->serie()->niveau(), 2);
        r.h->click(r.btQuitterExo());
        Harness::advance(600);
        r.h->click(r.part(r.confirmation(), "btAnnuler"));
        Harness::advance(1200);
        r.h->click(r.part(r.menuCat(), "bt01"));
        Harness::advance(700);
        r.h->click(r.part(r.configuration(), "btValider"));
        Harness::advance(700);
        QCOMPARE(classe(r.confirmation()), QStringLiteral("LoadError"));
        QVERIFY(!r.menuTop() && !r.exo());
    }

    void fichiersAbimes();
    void fichierManquantSeulSonExercice() {
        // The fixture folder has no lengths file: L1 shows the dialog, C1 starts.
        Run r(QStringLiteral(CONVERTIS_SOURCE_DIR "/tests/ui/donnees"));
        QVERIFY(Harness::waitFor([&] { return r.app->fichiersTraites() == 9; }));
        QVERIFY(!r.app->donneeLue(Donnee::Longueurs));
        QVERIFY(r.app->donneeLue(Donnee::Capacites));
        r.commence(1, 1, 1);
        QCOMPARE(r.confirmation()->property("classeVue").toString(), QStringLiteral("LoadError"));
        QVERIFY(!r.menuTop());
        r.h->click(r.part(r.confirmation(), "btAnnuler"));
        Harness::advance(800);
        QCOMPARE(Harness::state(r.menuCat()), 1);
        r.h->click(r.btBack());
        Harness::advance(800);
        r.commence(5, 1, 1);
        QVERIFY(r.exoChoix());
        QCOMPARE(r.cadre()->exercice()->id, "C1");
    }

    void aucunBoutonNeRepondAvantQueLaPhraseSoitLa_data() {
        QTest::addColumn<int>("categorie");
        QTest::addColumn<int>("delai"); // ms between Continue and the tap
        for (int c : {1, 2, 5})
            for (int delai : {0, 150, 220, 290})
                QTest::addRow("%c1, %d ms", kCategories[std::size_t(c - 1)].lettre, delai)
                    << c << delai;
    }
    // A tap on a unit button while the next sentence still fades in answers nothing; once it
    // is fully shown, the same tap answers.
    void aucunBoutonNeRepondAvantQueLaPhraseSoitLa() {
        QFETCH(int, categorie);
        QFETCH(int, delai);
        Run r(QStringLiteral(CONVERTIS_SOURCE_DIR));
        const char lettre = kCategories[std::size_t(categorie - 1)].lettre;
        QVERIFY(r.attendDonnees(exercice(std::string{lettre, '1'})->donnee));
        r.commence(categorie, 1, 1);
        Harness::advance(400);
        r.h->click(r.part(r.exo(), "bt01"));
        QVERIFY(r.exoChoix()->correction());
        Harness::advance(400);
        r.h->click(r.part(r.exoChoix()->correction(), "btContinuer"));
        QCOMPARE(r.cadre()->serie()->numQuestion(), 2);
        Harness::advance(delai);
        QQuickItem* phrase = r.part(r.exo(), "val");
        QVERIFY(phrase->opacity() < 1);
        r.h->click(r.part(r.exo(), "bt02"));
        QVERIFY(!r.exoChoix()->correction());
        QVERIFY(r.sentence().contains(QStringLiteral("...")));
        Harness::advance(400);
        QCOMPARE(phrase->opacity(), 1.0);
        r.h->click(r.part(r.exo(), "bt02"));
        QVERIFY(r.exoChoix()->correction());
    }

    void rienNeRepondPendantQueLaSerieSEnVa() {
        Run r(QStringLiteral(CONVERTIS_SOURCE_DIR));
        QVERIFY(r.attendDonnees(Donnee::Longueurs));
        r.commence(1, 1, 1);
        Harness::advance(400);
        QPointer<QQuickItem> bt = r.part(r.exo(), "bt02");
        ExoChoixUnite* exo = r.exoChoix();
        r.h->click(r.btQuitterExo());
        Harness::advance(600);
        r.h->click(r.part(r.confirmation(), "btAnnuler"));
        Harness::advance(550); // the dialog has gone; the exercise is fading out
        QVERIFY(bt && r.genre() == exo);
        r.h->click(bt);
        QCOMPARE(r.cadre()->serie()->score(), 0);
        QVERIFY(!exo->correction());
        Harness::advance(1200);
        QVERIFY(!r.genre() && !bt);
        QCOMPARE(Harness::state(r.menuCat()), 1);
    }
};

void TestSerie::fichiersAbimes() {
    // Damaged files, written on disk: each one only touches its own flag.
    QTemporaryDir dossier;
    QVERIFY(QDir(dossier.path()).mkpath(QStringLiteral("data")));
    auto ecrit = [&](const char* nom, const QByteArray& contenu) {
        QFile f(dossier.filePath(QStringLiteral("data/") + QLatin1String(nom)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    };
    ecrit("longueurs.txt", "");                     // empty
    ecrit("masses.txt", "Un chat p\xe8se 4;kg;1."); // not UTF-8
    ecrit("capacites.txt",
          "\xEF\xBB\xBFUn verre contient 20;cL;1.\r\nn'importe quoi.Un seau contient 10;L");
    // A large file within the limit is read whole; one a byte beyond it, however well formed,
    // is not read at all.
    const QByteArray fin = "pas un nombre;m\xC2\xB2;dm\xC2\xB2;1\n";
    const QByteArray ligne = "12;m\xC2\xB2;dm\xC2\xB2;1\n";
    QByteArray gros;
    while (gros.size() + ligne.size() + fin.size() <= Scene::tailleMaxFichier)
        gros += ligne;
    ecrit("aires.txt", gros + fin);
    const QByteArray comparaison = "1;m\xC2\xB2;100;dm\xC2\xB2;1\n";
    QByteArray tropGros = comparaison.repeated(Scene::tailleMaxFichier / comparaison.size() + 1);
    ecrit("airesComp.txt", tropGros);
    QVERIFY(tropGros.size() > Scene::tailleMaxFichier);
    Run r(dossier.path());
    QVERIFY(r.attendDonnees(Donnee::Capacites));
    // Four megabytes take a while to cut under the sanitizers.
    QVERIFY(Harness::waitFor([&] { return r.app->donneeLue(Donnee::AireConv); }, 120000));
    QVERIFY(Harness::waitFor([&] { return r.app->fichiersTraites() == 9; }));
    QVERIFY(!r.app->donneeLue(Donnee::Longueurs));
    QVERIFY(!r.app->donneeLue(Donnee::Masses));
    QVERIFY(!r.app->donneeLue(Donnee::AireComp));
    // The byte-order mark is dropped; the garbage record has no unit and is skipped; the last one
    // lacks its flag and its full stop but is whole: level 2 only.
    const Listes& c = r.app->donnees(Donnee::Capacites);
    QCOMPARE(c.niveau1.size(), 1u);
    QCOMPARE(c.niveau1[0][0], std::string("Un verre contient 20"));
    QCOMPARE(c.niveau2.size(), 2u);
    QCOMPARE(r.app->donnees(Donnee::AireConv).niveau1.size(),
             static_cast<std::size_t>(gros.count('\n')));
    // The menus and the other exercises go on as usual.
    r.commence(5, 1, 1);
    QVERIFY(r.exoChoix());
}

CONVERTIS_SCREEN_TEST(TestSerie)
#include "test_serie.moc"
