/*
 * Shows a lesson one page at a time. ouvre moves the page counter to its start and arms the
 * buttons; from then on a turn that lecteur_ accepts leads to affichePage, which rewrites the view
 * from the page. The position is held in lecteur_ alone, so the texts, the table and texteDeLaPage
 * agree on it.
 */
#include "screens/LecteurLecon.h"

#include <QColor>

using platform::qs;
using platform::Scene;

namespace {
constexpr double kEteint = 0.35; // a button that has nowhere to turn to
} // namespace

// lecon is kept by reference and must outlive the player. q_ stays null for a lesson without a
// table, and that null switches the table work off in ouvre and affichePage.
LecteurLecon::LecteurLecon(QQuickItem* vue, const lecons::Lecon& lecon)
    : lecon_(lecon), q_(lecon.tableau ? tableau::quantite(lecon.categorie) : nullptr),
      lecteur_(static_cast<int>(lecon.pages.size())), vue_(platform::lie<VueLecon>(vue)) {}

QQuickItem* LecteurLecon::cellule(int i) const {
    return i >= 0 && i < static_cast<int>(cellules_.size()) ? cellules_[static_cast<std::size_t>(i)]
                                                            : nullptr;
}

void LecteurLecon::ouvre(int page) {
    // Turns page by page up to the one asked for, or until suivante refuses: a number past the end
    // stops on the last page reached.
    while (lecteur_.page() < page && lecteur_.suivante()) {
    }
    if (q_)
        for (int i = 0; i < q_->nbCellules; ++i)
            cellules_.push_back(Scene::part(vue_.tableau, QStringLiteral("txt_%1").arg(i)));
    for (QQuickItem* interne : {vue_.unite.data(), vue_.uniteL.data(), vue_.virgule.data()})
        if (interne) interne->setAcceptedMouseButtons(Qt::NoButton);
    Scene::onClick(vue_.btNext, [this] { suivante(); });
    Scene::onClick(vue_.btPrev, [this] { precedente(); });
    affichePage();
}

void LecteurLecon::suivante() {
    if (lecteur_.suivante()) affichePage();
}

void LecteurLecon::precedente() {
    if (lecteur_.precedente()) affichePage();
}

QString LecteurLecon::texteDeLaPage() const {
    // Pages count from 1 and the vector from 0: page 3 is pages[2].
    const lecons::Page& p = lecon_.pages[static_cast<std::size_t>(lecteur_.page() - 1)];
    QString titre = qs(lecons::texteAffiche(p.titre)).trimmed();
    // A title is said as a sentence of its own.
    if (!titre.isEmpty() && titre.back().isLetterOrNumber()) titre += u'.';
    return titre + u' ' + qs(lecons::texteAffiche(p.texte));
}

void LecteurLecon::affichePage() {
    // lecteur_ has already turned, so a callback that asks texteDeLaPage gets the new page
    // although the view still shows the old one.
    if (quandPage_) quandPage_();
    const lecons::Page& p = lecon_.pages[static_cast<std::size_t>(lecteur_.page() - 1)];
    Scene::setTexte(vue_.titre, qs(lecons::texteAffiche(p.titre)));
    Scene::setTexte(vue_.texte, qs(lecons::texteAffiche(p.texte)));
    Scene::setTexte(vue_.numeroPage,
                    QStringLiteral("%1 / %2").arg(lecteur_.page()).arg(lecteur_.nbPages()));
    VueLecon::image.ecris(vue_.illustration, qs(p.image));
    // A button with nowhere to turn to is greyed and disabled; its focus goes over to the other.
    const auto eteint = [](QQuickItem* bt, bool e, QQuickItem* autre) {
        if (!bt) return;
        // Done before the disabling below: a disabled item loses the active focus, and this test
        // would come too late.
        if (e && bt->hasActiveFocus()) Scene::prendFocus(autre);
        Scene::setOpacite(bt, e ? kEteint : 1.0);
        bt->setEnabled(!e);
    };
    eteint(vue_.btPrev, lecteur_.premiere(), vue_.btNext);
    eteint(vue_.btNext, lecteur_.derniere(), vue_.btPrev);
    if (q_) afficheTableau(p.tableau);
}

void LecteurLecon::afficheTableau(const lecons::TableauPage& page) {
    // The state is worked out from this page alone, so turning back needs no undoing.
    const lecons::EtatTableau e = lecons::etatTableau(*q_, page);
    for (std::size_t i = 0; i < cellules_.size() && i < e.cases.size(); ++i) {
        Scene::setTexte(cellules_[i], qs(e.cases[i]));
        Scene::setTeinte(cellules_[i], QColor(qs(e.ajoutes[i] ? tableau::couleurs::kZero
                                                              : tableau::couleurs::kChiffre)));
    }
    Scene::setVisible(vue_.marque, e.marque);
    if (vue_.marque && vue_.tableau && e.marque) {
        const QPointF origine = VueTableauConversion::origine.lis(vue_.tableau);
        // e.x counts from the table's origin inside its drawing: origin 20 and e.x 150 put the
        // marker at 170.
        vue_.marque->setX(origine.x() + e.x);
        Scene::setTexte(vue_.unite, qs(e.unite));
        Scene::setTexte(vue_.uniteL, qs(e.uniteL));
        Scene::setTexte(vue_.cube, q_->cube ? QStringLiteral("3") : QString());
    }
    Scene::setVisible(vue_.virgule, e.virgule);
}
