#include "shell/FenetreQR.h"

#include "model/faits/Disposition.h"
#include "model/qr/ContenuQR.h"

#include <algorithm>

using platform::Easing;
using platform::qs;
using platform::Scene;

namespace {
constexpr int kTransition = 300;
} // namespace

// serie and exercice are kept by reference: both must outlive this window.
FenetreQR::FenetreQR(platform::Scene& scene, QSizeF taille, const Serie& serie,
                     const Exercice& exercice, Noms noms, std::function<void(const Noms&)> valides,
                     platform::Rappel fermee)
    : Ecran(scene, taille), serie_(serie), exercice_(exercice), noms_(std::move(noms)),
      valides_(std::move(valides)), fermee_(std::move(fermee)) {}

FenetreQR::~FenetreQR() {
    for (auto* v : {&codeQR_, &fondFenQRCode_, &fondQRCode_})
        retire(*v);
}

void FenetreQR::ouvreQRCode() {
    // The veil takes every pointer event: the results screen under it answers nothing.
    fondQRCode_ =
        scene().creerRectangle(QColor(QStringLiteral("#666666")), 0, {0, 0, largeur(), hauteur()});
    Scene::bloque(fondQRCode_);
    // Escape answers from the first fade on, so ferme can run before the band and the window
    // exist.
    echap([this] { ferme(); });
    scene().anime(fondQRCode_, {{"opacity", 0.25}}, kTransition, 0, Easing::Lineaire,
                  [this] { ouvreFenQR(); });
}

void FenetreQR::ouvreFenQR() {
    // The band reaches above the screen, so that only its lower corners are rounded.
    constexpr double kDebord = 40;
    if ((fondFenQRCode_ = cree(QStringLiteral("BandeQR")))) {
        // On a screen 768 high, h is 424: the band starts at -424 and stops at -40, its lower edge
        // at 384, half the height.
        const double h = hauteur() / 2 + kDebord;
        Scene::setTaille(fondFenQRCode_, {largeur(), h});
        Scene::setPosition(fondFenQRCode_, {0, -h});
        scene().anime(fondFenQRCode_, {{"y", -kDebord}}, kTransition);
    }
    creeFenetre();
    if (!codeQR_) return;
    // creeFenetre has put the window at its final place: that y is kept as the goal before the
    // window is moved up by its scaled height.
    const double y = codeQR_->y();
    Scene::setPosition(codeQR_, {codeQR_->x(), -codeQR_->height() * codeQR_->scale()});
    scene().anime(codeQR_, {{"y", y}}, kTransition, 0, Easing::Lineaire, [this] { initQRCode(); });
}

void FenetreQR::creeFenetre() {
    if (!(codeQR_ = cree(QStringLiteral("CodeQR")))) return;
    const Place p = disposition(Regle::FenetreQR, {largeur(), hauteur()},
                                {codeQR_->width(), codeQR_->height()});
    Scene::setEchelle(codeQR_, p.echelle);
    Scene::setPosition(codeQR_, {p.x, p.y});
    parties_ = platform::lie<VueCodeQR>(codeQR_);
    Scene::setEtat(codeQR_, 1);
    Scene::setTexte(parties_.ch_Nom, noms_.nom.toUpper());
    Scene::setTexte(parties_.ch_Prenom, noms_.prenom);
    Scene::setTexte(parties_.alerte, QString());
}

void FenetreQR::initQRCode() {
    Scene::onClick(parties_.btValider, [this] { valideQR(); });
    Scene::onClick(parties_.btFermer, [this] { fermeQR1(); });
    // Return in the name goes on to the first name; in the first name it makes the code.
    Scene::onValide(parties_.ch_Nom, [this] { Scene::prendFocus(parties_.ch_Prenom); });
    Scene::onValide(parties_.ch_Prenom, [this] { valideQR(); });
    for (QQuickItem* champ : {parties_.ch_Nom, parties_.ch_Prenom})
        Scene::onEdite(champ, [this, champ] { corrigeSaisie(champ); });
    Scene::prendFocus(parties_.ch_Nom);
}

