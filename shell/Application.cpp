#include "shell/Application.h"

#include <QColor>
#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <cmath>

#include "Conversions/Echelles.h"
#include "platform/Scene.h"
#include "shell/Ecrans.h"
#include "Conversions/NombresFrancais.h"
#include "shell/Reglages.h"

// The drawings are a static QML module linked into the program.
Q_IMPORT_QML_PLUGIN(Convertis_ViewsPlugin)

using platform::Easing;
using platform::qs;
using platform::Scene;

namespace {

constexpr int kTransition = 300;     // ms, the rule for transitions
constexpr double kOmbreRepos = 0.55; // a category button's shadow, deeper under the pointer

double hauteurVue(QQuickItem* v) {
    return v ? v->height() * v->scale() : 0;
}
double largeurVue(QQuickItem* v) {
    return v ? v->width() * v->scale() : 0;
}

// Makes a button a square of the given side about its own centre, fading to the given opacity;
// at once when ms is 0.
void carreAuCentre(Scene& scene, QQuickItem* bt, double cote, double opacite, int ms, Easing e) {
    if (!bt) return;
    const QPointF centre(bt->x() + bt->width() / 2, bt->y() + bt->height() / 2);
    const platform::Proprietes vers{{"width", cote},
                                    {"height", cote},
                                    {"x", centre.x() - cote / 2},
                                    {"y", centre.y() - cote / 2},
                                    {"opacity", opacite}};
    if (ms > 0) {
        scene.anime(bt, vers, ms, 0, e);
        return;
    }
    for (const auto& [nom, valeur] : vers)
        bt->setProperty(nom.constData(), valeur);
}

void detruit(QPointer<QQuickItem>& item) {
    if (item) Scene::detruit(item);
    item = nullptr;
}

} // namespace

Application::Application(platform::Scene& scene, QObject* parent)
    : QObject(parent), scene_(scene) {}

Application::~Application() = default;

QQuickItem* Application::cree(const QString& classe) {
    QQuickItem* vue = scene_.creerVue(classe);
    // The class a view was made from, for the screen tests and for looking at a grab.
    if (vue) vue->setProperty("classeVue", classe);
    return vue;
}

QQuickItem* Application::part(QQuickItem* vue, const char* nom) const {
    return vue ? Scene::part(vue, QString::fromLatin1(nom)) : nullptr;
}

void Application::entreDialogue(QQuickItem* vue, int ms, int delai, Easing easing) {
    // 60 % of the screen's height, centred, coming down 90 px to the middle as it fades in.
    const double s = 0.6 * hauteurScene / vue->height();
    Scene::setEchelle(vue, s);
    const double y = (hauteurScene - vue->height() * s) / 2;
    Scene::setPosition(vue, {(largeurScene - vue->width() * s) / 2, y - 90});
    Scene::setOpacite(vue, 0);
    scene_.anime(vue, {{"y", y}, {"opacity", 1.0}}, ms, delai, easing);
}

// ---------------------------------------------------------------------------------------------
// Start-up

void Application::demarre() {
    if (estWindows(Scene::nomSysteme().toStdString())) scene_.pleinEcran();
    const QSizeF taille = scene_.tailleEcran();
    largeurScene = taille.width();
    hauteurScene = taille.height();
    ecranLarge = estEcranLarge(largeurScene, hauteurScene);

    numCourant = 0;
    nom.clear();
    prenom.clear();

    // The scales are built once and shared by every measure of their quantity.
    for (int c = 1; c <= 5; ++c)
        echelleDeCategorie(c);

    dataSuccess.fill(false);
    for (std::size_t i = 0; i < fichiersDonnees.size(); ++i)
        chargementData(static_cast<Donnee>(i));
    maxChar = 13;
    retourMenu();
}

void Application::chargementData(Donnee donnee) {
    const auto i = static_cast<std::size_t>(donnee);
    const FichierDonnees& fichier = fichiersDonnees[i];
    scene_.litFichierTexte(
        qs(fichier.chemin),
        [this, i, &fichier](const QString& texte) {
            Listes listes = decoupeFichier(texte.toStdString(), fichier);
            randomize(listes.niveau1);
            randomize(listes.niveau2);
            donnees[i] = std::move(listes);
            // The lists are complete before the flag says so; a file with nothing usable stays
            // unread.
            dataSuccess[i] = donnees[i].utilisable();
            ++fichiersTraites;
        },
        [this, i] {
            dataSuccess[i] = false;
            ++fichiersTraites;
        });
}

