// The keyboard and assistive technologies: the controls that Tab reaches, Return and Space, the
// accessible press action, Escape for the screen's way back, and the focus ring.
#include "platform/Interne.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include <algorithm>

namespace platform {

namespace {

// Two rings, light inside dark, so that one of them stands out on any background.
constexpr char qmlAnneau[] = R"(import QtQuick
Rectangle {
    color: "transparent"
    border.width: 3
    border.color: "#FFFFFF"
    radius: 16
    visible: false
    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        color: "transparent"
        border.width: 4
        border.color: "#1F2A44"
        radius: 20
    }
}
)";

constexpr qreal kMargeAnneau = 6;
constexpr int kEnfonceFrappe = 120; // how long a key typed on the keyboard shows pressed

// A French keyboard's main row gives & é " ' ( - è _ ç à without Shift, its digits with it: a
// pupil presses these keys for digits either way. With Caps Lock, é è ç à come as capitals,
// which are the same keys to Qt. The key of ; gives the full stop with Shift, so it types the
// comma too, and so does the comma's key with Shift (?).
struct ToucheAzerty {
    int touche;
    int frappe; // a digit or a frappe value
};
constexpr ToucheAzerty kRangeeAzerty[] = {
    {Qt::Key_Agrave, 0},
    {Qt::Key_Ampersand, 1},
    {Qt::Key_Eacute, 2},
    {Qt::Key_QuoteDbl, 3},
    {Qt::Key_Apostrophe, 4},
    {Qt::Key_ParenLeft, 5},
    {Qt::Key_Minus, 6},
    {Qt::Key_Egrave, 7},
    {Qt::Key_Underscore, 8},
    {Qt::Key_Ccedilla, 9},
    {Qt::Key_Semicolon, frappe::kVirgule},
    {Qt::Key_Question, frappe::kVirgule},
};

// The keypad's key a keyboard key types (a digit or a frappe value), or -1. On a control outside
// the keypad, Return is that control's own press.
int frappee(const QKeyEvent* e, bool surUnControle) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return -1;
    const int k = e->key();
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k - Qt::Key_0;
    // The number pad's own minus is no digit.
    if (!(e->modifiers() & Qt::KeypadModifier))
        for (const ToucheAzerty& t : kRangeeAzerty)
            if (t.touche == k) return t.frappe;
    switch (k) {
    case Qt::Key_Comma:
    case Qt::Key_Period:
        return frappe::kVirgule;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return frappe::kEfface;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (e->isAutoRepeat() || surUnControle) return -1;
        return frappe::kValide;
    default:
        return -1;
    }
}

bool estActivation(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
}

} // namespace

void ZoneSouris::rendActivable() {
    QQuickItem* part = parentItem();
    if (!part || activable_) return;
    activable_ = true;
    part->setActiveFocusOnTab(true);
    part->installEventFilter(this);
    // The drawing's Accessible attached object, when it declares one, is a child of its item.
    for (QObject* enfant : part->children())
        if (qstrcmp(enfant->metaObject()->className(), "QQuickAccessibleAttached") == 0) {
            // An option is toggled, a button pressed: either way, its click.
            connect(enfant, SIGNAL(pressAction()), this, SLOT(active()), Qt::UniqueConnection);
            connect(enfant, SIGNAL(toggleAction()), this, SLOT(active()), Qt::UniqueConnection);
        }
}

void ZoneSouris::active() {
    if (!atteignable()) return;
    if (auto rappel = click) rappel();
}

bool ZoneSouris::tape() {
    const Rappel rappel = click;
    if (!rappel || !atteignable()) return false;
    marque(true);
    rappel();
    return true;
}

bool ZoneSouris::sousUnVoile() const {
    return voilee(this);
}

bool dessine(const QQuickItem* item) {
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0) return false;
    return true;
}

bool voilee(const QQuickItem* item) {
    // The view the item belongs to, among the root's children, and those painted above it.
    const QQuickItem* vue = item;
    while (vue->parentItem() && vue->parentItem()->parentItem())
        vue = vue->parentItem();
    const QQuickItem* racine = vue->parentItem();
    if (!racine) return false;
    const QList<QQuickItem*> vues = racine->childItems();
    const auto rang = vues.indexOf(const_cast<QQuickItem*>(vue));
    for (qsizetype i = 0; i < vues.size(); ++i) {
        const QQuickItem* autre = vues[i];
        const bool dessus = autre->z() > vue->z() || (autre->z() == vue->z() && i > rang);
        if (!dessus || !autre->isVisible()) continue;
        if (const ZoneSouris* z = ZoneSouris::de(const_cast<QQuickItem*>(autre), false);
            z && z->bloquant)
            return true;
    }
    return false;
}

