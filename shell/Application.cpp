/*
 * Starts the program and decides which screen follows which. demarre fixes the layout size,
 * launches the reading of the question files and shows the menu without waiting for them. Each
 * screen is built with callbacks that lead back here, and change puts it in place before its own
 * opening method is called. numCourant_ says which menu retourMenu shows, while donnees_ and
 * dataSuccess_ tell goExo whether a series has questions. A finished series goes to chargeBilan,
 * from which a lesson or a round of missed questions can start.
 */
#include "shell/Application.h"

#include <QtQml/QQmlExtensionPlugin>

#include "model/faits/Disposition.h"
#include "model/menus/Menus.h"
#include "model/mesures/Echelles.h"
#include "model/mesures/NombresFrancais.h"
#include "shell/CadreExercice.h"
#include "shell/EcranBilan.h"
#include "shell/EcranConfiguration.h"
#include "shell/MenuCategorie.h"
#include "shell/MenuPrincipal.h"

// The drawings are a static QML module linked into the program.
Q_IMPORT_QML_PLUGIN(Convertis_ViewsPlugin)

using platform::qs;
using platform::Scene;

Application::Application(platform::Scene& scene, QObject* parent)
    : QObject(parent), scene_(scene) {}

Application::~Application() = default;

// ---------------------------------------------------------------------------------------------
// Start-up

void Application::demarre() {
    // Full screen comes before the size is fixed and read, because every screen built later
    // receives taille_.
    if (estWindows(Scene::nomSysteme().toStdString())) scene_.pleinEcran();
    // The layout is measured once: a window that is not full screen keeps that size.
    scene_.fixeTaille();
    taille_ = scene_.tailleEcran();
    ecranLarge_ = estEcranLarge(taille_.width(), taille_.height());
    numCourant_ = 0;

    // The scales are built once and shared by every measure of their quantity.
    for (int c = 1; c <= 5; ++c)
        echelleDeCategorie(c);

    // The flags are down before any reading starts, so an exercise opened early finds its file
    // unread, not half loaded.
    dataSuccess_.fill(false);
    for (std::size_t i = 0; i < fichiersDonnees.size(); ++i)
        chargementData(static_cast<Donnee>(i));
    retourMenu();
}

void Application::chargementData(Donnee donnee) {
    const auto i = static_cast<std::size_t>(donnee);
    const FichierDonnees& fichier = fichiersDonnees[i];
    // The cutting runs on the reading thread, so a large file never holds the screens back;
    // the shuffle draws from the one random source, here.
    scene_.traiteFichierTexte(
        qs(fichier.chemin),
        [this, i, &fichier](const QString& texte) -> Rappel {
            // This step fills a Listes of its own and leaves the members alone, as it runs on the
            // reading thread. The shared pointer carries the result to the returned step, which
            // does touch them.
            auto listes = std::make_shared<Listes>(decoupeFichier(texte.toStdString(), fichier));
            return [this, i, listes] {
                randomize(listes->niveau1);
                randomize(listes->niveau2);
                donnees_[i] = std::move(*listes);
                // The lists are complete before the flag says so. A file with nothing usable
                // stays unread; whether the chosen level has questions is seen when its series
                // starts.
                dataSuccess_[i] = !donnees_[i].niveau1.empty() || !donnees_[i].niveau2.empty();
                fichierTraite();
            };
        },
        [this, i] {
            dataSuccess_[i] = false;
            fichierTraite();
        });
}

void Application::fichierTraite() {
    // Failed files count as well as read ones, so the callback does not wait for a file that
    // cannot be read. The exchange empties it before the call, so it runs once.
    if (++fichiersTraites_ == static_cast<int>(fichiersDonnees.size()) && quandDonneesTraitees_)
        std::exchange(quandDonneesTraitees_, {})();
}

// ---------------------------------------------------------------------------------------------
// Screen flow

void Application::retourMenu() {
    // 0 stands for the main menu, another number for that category's menu. The menus' callbacks
    // change numCourant_ and come back here, so moving between them is this same method run again.
    // quandMenuPret_ is given away to the first main menu built; later ones get an empty callback.
    if (numCourant_ == 0) {
        auto menu = std::make_unique<MenuPrincipal>(
            scene_, taille_,
            [this](int numero) {
                numCourant_ = numero;
                retourMenu();
            },
            std::exchange(quandMenuPret_, {}));
        change(std::move(menu)).chargeMain();
        return;
    }
    auto menu = std::make_unique<MenuCategorie>(
        scene_, taille_, numCourant_, [this](const EntreeMenu& e) { ouvre(e); },
        [this] {
            numCourant_ = 0;
            retourMenu();
        });
    change(std::move(menu)).chargeSousmenu();
}

Application::Rappel Application::goExoCategorie(int categorie, int n) {
    // The entry is looked up when the action runs, not when it is made; a number without an entry
    // does nothing.
    return [this, categorie, n] {
        if (const EntreeMenu* e = entreeMenu(categorie, n)) ouvre(*e);
    };
}