void Application::retourMenu() {
    if (numCourant == 0)
        chargeMain();
    else
        chargeSousmenu();
}

// ---------------------------------------------------------------------------------------------
// Main menu

void Application::chargeMain() {
    const double W = largeurScene, H = hauteurScene;

    barreIcone = cree(QStringLiteral("BarreIcone"));
    double hauteurBarre = 0;
    if (barreIcone) {
        Scene::setEchelle(barreIcone, W / barreIcone->width());
        hauteurBarre = hauteurVue(barreIcone);
        Scene::setPosition(barreIcone, {0, -hauteurBarre});
        Scene::setOpacite(barreIcone, 0);
        scene_.anime(barreIcone, {{"y", 0.0}, {"opacity", 1.0}}, kTransition);
    }

    titre = cree(QStringLiteral("Titre"));
    if (titre) {
        const double largeur = ecranLarge ? 0.75 * W : W;
        Scene::setEchelle(titre, largeur / titre->width());
        Scene::setPosition(titre, {(W - largeur) / 2, hauteurBarre - 90});
        Scene::setOpacite(titre, 0);
        scene_.anime(titre, {{"y", hauteurBarre}, {"opacity", 1.0}}, kTransition);
    }

    // Five squares of a fifth of the height, with six equal gaps.
    coteBouton_ = H / 5;
    const double ecart = (W - 5 * coteBouton_) / 6;
    for (int i = 0; i < 5; ++i) {
        QPointer<QQuickItem>& bt = boutonsMenu[static_cast<std::size_t>(i)];
        bt = cree(QStringLiteral("BT%1").arg(i + 1));
        if (!bt) continue;
        Scene::setEchelle(bt, coteBouton_ / bt->width());
        bt->setProperty("ombre", kOmbreRepos);
        const double x = ecart + i * (ecart + coteBouton_);
        const double y = H / 2; // centred half a side below mid-height
        placeBouton_[static_cast<std::size_t>(i)] = {x, y};
        Scene::setPosition(bt, {x, y + coteBouton_ / 2});
        Scene::setOpacite(bt, 0);
        const bool dernier = i == 4;
        scene_.anime(bt, {{"y", y}, {"opacity", 1.0}}, kTransition, 0, Easing::OutQuad,
                     [this, dernier] {
                         if (dernier && quandMenuPret_) std::exchange(quandMenuPret_, {})();
                     });
        Scene::onOver(bt, [this, i] { survolBouton(i, true); });
        Scene::onPress(bt, [this, i] { survolBouton(i, true); });
        Scene::onOut(bt, [this, i] { survolBouton(i, false); });
        Scene::onClick(bt, [this, i] { touchBoutonMenu(i + 1); });
    }
}

void Application::survolBouton(int i, bool dessus) {
    QQuickItem* bt = boutonsMenu[static_cast<std::size_t>(i)];
    if (!bt) return;
    // Grows about the centre of its place in the row (even while it is still entering), with
    // a deeper shadow.
    const double cote = dessus ? 1.25 * coteBouton_ : coteBouton_;
    const QPointF centre =
        placeBouton_[static_cast<std::size_t>(i)] + QPointF(coteBouton_, coteBouton_) / 2;
    scene_.anime(bt,
                 {{"scale", cote / bt->width()},
                  {"x", centre.x() - cote / 2},
                  {"y", centre.y() - cote / 2},
                  {"ombre", dessus ? 1.0 : kOmbreRepos}},
                 dessus ? 500 : 400, 0, dessus ? Easing::OutBack : Easing::OutQuad);
}

