#include "screens/ClavierNum.h"

#include <QColor>

#include "platform/Scene.h"

using platform::qs;
using platform::Scene;

namespace {
constexpr double kLargeurDessin = 1024;   // the drawing's width ...
constexpr double kHauteurDessin = 222.25; // ... and height, in its own units
constexpr int kGlisse = 300, kDelaiEntree = 500;
// The keypad is built at the press that brings its question, and the screen before starts to
// leave in the next frame, as one picture made in that frame; the keypad's own picture is made a
// few frames later, while that picture fades, not in the same frame.
constexpr int kDelaiImage = 100;
constexpr int kDelaiTeinte = 200, kFonduTeinte = 300;
using platform::frappe::kValide;
using platform::frappe::kVirgule;
constexpr int kBack = platform::frappe::kEfface;

QColor couleur(std::string_view c) {
    return QColor(qs(c));
}

// The entry as shown: its groups joined by no-break spaces, so that they never part.
QString affichee(const std::string& saisie) {
    QString s = qs(saisie);
    s.replace(QLatin1Char(' '), QChar(0x00A0));
    return s;
}
} // namespace

struct ClavierNum::Pave {
    Pave(int maxChar) : etat(maxChar) {}
    QPointer<QQuickItem> vue, saisie;
    VueClavierNum touches;
    SaisieNumerique etat;
    Verification verifier;
    QColor repos; // the digit keys' own face
    int generation = 0;
    bool parti = false;
};

ClavierNum::ClavierNum(platform::Scene& scene, QSizeF ecran) : scene_(scene), ecran_(ecran) {}

ClavierNum::~ClavierNum() {
    scene_.retireFrappe(this);
    if (courant_) partants_.push_back(courant_->vue);
    for (QPointer<QQuickItem>& v : partants_)
        if (v) {
            scene_.arreteAnimations(v);
            Scene::detacheTout(v);
            Scene::detruit(v);
        }
}

QQuickItem* ClavierNum::clavier() const {
    return courant_ ? courant_->vue.data() : nullptr;
}

const SaisieNumerique* ClavierNum::etat() const {
    return courant_ ? &courant_->etat : nullptr;
}

void ClavierNum::initClavierNum(QQuickItem* saisie, double exoWidth, int maxChar,
                                Verification verifier) {
    if (courant_ && !courant_->parti) removeClavierNumerique();
    if (courant_) partants_.push_back(courant_->vue); // its own slide takes it away
    courant_ = std::make_unique<Pave>(maxChar);
    Pave& p = *courant_;
    p.generation = ++generation_;
    p.saisie = saisie;
    p.verifier = std::move(verifier);
    if (!(p.vue = scene_.creerVue(QStringLiteral("ClavierNum")))) return;
    platform::VueDuKit::classeVue.ecris(p.vue, QStringLiteral("ClavierNum"));
    p.touches = platform::lie<VueClavierNum>(p.vue);

    // As wide as the exercise, centred, just below the bottom of the screen.
    const double s = exoWidth / kLargeurDessin;
    Scene::setEchelle(p.vue, s);
    Scene::setPosition(p.vue, {(ecran_.width() - exoWidth) / 2, ecran_.height()});

    const auto chiffres = p.touches.chiffres();
    const auto vals = p.touches.vals();
    if (p.touches.f0) p.repos = VueClavierNum::couleur.lis(p.touches.f0);
    for (int d = 0; d < 10; ++d) {
        Scene::setTexte(vals[static_cast<std::size_t>(d)], QString::number(d));
        Scene::onClick(chiffres[static_cast<std::size_t>(d)], [this, d] { appuie(d); });
    }
    Scene::onClick(p.touches.tVirgule, [this] { appuie(kVirgule); });
    Scene::onClick(p.touches.tDelete, [this] { appuie(kBack); });
    Scene::setTeinte(p.touches.fDelete, couleur(teintesClavier::kAccepte));
    // The keyboard presses the same keys.
    scene_.setFrappe(
        [this](int touche) -> QQuickItem* {
            if (!courant_ || courant_->parti) return nullptr;
            const VueClavierNum& t = courant_->touches;
            if (touche == kVirgule) return t.tVirgule;
            if (touche == kBack) return t.tDelete;
            if (touche == kValide) return t.tValide;
            return t.chiffres()[static_cast<std::size_t>(touche)];
        },
        this);
    // It slides as one picture.
    QPointer<QQuickItem> vue = p.vue;
    scene_.plusTard(
        kDelaiImage, [vue] { platform::VueDuKit::enMouvement.ecris(vue, true); }, vue);
    scene_.anime(p.vue, {{"y", ecran_.height() - kHauteurDessin * s}}, kGlisse, kDelaiEntree,
                 platform::Easing::OutQuad,
                 [vue] { platform::VueDuKit::enMouvement.ecris(vue, false); });
    montreValidation();
}

void ClavierNum::montreValidation() {
    Pave& p = *courant_;
    const bool oui = p.etat.validable();
    Scene::setTeinte(p.touches.fValide,
                     couleur(oui ? teintesClavier::kValidable : teintesClavier::kRefuse));
    // Not pressable while the entry is not a complete number.
    if (oui)
        Scene::onClick(p.touches.tValide, [this] { appuie(kValide); });
    else
        Scene::detache(p.touches.tValide);
}

void ClavierNum::feedback(QQuickItem* fond, bool accepte, const QColor& repos, const QColor& ok) {
    if (!fond) return;
    scene_.arreteAnimations(fond);
    Scene::setTeinte(fond, accepte ? ok : couleur(teintesClavier::kRefuse));
    scene_.anime(fond, {{"color", repos}}, kFonduTeinte, kDelaiTeinte);
}

void ClavierNum::appuie(int touche) {
    if (!courant_ || courant_->parti) return;
    Pave& p = *courant_;
    const QColor accepte = couleur(teintesClavier::kAccepte);
    if (touche == kValide) {
        if (!p.etat.valide()) return;
        const std::string saisie = p.etat.saisie();
        const Verification verifier = p.verifier;
        removeClavierNumerique(); // the verification reads the entry once the keypad is inert
        if (verifier) verifier(saisie);
        return;
    }
    if (touche == kBack)
        feedback(p.touches.fDelete, p.etat.appuieBack(), accepte,
                 couleur(teintesClavier::kEffaceAccepte));
    else if (touche == kVirgule)
        feedback(p.touches.fVirgule, p.etat.appuieVirgule(), p.repos, accepte);
    else
        feedback(p.touches.fonds()[static_cast<std::size_t>(touche)], p.etat.appuieTouche(touche),
                 p.repos, accepte);
    Scene::setTexte(p.saisie, affichee(p.etat.saisie()));
    montreValidation();
}

void ClavierNum::removeClavierNumerique() {
    if (!courant_ || courant_->parti) return;
    Pave& p = *courant_;
    p.parti = true;
    p.etat.rendInerte();
    scene_.retireFrappe(this);
    Scene::detacheTout(p.vue);
    if (!p.vue) {
        courant_.reset();
        return;
    }
    // Only this keypad goes at the end of its slide: one built meanwhile stays, and stays known.
    const int generation = p.generation;
    QPointer<QQuickItem> vue = p.vue;
    platform::VueDuKit::enMouvement.ecris(vue, true);
    scene_.anime(vue, {{"y", ecran_.height()}}, kGlisse, 0, platform::Easing::Lineaire,
                 [this, vue, generation]() mutable {
                     if (courant_ && courant_->generation == generation) courant_.reset();
                     if (vue) Scene::detruit(vue);
                 });
}
