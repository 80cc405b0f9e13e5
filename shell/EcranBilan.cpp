/*
 * Shows the results of a finished series and sends the pupil on from them. chargeBilan fills the
 * panel and plays a count; when that ends, armeBoutons connects the buttons and Escape. The exits
 * to the menu, a practice or a lesson page first take the panel out of bilan_, so that only one of
 * them can be taken, and run their callback after the panel has risen away. The QR window instead
 * opens over the panel, whose handlers are detached meanwhile and connected again when it closes.
 */
#include "shell/EcranBilan.h"

#include <cmath>

#include "model/faits/Categories.h"
#include "model/faits/Disposition.h"
#include "model/faits/Reglages.h"
#include "model/lecons/Lecons.h"
#include "model/menus/Menus.h"
#include "shell/Adresses.h"

using platform::Easing;
using platform::qs;
using platform::Scene;

namespace {

constexpr int kTransition = 300;
// What caught the pupil out: the most frequent mistakes, no more than fit under the results.
constexpr std::size_t kErreursMontrees = 3;

// Makes a button a square of the given side about its own centre, fading to the given opacity;
// at once when ms is 0.
void carreAuCentre(Scene& scene, QQuickItem* bt, double cote, double opacite, int ms, Easing e) {
    if (!bt) return;
    // Growing or shrinking about the centre means moving the corner too: a button at x = 100 and
    // 40 wide has its centre at 120, so a side of 10 puts it at x = 115.
    const QPointF centre(bt->x() + bt->width() / 2, bt->y() + bt->height() / 2);
    const platform::Proprietes vers{{"width", cote},
                                    {"height", cote},
                                    {"x", centre.x() - cote / 2},
                                    {"y", centre.y() - cote / 2},
                                    {"opacity", opacite}};
    if (ms > 0) {
        scene.anime(bt, vers, ms, 0, e);
        return;
    }
    // Writes the same properties directly, so both paths end in the same state.
    for (const auto& [nom, valeur] : vers)
        bt->setProperty(nom.constData(), valeur);
}

QString texteCompte(double pourCent) {
    // Rounds halves up: 66.5 shows 67%, 66.4 shows 66%.
    return QString::number(std::floor(pourCent + 0.5)) + QLatin1Char('%');
}

} // namespace

EcranBilan::EcranBilan(platform::Scene& scene, QSizeF taille, const Serie& serie,
                       const Exercice& exercice, platform::Rappel retour, Noms noms,
                       std::function<void(const Noms&)> valides, diagnostic::Releve releve,
                       std::function<void(diagnostic::PageLecon)> lecon, Retravail retravail,
                       platform::Rappel retravaille)
    : Ecran(scene, taille), serie_(serie), exercice_(exercice), retour_(std::move(retour)),
      noms_(std::move(noms)), valides_(std::move(valides)), releve_(releve),
      lecon_(std::move(lecon)), retravail_(std::move(retravail)),
      retravaille_(std::move(retravaille)) {}

EcranBilan::~EcranBilan() {
    // The window's callbacks point into this object, so it goes before the panel.
    qr_.reset();
    retire(bilan_);
}

void EcranBilan::chargeBilan() {
    if (!(bilan_ = cree(QStringLiteral("Bilan")))) return;
    QVariantList erreurs;
    for (const auto& [cas, n] : releve_.classement()) {
        if (static_cast<std::size_t>(erreurs.size()) == kErreursMontrees) break;
        erreurs.append(QVariantMap{
            {QStringLiteral("phrase"), qs(lecons::texteAffiche(diagnostic::fiche(cas).phrase))},
            {QStringLiteral("fois"), QString::number(n) + QStringLiteral(" fois")}});
        // Filled in step with erreurs, so pages_[i] belongs to row i; armeBoutons relies on that
        // to match buttons and pages.
        pages_.push_back(diagnostic::pageLecon(cas, numeroCategorie(exercice_.id[0])));
    }
    VueBilan::erreurs.ecris(bilan_, erreurs);
    // The same condition as in armeBoutons, so the practice is offered only when its button will
    // be connected.
    VueBilan::retravail.ecris(bilan_, !retravail_.manquees.empty() && retravaille_ != nullptr);
    VueBilan::entrainement.ecris(bilan_, retravail_.entrainement);
    const Place p =
        disposition(Regle::Bilan, {largeur(), hauteur()}, {bilan_->width(), bilan_->height()});
    Scene::setEchelle(bilan_, p.echelle);
    // Starts 100 above its place, then drops into it while fading in.
    Scene::setPosition(bilan_, {p.x, p.y - 100});
    Scene::setOpacite(bilan_, 0);
    scene().anime(bilan_, {{"y", p.y}, {"opacity", 1.0}}, kTransition, 300, Easing::OutBack);

    // The quit button waits, tiny and invisible, about its own centre.
    parties_ = platform::lie<VueBilan>(bilan_);
    carreAuCentre(scene(), parties_.btQuitter, 10, 0, 0, Easing::Lineaire);
    Scene::setTexte(parties_.bilanT, QString());
    Scene::setTexte(parties_.txtLevel, QString::number(serie_.niveau()));
    Scene::setTexte(parties_.txtQuestions, QString::number(serie_.nbQuestions()));
    Scene::setTexte(parties_.txtExercice, qs(exercice_.intituleLong));

    // Guarded pointers, because the count's callbacks run later and must cope with parts that have
    // gone.
    QPointer<QQuickItem> niveau = parties_.niveau, val = parties_.val;
    Scene::setTexte(val, QStringLiteral("0%"));
    const double depart = niveau ? niveau->x() : 0;
    const double sf = serie_.scoreFinal();

    // The count: the marker travels 350 units for 100 %, the percentage rising with it. Nothing
    // answers before it has ended.
    scene().animeNombre(
        0, 1, 1000, 500, Easing::Lineaire,
        [niveau, val, depart, sf](qreal t) {
            // With a final score of 0.8 the marker ends 280 units from its start; halfway through
            // it is at 140 and the text reads 40%.
            if (niveau) niveau->setX(depart + 350 * sf * t);
            Scene::setTexte(val, texteCompte(100 * sf * t));
        },
        [this, val, sf] {
            // The last figure comes from the series itself, not from the rounding of the
            // animation.
            Scene::setTexte(val, QString::number(serie_.pourcentage()) + QLatin1Char('%'));
            carreAuCentre(scene(), parties_.btQuitter, 75, 1, 500, Easing::OutBack);
            armeBoutons();
            Scene::setTexte(parties_.bilanT, qs(verdict(sf)));
            Scene::prendFocusLecture(bilan_); // the results, read whole
        },
        bilan_);
}

