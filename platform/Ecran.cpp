/*
 * Builds views through the scene, keeps them as guarded pointers and animates their arrival and
 * departure. Completions go through tantQueLa, which ties them to the screen's life; the removal
 * of a leaving view is not tied to it. The destructor and a pending leave may thus meet the same
 * view, so each checks its QPointer before destroying it.
 */
#include "platform/Ecran.h"

#include "platform/Contrat.h"

#include <vector>

namespace platform {

Ecran::~Ecran() {
    // Dropped only if this screen set it last, so the handler of a screen that took over stays.
    scene_.retireEchap(this);
    for (const QPointer<QQuickItem>& vue : vues_) {
        Scene::detacheTout(vue);
        if (vue) Scene::detruit(vue);
    }
}

QQuickItem* Ecran::cree(const QString& classe, QQuickItem* dans) const {
    QQuickItem* vue = scene_.creerVue(classe, dans);
    VueDuKit::classeVue.ecris(vue, classe);
    if (vue) vues_.emplace_back(vue);
    return vue;
}

QQuickItem* Ecran::part(QQuickItem* vue, const char* nom) {
    return vue ? Scene::part(vue, QString::fromLatin1(nom)) : nullptr;
}

Rappel Ecran::tantQueLa(Rappel rappel) const {
    // An empty callback stays empty, so callers can still test the wrapped one.
    if (!rappel) return {};
    return [vie = std::weak_ptr<char>(vie_), rappel = std::move(rappel)] {
        if (!vie.expired()) rappel();
    };
}

void Ecran::entreDialogue(QQuickItem* vue, QPointF place, int ms, int delai, Easing easing,
                          Rappel pret) const {
    if (!vue) return;
    // For a place of (200, 150) the view starts at y 60; x is already final, so only y and opacity
    // are animated.
    Scene::setPosition(vue, place - QPointF(0, 90));
    Scene::setOpacite(vue, 0);
    scene_.anime(vue, {{"y", place.y()}, {"opacity", 1.0}}, ms, delai, easing,
                 tantQueLa(std::move(pret)));
}

void Ecran::quandAffichable(const QList<QQuickItem*>& vues, Rappel pret) const {
    scene_.quandAffichable(vues, tantQueLa(std::move(pret)));
}

void Ecran::entre(QQuickItem* vue, int ms, int delai, Easing easing, Rappel pret) const {
    if (!vue) return;
    Scene::setOpacite(vue, 0);
    scene_.anime(vue, {{"opacity", 1.0}}, ms, delai, easing, tantQueLa(std::move(pret)));
}

void Ecran::sortVersLeHaut(QPointer<QQuickItem> vue, int ms, double montee, Rappel apres) const {
    Scene::detacheTout(vue);
    if (!vue) {
        // With no view to fade, apres runs at once, inside this call.
        if (apres) apres();
        return;
    }
    scene_.anime(vue, {{"y", vue->y() - montee}, {"opacity", 0.0}}, ms, 0, Easing::InBack,
                 [vue, apres = tantQueLa(std::move(apres))]() mutable {
                     retire(vue);
                     if (apres) apres();
                 });
}

void Ecran::sortEnsemble(std::initializer_list<QPointer<QQuickItem>*> champs, int ms,
                         Rappel apres) const {
    // Shared, so that the const lambda can still null the entries.
    auto partants = std::make_shared<std::vector<QPointer<QQuickItem>>>();
    for (QPointer<QQuickItem>* champ : champs) {
        // The caller's field is null from here on and can take a new view while the old one fades.
        partants->push_back(std::exchange(*champ, nullptr));
        Scene::detacheTout(partants->back());
    }
    // One clock for all of them, whichever of them is still there at the end.
    scene_.plusTard(ms, [partants, apres = tantQueLa(std::move(apres))] {
        for (QPointer<QQuickItem>& vue : *partants)
            retire(vue);
        if (apres) apres();
    });
}

void Ecran::retire(QPointer<QQuickItem>& vue) {
    if (vue) Scene::detruit(vue);
    vue = nullptr;
}

} // namespace platform
