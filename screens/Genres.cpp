/*
 * Keeps a constant table with one row per kind of exercise, which ligneGenre reads by the kind's
 * number. A row gathers what differs between kinds: how to build the object, whether a question
 * can be posed, which view to load, the properties that view receives and the parts it may lack.
 * Most of these functions find their quantity or variant from the first character of the
 * exercise's id. The three typed kinds share one class and one view, and differ by the reading
 * given as template argument.
 */
#include "screens/Genres.h"

#include <array>
#include <cstddef>

#include "model/exercices/ChoixUnite.h"
#include "model/exercices/Comparaison.h"
#include "model/exercices/Liaison.h"
#include "model/exercices/Saisie.h"
#include "model/exercices/Tableau.h"
#include "model/faits/Categories.h"
#include "model/tableau/SaisieOutil.h"
#include "platform/Scene.h"
#include "screens/Contrats.h"
#include "screens/ExoChoixUnite.h"
#include "screens/ExoComparaison.h"
#include "screens/ExoLiaison.h"
#include "screens/ExoSaisie.h"
#include "screens/ExoTableau.h"

using platform::qs;

// The three lists run in parallel, one entry per symbol of the quantity, empty ones included, so
// that index i means the same column in each.
QVariantMap proprietesTableau(const tableau::Quantite& q) {
    const tableau::SaisieOutil touches(q);
    QVariantList symboles, positions, teintes;
    // Counts only the symbols that are not empty, as the tool's keys do. For "a", "", "b" the keys
    // asked for are 0 and 1, and the gap gets an empty tint without using up a number.
    int k = 0;
    for (std::size_t i = 0; i < q.symboles.size(); ++i) {
        std::string_view s = q.symboles[i];
        // The 3 is taken off here, "m3" becoming "m", and the cube property tells the view that
        // the quantity is a volume.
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

namespace {

int categorie(const Exercice& x) {
    return numeroCategorie(x.id[0]);
}

// --- Choose the adapted unit

std::unique_ptr<GenreExercice> creeChoixUnite(Contexte c, const Exercice& x) {
    // The lookup is dereferenced directly, here and in the three functions below, so a row of this
    // kind may only serve exercises whose first character has its buttons.
    return std::make_unique<ExoChoixUnite>(std::move(c), x, *boutonsUnites(x.id[0]));
}
QVariantMap proprietesChoixUnite(const Exercice& x) {
    // Each button read as the tool's key of its unit: "tonne (t)".
    const tableau::SaisieOutil touches(*tableau::quantite(categorie(x)));
    QStringList unites, noms;
    for (std::string_view u : boutonsUnites(x.id[0])->unites) {
        unites << qs(u);
        noms << qs(touches.nomLong(u));
    }
    return {{"categorie", categorie(x)}, {"unites", unites}, {"noms", noms}};
}
// The buttons after the quantity's last unit.
QStringList absentesChoixUnite(const Exercice& x) {
    QStringList r;
    // Buttons are numbered from 1 to 4: a quantity with two units lacks bt03 and bt04, and one
    // with four lacks none, as k starts at 5.
    for (std::size_t k = boutonsUnites(x.id[0])->unites.size() + 1; k <= 4; ++k)
        r << QStringLiteral("bt0%1").arg(k);
    return r;
}
std::string_view correctionChoixUnite(const Exercice& x) {
    return boutonsUnites(x.id[0])->correction;
}

// --- Link equal measures

std::unique_ptr<GenreExercice> creeLiaison(Contexte c, const Exercice& x) {
    return std::make_unique<ExoLiaison>(std::move(c), x);
}

// --- Place a number in the table

std::unique_ptr<GenreExercice> creeTableau(Contexte c, const Exercice& x) {
    return std::make_unique<ExoTableau>(std::move(c), x, *varianteTableau(x.id[0]));
}
QVariantMap proprietesExoTableau(const Exercice& x) {
    const VarianteTableau& v = *varianteTableau(x.id[0]);
    QVariantMap p = proprietesTableau(quantiteDe(v));
    // Added to the table's own properties; a key already present would be replaced, so the names
    // here must stay distinct from those of proprietesTableau.
    p.insert({{"categorie", categorie(x)},
              {"nbTuiles", v.nbTuiles},
              {"largeurTuile", v.largeurTuile},
              {"pasTuile", v.pasTuile}});
    return p;
}

// --- Typed answers: the conversions without the table, agrarian units, volumes and capacities

template <LectureSaisie lecture>
std::unique_ptr<GenreExercice> creeSaisie(Contexte c, const Exercice& x) {
    // With the reading fixed at compile time, each instance takes the same two parameters as the
    // other makers and fits the same column of the table.
    return std::make_unique<ExoSaisie>(std::move(c), x, lecture);
}
template <LectureSaisie lecture>
bool posableSaisie(const Exercice& x, int, const std::vector<Entree>* donnees) {
    // The unnamed int is there only to match the column's signature; the typed kinds decide
    // without it.
    return QuestionsSaisie::posables(x, lecture, donnees);
}

// --- Compare two measures

std::unique_ptr<GenreExercice> creeComparaison(Contexte c, const Exercice& x) {
    return std::make_unique<ExoComparaison>(std::move(c), x, *varianteComparaison(x.id[0]));
}
QVariantMap proprietesComparaison(const Exercice& x) {
    return {{"categorie", categorie(x)}, {"exposants", varianteComparaison(x.id[0])->exposant}};
}
// The raised 3s are the volumes' only.
QStringList absentesComparaison(const Exercice& x) {
    QStringList r;
    // A variant with exponents uses every part, so its list stays empty.
    if (!varianteComparaison(x.id[0])->exposant)
        for (const char* p : VueComparaison::desVolumes)
            r << QString::fromLatin1(p);
    return r;
}

// This function and the three after it fill a column for kinds with little or nothing to add. No
// row holds a null pointer, so a caller can call any column without a test.
QVariantMap avecCategorie(const Exercice& x) {
    return {{"categorie", categorie(x)}};
}
QVariantMap sansPropriete(const Exercice&) {
    return {};
}
QStringList sansAbsente(const Exercice&) {
    return {};
}
std::string_view sansAutreVue(const Exercice&) {
    return {};
}

// clang-format off
constexpr std::array<LigneGenre, static_cast<std::size_t>(Genre::Fin)> kGenres{{
    {Genre::ChoixUnite, creeChoixUnite, choixUnitePosable, "kit/ExoChoixUnite", proprietesChoixUnite,
     manquantesDe<VueChoixUnite>, absentesChoixUnite, correctionChoixUnite},
    {Genre::Liaison, creeLiaison, liaisonPosable, "kit/ExoLiaison", avecCategorie,
     manquantesDe<VueLiaison>, sansAbsente, sansAutreVue},
    {Genre::Tableau, creeTableau, QuestionsTableau::posables, "kit/ExoTableau", proprietesExoTableau,
     manquantesDe<VueTableau>, sansAbsente, sansAutreVue},
    {Genre::Conversion, creeSaisie<lectureConversion>, posableSaisie<lectureConversion>,
     "kit/ExoSaisie", sansPropriete, manquantesDe<VueSaisie>, sansAbsente, sansAutreVue},
    {Genre::Comparaison, creeComparaison, comparaisonPosable, "kit/ExoComparaison",
     proprietesComparaison, manquantesDe<VueComparaison>, absentesComparaison, sansAutreVue},
    {Genre::Agraires, creeSaisie<lectureAgraire>, posableSaisie<lectureAgraire>, "kit/ExoSaisie",
     sansPropriete, manquantesDe<VueSaisie>, sansAbsente, sansAutreVue},
    {Genre::VolumesCapacites, creeSaisie<lectureVolumeCapacite>,
     posableSaisie<lectureVolumeCapacite>, "kit/ExoSaisie", sansPropriete, manquantesDe<VueSaisie>,
     sansAbsente, sansAutreVue},
}};
// clang-format on

// Row i is kind i: every kind has its row, in the order of the kinds.
constexpr bool enOrdre() {
    // Evaluated by the compiler: swapping two rows, or adding a kind in the middle of the enum
    // without its row, stops the build instead of giving one kind another's view.
    for (std::size_t i = 0; i < kGenres.size(); ++i)
        if (kGenres[i].genre != static_cast<Genre>(i)) return false;
    return true;
}
static_assert(enOrdre());

} // namespace

const LigneGenre& ligneGenre(Genre genre) {
    // at() throws std::out_of_range for Genre::Fin, which is the table's size and not a kind. The
    // reference points into a constant with static storage, so it may be kept.
    return kGenres.at(static_cast<std::size_t>(genre));
}