void Application::touchBoutonMenu(int numero) {
    numCourant = numero;
    // One press only: every button of the main menu stops responding at once.
    for (QQuickItem* bt : boutonsMenu)
        Scene::detacheTout(bt);
    Scene::detacheTout(barreIcone);

    for (std::size_t i = 0; i < boutonsMenu.size(); ++i)
        if (QQuickItem* bt = boutonsMenu[i])
            scene_.anime(bt, {{"y", bt->y() + coteBouton_}, {"opacity", 0.0}}, kTransition);
    if (barreIcone) scene_.anime(barreIcone, {{"y", -hauteurVue(barreIcone)}}, kTransition);
    // The objects that leave, whatever the fields hold by the time they have gone.
    std::vector<QPointer<QQuickItem>> partants{std::exchange(barreIcone, nullptr)};
    for (auto& bt : boutonsMenu)
        partants.push_back(std::exchange(bt, nullptr));
    QPointer<QQuickItem> vieuxTitre = std::exchange(titre, nullptr);
    partants.push_back(vieuxTitre);
    auto suite = [this, partants]() mutable {
        chargeSousmenu();
        for (auto& p : partants)
            detruit(p);
    };
    if (vieuxTitre)
        scene_.anime(vieuxTitre,
                     {{"y", vieuxTitre->y() - hauteurVue(vieuxTitre)}, {"opacity", 0.0}},
                     kTransition, 0, Easing::OutQuad, suite);
    else
        suite();
}

// ---------------------------------------------------------------------------------------------
// Category menu

void Application::chargeSousmenu() {
    const double W = largeurScene, H = hauteurScene;

    fondSousMenu = cree(QStringLiteral("kit/Panneau"));
    if (fondSousMenu) {
        Scene::setTaille(fondSousMenu, {0.8 * W, 0.8 * H});
        Scene::setPosition(fondSousMenu, {0.1 * W, 0.1 * H - 90});
        Scene::setOpacite(fondSousMenu, 0);
    }

    menuCat = cree(QStringLiteral("MenuCat"));
    if (menuCat) {
        Scene::setEtat(menuCat, numCourant);
        const double s = 0.95 * 0.8 * H / menuCat->height();
        Scene::setEchelle(menuCat, s);
        const double y = (H - menuCat->height() * s) / 2;
        Scene::setPosition(menuCat, {(W - menuCat->width() * s) / 2, y - 100});
        Scene::setOpacite(menuCat, 0);
        scene_.anime(menuCat, {{"y", y}, {"opacity", 1.0}}, kTransition);
    }

    auto ajouteRetour = [this, W, H] {
        btBack = cree(QStringLiteral("BtBack"));
        if (btBack) {
            // Centred on the panel's top-right corner, growing from 5 % to 10 % of the height.
            const QPointF coin(0.9 * W, 0.1 * H);
            const double depart = 0.05 * H, arrivee = 0.1 * H;
            Scene::setEchelle(btBack, depart / btBack->width());
            Scene::setPosition(btBack, coin - QPointF(depart / 2, depart / 2));
            scene_.anime(btBack,
                         {{"scale", arrivee / btBack->width()},
                          {"x", coin.x() - arrivee / 2},
                          {"y", coin.y() - arrivee / 2}},
                         kTransition);
        }
        activeBoutonsSousMenu();
    };
    if (fondSousMenu)
        scene_.anime(fondSousMenu, {{"y", 0.1 * H}, {"opacity", 1.0}}, kTransition, 0,
                     Easing::OutBack, ajouteRetour);
    else
        ajouteRetour();
}

void Application::activeBoutonsSousMenu() {
    for (const Ecran& e : kEcrans)
        if (e.categorie == numCourant)
            if (QQuickItem* bt = part(menuCat, std::string(e.bouton).c_str()))
                Scene::onClick(bt, goExoCategorie(numCourant, indexEcran(e.bouton)));
    if (btBack) Scene::onClick(btBack, [this] { exitVersMenu(); });
}

