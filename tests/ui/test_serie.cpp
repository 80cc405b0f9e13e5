// A pupil plays the "choose the adapted unit" series through to the results screen.
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "exercises/ExoChoixUnite.h"
#include "platform/Scene.h"
#include "platform/testing/Harness.h"
#include "shell/Application.h"
#include "shell/Ecrans.h"
#include "views/Registre.h"

using platform::Harness;
using platform::qs;
using platform::Scene;

namespace {

struct Run {
    explicit Run(const QString& dossier) {
        scene.setRegistre(vues::gabarit);
        scene.setTailleFenetre({1024, 768});
        scene.setDossierFichiers(dossier);
        h = std::make_unique<Harness>(scene);
        app = std::make_unique<Application>(scene);
        app->demarre();
        Harness::advance(500);
    }
    bool attendDonnees(Donnee d) {
        return Harness::waitFor([&] { return app->dataSuccess[static_cast<std::size_t>(d)]; });
    }
    QQuickItem* part(QQuickItem* v, const char* nom) const {
        return Scene::part(v, QString::fromLatin1(nom));
    }
    // From the main menu to the first question of exercise 1 of category c.
    void commence(int c, int niveau, int compte) {
        h->click(app->boutonsMenu[static_cast<std::size_t>(c - 1)]);
        Harness::advance(900);
        h->click(part(app->menuCat, "bt01"));
        Harness::advance(700);
        h->click(
            part(app->configuration, QStringLiteral("chooseLevel.bt0%1").arg(niveau).toLatin1()));
        h->click(part(app->configuration,
                      QStringLiteral("chooseQuestions.bt0%1").arg(compte).toLatin1()));
        h->click(part(app->configuration, "btValider"));
        Harness::advance(1000);
    }
    ExoChoixUnite* exo() const { return dynamic_cast<ExoChoixUnite*>(app->genre()); }
    QString sentence() const { return Harness::text(part(app->exo, "val")); }
    // The button of a unit, or of another unit when juste is false.
    QQuickItem* bouton(const std::string& attendue, bool juste, const BoutonsUnites& b) const {
        for (std::size_t k = 0; k < b.unites.size(); ++k)
            if ((b.unites[k] == attendue) == juste)
                return part(app->exo, QStringLiteral("bt0%1").arg(k + 1).toLatin1());
        return nullptr;
    }

    platform::Scene scene;
    std::unique_ptr<Harness> h;
    std::unique_ptr<Application> app;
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
        const Listes& listes = r.app->donnees[static_cast<std::size_t>(x.donnee)];
        const auto& liste = niveau == 1 ? listes.niveau1 : listes.niveau2;
        r.commence(categorie, niveau, 1); // 5 questions
        QCOMPARE(r.app->id_exo, qs(std::string(x.id)));
        QCOMPARE(r.app->numLevel, niveau);
        QCOMPARE(r.app->nbQuestions, 5);
        const BoutonsUnites& b = *boutonsUnites(lettre);
        std::vector<Entree> vus;
        for (int q = 1; q <= 5; ++q) {
            QVERIFY(r.exo());
            const Entree e = r.exo()->entree();
            QCOMPARE(Harness::text(r.part(r.app->menuTop, "txt_questions")), QString::number(q));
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
            QCOMPARE(r.app->score, (q + 1) / 2);
            QQuickItem* correction = r.exo()->correction();
            QVERIFY(correction);
            QCOMPARE(Harness::state(correction), juste ? 1 : 2);
            QVERIFY(!r.sentence().contains(QStringLiteral("...")));
            const QString couleur = juste ? QStringLiteral("#7BCA88") : QStringLiteral("#FB6A7B");
            QString choisie;
            for (auto u : b.unites)
                if ((u == e[1]) == juste && choisie.isEmpty()) choisie = qs(std::string(u));
            const QString fin =
                b.pointEnCouleur
                    ? QStringLiteral("<font color=\"%1\"> %2.</font>").arg(couleur, choisie)
                    : QStringLiteral("<font color=\"%1\"> %2</font>.").arg(couleur, choisie);
            QVERIFY2(r.sentence().endsWith(fin), qPrintable(r.sentence()));
            if (!juste)
                QCOMPARE(Harness::text(r.part(correction, "val2")), qs(e[0] + " " + e[1] + "."));
            Harness::advance(400);
            QCOMPARE(r.app->pourcentage, std::floor(100.0 * ((q + 1) / 2) / q + 0.5) / 100);
            // Only M1 takes the quit button away at the last correction.
            QCOMPARE(Harness::visible(r.app->btQuitterExo) && r.app->btQuitterExo->x() < 1024,
                     q < 5 || !x.quitteCacheeALaFin);
            r.h->click(r.part(correction, "btContinuer"));
            Harness::advance(q < 5 ? 400 : 2500);
        }
        QVERIFY(!r.app->exo && !r.app->menuTop && !r.app->btQuitterExo);
        QVERIFY(r.app->bilan);
        QCOMPARE(r.app->scoreFinal, 0.6);
        QCOMPARE(r.app->intituleLong, qs(std::string(x.intituleLong)));
        QCOMPARE(r.app->intituleCourt, qs(std::string(x.intituleCourt)));
        QCOMPARE(Harness::text(r.part(r.app->bilan, "niveau.val")), QStringLiteral("60%"));
        r.h->click(r.part(r.app->bilan, "btQuitter"));
        Harness::advance(600);
        QCOMPARE(Harness::state(r.app->menuCat), categorie);
    }

