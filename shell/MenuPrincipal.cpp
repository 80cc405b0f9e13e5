/*
 * Runs the main menu from entrance to exit: the views slide in to their places, answer the
 * pointer, and either give way to a panel or leave when a category is chosen. chargeMain must come
 * first, because it creates the views and records the side and resting places that survolBouton
 * computes from. Opening a panel detaches every handler, and closing it goes back through
 * armeBoutons. Choosing a category animates everything out and only then reports its number.
 */
#include "shell/MenuPrincipal.h"

#include "model/faits/Disposition.h"
#include "screens/Contrats.h"

using platform::Easing;
using platform::Scene;

namespace {
constexpr int kTransition = 300;     // ms, the rule for transitions
constexpr double kOmbreRepos = 0.55; // a category button's shadow, deeper under the pointer

Taille tailleDe(QQuickItem* v) {
    return {v->width(), v->height()};
}
} // namespace

MenuPrincipal::MenuPrincipal(platform::Scene& scene, QSizeF taille,
                             std::function<void(int)> choisit, platform::Rappel pret)
    : Ecran(scene, taille), choisit_(std::move(choisit)), pret_(std::move(pret)) {}

MenuPrincipal::~MenuPrincipal() {
    // The panel goes before the views it covers, since its closing callback reaches back into this
    // object to arm them again.
    panneau_.reset();
    retire(barreIcone_);
    retire(titre_);
    for (auto& bt : boutons_)
        retire(bt);
}

void MenuPrincipal::chargeMain() {
    const Taille ecran{largeur(), hauteur()};
    struct Entree {
        QPointer<QQuickItem> vue;
        platform::Proprietes vers;
        Easing easing;
    };
    std::vector<Entree> entrees;

    double hauteurBarre = 0;
    if ((barreIcone_ = cree(QStringLiteral("BarreIcone")))) {
        const Place p = disposition(Regle::BarreIcone, ecran, tailleDe(barreIcone_));
        Scene::setEchelle(barreIcone_, p.echelle);
        hauteurBarre = p.hauteur;
        // Starts just above the top edge, hidden by exactly its scaled height.
        Scene::setPosition(barreIcone_, {0, -hauteurBarre});
        entrees.push_back({barreIcone_, {{"y", p.y}, {"opacity", 1.0}}, Easing::Lineaire});
    }

    if ((titre_ = cree(QStringLiteral("Titre")))) {
        const Place p = disposition(Regle::Titre, ecran, tailleDe(titre_), hauteurBarre);
        Scene::setEchelle(titre_, p.echelle);
        Scene::setPosition(titre_, {p.x, p.y - 90});
        entrees.push_back({titre_, {{"y", p.y}, {"opacity", 1.0}}, Easing::Lineaire});
    }

    for (int i = 0; i < 5; ++i) {
        QPointer<QQuickItem>& bt = boutons_[static_cast<std::size_t>(i)];
        // A button that could not be created leaves its slot null and takes no part in the
        // entrance.
        if (!(bt = cree(QStringLiteral("BT%1").arg(i + 1)))) continue;
        const Place p = disposition(Regle::BoutonMenu, ecran, tailleDe(bt), 0, i);
        coteBouton_ = p.largeur;
        // The resting place is kept apart from the view's own position, which changes during the
        // entrance and under the pointer.
        placeBouton_[static_cast<std::size_t>(i)] = {p.x, p.y};
        Scene::setEchelle(bt, p.echelle);
        VueBoutonCategorie::ombre.ecris(bt, kOmbreRepos);
        Scene::setPosition(bt, {p.x, p.y + coteBouton_ / 2});
        entrees.push_back({bt, {{"y", p.y}, {"opacity", 1.0}}, Easing::OutQuad});
    }

    // Each view waits where its entrance starts.
    QList<QQuickItem*> vues;
    for (const Entree& e : entrees)
        vues << e.vue;
    // The lambda owns copies of the entries and of pret, so it needs nothing local to chargeMain,
    // and a view destroyed meanwhile shows as a null QPointer and is skipped. All the entrances
    // last equally long, so pret rides on the last one alone. The exchange empties pret_, so it
    // cannot be handed out twice.
    quandAffichable(vues, [&scene = scene(), entrees, pret = std::exchange(pret_, {})] {
        for (std::size_t k = 0; k < entrees.size(); ++k)
            if (const Entree& e = entrees[k]; e.vue)
                scene.anime(e.vue, e.vers, kTransition, 0, e.easing,
                            k + 1 == entrees.size() ? pret : platform::Rappel{});
    });
    armeBoutons();
}