void Application::fermeSousmenu(Rappel apres) {
    QPointer<QQuickItem> panneau = std::exchange(fondSousMenu, nullptr);
    QPointer<QQuickItem> menu = std::exchange(menuCat, nullptr);
    QPointer<QQuickItem> retour = std::exchange(btBack, nullptr);
    Scene::detacheTout(menu);
    Scene::detacheTout(retour);
    if (retour) {
        const double cx = retour->x() + largeurVue(retour) / 2,
                     cy = retour->y() + hauteurVue(retour) / 2;
        scene_.anime(retour, {{"scale", 0.0}, {"x", cx}, {"y", cy}}, kTransition);
    }
    if (menu) scene_.anime(menu, {{"y", menu->y() - 100}, {"opacity", 0.0}}, kTransition);
    auto fin = [panneau, menu, retour, apres]() mutable {
        detruit(panneau);
        detruit(menu);
        detruit(retour);
        if (apres) apres();
    };
    if (panneau)
        scene_.anime(panneau, {{"y", panneau->y() - 90}, {"opacity", 0.0}}, kTransition, 0,
                     Easing::OutQuad, fin);
    else
        fin();
}

void Application::exitVersMenu() {
    fermeSousmenu([this] { chargeMain(); });
}

Application::Rappel Application::goExoCategorie(int categorie, int n) {
    return [this, categorie, n] {
        const Ecran* e = ecran(categorie, n);
        if (!e) return;
        fermeSousmenu();
        const QString couleur = qs(kCategories[static_cast<std::size_t>(categorie - 1)].couleur);
        if (e->genre != GenreEcran::Configuration) {
            placeMenuTopSimple(qs(e->topBar), couleur);
            placeExo(qs(e->vue));
            return;
        }
        const Exercice* x = exercice(e->exercice);
        placeConfiguration(qs(x->configuration), x->comptes);
        // The table exercises of areas and volumes take longer numbers on the keypad.
        maxChar = (x->id == "A3" || x->id == "V3") ? 16 : 13;
        if (QQuickItem* valider = part(configuration, "btValider"))
            Scene::onClick(valider, goExo(x->id));
    };
}

// ---------------------------------------------------------------------------------------------
// Configuration screen

void Application::placeConfiguration(const QString& classe, const std::array<int, 3>& comptes) {
    configuration = cree(classe);
    numLevel = 1;
    nbQuestions = comptes[0];
    if (!configuration) return;
    entreDialogue(configuration, kTransition, 200, Easing::OutBack);

    QQuickItem* questions = part(configuration, "chooseQuestions");
    QQuickItem* niveaux = part(configuration, "chooseLevel");
    for (int k = 1; k <= 3; ++k) {
        const QString bouton = QStringLiteral("bt0%1").arg(k);
        Scene::setTexte(part(questions, QStringLiteral("val%1").arg(k).toLatin1().constData()),
                        QString::number(comptes[static_cast<std::size_t>(k - 1)]));
        if (QQuickItem* bt = questions ? Scene::part(questions, bouton) : nullptr)
            Scene::onClick(bt, [this, questions, k] {
                Scene::setEtat(questions, k);
                const QString texte =
                    Scene::texte(Scene::part(questions, QStringLiteral("val%1").arg(k)));
                nbQuestions = texte.toInt();
            });
        if (QQuickItem* bt = niveaux ? Scene::part(niveaux, bouton) : nullptr)
            Scene::onClick(bt, [this, niveaux, k] {
                Scene::setEtat(niveaux, k);
                numLevel = k;
            });
    }
    Scene::setEtat(questions, 1);
    Scene::setEtat(niveaux, 1);
    if (QQuickItem* retour = part(configuration, "btBack"))
        Scene::onClick(retour, [this] { goBackSousMenu(); });
}

void Application::sortVersLeHaut(QPointer<QQuickItem> vue, int ms, double montee, Rappel apres) {
    // Nothing on the leaving view responds any more.
    Scene::detacheTout(vue);
    if (!vue) {
        if (apres) apres();
        return;
    }
    scene_.anime(vue, {{"y", vue->y() - montee}, {"opacity", 0.0}}, ms, 0, Easing::InBack,
                 [vue, apres]() mutable {
                     detruit(vue);
                     if (apres) apres();
                 });
}

void Application::fermeConfiguration(Rappel apres) {
    sortVersLeHaut(std::exchange(configuration, nullptr), kTransition, 90, std::move(apres));
}

void Application::goBackSousMenu() {
    fermeConfiguration([this] { retourMenu(); });
}

Application::Rappel Application::goExo(std::string_view id) {
    return [this, id] {
        const Exercice* x = exercice(id);
        fermeConfiguration();
        if (x->donnee != Donnee::Aucune && !dataSuccess[static_cast<std::size_t>(x->donnee)]) {
            openErrorLoading();
            return;
        }
        chargeExo(*x);
    };
}

