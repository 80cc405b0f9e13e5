// Which view classes the program creates by name, and the contract of each, from the tables
// where they name the views: what the views test walks.
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

#include "exercises/ChoixUnite.h"
#include "exercises/TableExercices.h"
#include "platform/Scene.h"
#include "shell/Ecrans.h"
#include "views/Contrats.h"

namespace vues {

// A view class and its contract.
struct VueEtContrat {
    QString classe;
    QStringList (*manquantes)(QQuickItem* vue); // the parts of its contract that vue lacks
    QStringList absentes;                       // the parts of its contract this class has not
};

template <class Vue> QStringList manquantesDe(QQuickItem* vue) {
    return platform::manquantes(platform::lie<Vue>(vue));
}

template <class Vue>
void ajouteVue(std::vector<VueEtContrat>& vues, std::string_view classe,
               QStringList absentes = {}) {
    const QString c = platform::qs(classe);
    for (const VueEtContrat& v : vues)
        if (v.classe == c) return; // a view that several screens share
    vues.push_back({c, &manquantesDe<Vue>, std::move(absentes)});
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
        const BoutonsUnites* b = e.genre == Genre::ChoixUnite ? boutonsUnites(e.id[0]) : nullptr;
        if (!b) {
            ajouteVue<VueSansPartie>(r, e.vue);
            continue;
        }
        QStringList absentes;
        for (std::size_t k = b->unites.size() + 1; k <= 4; ++k)
            absentes << QStringLiteral("bt0%1").arg(k);
        ajouteVue<VueChoixUnite>(r, e.vue, absentes);
        ajouteVue<VueCorrection>(r, b->correction);
    }
    for (const Ecran& e : kEcrans) {
        if (e.genre == GenreEcran::Configuration) continue;
        ajouteVue<VueSansPartie>(r, e.topBar);
        ajouteVue<VueSansPartie>(r, e.vue);
    }
    ajouteVue<VueBarreIcone>(r, "BarreIcone");
    ajouteVue<VueSansPartie>(r, "Titre");
    ajouteVue<VueMenuCat>(r, "MenuCat");
    ajouteVue<VueSansPartie>(r, "BtBack");
    ajouteVue<VueQuitter>(r, "BtQuitterExo");
    ajouteVue<VueDialogue>(r, "Confirmation");
    ajouteVue<VueDialogue>(r, "LoadError", {QStringLiteral("btContinuer")});
    ajouteVue<VueBilan>(r, "Bilan");
    ajouteVue<VueSansPartie>(r, "BandeQR");
    ajouteVue<VueCodeQR>(r, "CodeQR");
    ajouteVue<VueInfos>(r, "Infos");
    ajouteVue<VueShowMore>(r, "ShowMore");
    return r;
}

} // namespace vues
