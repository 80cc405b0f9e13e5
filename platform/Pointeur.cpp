// Pointer handlers: a zone item laid over a part receives its mouse (and synthesized touch)
// events; the whole-screen listeners watch the window's events before the items get them.
#include "platform/Interne.h"

#include <QEvent>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

ZoneSouris::ZoneSouris(QQuickItem* part) : QQuickItem(part) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setZ(1e6); // above the part's own drawings, even those added later
    setSize(part->size());
    // The zone has no layout of its own, so it copies each later change of the part's size;
    // otherwise a part that grows would have an edge that takes no press. With the zone as
    // context, the connections end with it.
    connect(part, &QQuickItem::widthChanged, this, [this, part] { setWidth(part->width()); });
    connect(part, &QQuickItem::heightChanged, this, [this, part] { setHeight(part->height()); });
}

// The zone is found among the part's children rather than stored anywhere. One already emptied by
// vide is passed over although it is still a child until its deferred deletion, so a handler set
// just after a detach gets a fresh zone.
ZoneSouris* ZoneSouris::de(QQuickItem* part, bool creer) {
    if (!part) return nullptr;
    for (QQuickItem* enfant : part->childItems()) {
        auto* zone = dynamic_cast<ZoneSouris*>(enfant);
        if (zone && !zone->mort_) return zone;
    }
    return creer ? new ZoneSouris(part) : nullptr;
}

// A part that declares `enfonce` is shown pressed while a press it took lasts with the pointer
// over it, that is while a release would be a click.
void ZoneSouris::marque(bool enfonce) {
    QQuickItem* part = parentItem();
    if (part && part->metaObject()->indexOfProperty("enfonce") >= 0)
        part->setProperty("enfonce", enfonce);
}

// Detached: it may be inside one of its own handlers, so it only goes silent and leaves later.
void ZoneSouris::vide() {
    // The pressed look is cleared while the zone can still reach its part; no release will do it,
    // since a dead zone ignores the event.
    if (std::exchange(presse_, false)) marque(false);
    if (QQuickItem* part = parentItem(); part && std::exchange(activable_, false)) {
        if (part->hasActiveFocus()) part->setFocus(false); // Tab goes on from the scene
        part->setActiveFocusOnTab(false);
        part->removeEventFilter(this);
    }
    // Handlers are copied to a local before they are called, here and in Focus.cpp, so emptying
    // them from inside one of them does not destroy the function that is running.
    press = release = click = over = out = appuiGlisse = relacheGlisse = {};
    flecheGlisse = fleche = {};
    glisseClavier_ = false;
    mort_ = true;
    setVisible(false);
    setEnabled(false);
    deleteLater();
}

bool ZoneSouris::sert() const {
    return !mort_;
}

// Opacity is tested on every ancestor, not multiplied: a part at 1 inside a view at 0.5 is not all
// there yet.
bool ZoneSouris::entiere() const {
    for (const QQuickItem* i = parentItem(); i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() < 1) return false;
    return true;
}

void ZoneSouris::mousePressEvent(QMouseEvent* e) {
    if (!sert()) return e->ignore();
    e->accept(); // even when it does nothing with it: what lies under it gets nothing either
    // presse_ stays false, so the moves and the release that follow this press do nothing either,
    // even if the fade ends in the meantime.
    if (!entiere()) return;
    presse_ = true;
    marque(true);
    if (glisse && parentItem()) {
        QQuickItem* part = parentItem();
        QQuickItem* cadre = part->parentItem() ? part->parentItem() : part;
        // The grip is the pointer's offset from the part's corner, in the parent's coordinates. A
        // part at (40, 10) pressed at (55, 22) gives (15, 12); moving the pointer to (75, 22) then
        // puts the part at (60, 10), without a jump.
        prise_ = cadre->mapFromScene(e->scenePosition()) - part->position();
        // Keeps a parent such as a Flickable from taking the mouse over in the middle of the drag.
        setKeepMouseGrab(true);
        glisseClavier_ = false; // the pointer takes over a drag begun from the keyboard
        if (auto rappel = appuiGlisse) rappel();
    }
    if (auto rappel = press) rappel();
}

