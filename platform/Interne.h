// Internal pieces of the scene layer: a tween, the per-frame clock and a part's pointer zone.
#pragma once

#include "platform/Scene.h"

#include <QAbstractAnimation>
#include <QEasingCurve>
#include <QQuickItem>

class QQuickImageProvider;

namespace platform {

// The images of QR codes, "image://qr/<the text, percent-encoded>".
QQuickImageProvider* fournisseurQR();

// One tween: its delay and motion on one animation, so that it follows the animation driver.
class Tween : public QAbstractAnimation {
public:
    Tween(Scene* scene, QObject* cible, int ms, int delai, Easing easing);
    int duration() const override;

    struct Piste {
        QByteArray nom;
        QVariant vers;
        QVariant de;
        enum { Nombre, Couleur, Fixe } genre = Fixe;
    };
    std::vector<Piste> pistes;
    std::function<void(qreal)> surValeur;
    qreal de = 0, vers = 0;
    Rappel fini;
    QPointer<QObject> cible;
    const bool aCible;
    const QObject* glisse = nullptr; // the view this tween brings in, if it brings one in

protected:
    void updateCurrentTime(int t) override;
    void updateState(State nouvel, State ancien) override;

private:
    void prend();
    Scene* scene_;
    int ms_, delai_;
    QEasingCurve courbe_;
    bool parti_ = false;
};

// Runs the per-frame ticks; endless, so it is stepped by the animation driver every frame.
class Horloge : public QAbstractAnimation {
public:
    explicit Horloge(Scene* scene) : QAbstractAnimation(scene), scene_(scene) {}
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int t) override { scene_->battement(t); }

private:
    Scene* scene_;
};

// Runs a handler on a signal of a part (a text field's accepted); a child of the part.
class Relais : public QObject {
    Q_OBJECT
public:
    Relais(QObject* part, Rappel r) : QObject(part), rappel(std::move(r)) {}
    Rappel rappel;
public Q_SLOTS:
    void active() {
        if (auto r = rappel) r();
    }
};

// Whether a veil covers the view an item belongs to: a view with a blocking zone, shown, painted
// above it.
bool voilee(const QQuickItem* item);
// Whether the item and each of its parents are drawn: shown and not wholly transparent.
bool dessine(const QQuickItem* item);

// Where the item's own box lies on the screen, in pixels, scaled with its parents.
QRect rectEcran(const QQuickItem* item);
// Screen readers are given the scene's own accessible items (LecteurEcran.cpp).
void installeLecteurEcran();

// Covers a part and turns the pointer events over it into the part's handlers. A part with a
// click is also a control of the keyboard and of assistive technologies: Tab reaches it, and
// Return, Space and the accessible press action run its click.
class ZoneSouris : public QQuickItem {
    Q_OBJECT
public:
    explicit ZoneSouris(QQuickItem* part);
    static ZoneSouris* de(QQuickItem* part, bool creer);
    void vide();
    void rendActivable();

    Rappel press, release, click, over, out;
    bool bloquant = false;
    bool glisse = false;
    QRectF limites;
    Rappel appuiGlisse, relacheGlisse;
    std::function<void(int)> flecheGlisse;
    std::function<void(int)> fleche; // Left and Right on a part the pointer does not move

public Q_SLOTS:
    // The click, from the keyboard or an assistive technology: only while the part is all there.
    void active();
    // A key of the keyboard standing for the part: it shows pressed and its click runs, when it
    // has one and is reachable (false otherwise). Its release is the caller's.
    bool tape();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* e) override;
    void hoverLeaveEvent(QHoverEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    bool sert() const;
    // Whether its part is all there: it and every item above it shown and fully opaque. A part
    // still fading in, or under a view that is, takes a press but does nothing with it.
    bool entiere() const;
    // Whether a veil covers the view of its part, as it does for the pointer.
    bool sousUnVoile() const;
    // Whether a key or an assistive technology reaches it now: in service, all there, and under
    // no veil.
    bool atteignable() const { return sert() && entiere() && !sousUnVoile(); }
    void marque(bool enfonce);
    QPointF prise_;
    bool presse_ = false;
    bool mort_ = false;
    bool activable_ = false;
    bool glisseClavier_ = false; // dragged from the keyboard, not yet dropped
};

} // namespace platform