// Runs after the count and again each time the QR window closes. ouvreQRCode detaches everything
// in between, so no handler is connected twice.
void EcranBilan::armeBoutons() {
    Scene::onClick(parties_.btQuitter, [this] { quitterBilan(); });
    Scene::onClick(parties_.btDownload,
                   [this] { ouvreArticle(scene(), reglages::articleExercices); });
    if (!retravail_.entrainement) Scene::onClick(parties_.btGenereQR, [this] { ouvreQRCode(); });
    if (!retravail_.manquees.empty() && retravaille_)
        Scene::onClick(Scene::part(bilan_, QStringLiteral("btRetravaille")), [this] {
            // Taking the pointer out first makes a second click find null and stop, so the
            // practice starts once.
            QPointer<QQuickItem> panneau = std::exchange(bilan_, nullptr);
            if (!panneau) return;
            Scene::detacheTout(panneau);
            echap({});
            sortVersLeHaut(panneau, kTransition, 100, retravaille_);
        });
    // Pages count from 0 and buttons from 1: pages_[0] opens from btLecon1.
    for (std::size_t i = 0; i < pages_.size(); ++i)
        Scene::onClick(Scene::part(bilan_, QStringLiteral("btLecon%1").arg(i + 1)),
                       [this, i] { ouvreLecon(pages_[i]); });
    echap([this] { quitterBilan(); });
}

void EcranBilan::ouvreQRCode() {
    if (!bilan_ || qr_ || retravail_.entrainement) return;
    // Nothing of the results answers while the window is over it, not even from the keyboard.
    Scene::detacheTout(bilan_);
    echap({});
    qr_ = std::make_unique<FenetreQR>(
        scene(), QSizeF(largeur(), hauteur()), serie_, exercice_, noms_,
        [this](const Noms& n) {
            // Kept here so that reopening the window offers them again, and passed to valides_ for
            // whoever keeps them beyond this screen.
            noms_ = n;
            if (valides_) valides_(n);
        },
        [this] {
            qr_.reset();
            armeBoutons();
            Scene::prendFocus(parties_.btGenereQR); // back where the pupil was
        });
    // Opened only once qr_ holds it, since the closing callback resets that member.
    qr_->ouvreQRCode();
}

void EcranBilan::ouvreLecon(diagnostic::PageLecon page) {
    QPointer<QQuickItem> panneau = std::exchange(bilan_, nullptr);
    if (!panneau || !lecon_) {
        // With no lesson to open, the panel is put back; otherwise the destructor would no longer
        // find it to remove it.
        bilan_ = panneau;
        return;
    }
    Scene::detacheTout(panneau);
    echap({});
    sortVersLeHaut(panneau, kTransition, 100, [this, page] { lecon_(page); });
}

void EcranBilan::quitterBilan() {
    QPointer<QQuickItem> panneau = std::exchange(bilan_, nullptr);
    // A second click or Escape during the exit finds no panel and stops here, so retour_ is not
    // run twice.
    if (!panneau) return;
    echap({});
    carreAuCentre(scene(), parties_.btQuitter, 10, 0, kTransition, Easing::InBack);
    sortVersLeHaut(panneau, kTransition, 100, retour_);
}