void ZoneSouris::mouseMoveEvent(QMouseEvent* e) {
    if (!sert() || !presse_) return;
    // Sliding off the part shows it released and sliding back shows it pressed again; presse_
    // itself does not change, so the press can still end as a click.
    if (!glisse) return marque(contains(e->position()));
    QQuickItem* part = parentItem();
    QQuickItem* cadre = part->parentItem() ? part->parentItem() : part;
    QPointF p = cadre->mapFromScene(e->scenePosition()) - prise_;
    // std::clamp needs its upper bound not to be below the lower one. With limits from 100 to 80,
    // std::max raises the upper bound to 100 and the part stays at 100.
    p.setX(std::clamp(p.x(), limites.left(), std::max(limites.left(), limites.right())));
    p.setY(std::clamp(p.y(), limites.top(), std::max(limites.top(), limites.bottom())));
    part->setPosition(p);
}

void ZoneSouris::mouseReleaseEvent(QMouseEvent* e) {
    if (!sert() || !presse_) return;
    // The press is closed before any handler runs, so an ungrab caused by one of them finds
    // nothing left to end. The order is drop, release, then click, the last only if the pointer is
    // still over the zone.
    presse_ = false;
    marque(false);
    const bool dessus = contains(e->position());
    if (glisse)
        if (auto rappel = relacheGlisse) rappel();
    if (auto rappel = release) rappel();
    if (dessus)
        if (auto rappel = click) rappel(); // empty if release detached this part
}

// The grab can be lost without a release, for instance to a Flickable; the press then ends with no
// click.
void ZoneSouris::mouseUngrabEvent() {
    if (std::exchange(presse_, false)) marque(false);
}

void ZoneSouris::hoverEnterEvent(QHoverEvent* e) {
    if (!sert()) return e->ignore();
    // A hover that neither a handler nor a blocking zone wants is left unaccepted, so that items
    // below can have it.
    e->setAccepted(bloquant || over || out);
    if (auto rappel = over) rappel();
}

void ZoneSouris::hoverLeaveEvent(QHoverEvent* e) {
    if (!sert()) return e->ignore();
    e->setAccepted(bloquant || over || out);
    if (auto rappel = out) rappel();
}

// Each of these setters creates the zone at need and replaces the earlier handler of the same
// kind; a null item is ignored.
void Scene::onPress(QQuickItem* item, Rappel r) {
    if (auto* z = ZoneSouris::de(item, true)) z->press = std::move(r);
}
void Scene::onRelease(QQuickItem* item, Rappel r) {
    if (auto* z = ZoneSouris::de(item, true)) z->release = std::move(r);
}
void Scene::onClick(QQuickItem* item, Rappel r) {
    if (auto* z = ZoneSouris::de(item, true)) {
        z->click = std::move(r);
        z->rendActivable();
    }
}
void Scene::onOver(QQuickItem* item, Rappel r) {
    if (auto* z = ZoneSouris::de(item, true)) z->over = std::move(r);
}
void Scene::onOut(QQuickItem* item, Rappel r) {
    if (auto* z = ZoneSouris::de(item, true)) z->out = std::move(r);
}

void Scene::detache(QQuickItem* item) {
    if (auto* z = ZoneSouris::de(item, false)) z->vide();
    if (!item) return;
    // Relays are direct children of their field. They are emptied first because deleteLater leaves
    // them connected until the event loop runs again.
    for (Relais* r : item->findChildren<Relais*>(Qt::FindDirectChildrenOnly)) {
        r->rappel = {};
        r->deleteLater();
    }
}

void Scene::detacheTout(QQuickItem* item) {
    if (!item) return;
    std::vector<QQuickItem*> pile{item};
    while (!pile.empty()) {
        QQuickItem* i = pile.back();
        pile.pop_back();
        // A zone is a child item too, but detache on its part has already dealt with it.
        if (dynamic_cast<ZoneSouris*>(i)) continue;
        detache(i);
        for (QQuickItem* enfant : i->childItems())
            pile.push_back(enfant);
    }
}