    void massesLaTonneEtLeBoutonQuitterALaFin() {
        Run r(QStringLiteral(CONVERTIS_SOURCE_DIR "/tests/ui/donnees"));
        QVERIFY(r.attendDonnees(Donnee::Masses));
        QCOMPARE(r.app->donnees[1].niveau1.size(), 3u);
        QCOMPARE(r.app->donnees[1].niveau2.size(), 4u);
        r.commence(2, 1, 1); // 5 questions from 3 level-1 sentences: the list starts over
        const BoutonsUnites& b = *boutonsUnites('M');
        bool tonneVue = false;
        for (int q = 1; q <= 5; ++q) {
            const Entree e = r.exo()->entree();
            Harness::advance(400);
            r.h->click(r.bouton(e[1], false, b));
            QQuickItem* correction = r.exo()->correction();
            QCOMPARE(Harness::state(correction), 2);
            if (e[1] == "t") {
                tonneVue = true;
                QCOMPARE(Harness::text(r.part(correction, "val")),
                         QStringLiteral("Dans ce cas, l'unité adaptée est la tonne (t) :"));
                QCOMPARE(Harness::text(r.part(correction, "val2")),
                         QStringLiteral("Un camion de chantier pèse 12 t."));
            } else {
                QCOMPARE(Harness::text(r.part(correction, "val")),
                         qs("Dans ce cas, l'unité adaptée est le " + e[1] + " :"));
            }
            // Masses: the full stop stays out of the colour.
            QVERIFY(r.sentence().endsWith(QStringLiteral("</font>.")));
            Harness::advance(400);
            // At the last correction of M1 the quit button goes: the series ends only by continue.
            QCOMPARE(Harness::visible(r.app->btQuitterExo) && r.app->btQuitterExo->x() < 1024,
                     q < 5);
            r.h->click(r.part(correction, "btContinuer"));
            Harness::advance(q < 5 ? 400 : 2500);
        }
        QVERIFY(tonneVue);
        QCOMPARE(r.app->scoreFinal, 0.0);
        QVERIFY(r.app->bilan);
    }

    void capacitesTroisBoutonsEtNiveauDeux() {
        Run r(QStringLiteral(CONVERTIS_SOURCE_DIR "/tests/ui/donnees"));
        QVERIFY(r.attendDonnees(Donnee::Capacites));
        r.commence(5, 2, 1);
        QCOMPARE(r.app->numLevel, 2);
        QVERIFY(r.part(r.app->exo, "bt03"));
        QVERIFY(!r.part(r.app->exo, "bt04") || !Harness::visible(r.part(r.app->exo, "bt04")));
        const Entree e = r.exo()->entree();
        Harness::advance(400);
        r.h->click(r.bouton(e[1], true, *boutonsUnites('C')));
        QCOMPARE(r.app->score, 1);
        QCOMPARE(r.app->pourcentage, 1.0);
        // Quitting in the middle of the series, confirmed, leaves nothing of it behind.
        r.h->click(r.app->btQuitterExo);
        Harness::advance(600);
        r.h->click(r.part(r.app->confirmation, "btAnnuler"));
        Harness::advance(1200);
        QVERIFY(!r.app->genre() && !r.app->exo);
        QCOMPARE(Harness::state(r.app->menuCat), 5);
    }