void Application::chargeExo(const Exercice& x) {
    const Categorie* c = categorieDeLettre(x.id[0]);
    placeMenuTop(qs(x.topBar), qs(c->couleur));
    placeExo(qs(x.vue));
    numQuestion = 0;
    score = 0;
    id_exo = qs(x.id);
    exercice_ = &x;
    genre_ = creeGenre(*this, x);
    if (!genre_) return; // a kind still shown as its placeholder view
    genre_->prepare();
    setNewQuestion();
}

void Application::setNewQuestion() {
    ++numQuestion;
    Scene::setTexte(part(menuTop, "txt_questions"), QString::number(numQuestion));
    if (genre_) genre_->nouvelleQuestion();
}

void Application::reponseCorrigee(bool juste) {
    if (juste) ++score;
    setJauge(score);
    // Where the series may only end through continue, the quit button goes at the last answer.
    if (exercice_ && exercice_->quitteCacheeALaFin && numQuestion == nbQuestions && btQuitterExo) {
        Scene::detache(btQuitterExo);
        Scene::setOpacite(btQuitterExo, 0);
        Scene::setPosition(btQuitterExo,
                           {largeurScene + 2 * largeurVue(btQuitterExo), btQuitterExo->y()});
    }
}

void Application::suite() {
    if (numQuestion < nbQuestions)
        setNewQuestion();
    else
        finSerie();
}

void Application::finSerie() {
    retireEcran([this] {
        if (exercice_) {
            intituleLong = qs(exercice_->intituleLong);
            intituleCourt = qs(exercice_->intituleCourt);
        }
        chargeBilan();
    });
}

// ---------------------------------------------------------------------------------------------
// Exercise frame

void Application::placeMenuTop(const QString& classe, const QString& couleur) {
    placeBarre(classe, couleur, true);
}

void Application::placeMenuTopSimple(const QString& classe, const QString& couleur) {
    placeBarre(classe, couleur, false);
}

void Application::placeBarre(const QString& classe, const QString& couleur, bool barreExo) {
    const double W = largeurScene;
    menuTop = cree(classe);
    if (!menuTop) return;
    Scene::setEchelle(menuTop,
                      ecranLarge ? 0.1 * hauteurScene / menuTop->height() : W / menuTop->width());
    Scene::setPosition(menuTop, {0, 0});
    const double h = hauteurVue(menuTop);
    fondMenuTop = scene_.creerRectangle(QColor(couleur), 1.0, QRectF(0, 0, W, h));
    fondMenuTop->stackBefore(menuTop);

    if (barreExo) {
        Scene::setVisible(part(menuTop, "jauge"), false);
        Scene::setTexte(part(menuTop, "txt_level"), QString::number(numLevel));
        Scene::setEtat(part(menuTop, "infoLevel"), numLevel);
        Scene::setTexte(part(menuTop, "txt_questions"), QStringLiteral("0"));
        Scene::setTexte(part(menuTop, "txt_questions2"), QString::number(nbQuestions));
    }

    Scene::setOpacite(menuTop, 0);
    Scene::setOpacite(fondMenuTop, 0);
    scene_.anime(fondMenuTop, {{"opacity", 1.0}}, kTransition, 200);
    scene_.anime(menuTop, {{"opacity", 1.0}}, kTransition, 200, Easing::Lineaire,
                 [this, classe, barreExo, h] {
                     btQuitterExo = cree(QStringLiteral("BtQuitterExo"));
                     if (btQuitterExo) {
                         const double cote = h * 6 / 7, marge = h / 14;
                         Scene::setEchelle(btQuitterExo, cote / btQuitterExo->width());
                         Scene::setPosition(btQuitterExo, {largeurScene - marge - cote, marge});
                         Scene::setTeinte(part(btQuitterExo, "fond"),
                                          QColor(qs(teinteQuitterDe(classe.toStdString()))));
                         Scene::onClick(btQuitterExo, [this, barreExo] {
                             if (barreExo)
                                 quitteExoEnCours();
                             else
                                 quitteWindow();
                         });
                     }
                     if (barreExo) setJauge(-1);
                 });
}

