// Walks the real application through its screens and saves each one as a PNG, for looking at
// and for the README:  captures DIR WxH
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "exercises/ExoChoixUnite.h"
#include "platform/Scene.h"
#include "platform/testing/Harness.h"
#include "shell/Application.h"
#include "tests/ui/Vues.h"
#include "views/Contrats.h"
#include "views/Registre.h"

using platform::Harness;
using platform::Scene;

namespace {

struct Visite : Vues {
    Visite(QSize taille, const QString& donnees, const QString& dossier)
        : dossier_(dossier), taille_(taille) {
        scene.setRegistre(vues::gabarit);
        scene.setTailleFenetre(taille);
        scene.setDossierFichiers(donnees);
        scene.setOuvreur([](const QUrl&) { return true; });
        h = std::make_unique<Harness>(scene);
        app = std::make_unique<Application>(scene);
        a = app.get();
        app->demarre();
        Harness::waitFor(
            [this] { return app->donneeLue(Donnee::Longueurs) && app->donneeLue(Donnee::Masses); },
            3000);
        Harness::advance(500);
    }
    QQuickItem* part(QQuickItem* v, const QString& nom) const { return Scene::part(v, nom); }
    void clique(QQuickItem* item, int ms) {
        h->click(item);
        Harness::advance(ms);
    }
    void photo(const QString& nom) {
        Harness::waitFor([] { return false; }, 60); // pictures load in the background
        Harness::advance(16);
        const QString f = QDir(dossier_).filePath(
            QStringLiteral("%1-%2x%3.png").arg(nom).arg(taille_.width()).arg(taille_.height()));
        if (!h->grab(f)) qWarning("cannot write %s", qPrintable(f));
    }
    void survole(QQuickItem* item) {
        h->hover(item);
        Harness::advance(250);
    }
    // Steps the clock until the view is about half faded in, then takes its picture.
    void miFondu(const std::function<QQuickItem*()>& vue, const QString& nom) {
        for (int i = 0; i < 60 && !(vue() && vue()->opacity() >= 0.4); ++i)
            Harness::advance(16);
        photo(nom);
    }
    void touche(Qt::Key k, int fois, Qt::KeyboardModifiers m = Qt::NoModifier) {
        for (int i = 0; i < fois; ++i)
            h->key(k, m);
        Harness::advance(32);
    }
    void categorie(int c) { clique(boutonMenu(c - 1), 900); }

    platform::Scene scene;
    std::unique_ptr<Harness> h;
    std::unique_ptr<Application> app;
    QString dossier_;
    QSize taille_;
};

} // namespace