void FenetreQR::corrigeSaisie(QQuickItem* champ) {
    const QString texte = Scene::texte(champ);
    const NomSaisi garde = nomSaisi(texte.toStdString());
    // A field that would take no more would say nothing: the pupil is told why it stops.
    if (garde.coupe) Scene::setTexte(parties_.alerte, qs(texteRefus(Refus::TropLong)));
    const QString nouveau = qs(garde.texte);
    if (nouveau == texte) return;
    const int curseur = VueCodeQR::curseur.lis(champ) - int(texte.size() - nouveau.size());
    Scene::setTexte(champ, nouveau);
    VueCodeQR::curseur.ecris(champ, std::clamp(curseur, 0, int(nouveau.size())));
}

void FenetreQR::valideQR() {
    if (!codeQR_) return;
    const Noms saisis{Scene::texte(parties_.ch_Nom).toUpper(), Scene::texte(parties_.ch_Prenom)};
    Refus refus = refusNoms(saisis.nom.toStdString(), saisis.prenom.toStdString());
    const QString contenu =
        qs(contenuQR(saisis.nom.toStdString(), saisis.prenom.toStdString(), exercice_.intituleCourt,
                     serie_.niveau(), serie_.nbQuestions(), serie_.pourcentage()));
    if (refus == Refus::Aucun) {
        // The fields turn read-only: the focus leaves them for the window, Tab goes on from it.
        Scene::prendFocus(codeQR_);
        Scene::setEtat(codeQR_, 2);
        // Never a page that says all is well without its code.
        if (!afficheQR(contenu)) {
            Scene::setEtat(codeQR_, 1);
            refus = Refus::CodeImpossible;
        } else {
            Scene::prendFocus(parties_.cibleQR); // the code, named, so that a reader says it
        }
    }
    if (refus != Refus::Aucun) {
        Scene::setTexte(parties_.alerte, qs(texteRefus(refus)));
        return;
    }
    // Page 1's buttons and fields answer no more; page 2's do.
    Scene::detacheTout(codeQR_);
    noms_ = saisis;
    if (valides_) valides_(noms_);
    Scene::setTexte(parties_.ch_Nom, noms_.nom);
    Scene::onClick(parties_.btModifier, [this] { modifieQR(); });
    Scene::onClick(parties_.btQuitter, [this] { fermeQR2(); });
}

bool FenetreQR::afficheQR(const QString& contenu) {
    QQuickItem* cible = parties_.cibleQR;
    if (!cible) return false;
    // The width serves for both sides, which makes the place a square, expressed in the window's
    // own coordinates.
    const QRectF place =
        cible->mapRectToItem(codeQR_, QRectF(0, 0, cible->width(), cible->width()));
    sp_ = scene().creerCodeQR(contenu, place, codeQR_);
    return sp_ != nullptr;
}

void FenetreQR::modifieQR() {
    // A fresh window at the same place, on page 1; the code goes with the old one.
    Scene::detacheTout(codeQR_);
    retire(codeQR_);
    sp_ = nullptr;
    // The fields are filled again from noms_, so the pupil corrects the accepted names instead of
    // retyping them.
    creeFenetre();
    initQRCode();
}

void FenetreQR::ferme() {
    echap({});
    const QPointer<QQuickItem> vues[] = {fondQRCode_, fondFenQRCode_, codeQR_};
    // An entry still running would drive the same opacity or y against the exit.
    for (QQuickItem* v : vues)
        if (v) scene().arreteAnimations(v);
    if (fondQRCode_) scene().anime(fondQRCode_, {{"opacity", 0.0}}, kTransition);
    for (QQuickItem* v : {fondFenQRCode_.data(), codeQR_.data()})
        if (v) scene().anime(v, {{"y", -v->height() * v->scale()}}, kTransition);
    sortEnsemble({&fondQRCode_, &fondFenQRCode_, &codeQR_}, kTransition, fermee_);
    sp_ = nullptr;
}