void Application::ouvre(const EntreeMenu& e) {
    // An exercise with settings passes through the configuration screen first; other entries open
    // straight in a frame. In the callback, retravailDuCadre reads the current screen, so it must
    // be evaluated before chargeBilan puts the results there.
    if (e.genre != GenreEntree::Configuration) {
        auto cadre = std::make_unique<CadreExercice>(
            scene_, taille_, [this] { retourMenu(); },
            [this](const Serie& s, const Exercice& x, const diagnostic::Releve& r) {
                chargeBilan(s, x, r, retravailDuCadre());
            });
        change(std::move(cadre)).ouvre(e);
        return;
    }
    // A configuration entry must name a known exercise, since the pointer is dereferenced at once.
    // The callback keeps a reference to it, not a copy.
    const Exercice& x = *exercice(e.exercice);
    auto config = std::make_unique<EcranConfiguration>(
        scene_, taille_, x, [this, &x](int niveau, int nb) { goExo(x, niveau, nb); },
        [this] { retourMenu(); });
    change(std::move(config)).placeConfiguration();
}

void Application::goExo(const Exercice& x, int niveau, int nbQuestions) {
    auto cadre = std::make_unique<CadreExercice>(
        scene_, taille_, [this] { retourMenu(); },
        [this](const Serie& s, const Exercice& ex, const diagnostic::Releve& r) {
            chargeBilan(s, ex, r, retravailDuCadre());
        });
    // The frame is put in place before the check, because the load-error dialog opens inside it.
    CadreExercice& c = change(std::move(cadre));
    // Null when the exercise uses no file or its file is unread; posable receives that null and
    // decides for its kind.
    std::vector<Entree>* questions = listeDe(x, niveau);
    // A series that cannot be asked at this level, from a file unread or whose entries its kind
    // cannot ask, even when the other level has some, gives the load-error dialog.
    if (!ligneGenre(x.genre).posable(x, niveau, questions)) {
        c.openErrorLoading();
        return;
    }
    c.chargeExo(x, niveau, nbQuestions, questions);
}

void Application::ouvreExercice(const Exercice& x) {
    // The first character of the id gives the category, so leaving the exercise leads to that
    // category's menu.
    numCourant_ = numeroCategorie(x.id[0]);
    precedent_.reset();
    ecran_.reset();
    goExo(x, 1, x.comptes[0]);
}

void Application::chargeBilan(const Serie& serie, const Exercice& exercice,
                              const diagnostic::Releve& releve, const Retravail& retravail) {
    // The callbacks hold copies of the series, the record and the missed questions, since they may
    // run after the frame that produced them has gone. noms_ is handed in and written back, so
    // names typed here are offered again on the next results.
    auto bilan = std::make_unique<EcranBilan>(
        scene_, taille_, serie, exercice, [this] { retourMenu(); }, noms_,
        [this](const Noms& noms) { noms_ = noms; }, releve,
        [this, serie, &exercice, releve, retravail](diagnostic::PageLecon page) {
            revoitLecon(page, serie, exercice, releve, retravail);
        },
        retravail,
        [this, &exercice, niveau = serie.niveau(), manquees = retravail.manquees] {
            retravaille(exercice, niveau, manquees);
        });
    change(std::move(bilan)).chargeBilan();
}

std::vector<Entree>* Application::listeDe(const Exercice& x, int niveau) {
    // A read file can still have an empty list for this level: the pointer is then not null, and
    // posable has to judge the list.
    if (x.donnee == Donnee::Aucune || !donneeLue(x.donnee)) return nullptr;
    Listes& listes = donnees_[static_cast<std::size_t>(x.donnee)];
    return niveau == 1 ? &listes.niveau1 : &listes.niveau2;
}

Retravail Application::retravailDuCadre() const {
    const CadreExercice* c = ecran<CadreExercice>();
    // When the current screen is not a frame, the result is an empty Retravail.
    return c ? Retravail{c->manquees(), c->entrainement()} : Retravail{};
}

void Application::revoitLecon(diagnostic::PageLecon page, const Serie& serie,
                              const Exercice& exercice, const diagnostic::Releve& releve,
                              const Retravail& retravail) {
    const EntreeMenu* e = nullptr;
    for (const EntreeMenu& k : kEntreesMenu)
        if (k.genre == GenreEntree::Lecon && k.vue == page.lecon) e = &k;
    // With no menu entry for that lesson, the results are simply shown again.
    if (!e) return chargeBilan(serie, exercice, releve, retravail);
    // Leaving the lesson brings the same results back.
    auto cadre = std::make_unique<CadreExercice>(
        scene_, taille_,
        [this, serie, &exercice, releve, retravail] {
            chargeBilan(serie, exercice, releve, retravail);
        },
        [](const Serie&, const Exercice&, const diagnostic::Releve&) {});
    change(std::move(cadre)).ouvre(*e, page.page);
}

void Application::retravaille(const Exercice& x, int niveau,
                              const std::vector<QuestionSaisie>& manquees) {
    constexpr std::size_t kQuestionsRetravail = 5;
    // Takes the first five missed questions at most: eight missed give five, three give three.
    std::vector<QuestionSaisie> formes(
        manquees.begin(), manquees.begin() + static_cast<std::ptrdiff_t>(
                                                 std::min(manquees.size(), kQuestionsRetravail)));
    auto cadre = std::make_unique<CadreExercice>(
        scene_, taille_, [this] { retourMenu(); },
        [this](const Serie& s, const Exercice& ex, const diagnostic::Releve& r) {
            chargeBilan(s, ex, r, retravailDuCadre());
        });
    CadreExercice& c = change(std::move(cadre));
    // Counted before formes is moved from: within the call below, the order in which arguments are
    // evaluated is not fixed.
    const int n = static_cast<int>(formes.size());
    c.chargeExo(x, niveau, n, listeDe(x, niveau), std::move(formes));
}
