/*
 * Chooses the class that runs an exercise from its genre and hands the caller sole ownership of
 * the object.
 */
#include "exercises/GenreExercice.h"

#include "exercises/ExoChoixUnite.h"
#include "exercises/ExoSaisie.h"

std::unique_ptr<GenreExercice> creeGenre(Contexte contexte, const Exercice& exercice) {
    // With no button set for the id's first letter, this falls through to nullptr.
    if (exercice.genre == Genre::ChoixUnite)
        if (const BoutonsUnites* b = boutonsUnites(exercice.id[0]))
            return std::make_unique<ExoChoixUnite>(std::move(contexte), exercice, *b);
    if (exercice.genre == Genre::Conversion || exercice.genre == Genre::Agraires ||
        exercice.genre == Genre::VolumesCapacites)
        return std::make_unique<ExoSaisie>(std::move(contexte), exercice);
    return nullptr;
}
