// What a screen reader is told about the items of the real scene, through Qt's own accessibility
// interfaces, and the order in which Tab walks a view's controls.
#pragma once

#include <QAccessible>
#include <QList>
#include <QQuickItem>

#include <algorithm>
#include <cmath>

#include "platform/Scene.h"
#include "platform/testing/Harness.h"

inline QAccessibleInterface* lu(QQuickItem* item) {
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}
inline QString texteLu(QQuickItem* item, QAccessible::Text quoi = QAccessible::Name) {
    QAccessibleInterface* a = lu(item);
    return a ? a->text(quoi) : QString();
}
inline QString nomLu(QQuickItem* item) {
    return texteLu(item);
}
inline bool cocheLu(QQuickItem* item) {
    QAccessibleInterface* a = lu(item);
    return a && a->state().checkable && a->state().checked;
}

// The view's own reading, the item a reader is on first when a question comes.
inline QQuickItem* lectureDe(QQuickItem* vue) {
    for (QQuickItem* i : vue ? vue->childItems() : QList<QQuickItem*>())
        if (i->objectName() == QLatin1String("lecture")) return i;
    return nullptr;
}

// The controls of vue that Tab reaches, in Tab's order, from its reading on: Tab is pressed
// until the focus leaves the view or comes back to a control already met.
inline QList<QQuickItem*> ordreTab(platform::Harness& h, QQuickItem* vue) {
    QList<QQuickItem*> vus;
    QQuickItem* lecture = lectureDe(vue);
    if (!lecture) return vus;
    lecture->forceActiveFocus();
    for (int n = 0; n < 40; ++n) {
        h.key(Qt::Key_Tab);
        QQuickItem* f = h.focus();
        if (!f || !vue->isAncestorOf(f) || f == lecture || vus.contains(f)) break;
        vus << f;
    }
    return vus;
}

// Tab until the focus is on cible, never leaving vue on the way: false when it does.
inline bool tabJusqua(platform::Harness& h, QQuickItem* vue, QQuickItem* cible) {
    for (int n = 0; n < 40 && h.focus() != cible; ++n) {
        h.key(Qt::Key_Tab);
        if (!h.focus() || !vue->isAncestorOf(h.focus())) return false;
    }
    return h.focus() == cible;
}

// Validate reached with Tab, named so, and pressed with Return: the correction panel that has
// the focus once it has come in, or null when any of that fails.
inline QQuickItem* valideAuClavier(platform::Harness& h, QQuickItem* vue) {
    QQuickItem* valider = platform::Scene::part(vue, QStringLiteral("btValider"));
    if (!tabJusqua(h, vue, valider) || nomLu(valider) != QStringLiteral("Valider")) return nullptr;
    h.key(Qt::Key_Return);
    platform::Harness::advance(400);
    QQuickItem* correction = platform::Scene::part(vue, QStringLiteral("correction"));
    return correction && h.focus() == correction ? correction : nullptr;
}

// Items in the order a page is read: by rows from the top (tops within half the shorter's
// height of each other share a row), each row from the left.
inline QList<QQuickItem*> ordreDeLecture(QList<QQuickItem*> items) {
    std::stable_sort(items.begin(), items.end(), [](QQuickItem* a, QQuickItem* b) {
        const QPointF pa = a->mapToScene({}), pb = b->mapToScene({});
        const qreal seuil = std::min(a->height() * a->scale(), b->height() * b->scale()) / 2;
        if (std::abs(pa.y() - pb.y()) > seuil) return pa.y() < pb.y();
        return pa.x() < pb.x();
    });
    return items;
}
