// What a screen reader is told of the scene. Qt Quick's own accessible items report their box in
// the units they are drawn in, not as scaled on the screen, say nothing of a disabled item, and
// call showing an item inside a transparent one. Ours say where the item is on the screen, that it
// is disabled, and that it is not showing when it is transparent or lies under a veil; and the
// window's children leave out what a veil covers, so that a reader walks only the dialog.
#include "platform/Interne.h"

#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qaccessiblequickview_p.h>
#include <QtQuick/private/qquickitem_p.h>

#include <QQuickWindow>

namespace platform {

namespace {

class ItemLu final : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    // The item's own box as the screen shows it, scaled with its parents.
    QRect rect() const override { return rectEcran(item()); }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleQuickItem::state();
        const QQuickItem* i = item();
        if (!i->isEnabled()) {
            s.disabled = true;
            s.focusable = false;
        }
        if (!dessine(i) || voilee(i)) {
            s.invisible = true;
        } else if (const QQuickWindow* w = i->window()) {
            const QRect fenetre(w->mapToGlobal(QPoint()), w->size());
            if (!fenetre.intersects(rect())) s.offscreen = true;
        }
        return s;
    }
};

// The window, whose children are the views' readable items but those a veil covers.
class FenetreLue final : public QAccessibleQuickWindow {
public:
    using QAccessibleQuickWindow::QAccessibleQuickWindow;

    int childCount() const override { return static_cast<int>(enfants().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> e = enfants();
        return index >= 0 && index < e.size() ? e[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* iface) const override {
        return static_cast<int>(enfants().indexOf(const_cast<QAccessibleInterface*>(iface)));
    }

private:
    QList<QAccessibleInterface*> enfants() const {
        QList<QAccessibleInterface*> e;
        for (int k = 0; k < QAccessibleQuickWindow::childCount(); ++k) {
            QAccessibleInterface* a = QAccessibleQuickWindow::child(k);
            const auto* item = a ? qobject_cast<const QQuickItem*>(a->object()) : nullptr;
            if (a && !(item && voilee(item))) e << a;
        }
        return e;
    }
};

// Asked before Qt Quick's own factory, which was installed when its library was loaded: the last
// one installed is asked first.
QAccessibleInterface* fabrique(const QString&, QObject* objet) {
    if (auto* w = qobject_cast<QQuickWindow*>(objet)) return new FenetreLue(w);
    auto* item = qobject_cast<QQuickItem*>(objet);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible) return nullptr;
    return new ItemLu(item);
}

} // namespace

QRect rectEcran(const QQuickItem* item) {
    const QQuickWindow* w = item ? item->window() : nullptr;
    if (!w) return {};
    const QRectF r = item->mapRectToScene(QRectF(QPointF(), item->size()));
    return r.translated(w->mapToGlobal(QPoint())).toRect();
}

void installeLecteurEcran() {
    QAccessible::installFactory(fabrique);
}

} // namespace platform