void MenuPrincipal::armeBoutons() {
    for (int i = 0; i < 5; ++i) {
        QQuickItem* bt = boutons_[static_cast<std::size_t>(i)];
        Scene::onOver(bt, [this, i] { survolBouton(i, true); });
        Scene::onPress(bt, [this, i] { survolBouton(i, true); });
        Scene::onOut(bt, [this, i] { survolBouton(i, false); });
        Scene::onClick(bt, [this, i] { touchBoutonMenu(i + 1); });
    }
    const VueBarreIcone barre = platform::lie<VueBarreIcone>(barreIcone_);
    Scene::onClick(barre.btInfos, [this] { showAPropos(); });
    Scene::onClick(barre.btPub, [this] { showMoreApplis(); });
    // The focus on the first category, so that the keyboard and a reader start there.
    Scene::prendFocus(boutons_[0]);
}

void MenuPrincipal::ouvrePanneau(PanneauMenu::Sujet sujet) {
    if (panneau_) return;
    // One panel at a time, and nothing of the menu under it answers, not even the keyboard.
    Scene::detacheTout(barreIcone_);
    for (int i = 0; i < 5; ++i) {
        Scene::detacheTout(boutons_[static_cast<std::size_t>(i)]);
        // With its handlers gone a button would no longer hear the pointer leave, so one that had
        // grown is brought back to rest here.
        survolBouton(i, false);
    }
    // The callback destroys the very panel that calls it, so it uses only this menu afterwards.
    panneau_ = std::make_unique<PanneauMenu>(scene(), QSizeF(largeur(), hauteur()), sujet, [this] {
        panneau_.reset();
        armeBoutons();
    });
    // Must follow the assignment: when its view cannot be created, ouvre closes at once, and the
    // callback then has to find the panel in panneau_ to reset it.
    panneau_->ouvre();
}

void MenuPrincipal::survolBouton(int i, bool dessus) {
    QQuickItem* bt = boutons_[static_cast<std::size_t>(i)];
    if (!bt) return;
    // Grows about the centre of its place in the row (even while it is still entering), with
    // a deeper shadow.
    const double cote = dessus ? 1.25 * coteBouton_ : coteBouton_;
    // Taken from the recorded place, so repeated or interrupted hovers do not drift. With a side
    // of 100 at x 200 the centre is 250; grown to 125, the button moves to x 187.5.
    const QPointF centre =
        placeBouton_[static_cast<std::size_t>(i)] + QPointF(coteBouton_, coteBouton_) / 2;
    scene().anime(bt,
                  {{"scale", cote / bt->width()},
                   {"x", centre.x() - cote / 2},
                   {"y", centre.y() - cote / 2},
                   VueBoutonCategorie::ombre.vers(dessus ? 1.0 : kOmbreRepos)},
                  dessus ? 500 : 400, 0, dessus ? Easing::OutBack : Easing::OutQuad);
}

void MenuPrincipal::touchBoutonMenu(int numero) {
    // One press only: nothing of the main menu answers from now on. The buttons sink, the bar
    // rises and the title goes up; then the category menu is built.
    for (QQuickItem* bt : boutons_)
        if (bt) scene().anime(bt, {{"y", bt->y() + coteBouton_}, {"opacity", 0.0}}, kTransition);
    if (barreIcone_)
        scene().anime(barreIcone_, {{"y", -barreIcone_->height() * barreIcone_->scale()}},
                      kTransition);
    if (titre_)
        scene().anime(titre_,
                      {{"y", titre_->y() - titre_->height() * titre_->scale()}, {"opacity", 0.0}},
                      kTransition, 0, Easing::OutQuad);
    // The callback holds its own copies of choisit_ and the number, so it does not depend on this
    // menu still existing when it runs.
    sortEnsemble({&barreIcone_, &titre_, &boutons_[0], &boutons_[1], &boutons_[2], &boutons_[3],
                  &boutons_[4]},
                 kTransition, [choisit = choisit_, numero] { choisit(numero); });
}