    void fichiersAbimes();
    void fichierManquantSeulSonExercice() {
        // The fixture folder has no lengths file: L1 shows the dialog, C1 starts.
        Run r(QStringLiteral(CONVERTIS_SOURCE_DIR "/tests/ui/donnees"));
        QVERIFY(Harness::waitFor([&] { return r.app->fichiersTraites == 9; }));
        QVERIFY(!r.app->dataSuccess[static_cast<std::size_t>(Donnee::Longueurs)]);
        QVERIFY(r.app->dataSuccess[static_cast<std::size_t>(Donnee::Capacites)]);
        r.commence(1, 1, 1);
        QCOMPARE(r.app->confirmation->property("classeVue").toString(),
                 QStringLiteral("LoadError"));
        QVERIFY(!r.app->menuTop);
        r.h->click(r.part(r.app->confirmation, "btAnnuler"));
        Harness::advance(800);
        QCOMPARE(Harness::state(r.app->menuCat), 1);
        r.h->click(r.app->btBack);
        Harness::advance(800);
        r.commence(5, 1, 1);
        QVERIFY(r.exo());
        QCOMPARE(r.app->id_exo, QStringLiteral("C1"));
    }

    void rienNeRepondPendantQueLaSerieSEnVa() {
        Run r(QStringLiteral(CONVERTIS_SOURCE_DIR));
        QVERIFY(r.attendDonnees(Donnee::Longueurs));
        r.commence(1, 1, 1);
        Harness::advance(400);
        QPointer<QQuickItem> bt = r.part(r.app->exo, "bt02");
        ExoChoixUnite* exo = r.exo();
        r.h->click(r.app->btQuitterExo);
        Harness::advance(600);
        r.h->click(r.part(r.app->confirmation, "btAnnuler"));
        Harness::advance(550); // the dialog has gone; the exercise is fading out
        QVERIFY(bt && r.app->genre() == exo);
        r.h->click(bt);
        QCOMPARE(r.app->score, 0);
        QVERIFY(!exo->correction());
        Harness::advance(1200);
        QVERIFY(!r.app->genre() && !bt);
        QCOMPARE(Harness::state(r.app->menuCat), 1);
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
    QByteArray gros;
    while (gros.size() < 4 * 1024 * 1024)
        gros += "12;m\xC2\xB2;dm\xC2\xB2;1\n";
    ecrit("aires.txt", gros + "pas un nombre;m\xC2\xB2;dm\xC2\xB2;1\n");
    Run r(dossier.path());
    QVERIFY(r.attendDonnees(Donnee::Capacites));
    QVERIFY(r.attendDonnees(Donnee::AireConv));
    QVERIFY(Harness::waitFor([&] { return r.app->fichiersTraites == 9; }));
    QVERIFY(!r.app->dataSuccess[static_cast<std::size_t>(Donnee::Longueurs)]);
    QVERIFY(!r.app->dataSuccess[static_cast<std::size_t>(Donnee::Masses)]);
    // The byte-order mark is dropped; the garbage record has no unit and is skipped; the last one
    // lacks its flag and its full stop but is whole: level 2 only.
    const Listes& c = r.app->donnees[static_cast<std::size_t>(Donnee::Capacites)];
    QCOMPARE(c.niveau1.size(), 1u);
    QCOMPARE(c.niveau1[0][0], std::string("Un verre contient 20"));
    QCOMPARE(c.niveau2.size(), 2u);
    QCOMPARE(r.app->donnees[static_cast<std::size_t>(Donnee::AireConv)].niveau1.size(),
             static_cast<std::size_t>(gros.count('\n')));
    // The menus and the other exercises go on as usual.
    r.commence(5, 1, 1);
    QVERIFY(r.exo());
}

CONVERTIS_SCREEN_TEST(TestSerie)
#include "test_serie.moc"
