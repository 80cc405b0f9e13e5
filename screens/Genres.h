#pragma once
// The seven kinds of exercise, a row each: the controller of a series, the rule that says whether
// a series can be asked, the drawing of the exercise's view and its contract. Adding a kind is
// its row here and its own files; a kind without a row does not build.
#include <QQuickItem>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <string_view>

#include "model/exercices/TableExercices.h"
#include "model/faits/Quantites.h"
#include "platform/Contrat.h"
#include "screens/GenreExercice.h"

struct LigneGenre {
    Genre genre;
    // The controller of a series; called only once posable has said yes.
    std::unique_ptr<GenreExercice> (*cree)(Contexte contexte, const Exercice& exercice);
    Posable posable;
    const char* dessin; // the kit drawing of the exercise's view
    QVariantMap (*proprietes)(const Exercice& exercice);
    // The contract of the view: the parts it lacks, and those that this exercise's view has not.
    QStringList (*manquantes)(QQuickItem* vue);
    QStringList (*absentes)(const Exercice& exercice);
    // A view of its own beside the exercise's (the correction panel of choosing the unit), or
    // nothing; it is drawn by the kit's correction panel, with that panel's contract.
    std::string_view (*autreVue)(const Exercice& exercice);
};

const LigneGenre& ligneGenre(Genre genre);

// The parts of its contract that a view lacks.
template <class Vue> QStringList manquantesDe(QQuickItem* vue) {
    return platform::manquantes(platform::lie<Vue>(vue));
}

// The properties of a conversion table's drawing, from the row of its quantity.
QVariantMap proprietesTableau(const tableau::Quantite& q);