bool ZoneSouris::eventFilter(QObject* objet, QEvent* e) {
    if (objet != parentItem() || e->type() != QEvent::KeyPress) return false;
    auto* touche = static_cast<QKeyEvent*>(e);
    const int sens = touche->key() == Qt::Key_Left ? -1 : touche->key() == Qt::Key_Right ? 1 : 0;
    if (sens && fleche) {
        if (atteignable()) fleche(sens);
        return true;
    }
    if (sens && glisse && flecheGlisse) {
        if (!atteignable()) return true;
        // The first arrow picks the part up, as a press does; each one moves it.
        if (!std::exchange(glisseClavier_, true))
            if (auto rappel = appuiGlisse) rappel();
        if (auto rappel = flecheGlisse) rappel(sens);
        return true;
    }
    if (!estActivation(touche)) return false;
    if (touche->isAutoRepeat()) return true;
    if (glisseClavier_) {
        if (!atteignable()) return true;
        glisseClavier_ = false;
        if (auto rappel = relacheGlisse) rappel();
        return true;
    }
    active();
    return true;
}

void Scene::setEchap(Rappel rappel, const void* proprietaire) {
    echap_ = std::move(rappel);
    proprietaireEchap_ = proprietaire;
}

void Scene::retireEchap(const void* proprietaire) {
    if (proprietaireEchap_ != proprietaire) return;
    echap_ = {};
    proprietaireEchap_ = nullptr;
}

void Scene::setFrappe(std::function<QQuickItem*(int)> touche, const void* proprietaire) {
    frappe_ = std::move(touche);
    proprietaireFrappe_ = proprietaire;
}

void Scene::setBoutonParDefaut(QQuickItem* item, QQuickItem* bouton) {
    std::erase_if(parDefaut_, [item](const auto& p) { return !p.first || p.first == item; });
    if (item && bouton) parDefaut_.emplace_back(item, bouton);
}

void Scene::retireFrappe(const void* proprietaire) {
    if (proprietaireFrappe_ != proprietaire) return;
    frappe_ = {};
    proprietaireFrappe_ = nullptr;
}

