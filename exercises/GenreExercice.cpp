#include "exercises/GenreExercice.h"

#include "exercises/ExoChoixUnite.h"

std::unique_ptr<GenreExercice> creeGenre(Application& app, const Exercice& exercice) {
    if (exercice.genre == Genre::ChoixUnite)
        if (const BoutonsUnites* b = boutonsUnites(exercice.id[0]))
            return std::make_unique<ExoChoixUnite>(app, exercice, *b);
    return nullptr;
}
