#include "shell/PanneauMenu.h"

#include <array>

#include "model/faits/Disposition.h"
#include "model/faits/Reglages.h"
#include "shell/Adresses.h"

using platform::Easing;
using platform::Scene;

namespace {

constexpr int kTransition = 300;
constexpr int kEffet = 500; // the growth and fading of a card's highlight

// What sets the two panels apart.
struct Modele {
    const char* classe;
    bool armeEnGrandissant; // its buttons answer while it grows, else once it has grown
    bool voileFondu;        // its veil fades out with it, else it goes at once
};
constexpr Modele kAPropos{"Infos", true, true};
constexpr Modele kAutresApplis{"ShowMore", false, false};

// The article of the publisher's site that each card opens; the ninth is the exercises' page.
constexpr std::array<int, 13> kArticles{
    197, 198, 199, 200, 201, 202, 209, 219, reglages::articleExercices, 228, 233, 240, 251};

} // namespace

PanneauMenu::PanneauMenu(platform::Scene& scene, QSizeF taille, Sujet sujet, platform::Rappel ferme)
    : Ecran(scene, taille), sujet_(sujet), ferme_(std::move(ferme)) {}

PanneauMenu::~PanneauMenu() {
    scene().retireEcoute(ecoute_);
    retire(panneau_);
    retire(fondTrans_);
}

void PanneauMenu::addFondTrans() {
    fondTrans_ = scene().creerRectangle(Qt::white, 0.25, {0, 0, largeur(), hauteur()});
    Scene::bloque(fondTrans_);
}

void PanneauMenu::ouvre() {
    const Modele& m = sujet_ == Sujet::APropos ? kAPropos : kAutresApplis;
    addFondTrans();
    echap([this] { ferme(); });
    if (!(panneau_ = cree(QString::fromLatin1(m.classe)))) {
        ferme();
        return;
    }
    const Place p = disposition(Regle::PanneauMenu, {largeur(), hauteur()},
                                {panneau_->width(), panneau_->height()});
    echelle_ = p.echelle;
    const QPointF centre(p.x + p.largeur / 2, p.y + p.hauteur / 2);
    Scene::setEchelle(panneau_, echelle_ / 2);
    Scene::setPosition(panneau_, centre - QPointF(p.largeur, p.hauteur) / 4);
    Scene::setOpacite(panneau_, 0);
    // Scale and place move together on one curve, so the panel grows about its centre.
    scene().anime(panneau_, {{"scale", echelle_}, {"x", p.x}, {"y", p.y}, {"opacity", 1.0}},
                  kTransition, 0, Easing::OutExpo, [this, m] {
                      if (!m.armeEnGrandissant) arme();
                  });
    if (m.armeEnGrandissant) arme();
    Scene::setTexte(platform::lie<VueInfos>(panneau_).version,
                    QStringLiteral("Version ") + QStringLiteral(CONVERTIS_VERSION));
}

void PanneauMenu::arme() {
    if (sujet_ == Sujet::APropos) {
        const VueInfos v = platform::lie<VueInfos>(panneau_);
        Scene::onClick(v.btMail, [this] { ouvreContact(scene()); });
        Scene::onClick(v.btTwitter, [this] { ouvreReseauSocial(scene()); });
        Scene::onClick(v.btFermer, [this] { ferme(); });
        return;
    }
    const VueShowMore v = platform::lie<VueShowMore>(panneau_);
    Scene::onClick(v.btFermer, [this] { ferme(); });
    ecoute_ = scene().ecouteEcran(platform::Pointeur::Mouvement,
                                  [this](QPointF point) { pointeur_ = point; });
    const auto cartes = v.cartes();
    for (std::size_t i = 0; i < cartes.size(); ++i) {
        const int n = static_cast<int>(i);
        Scene::onClick(cartes[i], [this, n] { ouvreArticle(scene(), kArticles[n]); });
        Scene::onOver(cartes[i], [this, n] { materialize2(n); });
        Scene::onOut(cartes[i], [this, n] { supprimeMaterialize(n); });
    }
}

void PanneauMenu::materialize2(int n) {
    QQuickItem* carte = platform::lie<VueShowMore>(panneau_).cartes()[std::size_t(n)];
    QQuickItem* effet = platform::lie<VueCarte>(carte).effet;
    if (!effet) return;
    // From under the pointer at its drawn size, to twice as wide as the card, about its centre.
    const QPointF ici = effet->parentItem()->mapFromScene(pointeur_);
    scene().arreteAnimations(effet);
    effet->setScale(1);
    effet->setPosition(ici - QPointF(effet->width(), effet->height()) / 2);
    effet->setOpacity(0.3);
    scene().anime(effet, {{"scale", 2 * carte->width() / effet->width()}, {"opacity", 0.5}},
                  kEffet);
}

void PanneauMenu::supprimeMaterialize(int n) {
    QQuickItem* carte = platform::lie<VueShowMore>(panneau_).cartes()[std::size_t(n)];
    if (QQuickItem* effet = platform::lie<VueCarte>(carte).effet)
        scene().anime(effet, {{"opacity", 0.0}}, kEffet);
}

void PanneauMenu::ferme() {
    const Modele& m = sujet_ == Sujet::APropos ? kAPropos : kAutresApplis;
    echap({});
    scene().retireEcoute(std::exchange(ecoute_, 0));
    QPointer<QQuickItem> voile = std::exchange(fondTrans_, nullptr);
    if (!panneau_) {
        retire(voile);
        // It may take this panel away.
        if (auto apres = ferme_) apres();
        return;
    }
    // A close while it grows takes over from the growth.
    scene().arreteAnimations(panneau_);
    const double s = 0.75 * echelle_, w = panneau_->width(), h = panneau_->height();
    const QPointF centre = panneau_->position() + QPointF(w, h) * panneau_->scale() / 2;
    scene().anime(panneau_,
                  {{"scale", s},
                   {"x", centre.x() - w * s / 2},
                   {"y", centre.y() - h * s / 2},
                   {"opacity", 0.0}},
                  kTransition);
    if (m.voileFondu)
        scene().anime(voile, {{"opacity", 0.0}}, kTransition);
    else
        retire(voile);
    sortEnsemble({&panneau_, &voile}, kTransition, ferme_);
}