bool Scene::tabSousUnVoile(bool avant) {
    QQuickItem* depart = fenetre_->activeFocusItem();
    if (!depart) depart = racine();
    // Only while a veil is up: the next control of the chain that no veil covers.
    bool voile = false;
    for (QQuickItem* v : racine()->childItems())
        if (const ZoneSouris* z = ZoneSouris::de(v, false); z && z->bloquant && v->isVisible())
            voile = true;
    if (!voile) return false;
    QQuickItem* i = depart;
    for (int n = 0; n < 2000; ++n) {
        i = i->nextItemInFocusChain(avant);
        if (!i || i == depart) break;
        if (i->activeFocusOnTab() && i->isEnabled() && dessine(i) && !voilee(i)) {
            i->forceActiveFocus(avant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true; // nothing but what lies under the veil: the focus stays
}

bool Scene::toucheFenetre(QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    auto* touche = static_cast<QKeyEvent*>(e);
    // A dialog over a veil keeps Tab among its own controls.
    if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab)
        return tabSousUnVoile(touche->key() == Qt::Key_Tab &&
                              !(touche->modifiers() & Qt::ShiftModifier));
    QQuickItem* focus = fenetre_->activeFocusItem();
    const ZoneSouris* zone = ZoneSouris::de(focus, false);
    // A control outside the keypad keeps its own Return: a button's press, a dragged part's drop.
    bool ailleurs = zone && (zone->click || zone->flecheGlisse || zone->fleche);
    if (ailleurs && frappe_)
        if (QQuickItem* pave = frappe_(frappe::kValide))
            for (; pave && ailleurs; pave = pave->parentItem())
                if (pave->parentItem() == racine()) ailleurs = !pave->isAncestorOf(focus);
    if ((touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) && focus && !zone &&
        !touche->isAutoRepeat())
        for (const auto& [item, bouton] : parDefaut_)
            if (item && bouton && (item == focus || item->isAncestorOf(focus)))
                if (ZoneSouris* z = ZoneSouris::de(bouton, false); z && z->tape()) {
                    if (bouton) bouton->setProperty("enfonce", false);
                    return true;
                }
    if (const int code = frappe_ ? frappee(touche, ailleurs) : -1; code >= 0) {
        const QPointer<QQuickItem> cle = frappe_(code);
        if (!cle) return false;
        // Released a moment later, on the scene's clock, whatever its click did to it.
        if (ZoneSouris* z = ZoneSouris::de(cle, false); z && z->tape() && cle)
            plusTard(
                kEnfonceFrappe,
                [cle] {
                    if (cle && cle->metaObject()->indexOfProperty("enfonce") >= 0)
                        cle->setProperty("enfonce", false);
                },
                cle);
        return true;
    }
    if (touche->key() != Qt::Key_Escape) return false;
    if (auto rappel = echap_; rappel && !touche->isAutoRepeat()) rappel();
    return true;
}

void Scene::onValide(QQuickItem* champ, Rappel rappel) {
    if (!champ || champ->metaObject()->indexOfSignal("accepted()") < 0) return;
    auto* relais = new Relais(champ, std::move(rappel));
    QObject::connect(champ, SIGNAL(accepted()), relais, SLOT(active()));
}

void Scene::onEdite(QQuickItem* champ, Rappel rappel) {
    if (!champ || champ->metaObject()->indexOfSignal("textEdited()") < 0) return;
    auto* relais = new Relais(champ, std::move(rappel));
    QObject::connect(champ, SIGNAL(textEdited()), relais, SLOT(active()));
}

void Scene::prendFocus(QQuickItem* item) {
    if (item) item->forceActiveFocus(Qt::OtherFocusReason);
}

bool Scene::prendFocusLecture(QQuickItem* vue) {
    if (!vue) return false;
    // The view's own, not that of a view inside it.
    if (!vue->property("lecture").toString().isEmpty())
        for (QQuickItem* enfant : vue->childItems())
            if (enfant->objectName() == QLatin1String("lecture")) {
                prendFocus(enfant);
                return true;
            }
    // Its first control, in the order Tab follows.
    for (QQuickItem* i = vue->nextItemInFocusChain(true); i && i != vue;
         i = i->nextItemInFocusChain(true)) {
        if (!vue->isAncestorOf(i)) break;
        if (i->activeFocusOnTab()) {
            prendFocus(i);
            return true;
        }
    }
    return false;
}

void Scene::montreDansSonDefilement(QQuickItem* item) {
    for (QQuickItem* liste = item ? item->parentItem() : nullptr; liste;
         liste = liste->parentItem()) {
        if (!liste->inherits("QQuickFlickable")) continue;
        auto* contenu = liste->property("contentItem").value<QQuickItem*>();
        if (!contenu) continue;
        const QRectF r = item->mapRectToItem(contenu, QRectF(QPointF(), item->size()));
        const qreal haut = liste->height();
        const qreal avant = liste->property("contentY").toReal();
        qreal y = avant;
        if (r.bottom() > y + haut) y = r.bottom() - haut;
        if (r.top() < y) y = r.top();
        y = std::clamp(y, 0.0, std::max(0.0, liste->property("contentHeight").toReal() - haut));
        if (y != avant) liste->setProperty("contentY", y);
    }
}

void Scene::suitFocus() {
    QQuickItem* item = fenetre_->activeFocusItem();
    if (!(auClavier_ && item && item->activeFocusOnTab() && dessine(item))) {
        if (anneau_) anneau_->setVisible(false);
        return;
    }
    if (!anneau_) {
        anneau_ = creerDepuis(qmlAnneau, racine());
        if (!anneau_) return;
        anneau_->setZ(1e7);
    }
    // The item's own box (a text field's bounding rectangle is only its text), or the part of it
    // that shows, when it says which (`cadreFocus`, in its own coordinates).
    QRectF boite(QPointF(), item->size());
    if (const QRectF c = item->property("cadreFocus").toRectF(); c.isValid()) boite = c;
    QRectF r = item->mapRectToScene(boite).adjusted(-kMargeAnneau, -kMargeAnneau, kMargeAnneau,
                                                    kMargeAnneau);
    // Never past the window's edge, where it would be cut: its outer ring stays inside.
    const qreal bord = 4;
    r = r.intersected(
        QRectF(bord, bord, racine()->width() - 2 * bord, racine()->height() - 2 * bord));
    anneau_->setPosition(r.topLeft());
    anneau_->setSize(r.size());
    anneau_->setVisible(true);
}

} // namespace platform
