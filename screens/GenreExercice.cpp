/*
 * Builds the object that runs an exercise, chosen by its genre; where a genre has variants, the
 * first character of the exercise's id picks the one passed on. The caller owns the result and
 * must allow for null.
 */
#include "screens/GenreExercice.h"

#include "screens/ExoChoixUnite.h"
#include "screens/ExoComparaison.h"
#include "screens/ExoLiaison.h"
#include "screens/ExoSaisie.h"
#include "screens/ExoTableau.h"

std::unique_ptr<GenreExercice> creeGenre(Contexte contexte, const Exercice& exercice) {
    // A lookup that finds nothing does not return here: the later tests fail too, since the genre
    // is another, and the function ends on null.
    if (exercice.genre == Genre::ChoixUnite)
        if (const BoutonsUnites* b = boutonsUnites(exercice.id[0]))
            return std::make_unique<ExoChoixUnite>(std::move(contexte), exercice, *b);
    if (exercice.genre == Genre::Conversion || exercice.genre == Genre::Agraires ||
        exercice.genre == Genre::VolumesCapacites)
        return std::make_unique<ExoSaisie>(std::move(contexte), exercice);
    if (exercice.genre == Genre::Comparaison)
        if (const VarianteComparaison* v = varianteComparaison(exercice.id[0]))
            return std::make_unique<ExoComparaison>(std::move(contexte), exercice, *v);
    if (exercice.genre == Genre::Liaison)
        return std::make_unique<ExoLiaison>(std::move(contexte), exercice);
    if (exercice.genre == Genre::Tableau)
        if (const VarianteTableau* v = varianteTableau(exercice.id[0]))
            return std::make_unique<ExoTableau>(std::move(contexte), exercice, *v);
    return nullptr;
}
