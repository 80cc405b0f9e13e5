// Tweens and the per-frame tick. Both are QAbstractAnimations, so they follow the animation
// driver (a manual one in the screen tests), never the wall clock or the render thread.
#include "platform/Interne.h"

#include "platform/Contrat.h"

#include <QQuickWindow>

#include <algorithm>

namespace platform {

namespace {

QEasingCurve::Type typeDe(Easing e) {
    switch (e) {
    case Easing::Lineaire:
        return QEasingCurve::Linear;
    case Easing::OutQuad:
        return QEasingCurve::OutQuad;
    case Easing::OutBack:
        return QEasingCurve::OutBack;
    case Easing::InBack:
        return QEasingCurve::InBack;
    case Easing::OutQuint:
        return QEasingCurve::OutQuint;
    case Easing::OutExpo:
        return QEasingCurve::OutExpo;
    }
    return QEasingCurve::Linear;
}

bool estCouleur(const QVariant& v) {
    return v.metaType() == QMetaType::fromType<QColor>();
}

QColor melange(const QColor& a, const QColor& b, qreal p) {
    auto canal = [p](float x, float y) { return std::clamp<qreal>(x + (y - x) * p, 0, 1); };
    return QColor::fromRgbF(canal(a.redF(), b.redF()), canal(a.greenF(), b.greenF()),
                            canal(a.blueF(), b.blueF()), canal(a.alphaF(), b.alphaF()));
}

} // namespace

Tween::Tween(Scene* scene, QObject* c, int ms, int delai, Easing easing)
    : QAbstractAnimation(scene), cible(c), aCible(c != nullptr), scene_(scene),
      ms_(std::max(ms, 0)), delai_(std::max(delai, 0)), courbe_(typeDe(easing)) {}

// Never zero, so that a completion always runs on a later frame, never inside anime().
int Tween::duration() const {
    return std::max(1, delai_ + ms_);
}

void Tween::prend() {
    parti_ = true;
    for (Piste& p : pistes) {
        p.de = cible->property(p.nom.constData());
        if (estCouleur(p.de) || estCouleur(p.vers)) {
            p.genre = Piste::Couleur;
            p.de = p.de.value<QColor>();
            p.vers = p.vers.value<QColor>();
        } else {
            bool okDe = false, okVers = false;
            p.de.toReal(&okDe);
            p.vers.toReal(&okVers);
            p.genre = okDe && okVers ? Piste::Nombre : Piste::Fixe;
        }
        scene_->reclame(this, p.nom);
    }
    if (glisse)
        scene_->glisse(glisse, cible, +1);
    else if (cible)
        scene_->changeDans(cible);
}

void Tween::updateCurrentTime(int t) {
    if (aCible && !cible) return;
    if (t < delai_) return;
    if (!parti_) prend();
    const qreal p =
        ms_ > 0 && t - delai_ < ms_ ? courbe_.valueForProgress(qreal(t - delai_) / ms_) : 1.0;
    for (const Piste& piste : pistes) {
        if (!scene_->possede(this, piste.nom)) continue;
        const char* nom = piste.nom.constData();
        switch (piste.genre) {
        case Piste::Nombre:
            cible->setProperty(nom,
                               piste.de.toReal() + (piste.vers.toReal() - piste.de.toReal()) * p);
            break;
        case Piste::Couleur:
            cible->setProperty(nom,
                               melange(piste.de.value<QColor>(), piste.vers.value<QColor>(), p));
            break;
        case Piste::Fixe:
            if (p >= 1.0) cible->setProperty(nom, piste.vers);
            break;
        }
    }
    if (surValeur) {
        auto rappel = surValeur; // it may stop this tween
        rappel(de + (vers - de) * p);
    }
}

void Tween::updateState(State nouvel, State) {
    if (nouvel != Stopped) return;
    scene_->oublie(this);
    if (glisse && parti_) scene_->glisse(glisse, cible, -1); // once: a stopped tween is deleted
}

void Scene::demarre(Tween* t) {
    if (t->cible) {
        connect(t->cible, &QObject::destroyed, t, [t] {
            t->fini = {};
            t->stop();
        });
    }
    connect(t, &QAbstractAnimation::finished, this, [t] {
        if (t->aCible && !t->cible) return;
        auto fini = std::move(t->fini);
        t->fini = {};
        if (fini) fini();
    });
    tweens_.push_back(t);
    t->start(QAbstractAnimation::DeleteWhenStopped);
}

void Scene::anime(QObject* target, const Proprietes& vers, int ms, int delaiMs, Easing easing,
                  Rappel fini) {
    if (!target) return;
    bool deplace = false, redimensionne = false, apparait = false, part = false;
    for (const auto& [nom, valeur] : vers) {
        deplace |= nom == "x" || nom == "y";
        redimensionne |= nom == "scale" || nom == "width" || nom == "height";
        apparait |= nom == "opacity" && valeur.toReal() >= 1;
        part |= nom == "opacity" && valeur.toReal() <= 0;
    }
    // A part that fades in inside a view that is itself still coming in comes in with the view:
    // fading on its own, it would make the view's picture again at every frame.
    if (apparait && vers.size() == 1 && dansUneVueNonOpaque(qobject_cast<QQuickItem*>(target)))
        ms = delaiMs = 0;
    auto* t = new Tween(this, target, ms, delaiMs, easing);
    for (const auto& [nom, valeur] : vers)
        t->pistes.push_back({nom, valeur, {}});
    // A view that fades out leaves as it is now; one that fades in again is drawn live.
    const bool vue = VueDuKit::est(target);
    if (vue && (part || apparait)) VueDuKit::figee.ecris(target, part);
    // A view that comes in, moving as it fades in, stays one picture until it is at rest: an
    // overshooting ease makes it opaque before it stops, and it would be drawn again whole at
    // each of its last steps. (Not one that changes size, whose picture would be made again at
    // each step anyway, nor one in which something else starts to change: see changeDans.)
    if (vue && deplace && apparait && !redimensionne) t->glisse = target;
    t->fini = std::move(fini);
    demarre(t);
}

bool Scene::dansUneVueNonOpaque(const QQuickItem* item) {
    for (const QQuickItem* i = item ? item->parentItem() : nullptr; i; i = i->parentItem())
        if (VueDuKit::est(i) && i->opacity() < 1) return true;
    return false;
}

void Scene::glisse(const QObject* cle, QObject* vue, int tweens) {
    const int avant = glissements_.value(cle);
    const int apres = avant + tweens;
    if (apres > 0)
        glissements_.insert(cle, apres);
    else
        glissements_.remove(cle);
    if ((avant > 0) != (apres > 0)) VueDuKit::enMouvement.ecris(vue, apres > 0);
}

void Scene::changeDans(QObject* cible) {
    for (QObject* o = cible; o && !glissements_.isEmpty();) {
        if (const int tweens = glissements_.value(o)) glisse(o, o, -tweens);
        auto* item = qobject_cast<QQuickItem*>(o);
        o = item ? item->parentItem() : nullptr;
    }
}

void Scene::animeNombre(qreal de, qreal a, int ms, int delaiMs, Easing easing,
                        std::function<void(qreal)> surValeur, Rappel fini, QObject* contexte) {
    auto* t = new Tween(this, contexte, ms, delaiMs, easing);
    t->de = de;
    t->vers = a;
    t->surValeur = std::move(surValeur);
    t->fini = std::move(fini);
    demarre(t);
}

void Scene::plusTard(int ms, Rappel rappel, QObject* contexte) {
    animeNombre(0, 1, ms, 0, Easing::Lineaire, {}, std::move(rappel), contexte);
}

void Scene::arreteAnimations(QObject* target) {
    const auto copie = tweens_;
    for (const QPointer<Tween>& t : copie) {
        if (t && t->cible == target && t->state() != QAbstractAnimation::Stopped) {
            t->fini = {};
            t->stop();
        }
    }
}

void Scene::reclame(Tween* t, const QByteArray& propriete) {
    proprietaires_.insert({t->cible.data(), propriete}, t);
}

bool Scene::possede(const Tween* t, const QByteArray& propriete) const {
    return proprietaires_.value({t->cible.data(), propriete}) == t;
}

void Scene::oublie(const Tween* t) {
    proprietaires_.removeIf([t](const auto& entree) { return entree.value() == t; });
    std::erase_if(tweens_, [t](const QPointer<Tween>& p) { return !p || p == t; });
}

int Scene::ajouteTick(std::function<void(qint64)> tick) {
    if (!horloge_) horloge_ = new Horloge(this);
    if (horloge_->state() != QAbstractAnimation::Running) horloge_->start();
    const int id = prochainId_++;
    ticks_[id] = {horloge_->currentTime(), std::move(tick)};
    return id;
}

void Scene::retireTick(int id) {
    ticks_.erase(id);
    if (ticks_.empty() && horloge_) horloge_->stop();
}

void Scene::battement(qint64 ms) {
    std::vector<int> ids;
    for (const auto& [id, tick] : ticks_)
        ids.push_back(id);
    for (int id : ids) {
        auto it = ticks_.find(id);
        if (it == ticks_.end()) continue; // removed by an earlier tick of this frame
        auto rappel = it->second.rappel;
        rappel(ms - it->second.debut);
    }
}

namespace {

void images(QQuickItem* item, QList<QPointer<QQuickItem>>& out) {
    if (!item) return;
    if (item->inherits("QQuickImageBase")) out << item;
    for (QQuickItem* enfant : item->childItems())
        images(enfant, out);
}

bool charge(const QPointer<QQuickItem>& image) {
    constexpr int kLoading = 2; // QQuickImageBase::Loading
    return image && image->property("status").toInt() == kLoading;
}

} // namespace

void Scene::quandAffichable(const QList<QQuickItem*>& vues, Rappel pret, int attenteMs) {
    // Barely there: drawn, as the pictures they will move as, but not seen.
    constexpr double kAttente = 0.01;
    struct Attente {
        Rappel pret;
        QList<QPointer<QQuickItem>> vues, images;
        // Frames drawn with the views barely there: the frame after a picture is first made
        // makes it again, at about the same cost (measured with the software renderer).
        int aDessiner = 2;
        QObject garde; // the connection to the frames, cut when the wait is over
    };
    auto a = std::make_shared<Attente>();
    a->pret = std::move(pret);
    // Not drawn while their images load: a view's picture made before an image is in does not
    // always take it in afterwards.
    for (QQuickItem* v : vues) {
        images(v, a->images);
        a->vues << v;
        setOpacite(v, 0);
    }
    ++attentes_;
    auto fin = [this, a] {
        if (!a->pret) return;
        --attentes_;
        QObject::disconnect(fenetre_, nullptr, &a->garde, nullptr);
        std::exchange(a->pret, {})();
    };
    // Each frame, until the images are in; then the views are drawn barely there, and the wait
    // ends once those frames are on the screen.
    connect(fenetre_, &QQuickWindow::afterAnimating, &a->garde, [this, a, fin] {
        if (std::any_of(a->images.begin(), a->images.end(), charge)) return;
        QObject::disconnect(fenetre_, &QQuickWindow::afterAnimating, &a->garde, nullptr);
        for (const QPointer<QQuickItem>& v : a->vues)
            setOpacite(v, kAttente);
        connect(
            fenetre_, &QQuickWindow::frameSwapped, &a->garde,
            [this, a, fin] {
                if (--a->aDessiner > 0)
                    fenetre_->update();
                else
                    fin();
            },
            Qt::QueuedConnection);
        fenetre_->update();
    });
    fenetre_->update(); // a frame comes even when nothing else has changed
    plusTard(attenteMs, fin);
}

} // namespace platform
