#include "shell/EcranConfiguration.h"

#include "shell/Disposition.h"

using platform::Easing;
using platform::qs;
using platform::Scene;

namespace {
constexpr int kTransition = 300;
} // namespace

EcranConfiguration::EcranConfiguration(platform::Scene& scene, QSizeF taille,
                                       const Exercice& exercice,
                                       std::function<void(int, int)> valide,
                                       platform::Rappel retour)
    : Ecran(scene, taille), exercice_(exercice), valide_(std::move(valide)),
      retour_(std::move(retour)), nbQuestions_(exercice.comptes[0]) {}

EcranConfiguration::~EcranConfiguration() {
    retire(configuration_);
}

void EcranConfiguration::placeConfiguration() {
    numLevel_ = 1;
    nbQuestions_ = exercice_.comptes[0];
    if (!(configuration_ = cree(qs(exercice_.configuration)))) return;
    const Place p = disposition(Regle::Dialogue, {largeur(), hauteur()},
                                {configuration_->width(), configuration_->height()});
    Scene::setEchelle(configuration_, p.echelle);
    Scene::setTexte(part(configuration_, "txtTitre"), qs(titreExercice(exercice_)));
    QQuickItem* questions = part(configuration_, "chooseQuestions");
    for (int k = 1; k <= 3; ++k)
        Scene::setTexte(part(questions, QStringLiteral("val%1").arg(k).toLatin1().constData()),
                        QString::number(exercice_.comptes[static_cast<std::size_t>(k - 1)]));
    Scene::setEtat(questions, 1);
    Scene::setEtat(part(configuration_, "chooseLevel"), 1);
    // Nothing on it answers before it has come in: a second press on what opened it cannot
    // land on it.
    entreDialogue(configuration_, {p.x, p.y}, kTransition, 200, Easing::OutBack,
                  [this] { arme(); });
}

void EcranConfiguration::arme() {
    QQuickItem* questions = part(configuration_, "chooseQuestions");
    QQuickItem* niveaux = part(configuration_, "chooseLevel");
    for (int k = 1; k <= 3; ++k) {
        const char* bouton[] = {"bt01", "bt02", "bt03"};
        if (QQuickItem* bt = part(questions, bouton[k - 1]))
            Scene::onClick(bt, [this, questions, k] {
                Scene::setEtat(questions, k);
                nbQuestions_ = exercice_.comptes[static_cast<std::size_t>(k - 1)];
            });
        if (k <= exercice_.niveaux)
            if (QQuickItem* bt = part(niveaux, bouton[k - 1]))
                Scene::onClick(bt, [this, niveaux, k] {
                    Scene::setEtat(niveaux, k);
                    numLevel_ = k;
                });
    }
    if (QQuickItem* bt = part(configuration_, "btBack"))
        Scene::onClick(bt, [this] { goBackSousMenu(); });
    if (QQuickItem* bt = part(configuration_, "btValider"))
        Scene::onClick(bt, [this] {
            auto valide = valide_; // the screen may be gone once it has run
            const int niveau = numLevel_, nb = nbQuestions_;
            fermeConfiguration();
            valide(niveau, nb);
        });
}

void EcranConfiguration::fermeConfiguration(platform::Rappel apres) {
    sortVersLeHaut(std::exchange(configuration_, nullptr), kTransition, 90, std::move(apres));
}

void EcranConfiguration::goBackSousMenu() {
    fermeConfiguration(retour_);
}
