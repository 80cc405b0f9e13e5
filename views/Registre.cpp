/*
 * Maps the name of a view class to a drawing of the kit and the properties to set on it. construit
 * fills the map from the tables of categories, exercises, menu entries and lessons; registre
 * builds it on first use and keeps it unchanged, and the two public functions only read it.
 */
#include "views/Registre.h"

#include <QHash>

#include <algorithm>
#include <string>

#include "model/exercices/Liaison.h"
#include "model/exercices/TableExercices.h"
#include "model/lecons/Lecons.h"
#include "model/menus/Menus.h"
#include "model/tableau/SaisieOutil.h"
#include "screens/Genres.h"

using platform::Gabarit;
using platform::qs;

namespace vues {

namespace {

QHash<QString, Gabarit> construit() {
    QHash<QString, Gabarit> r;
    // QHash::insert replaces the value of a key already there, so when several rows name the same
    // class the last one added decides its drawing and properties.
    auto ajoute = [&r](std::string_view classe, const char* dessin, QVariantMap proprietes) {
        r.insert(qs(classe), {QString::fromLatin1(dessin), std::move(proprietes)});
    };
    for (int c = 1; c <= static_cast<int>(kCategories.size()); ++c)
        ajoute("BT" + std::to_string(c), "kit/BoutonCategorie", {{"categorie", c}});
    for (const Exercice& e : kExercices) {
        // The category is taken from the first character of the exercise's id, so an id must not
        // be empty.
        const int c = numeroCategorie(e.id[0]);
        ajoute(e.topBar, "kit/BarreExo",
               {{"categorie", c}, {"titre", qs(titreExercice(e))}, {"niveaux", e.niveaux}});
        ajoute(e.configuration, "kit/Configuration", {{"categorie", c}, {"niveaux", e.niveaux}});
        // The row of the exercise's genre chooses the drawing and works out its properties; an
        // empty autreVue means there is no second view to register.
        const LigneGenre& g = ligneGenre(e.genre);
        ajoute(e.vue, g.dessin, g.proprietes(e));
        if (const std::string_view autre = g.autreVue(e); !autre.empty())
            ajoute(autre, "kit/PanneauCorrection", {});
    }
    ajoute(kVueDotGauche, "kit/PointLiaison", {{"droite", false}});
    ajoute(kVueDotDroite, "kit/PointLiaison", {{"droite", true}});
    for (const EntreeMenu& e : kEntreesMenu)
        if (!e.topBar.empty())
            ajoute(
                e.topBar, "kit/BarreSimple",
                {{"categorie", e.categorie}, {"titre", qs(libelleBouton(e.categorie, e.bouton))}});
    // The conversion tools and their keypads, from the rows of their quantities.
    for (const EntreeMenu& e : kEntreesMenu)
        if (const tableau::Quantite* q = tableau::quantite(e.categorie);
            q && e.genre == GenreEntree::Outil) {
            // Built only to count its unit keys, so that the keypad's nbUnites follows the
            // quantity's row.
            const tableau::SaisieOutil touches(*q);
            QVariantMap p = proprietesTableau(*q);
            p.insert(QStringLiteral("categorie"), e.categorie);
            ajoute(e.vue, "kit/OutilConversion", p);
            ajoute(q->clavier, "kit/ClavierUnites",
                   {{"nbUnites", static_cast<int>(touches.touches().size())}, {"cube", q->cube}});
        }
    // The lessons: one drawing, with the table of their quantity when their pages set one.
    for (const lecons::Lecon& l : lecons::lecons()) {
        QVariantMap p{{"categorie", l.categorie}, {"avecTableau", l.tableau}};
        // Inserting a map merges it into p, its values replacing those under the same key. A
        // lesson without a table skips the lookup and keeps only its two properties.
        if (const tableau::Quantite* q = l.tableau ? tableau::quantite(l.categorie) : nullptr)
            p.insert(proprietesTableau(*q));
        ajoute(l.vue, "kit/Lecon", p);
    }
    return r;
}

const QHash<QString, Gabarit>& registre() {
    static const QHash<QString, Gabarit> r = construit();
    return r;
}

} // namespace

std::optional<Gabarit> gabarit(const QString& classe) {
    const auto it = registre().constFind(classe);
    // A class absent from the map is an ordinary answer, not an error.
    if (it == registre().cend()) return std::nullopt;
    return *it;
}

QStringList classesDuRegistre() {
    QStringList r = registre().keys();
    // QHash gives its keys in no set order; sorting makes the list the same from run to run.
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace vues