void Application::placeExo(const QString& classe) {
    exo = cree(classe);
    if (!exo) return;
    const double haut = hauteurVue(menuTop);
    const double s = std::min(largeurScene / exo->width(), (hauteurScene - haut) / exo->height());
    Scene::setEchelle(exo, s);
    Scene::setPosition(exo, {(largeurScene - exo->width() * s) / 2, haut});
    Scene::setOpacite(exo, 0);
    scene_.anime(exo, {{"opacity", 1.0}}, kTransition, 200);
}

QString Application::jaugeColorSelonClasse(int bande) const {
    const Categorie* c = categorieDeLettre(id_exo.isEmpty() ? 'L' : id_exo.at(0).toLatin1());
    if (!c) c = &kCategories[0];
    return qs(c->couleursJauge[static_cast<std::size_t>(std::clamp(bande, 0, 3))]);
}

void Application::setJauge(int s) {
    QQuickItem* jauge = part(menuTop, "jauge");
    if (s < 0) {
        pourcentage = 0;
        if (jauge) {
            jauge->setProperty("echelle", 0.0);
            Scene::setVisible(jauge, true);
        }
        return;
    }
    pourcentage = proportionArrondie(s, numQuestion);
    if (jauge)
        scene_.anime(jauge,
                     {{"echelle", pourcentage},
                      {"color", QColor(jaugeColorSelonClasse(bandeJauge(pourcentage)))}},
                     kTransition);
}

void Application::retireEcran(Rappel apres) {
    QPointer<QQuickItem> vue = std::exchange(exo, nullptr), barre = std::exchange(menuTop, nullptr),
                         bande = std::exchange(fondMenuTop, nullptr),
                         touches = std::exchange(clavier, nullptr),
                         quitter = std::exchange(btQuitterExo, nullptr);
    // From now on nothing of the screen answers the pointer, while it fades.
    for (QQuickItem* i : {vue.data(), barre.data(), touches.data(), quitter.data()})
        Scene::detacheTout(i);
    for (QQuickItem* i : {barre.data(), bande.data(), touches.data()})
        if (i) scene_.anime(i, {{"opacity", 0.0}}, kTransition);
    auto fin = [this, vue, barre, bande, touches, quitter, apres]() mutable {
        for (auto* p : {&vue, &barre, &bande, &touches, &quitter})
            detruit(*p);
        genre_.reset(); // none of the exercise's handlers stays connected
        hasClavier = false;
        apres();
    };
    if (vue)
        scene_.anime(vue, {{"opacity", 0.0}}, kTransition, 0, Easing::Lineaire, fin);
    else
        scene_.animeNombre(
            0, 1, kTransition, 0, Easing::Lineaire, [](qreal) {}, fin, this);
}

void Application::quitteWindow() {
    detruit(btQuitterExo); // at once; the rest fades out
    retireEcran([this] { retourMenu(); });
}

void Application::quitteExoEnCours() {
    openConfirmation();
}

void Application::addFondSombre() {
    fondTrans = scene_.creerRectangle(QColor(QStringLiteral("#808283")), 0.15,
                                      QRectF(0, 0, largeurScene, hauteurScene));
    Scene::bloque(fondTrans);
}

void Application::openConfirmation() {
    addFondSombre();
    confirmation = cree(QStringLiteral("Confirmation"));
    if (!confirmation) {
        detruit(fondTrans); // no dialog, so no veil that would block the screen for good
        return;
    }
    entreDialogue(confirmation, 500, 0, Easing::OutBack);
    if (QQuickItem* bt = part(confirmation, "btContinuer"))
        Scene::onClick(bt, [this] { annuleQuit(); });
    if (QQuickItem* bt = part(confirmation, "btAnnuler"))
        Scene::onClick(bt, [this] { confirmQuit(); });
}

void Application::fermeConfirmation(Rappel apres) {
    // The veil fades while the dialog rises out; then both go.
    QPointer<QQuickItem> voile = std::exchange(fondTrans, nullptr);
    if (voile) scene_.anime(voile, {{"opacity", 0.0}}, kTransition);
    sortVersLeHaut(std::exchange(confirmation, nullptr), 500, 90, [voile, apres]() mutable {
        detruit(voile);
        if (apres) apres();
    });
}

