#include "exercises/GenreExercice.h"

#include "exercises/ExoChoixUnite.h"

std::unique_ptr<GenreExercice> creeGenre(Contexte contexte, const Exercice& exercice) {
    if (exercice.genre == Genre::ChoixUnite)
        if (const BoutonsUnites* b = boutonsUnites(exercice.id[0]))
            return std::make_unique<ExoChoixUnite>(std::move(contexte), exercice, *b);
    return nullptr;
}
