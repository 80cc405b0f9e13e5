/*
 * Shows an exercise's settings, keeps the level and number of questions picked, and hands them on
 * when the dialogue is validated. placeConfiguration builds and fills the view, then brings it in;
 * arme wires the buttons only once that entrance has ended. Clicks update numLevel_ and
 * nbQuestions_, and both ways out pass through fermeConfiguration, which lets go of the view as
 * its exit starts.
 */
#include "shell/EcranConfiguration.h"

#include "model/faits/Disposition.h"
#include "platform/Voix.h"
#include "screens/Ecoute.h"

using platform::Easing;
using platform::qs;
using platform::Scene;

namespace {
constexpr int kTransition = 300;
} // namespace

// The exercise is held by reference, so it must outlive the screen.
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
    // Back to the first level and first count, to agree with state 1 set on both choosers below.
    numLevel_ = 1;
    nbQuestions_ = exercice_.comptes[0];
    // Without a view nothing is wired, neither buttons nor Escape, and the defaults just set
    // stand.
    if (!(configuration_ = cree(qs(exercice_.configuration)))) return;
    const Place p = disposition(Regle::Dialogue, {largeur(), hauteur()},
                                {configuration_->width(), configuration_->height()});
    Scene::setEchelle(configuration_, p.echelle);
    // The choosers are bound from parties_, so it has to be filled first.
    parties_ = platform::lie<VueConfiguration>(configuration_);
    questions_ = platform::lie<VueChoix>(parties_.chooseQuestions);
    niveaux_ = platform::lie<VueChoix>(parties_.chooseLevel);
    Scene::setTexte(parties_.txtTitre, qs(titreExercice(exercice_)));
    QQuickItem* comptes[] = {questions_.val1, questions_.val2, questions_.val3};
    for (std::size_t k = 0; k < 3; ++k)
        Scene::setTexte(comptes[k], QString::number(exercice_.comptes[k]));
    Scene::setEtat(parties_.chooseQuestions, 1);
    Scene::setEtat(parties_.chooseLevel, 1);
    // The voice's rate lasts for the run: the voice keeps it.
    if (Ecoute::disponible(scene())) {
        VueConfiguration::voix.ecris(configuration_, true);
        VueConfiguration::lent.ecris(configuration_,
                                     scene().voix()->debit() < platform::kDebitNormal);
    }
    // Nothing on it answers before it has come in: a second press on what opened it cannot
    // land on it.
    entreDialogue(configuration_, {p.x, p.y}, kTransition, 200, Easing::OutBack,
                  [this] { arme(); });
}

void EcranConfiguration::arme() {
    QQuickItem* questions[] = {questions_.bt01, questions_.bt02, questions_.bt03};
    QQuickItem* niveaux[] = {niveaux_.bt01, niveaux_.bt02, niveaux_.bt03};
    for (int k = 1; k <= 3; ++k) {
        // k is the chooser's state, from 1, and i the array index, from 0: the second button sets
        // state 2 and takes comptes[1].
        const auto i = static_cast<std::size_t>(k - 1);
        if (questions[i])
            Scene::onClick(questions[i], [this, k, i] {
                Scene::setEtat(parties_.chooseQuestions, k);
                nbQuestions_ = exercice_.comptes[i];
            });
        // A level the exercise lacks gets no handler: with niveaux at 2, the third button does
        // nothing here.
        if (niveaux[i] && k <= exercice_.niveaux)
            Scene::onClick(niveaux[i], [this, k] {
                Scene::setEtat(parties_.chooseLevel, k);
                numLevel_ = k;
            });
    }
    if (parties_.btVoixLente && Ecoute::disponible(scene()))
        Scene::onClick(parties_.btVoixLente, [this] {
            platform::Voix& voix = *scene().voix();
            // lent is the new setting, not the current one: a voice at normal rate or above turns
            // slow, a slower one returns to normal.
            const bool lent = voix.debit() >= platform::kDebitNormal;
            voix.setDebit(lent ? platform::kDebitLent : platform::kDebitNormal);
            VueConfiguration::lent.ecris(configuration_, lent);
        });
    if (parties_.btBack) Scene::onClick(parties_.btBack, [this] { goBackSousMenu(); });
    echap([this] { goBackSousMenu(); });
    // The focus on the level chosen, so that a reader says where the choice starts.
    Scene::prendFocus(niveaux_.bt01 ? niveaux_.bt01 : questions_.bt01);
    if (parties_.btValider)
        Scene::onClick(parties_.btValider, [this] {
            auto valide = valide_; // the screen may be gone once it has run
            const int niveau = numLevel_, nb = nbQuestions_;
            fermeConfiguration();
            valide(niveau, nb);
        });
}

void EcranConfiguration::fermeConfiguration(platform::Rappel apres) {
    // Escape is dropped first, so that pressing it during the exit cannot start a second one.
    echap({});
    // The exchange empties configuration_ at once: vue() is null while the view is still leaving.
    sortVersLeHaut(std::exchange(configuration_, nullptr), kTransition, 90, std::move(apres));
}

void EcranConfiguration::goBackSousMenu() {
    fermeConfiguration(retour_);
}
