/*
 * Turns a view's design size and the screen's size into the place where the view rests. A rule
 * picks a scale, then a corner, and the two helpers work out the size on screen from them. One
 * scale serves both directions, so a view keeps its proportions; only the category menu's panel is
 * sized freely, at scale 1.
 */
#include "model/faits/Disposition.h"

namespace {

// A view scaled by s, its top-left corner at (x, y).
Place echelonnee(Taille vue, double s, double x, double y) {
    return {x, y, s, vue.largeur * s, vue.hauteur * s};
}

// A view scaled by s, centred on the screen.
Place centree(Taille ecran, Taille vue, double s) {
    return echelonnee(vue, s, (ecran.largeur - vue.largeur * s) / 2,
                      (ecran.hauteur - vue.hauteur * s) / 2);
}

} // namespace

Place disposition(Regle regle, Taille ecran, Taille vue, double haut, int rang, double large) {
    const double W = ecran.largeur, H = ecran.hauteur;
    // The scales below divide by the view's size, so an empty view gets the default place: scale
    // 1, no size.
    if (vue.largeur <= 0 || vue.hauteur <= 0) return {};
    switch (regle) {
    case Regle::BarreIcone:
        return echelonnee(vue, W / vue.largeur, 0, 0);
    case Regle::Titre: {
        const double largeur = estEcranLarge(W, H) ? 0.75 * W : W;
        return echelonnee(vue, largeur / vue.largeur, (W - largeur) / 2, haut);
    }
    case Regle::BoutonMenu: {
        // Five squares and six gaps fill the width: on 1500 by 750, squares of 150 and gaps of 125
        // put rang 2 at 125 + 2 * 275 = 675, mid-screen.
        const double cote = H / 5, ecart = (W - 5 * cote) / 6;
        return echelonnee(vue, cote / vue.largeur, ecart + rang * (ecart + cote), H / 2);
    }
    case Regle::PanneauSousMenu:
        return {0.1 * W, 0.1 * H, 1, 0.8 * W, 0.8 * H};
    case Regle::MenuCat:
        return centree(ecran, vue, 0.95 * 0.8 * H / vue.hauteur);
    case Regle::BoutonRetour: {
        const double cote = 0.1 * H;
        return echelonnee(vue, cote / vue.largeur, 0.9 * W - cote / 2, 0.1 * H - cote / 2);
    }
    case Regle::Dialogue:
        return centree(ecran, vue, 0.6 * H / vue.hauteur);
    case Regle::BarreHaut:
        return echelonnee(vue, estEcranLarge(W, H) ? 0.1 * H / vue.hauteur : W / vue.largeur, 0, 0);
    case Regle::BoutonQuitter: {
        const auto [cote, marge] = carreBarre(haut);
        return echelonnee(vue, cote / vue.largeur, W - marge - cote, marge);
    }
    case Regle::Exercice: {
        // The smaller ratio wins, so neither side overflows the room under the bar.
        const double s = std::min(W / vue.largeur, (H - haut) / vue.hauteur);
        return echelonnee(vue, s, (W - vue.largeur * s) / 2, haut);
    }
    case Regle::Clavier: {
        const double s = large / vue.largeur;
        // The top comes from the scaled height, which sets the lower edge on the screen's.
        return echelonnee(vue, s, (W - large) / 2, H - vue.hauteur * s);
    }
    case Regle::Bilan:
        return centree(ecran, vue, std::min(0.8 * H / vue.hauteur, 0.8 * W / vue.largeur));
    case Regle::FenetreQR: {
        // Narrower than the screen on any display wider than it is high.
        const double s = std::min(H / 2 / vue.hauteur, W / vue.largeur);
        return echelonnee(vue, s, (W - vue.largeur * s) / 2, 0);
    }
    case Regle::PanneauMenu:
        return centree(ecran, vue, std::min(0.95 * H / vue.hauteur, 0.95 * W / vue.largeur));
    }
    return {};
}