void Scene::bloque(QQuickItem* item) {
    if (auto* z = ZoneSouris::de(item, true)) z->bloquant = true;
}

void Scene::glisse(QQuickItem* item, const QRectF& limites, Rappel appui, Rappel relache,
                   std::function<void(int)> fleche) {
    auto* z = ZoneSouris::de(item, true);
    if (!z) return;
    z->glisse = true;
    z->limites = limites;
    z->appuiGlisse = std::move(appui);
    z->relacheGlisse = std::move(relache);
    z->flecheGlisse = std::move(fleche);
    // Without an arrow handler the part can be dragged by the pointer only, and Tab does not stop
    // on it for this.
    if (z->flecheGlisse) z->rendActivable();
}

void Scene::onFleche(QQuickItem* item, std::function<void(int)> fleche) {
    // Must be asked before the next line, which creates the zone. A zone that already existed
    // keeps its mouse buttons and hover, since other handlers may depend on them.
    const bool neuve = !ZoneSouris::de(item, false);
    auto* z = ZoneSouris::de(item, true);
    if (!z) return;
    // The pointer goes through to what lies under it, as it did before.
    if (neuve) {
        z->setAcceptedMouseButtons(Qt::NoButton);
        z->setAcceptHoverEvents(false);
    }
    z->fleche = std::move(fleche);
    z->rendActivable();
}

// The point is mapped into the item's own coordinates, so moved or scaled parents are taken into
// account.
bool Scene::contient(QQuickItem* item, QPointF pointScene) {
    return item && item->contains(item->mapFromScene(pointScene));
}

// The returned id is the only handle on the listener; retireEcoute needs it.
int Scene::ecouteEcran(Pointeur quoi, std::function<void(QPointF)> rappel) {
    const int id = prochainId_++;
    ecoutes_[id] = {quoi, std::move(rappel)};
    return id;
}

void Scene::retireEcoute(int id) {
    ecoutes_.erase(id);
}

bool Scene::eventFilter(QObject* objet, QEvent* ev) {
    if (objet != fenetre_) return false;
    if (const bool touche = ev->type() == QEvent::KeyPress;
        touche || ev->type() == QEvent::MouseButtonPress || ev->type() == QEvent::TouchBegin) {
        // The focus ring is updated only when the input changes between keyboard and pointer: a
        // second key in a row does not call suitFocus here.
        if (std::exchange(auClavier_, touche) != touche) suitFocus();
    }
    // Keys come before the listeners; one that is consumed here never reaches the focused item.
    if (toucheFenetre(ev)) return true;
    if (ecoutes_.empty()) return false;
    Pointeur quoi;
    QPointF point;
    switch (ev->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(ev);
        if (me->source() != Qt::MouseEventNotSynthesized) return false; // the touch is seen below
        quoi = ev->type() == QEvent::MouseButtonPress ? Pointeur::Appui
               : ev->type() == QEvent::MouseMove      ? Pointeur::Mouvement
                                                      : Pointeur::Relache;
        point = me->scenePosition();
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto* te = static_cast<QTouchEvent*>(ev);
        if (te->points().isEmpty()) return false;
        quoi = ev->type() == QEvent::TouchBegin    ? Pointeur::Appui
               : ev->type() == QEvent::TouchUpdate ? Pointeur::Mouvement
                                                   : Pointeur::Relache;
        // Only the first point in the list is reported, so listeners follow a single finger.
        point = te->points().first().scenePosition();
        break;
    }
    default:
        return false;
    }
    // The ids are gathered first because a callback may add or remove listeners, which would
    // disturb a loop over the map. One removed meanwhile is skipped below, and one added waits for
    // the next event.
    std::vector<int> ids;
    for (const auto& [id, e] : ecoutes_)
        if (e.quoi == quoi) ids.push_back(id);
    for (int id : ids) {
        auto it = ecoutes_.find(id);
        if (it == ecoutes_.end()) continue;
        // Copied, so that a listener can remove itself while it runs.
        auto rappel = it->second.rappel;
        rappel(point);
    }
    // Listeners only watch: the event goes on to the items.
    return false;
}

} // namespace platform
