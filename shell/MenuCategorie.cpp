#include "shell/MenuCategorie.h"

#include <string>

#include "model/faits/Disposition.h"
#include "model/menus/Menus.h"

using platform::Easing;
using platform::Scene;

namespace {
constexpr int kTransition = 300;
constexpr double kDescente = 90; // the panel and the menu come down together from this far
} // namespace

MenuCategorie::MenuCategorie(platform::Scene& scene, QSizeF taille, int categorie,
                             std::function<void(const EntreeMenu&)> ouvre, platform::Rappel retour)
    : Ecran(scene, taille), categorie_(categorie), ouvre_(std::move(ouvre)),
      retour_(std::move(retour)) {}

MenuCategorie::~MenuCategorie() {
    retire(fondSousMenu_);
    retire(menuCat_);
    retire(btBack_);
}

void MenuCategorie::chargeSousmenu() {
    const Taille ecran{largeur(), hauteur()};

    const Place fond = disposition(Regle::PanneauSousMenu, ecran, {1, 1});
    if ((fondSousMenu_ = cree(QStringLiteral("kit/Panneau")))) {
        Scene::setTaille(fondSousMenu_, {fond.largeur, fond.hauteur});
        Scene::setPosition(fondSousMenu_, {fond.x, fond.y - kDescente});
    }

    // The menu lies on its panel: they come down and fade as one picture, and its title never
    // shows above the panel. Alone, it moves as the panel would.
    if ((menuCat_ = cree(QStringLiteral("MenuCat"), fondSousMenu_))) {
        Scene::setEtat(menuCat_, categorie_);
        const Place p = disposition(Regle::MenuCat, ecran, {menuCat_->width(), menuCat_->height()});
        Scene::setEchelle(menuCat_, p.echelle);
        if (fondSousMenu_) {
            Scene::setPosition(menuCat_, {p.x - fond.x, p.y - fond.y});
        } else {
            Scene::setPosition(menuCat_, {p.x, p.y - kDescente});
        }
    }

    auto ajouteRetour = [this, ecran] {
        if ((btBack_ = cree(QStringLiteral("BtBack")))) {
            // Centred on the panel's top-right corner, growing from half its size.
            const Place p =
                disposition(Regle::BoutonRetour, ecran, {btBack_->width(), btBack_->height()});
            const QPointF centre(p.x + p.largeur / 2, p.y + p.hauteur / 2);
            Scene::setEchelle(btBack_, p.echelle / 2);
            Scene::setPosition(btBack_, centre - QPointF(p.largeur, p.hauteur) / 4);
            scene().anime(btBack_, {{"scale", p.echelle}, {"x", p.x}, {"y", p.y}}, kTransition);
        }
        activeBoutonsSousMenu();
    };
    // The panel comes down with the menu on it, then the back button comes; the menu alone
    // comes down as the back button comes.
    const bool panneau = fondSousMenu_;
    const QPointer<QQuickItem> vue = panneau ? fondSousMenu_ : menuCat_;
    if (!vue) return ajouteRetour();
    quandAffichable({vue}, [this, vue, panneau, ajouteRetour] {
        if (!vue) return;
        scene().anime(vue, {{"y", vue->y() + kDescente}, {"opacity", 1.0}}, kTransition, 0,
                      Easing::OutBack, panneau ? platform::Rappel(ajouteRetour) : nullptr);
        if (!panneau) ajouteRetour();
    });
}

void MenuCategorie::activeBoutonsSousMenu() {
    for (const EntreeMenu& e : kEntreesMenu)
        if (e.categorie == categorie_)
            if (QQuickItem* bt = bouton(std::string(e.bouton).c_str()))
                Scene::onClick(bt, [this, &e] {
                    auto ouvre = ouvre_; // the menu may be gone once it has run
                    fermeSousmenu();
                    ouvre(e);
                });
    if (btBack_) Scene::onClick(btBack_, [this] { exitVersMenu(); });
    echap([this] { exitVersMenu(); });
    // The focus on the menu's first button, so that the keyboard and a reader start there.
    Scene::prendFocusLecture(menuCat_);
}

void MenuCategorie::fermeSousmenu(platform::Rappel apres) {
    echap({});
    if (btBack_) {
        const QPointF centre(btBack_->x() + btBack_->width() * btBack_->scale() / 2,
                             btBack_->y() + btBack_->height() * btBack_->scale() / 2);
        scene().anime(btBack_, {{"scale", 0.0}, {"x", centre.x()}, {"y", centre.y()}}, kTransition);
    }
    // The panel takes the menu lying on it; without a panel, the menu leaves alone.
    if (QQuickItem* v = fondSousMenu_ ? fondSousMenu_.data() : menuCat_.data())
        scene().anime(v, {{"y", v->y() - kDescente}, {"opacity", 0.0}}, kTransition, 0,
                      Easing::OutQuad);
    sortEnsemble({&fondSousMenu_, &menuCat_, &btBack_}, kTransition, std::move(apres));
}

void MenuCategorie::exitVersMenu() {
    fermeSousmenu(retour_);
}