void Application::annuleQuit() {
    fermeConfirmation({});
}

void Application::confirmQuit() {
    fermeConfirmation([this] {
        detruit(btQuitterExo);
        retireEcran([this] { retourMenu(); });
    });
}

void Application::openErrorLoading() {
    confirmation = cree(QStringLiteral("LoadError"));
    if (!confirmation) {
        retourMenu();
        return;
    }
    entreDialogue(confirmation, kTransition, 200, Easing::Lineaire);
    if (QQuickItem* bt = part(confirmation, "btAnnuler"))
        Scene::onClick(bt, [this] { quitErrorLoading(); });
}

void Application::quitErrorLoading() {
    if (!confirmation) return;
    sortVersLeHaut(std::exchange(confirmation, nullptr), kTransition, 90, [this] { retourMenu(); });
}

// ---------------------------------------------------------------------------------------------
// Results

void Application::chargeBilan() {
    bilan = cree(QStringLiteral("Bilan"));
    scoreFinal = proportionArrondie(score, numQuestion);
    if (!bilan) return;
    const double s =
        std::min(0.8 * hauteurScene / bilan->height(), 0.8 * largeurScene / bilan->width());
    Scene::setEchelle(bilan, s);
    const double y = (hauteurScene - bilan->height() * s) / 2;
    Scene::setPosition(bilan, {(largeurScene - bilan->width() * s) / 2, y - 100});
    Scene::setOpacite(bilan, 0);
    scene_.anime(bilan, {{"y", y}, {"opacity", 1.0}}, kTransition, 300, Easing::OutBack);

    // The quit button waits, tiny and invisible, about its own centre.
    QPointer<QQuickItem> quitter = part(bilan, "btQuitter");
    carreAuCentre(scene_, quitter, 10, 0, 0, Easing::Lineaire);
    Scene::setTexte(part(bilan, "bilanT"), QString());
    Scene::setTexte(part(bilan, "txtLevel"), QString::number(numLevel));
    Scene::setTexte(part(bilan, "txtQuestions"), QString::number(nbQuestions));
    Scene::setTexte(part(bilan, "txtExercice"), intituleLong);

    QPointer<QQuickItem> niveau = part(bilan, "niveau");
    QPointer<QQuickItem> val = niveau ? Scene::part(niveau, QStringLiteral("val")) : nullptr;
    Scene::setTexte(val, QStringLiteral("0%"));
    const double depart = niveau ? niveau->x() : 0;
    const double sf = scoreFinal;
    auto texteCompte = [](double pourCent) {
        return QString::number(std::floor(pourCent + 0.5)) + QLatin1Char('%');
    };

    // The count: the marker travels 350 units for 100 %, the percentage rising with it.
    scene_.animeNombre(
        0, 1, 1000, 500, Easing::Lineaire,
        [niveau, val, depart, sf, texteCompte](qreal t) {
            if (niveau) niveau->setX(depart + 350 * sf * t);
            Scene::setTexte(val, texteCompte(100 * sf * t));
        },
        [this, val, quitter, sf, texteCompte] {
            Scene::setTexte(val, texteCompte(100 * sf));
            carreAuCentre(scene_, quitter, 75, 1, 500, Easing::OutBack);
            Scene::onClick(quitter, [this] { quitterBilan(); });
            if (QQuickItem* bt = part(bilan, "btDownload"))
                Scene::onClick(bt, [this] {
                    scene_.ouvreWeb(qs(reglages::siteEditeur), qs(reglages::pageEditeur),
                                    {{qs(reglages::articleExercices), QString()}});
                });
            Scene::setTexte(part(bilan, "bilanT"), qs(verdict(sf)));
        },
        bilan);
}

void Application::quitterBilan() {
    QPointer<QQuickItem> panneau = std::exchange(bilan, nullptr);
    if (!panneau) return;
    carreAuCentre(scene_, part(panneau, "btQuitter"), 10, 0, kTransition, Easing::InBack);
    sortVersLeHaut(panneau, kTransition, 100, [this] { retourMenu(); });
}
