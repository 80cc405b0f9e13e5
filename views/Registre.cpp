#include "views/Registre.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <string>

#include "model/exercices/ChoixUnite.h"
#include "model/exercices/Comparaison.h"
#include "model/exercices/Liaison.h"
#include "model/exercices/TableExercices.h"
#include "model/exercices/Tableau.h"
#include "model/lecons/Lecons.h"
#include "model/menus/Menus.h"
#include "model/tableau/SaisieOutil.h"

using platform::Gabarit;
using platform::qs;

namespace vues {

namespace {

QStringList liste(Unites unites) {
    QStringList r;
    for (std::string_view u : unites)
        r << qs(u);
    return r;
}

// The properties of a conversion table's drawing, from the row of its quantity.
QVariantMap proprietesTableau(const tableau::Quantite& q) {
    const tableau::SaisieOutil touches(q);
    QVariantList symboles, positions, teintes;
    int k = 0;
    for (std::size_t i = 0; i < q.symboles.size(); ++i) {
        std::string_view s = q.symboles[i];
        if (q.cube && s.ends_with('3')) s.remove_suffix(1);
        symboles << qs(s);
        positions << q.positions[i];
        teintes
            << (q.symboles[i].empty()
                    ? QString()
                    : qs(tableau::couleurs::kGroupes[static_cast<std::size_t>(touches.groupe(k++))]
                             .lavis));
    }
    return {{"nbCellules", q.nbCellules},
            {"parColonne", q.parColonne},
            {"premierRang", q.premierRang},
            {"symboles", symboles},
            {"positions", positions},
            {"teintes", teintes},
            {"cube", q.cube}};
}

QHash<QString, Gabarit> construit() {
    QHash<QString, Gabarit> r;
    auto ajoute = [&r](std::string_view classe, const char* dessin, QVariantMap proprietes) {
        r.insert(qs(classe), {QString::fromLatin1(dessin), std::move(proprietes)});
    };
    for (int c = 1; c <= static_cast<int>(kCategories.size()); ++c)
        ajoute("BT" + std::to_string(c), "kit/BoutonCategorie", {{"categorie", c}});
    for (const Exercice& e : kExercices) {
        const int c = numeroCategorie(e.id[0]);
        ajoute(e.topBar, "kit/BarreExo",
               {{"categorie", c}, {"titre", qs(titreExercice(e))}, {"niveaux", e.niveaux}});
        ajoute(e.configuration, "kit/Configuration", {{"categorie", c}, {"niveaux", e.niveaux}});
        if (e.genre == Genre::Comparaison)
            ajoute(e.vue, "kit/ExoComparaison",
                   {{"categorie", c}, {"exposants", varianteComparaison(e.id[0])->exposant}});
        if (e.genre == Genre::Liaison) ajoute(e.vue, "kit/ExoLiaison", {{"categorie", c}});
        if (const BoutonsUnites* b =
                e.genre == Genre::ChoixUnite ? boutonsUnites(e.id[0]) : nullptr) {
            ajoute(e.vue, "kit/ExoChoixUnite", {{"categorie", c}, {"unites", liste(b->unites)}});
            ajoute(b->correction, "kit/PanneauCorrection", {});
        }
        if (e.genre == Genre::Conversion || e.genre == Genre::Agraires ||
            e.genre == Genre::VolumesCapacites)
            ajoute(e.vue, "kit/ExoSaisie", {});
        if (const VarianteTableau* v =
                e.genre == Genre::Tableau ? varianteTableau(e.id[0]) : nullptr) {
            QVariantMap p = proprietesTableau(quantiteDe(*v));
            p.insert({{"categorie", c},
                      {"nbTuiles", v->nbTuiles},
                      {"largeurTuile", v->largeurTuile},
                      {"pasTuile", v->pasTuile}});
            ajoute(e.vue, "kit/ExoTableau", p);
        }
    }
    ajoute(kVueDotGauche, "kit/PointLiaison", {{"droite", false}});
    ajoute(kVueDotDroite, "kit/PointLiaison", {{"droite", true}});
    for (const Ecran& e : kEcrans)
        if (!e.topBar.empty())
            ajoute(
                e.topBar, "kit/BarreSimple",
                {{"categorie", e.categorie}, {"titre", qs(libelleBouton(e.categorie, e.bouton))}});
    // The conversion tools and their keypads, from the rows of their quantities.
    for (const Ecran& e : kEcrans)
        if (const tableau::Quantite* q = tableau::quantite(e.categorie);
            q && e.genre == GenreEcran::Outil) {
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
        if (const tableau::Quantite* q = l.tableau ? tableau::quantite(l.categorie) : nullptr)
            p.insert(proprietesTableau(*q));
        ajoute(l.vue, "kit/Lecon", p);
    }
    // The views of the tables still to be drawn stand as a panel with their name.
    auto provisoire = [&r, &ajoute](std::string_view vue) {
        const QString classe = qs(vue);
        if (!vue.empty() && !r.contains(classe) &&
            !QFile::exists(QStringLiteral(":/Convertis/Views/%1.qml").arg(classe)))
            ajoute(vue, "kit/Provisoire", {{"nom", classe}});
    };
    for (const Exercice& e : kExercices)
        provisoire(e.vue);
    for (const Ecran& e : kEcrans)
        provisoire(e.vue);
    return r;
}

const QHash<QString, Gabarit>& registre() {
    static const QHash<QString, Gabarit> r = construit();
    return r;
}

} // namespace

std::optional<Gabarit> gabarit(const QString& classe) {
    const auto it = registre().constFind(classe);
    if (it == registre().cend()) return std::nullopt;
    return *it;
}

QStringList classesDuRegistre() {
    QStringList r = registre().keys();
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace vues
