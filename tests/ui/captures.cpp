// Walks the real application through its screens and saves each one as a PNG, for looking at
// and for the README:  captures DIR WxH
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <memory>

#include "exercises/ExoChoixUnite.h"
#include "platform/Scene.h"
#include "platform/testing/Harness.h"
#include "shell/Application.h"
#include "views/Registre.h"

using platform::Harness;
using platform::Scene;

namespace {

struct Visite {
    Visite(QSize taille, const QString& donnees, const QString& dossier)
        : dossier_(dossier), taille_(taille) {
        scene.setRegistre(vues::gabarit);
        scene.setTailleFenetre(taille);
        scene.setDossierFichiers(donnees);
        scene.setOuvreur([](const QUrl&) { return true; });
        h = std::make_unique<Harness>(scene);
        app = std::make_unique<Application>(scene);
        app->demarre();
        Harness::waitFor([this] { return app->dataSuccess[0] && app->dataSuccess[1]; }, 3000);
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
    void categorie(int c) { clique(app->boutonsMenu[static_cast<std::size_t>(c - 1)], 900); }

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
        v.categorie(1);
        v.photo(QStringLiteral("categorie-longueurs"));
        v.clique(v.part(v.app->menuCat, QStringLiteral("bt04")), 800);
        v.clique(v.part(v.app->configuration, QStringLiteral("chooseLevel.bt02")), 50);
        v.photo(QStringLiteral("configuration"));
        v.clique(v.part(v.app->configuration, QStringLiteral("btValider")), 1000);
        v.photo(QStringLiteral("cadre-exercice"));
        v.clique(v.app->btQuitterExo, 700);
        v.photo(QStringLiteral("confirmation"));
        v.clique(v.part(v.app->confirmation, QStringLiteral("btAnnuler")), 1300);
        v.clique(v.part(v.app->menuCat, QStringLiteral("bt01")), 800);
        v.clique(v.part(v.app->configuration, QStringLiteral("btValider")), 1000);
        v.photo(QStringLiteral("l1-question"));
        auto* exo = dynamic_cast<ExoChoixUnite*>(v.app->genre());
        const bool kmVoulu = exo && exo->entree()[1] == "km";
        v.clique(v.part(v.app->exo, kmVoulu ? QStringLiteral("bt02") : QStringLiteral("bt01")),
                 500);
        v.photo(QStringLiteral("l1-correction"));
        v.app->score = 4;
        v.app->numQuestion = 5;
        v.app->nbQuestions = 5;
        v.app->finSerie();
        Harness::advance(2600);
        v.photo(QStringLiteral("bilan"));
        v.clique(v.part(v.app->bilan, QStringLiteral("btQuitter")), 800);
        v.clique(v.app->btBack, 900);
        v.categorie(3);
        v.photo(QStringLiteral("categorie-aires"));
        v.clique(v.part(v.app->menuCat, QStringLiteral("btM0")), 1000);
        v.photo(QStringLiteral("lecon"));
    }
    {
        QTemporaryDir vide;
        Visite v(taille, vide.path(), dossier);
        v.categorie(2);
        v.clique(v.part(v.app->menuCat, QStringLiteral("bt01")), 800);
        v.clique(v.part(v.app->configuration, QStringLiteral("btValider")), 800);
        v.photo(QStringLiteral("erreur-chargement"));
    }
    return 0;
}
