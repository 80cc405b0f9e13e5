// Which view classes the program creates by name, and the contract of each, from the tables
// where they name the views: what the views test walks.
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

#include "model/exercices/Liaison.h"
#include "model/exercices/TableExercices.h"
#include "model/lecons/Lecons.h"
#include "model/menus/Menus.h"
#include "model/tableau/SaisieOutil.h"
#include "platform/Scene.h"
#include "screens/Contrats.h"
#include "screens/Genres.h"

namespace vues {

// A view class and its contract.
struct VueEtContrat {
    QString classe;
    QStringList (*manquantes)(QQuickItem* vue); // the parts of its contract that vue lacks
    QStringList absentes;                       // the parts of its contract this class has not
};

inline void ajouteVue(std::vector<VueEtContrat>& vues, std::string_view classe,
                      QStringList (*manquantes)(QQuickItem*), QStringList absentes = {}) {
    const QString c = platform::qs(classe);
    for (const VueEtContrat& v : vues)
        if (v.classe == c) return; // a view that several screens share
    vues.push_back({c, manquantes, std::move(absentes)});
}

template <class Vue>
void ajouteVue(std::vector<VueEtContrat>& vues, std::string_view classe,
               QStringList absentes = {}) {
    ajouteVue(vues, classe, &manquantesDe<Vue>, std::move(absentes));
}

// Every view class the program creates by name, with its contract; from the tables where they
// name the views.
inline std::vector<VueEtContrat> vuesEtContrats() {
    std::vector<VueEtContrat> r;
    for (std::size_t c = 1; c <= kCategories.size(); ++c)
        ajouteVue<VueSansPartie>(r, "BT" + std::to_string(c));
    for (const Exercice& e : kExercices) {
        ajouteVue<VueBarreExo>(r, e.topBar);
        ajouteVue<VueConfiguration>(r, e.configuration);
        const LigneGenre& g = ligneGenre(e.genre);
        ajouteVue(r, e.vue, g.manquantes, g.absentes(e));
        if (const std::string_view autre = g.autreVue(e); !autre.empty())
            ajouteVue<VueCorrection>(r, autre);
    }
    // The conversion tools; the three-part line and the raised 3s are the volumes' only, and
    // only the masses' keypad has nine unit keys.
    for (const EntreeMenu& e : kEntreesMenu)
        if (const tableau::Quantite* q = tableau::quantite(e.categorie);
            q && e.genre == GenreEntree::Outil) {
            const QStringList cubes{QStringLiteral("tableau.marque.cube"),
                                    QStringLiteral("cube1"),
                                    QStringLiteral("conversion2"),
                                    QStringLiteral("conversion3"),
                                    QStringLiteral("cube2"),
                                    QStringLiteral("cube3")};
            ajouteVue<VueOutil>(r, e.vue, q->cube ? QStringList{} : cubes);
            QStringList absentes;
            for (auto k = tableau::SaisieOutil(*q).touches().size(); k < 9; ++k)
                absentes << QStringLiteral("t%1").arg(10 + k);
            ajouteVue<VueClavierUnites>(r, q->clavier, absentes);
        }
    // The lessons; a text lesson has no table, and only the volumes' marker a raised 3.
    for (const lecons::Lecon& l : lecons::lecons()) {
        QStringList absentes;
        const tableau::Quantite* q = l.tableau ? tableau::quantite(l.categorie) : nullptr;
        for (const char* p : VueLecon::duTableau)
            if (!q || (!q->cube && QByteArray(p).endsWith(".cube")))
                absentes << QString::fromLatin1(p);
        ajouteVue<VueLecon>(r, l.vue, absentes);
    }
    for (const EntreeMenu& e : kEntreesMenu) {
        if (e.genre == GenreEntree::Configuration) continue;
        ajouteVue<VueSansPartie>(r, e.topBar);
        ajouteVue<VueSansPartie>(r, e.vue);
    }
    ajouteVue<VuePoint>(r, kVueDotGauche);
    ajouteVue<VuePoint>(r, kVueDotDroite);
    ajouteVue<VueBarreIcone>(r, "BarreIcone");
    ajouteVue<VueSansPartie>(r, "Titre");
    ajouteVue<VueMenuCat>(r, "MenuCat");
    ajouteVue<VueSansPartie>(r, "BtBack");
    ajouteVue<VueQuitter>(r, "BtQuitterExo");
    ajouteVue<VueEcouter>(r, "BtEcouter");
    ajouteVue<VueDialogue>(r, "Confirmation");
    ajouteVue<VueDialogue>(r, "LoadError", {QStringLiteral("btContinuer")});
    ajouteVue<VueBilan>(r, "Bilan");
    ajouteVue<VueClavierNum>(r, "ClavierNum");
    ajouteVue<VueSansPartie>(r, "BandeQR");
    ajouteVue<VueCodeQR>(r, "CodeQR");
    ajouteVue<VueInfos>(r, "Infos");
    ajouteVue<VueShowMore>(r, "ShowMore");
    return r;
}

} // namespace vues
