/*
 * Answers QML with colours, names and labels read from the program's tables. The object keeps no
 * data of its own: colour codes become QColor in couleurDe, and the category names and button
 * labels pass through texte. A category number that has no row gives a null pointer, which the
 * colour and name methods turn into the neutral colour or an empty text, so a drawing needs no
 * check before it calls them.
 */
#include "views/Catalogue.h"

#include <string_view>

#include "model/exercices/Comparaison.h"
#include "model/faits/Couleurs.h"
#include "model/faits/Lisibilite.h"
#include "model/menus/Menus.h"
#include "platform/Scene.h"
#include "screens/Ecoute.h"

using platform::qs;

namespace {

QColor couleurDe(std::string_view code) {
    return QColor(qs(code));
}

// An empty text reaches QML as "", never as null.
QString texte(std::string_view s) {
    return s.empty() ? QStringLiteral("") : qs(s);
}

} // namespace

QColor Catalogue::juste() const {
    return couleurDe(couleurs::kJuste);
}
QColor Catalogue::faux() const {
    return couleurDe(couleurs::kFaux);
}
QColor Catalogue::neutre() const {
    return couleurDe(couleurs::kNeutre);
}
QColor Catalogue::jaune() const {
    return couleurDe(couleurs::kJaune);
}

QColor Catalogue::fond() const {
    return couleurDe(couleurs::kFond);
}
QColor Catalogue::panneau() const {
    return couleurDe(couleurs::kPanneau);
}
QColor Catalogue::encre() const {
    return couleurDe(couleurs::kEncre);
}
QColor Catalogue::encreDouce() const {
    return couleurDe(couleurs::kEncreDouce);
}
QColor Catalogue::trait() const {
    return couleurDe(couleurs::kTrait);
}
QColor Catalogue::bord() const {
    return couleurDe(couleurs::kBord);
}
QColor Catalogue::lavis() const {
    return couleurDe(couleurs::kLavis);
}
QColor Catalogue::justeTexte() const {
    return couleurDe(couleurs::kJusteTexte);
}
QColor Catalogue::fauxTexte() const {
    return couleurDe(couleurs::kFauxTexte);
}
QColor Catalogue::neutreTexte() const {
    return couleurDe(couleurs::kNeutreTexte);
}

QColor Catalogue::chiffre() const {
    return couleurDe(tableau::couleurs::kChiffre);
}
QColor Catalogue::lavisSansUnite() const {
    return couleurDe(tableau::couleurs::kLavisSansUnite);
}

// QColor::name() gives "#rrggbb" in small letters and leaves the alpha out, so a translucent fill
// is looked up as its opaque colour: red 255, green 160, blue 0 is sought as "#FFA000". The
// leading :: reaches the free function; without it the name would find this method.
QColor Catalogue::encreSur(const QColor& fond) const {
    // The table writes its codes in capitals.
    return couleurDe(::encreSur(fond.name().toUpper().toStdString()));
}

QColor Catalogue::couleur(int categorie) const {
    const Categorie* c = categorieNumero(categorie);
    return couleurDe(c ? c->couleur : couleurs::kNeutre);
}

QColor Catalogue::teinte(int categorie) const {
    const Categorie* c = categorieNumero(categorie);
    return couleurDe(c ? c->teinteQuitter : couleurs::kNeutre);
}

// The code comes from another table than those of couleur and teinte, hence a null check on its
// own row.
QColor Catalogue::vive(int categorie) const {
    const TextesCategorie* t = textesCategorie(categorie);
    return couleurDe(t ? t->vive : couleurs::kNeutre);
}

QString Catalogue::nom(int categorie) const {
    const Categorie* c = categorieNumero(categorie);
    return texte(c ? c->nom : std::string_view{});
}

QString Catalogue::titreMenu(int categorie) const {
    // An empty name is returned as it is, so an unknown category does not show a lone "Les ".
    const QString n = nom(categorie);
    return n.isEmpty() ? n : QStringLiteral("Les ") + n.toLower();
}

bool Catalogue::offre(int categorie, const QString& bouton) const {
    return entreeDuBouton(categorie, bouton.toStdString()) != nullptr;
}

QString Catalogue::libelle(int categorie, const QString& bouton) const {
    return texte(libelleBouton(categorie, bouton.toStdString()));
}

QVariantList Catalogue::signesComparaison() const {
    QVariantList l;
    // The explicit QVariant keeps each pair as one nested list: [0] is the symbol, [1] the words.
    for (const SigneComparaison& s : kSignesComparaison)
        l << QVariant(QStringList{qs(s.symbole), qs(s.mots)});
    return l;
}

QString Catalogue::parle(const QString& affiche) const {
    return formeParlee(affiche);
}