int main(int argc, char* argv[]) {
    platform::Harness::prepareEnvironment();
    QGuiApplication qapp(argc, argv);
    platform::Harness::installClock();
    if (argc < 3) {
        qWarning("usage: captures DIR WxH");
        return 2;
    }
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    const QStringList wh = QString::fromLatin1(argv[2]).split(QLatin1Char('x'));
    const QSize taille(wh.value(0).toInt(), wh.value(1).toInt());
    QDir().mkpath(dossier);
    const QString donnees = QStringLiteral(CONVERTIS_SOURCE_DIR);

    {
        Visite v(taille, donnees, dossier);
        v.photo(QStringLiteral("menu"));
        // The focus ring, as a pupil who uses the keyboard sees it.
        v.touche(Qt::Key_Tab, 4);
        v.photo(QStringLiteral("menu-clavier"));
        v.touche(Qt::Key_Tab, 5, Qt::ShiftModifier);
        // The about and more-apps panels, a card lit under the pointer.
        const VueBarreIcone barre = platform::lie<VueBarreIcone>(v.principal()->barreIcone());
        v.clique(barre.btInfos, 400);
        v.photo(QStringLiteral("a-propos"));
        v.touche(Qt::Key_Escape, 1);
        Harness::advance(400);
        v.clique(barre.btPub, 400);
        v.survole(v.part(v.principal()->panneau()->panneau(), QStringLiteral("card3")));
        Harness::advance(300);
        v.photo(QStringLiteral("autres-applications"));
        v.touche(Qt::Key_Escape, 1);
        Harness::advance(400);
        // Views caught half-way through their fades, where overlapping parts would show.
        v.clique(v.boutonMenu(0), 0);
        v.miFondu([&v] { return v.menuCat(); }, QStringLiteral("categorie-fondu"));
        Harness::advance(600);
        v.photo(QStringLiteral("categorie-longueurs"));
        // A button under the pointer, then one held pressed (released off every button).
        v.survole(v.part(v.menuCat(), QStringLiteral("bt02")));
        v.photo(QStringLiteral("categorie-survol"));
        v.h->press(v.part(v.menuCat(), QStringLiteral("btM1")));
        Harness::advance(250);
        v.photo(QStringLiteral("categorie-appui"));
        v.h->releaseAt({2, 2});
        v.clique(v.part(v.menuCat(), QStringLiteral("bt04")), 0);
        v.miFondu([&v] { return v.configuration(); }, QStringLiteral("configuration-fondu"));
        Harness::advance(600);
        v.clique(v.part(v.configuration(), QStringLiteral("chooseLevel.bt02")), 50);
        v.survole(v.part(v.configuration(), QStringLiteral("chooseQuestions.bt03")));
        v.photo(QStringLiteral("configuration"));
        v.clique(v.part(v.configuration(), QStringLiteral("btValider")), 1000);
        v.photo(QStringLiteral("cadre-exercice"));
        v.clique(v.btQuitterExo(), 700);
        v.photo(QStringLiteral("confirmation"));
        v.clique(v.part(v.confirmation(), QStringLiteral("btAnnuler")), 1300);
        v.clique(v.part(v.menuCat(), QStringLiteral("bt01")), 800);
        v.clique(v.part(v.configuration(), QStringLiteral("btValider")), 1000);
        v.photo(QStringLiteral("l1-question"));
        auto* exo = dynamic_cast<ExoChoixUnite*>(v.genre());
        const bool kmVoulu = exo && exo->entree()[1] == "km";
        v.clique(v.part(v.exo(), kmVoulu ? QStringLiteral("bt02") : QStringLiteral("bt01")), 500);
        v.photo(QStringLiteral("l1-correction"));
        v.touche(Qt::Key_Tab, 1);
        v.photo(QStringLiteral("l1-correction-clavier"));
        // The rest of the series, four right out of five.
        Serie& serie = *v.cadre()->serie();
        while (serie.numQuestion() < 5) {
            serie.nouvelleQuestion();
            serie.repond(true);
        }
        v.cadre()->finSerie();
        v.miFondu([&v] { return v.bilan(); }, QStringLiteral("bilan-fondu"));
        Harness::advance(2200);
        v.photo(QStringLiteral("bilan"));
        // The QR window: the names typed, a warning, then the code.
        v.clique(v.part(v.bilan(), QStringLiteral("btGenereQR")), 700);
        QQuickItem* fenetre = v.ecranBilan()->fenetreQR()->codeQR();
        const auto frappe = [&v](const QString& texte) {
            for (QChar c : texte)
                for (QTest::KeyAction a : {QTest::Press, QTest::Release})
                    QTest::sendKeyEvent(a, v.scene.fenetre(), Qt::Key_unknown, QString(c),
                                        Qt::NoModifier);
        };
        frappe(QStringLiteral("Ly"));
        v.h->click(v.part(fenetre, QStringLiteral("ch_Prenom")));
        frappe(QStringLiteral("Zoé"));
        v.clique(v.part(fenetre, QStringLiteral("btValider")), 50);
        v.photo(QStringLiteral("qr-page1"));
        v.part(fenetre, QStringLiteral("ch_Nom"))
            ->setProperty("text", QStringLiteral("N'Diaye-Sall"));
        v.clique(v.part(fenetre, QStringLiteral("btValider")), 50);
        v.photo(QStringLiteral("qr-page2"));
        v.clique(v.part(fenetre, QStringLiteral("btQuitter")), 400);
        v.clique(v.part(v.bilan(), QStringLiteral("btQuitter")), 800);
        v.clique(v.btBack(), 900);
        v.categorie(3);
        v.photo(QStringLiteral("categorie-aires"));
        v.clique(v.part(v.menuCat(), QStringLiteral("btM0")), 1000);
        v.photo(QStringLiteral("lecon"));
    }
    {
        QTemporaryDir vide;
        Visite v(taille, vide.path(), dossier);
        v.categorie(2);
        v.clique(v.part(v.menuCat(), QStringLiteral("bt01")), 800);
        v.clique(v.part(v.configuration(), QStringLiteral("btValider")), 800);
        v.photo(QStringLiteral("erreur-chargement"));
    }
    return 0;
}
