// Speed of the measurement core on each of the five scales (argument: category 1 to 5).
#include <benchmark/benchmark.h>

#include "model/contenu/Decoupage.h"
#include "model/diagnostic/Diagnostic.h"
#include "model/exercices/Saisie.h"
#include "model/mesures/Echelles.h"
#include "model/mesures/Mesure.h"
#include "model/saisie/SaisieNumerique.h"
#include "model/tableau/TableConversion.h"

namespace {

// Groups of digits split by spaces and a decimal comma, as in French writing; exemple feeds the
// fourth entry, the one with the most digits, to the benchmarks built on it.
const char* const kValeurs[] = {"1 234,5", "0,007", "250", "98 765,432 1", "3"};

// The unit is the one at index 3 of the scale and is dereferenced unchecked, so each scale
// benchmarked must have a unit there.
Mesure exemple(const TabMesure& e) {
    Mesure m(e);
    m.setValeur(kValeurs[3]);
    m.setUnite(*e.getUniteOfIndex(3));
    return m;
}

// The scale and the measure are made before the timed loop, so only the conversion is counted.
// echelleDeCategorie's result is dereferenced at once: the argument must be a category that has a
// scale, hence the range 1 to 5 at registration.
void BM_Conversion(benchmark::State& state) {
    const TabMesure& e = *echelleDeCategorie(static_cast<int>(state.range(0)));
    const Mesure m = exemple(e);
    // Two targets, copied beforehand so that no string is built in the loop. i++ & 1 gives 0, 1,
    // 0, 1: passes alternate between the units at index 0 and 6, and no single distance sets the
    // figure.
    const std::string cibles[] = {*e.getUniteOfIndex(0), *e.getUniteOfIndex(6)};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(m.convertirMesure(cibles[i++ & 1]));
    state.SetItemsProcessed(state.iterations());
}

// One measure is refilled over and over, so the cost is that of setMesure on an object already in
// use, not of a construction.
void BM_SetMesure(benchmark::State& state) {
    const TabMesure& e = *echelleDeCategorie(static_cast<int>(state.range(0)));
    Mesure m(e);
    int kind = 0;
    for (auto _ : state) {
        m.setMesure(kind, true, 3);
        // Runs through 0, 1, 2, 3, 4 and back to 0, giving the five kinds equal weight in a long
        // run.
        kind = (kind + 1) % 5;
        benchmark::DoNotOptimize(m.getTab().data());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_FormeFrancaise(benchmark::State& state) {
    const TabMesure& e = *echelleDeCategorie(static_cast<int>(state.range(0)));
    // Converted once, outside the loop: the loop times the writing of the number alone.
    const Mesure m = exemple(e).convertirMesure(*e.getUniteOfIndex(5)).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(m.getValeurString());
    state.SetItemsProcessed(state.iterations());
}

void BM_Comparaison(benchmark::State& state) {
    const TabMesure& e = *echelleDeCategorie(static_cast<int>(state.range(0)));
    const Mesure a = exemple(e);
    // The same quantity as a in another unit, so the two operands of the comparison never share
    // one.
    const Mesure b = a.convertirMesure(*e.getUniteOfIndex(1)).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(a.comparerMesure(b));
    state.SetItemsProcessed(state.iterations());
}

// A typed-answer question drawn, by exercise: L4, M4 and C4 at level 3, the others from one
// data entry.
void BM_QuestionSaisie(benchmark::State& state) {
    const Exercice& x = kExercices[static_cast<std::size_t>(state.range(0))];
    const std::vector<Entree> donnees{x.genre == Genre::Agraires ? Entree{"2,5", "ha", "a"}
                                      : x.genre == Genre::VolumesCapacites
                                          ? Entree{"250", "cL", "dm3"}
                                      : x.id[0] == 'A' ? Entree{"4 700", "cm²", "dm²"}
                                                       : Entree{"9 000", "cm3", "dm3"}};
    const LectureSaisie lecture = x.genre == Genre::Agraires           ? lectureAgraire
                                  : x.genre == Genre::VolumesCapacites ? lectureVolumeCapacite
                                                                       : lectureConversion;
    const QuestionsSaisie questions(x, lecture, x.niveaux, &donnees);
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(questions.question(++n));
    state.SetLabel(std::string(x.id));
    state.SetItemsProcessed(state.iterations());
}

// The answer is the expected number in French form, with a comma and grouped digits, so the two
// texts differ while the values agree.
void BM_VerificationSaisie(benchmark::State& state) {
    Mesure attendue(tabLongueurs());
    attendue.setValeur("1234.5678");
    attendue.setUnite("cm");
    for (auto _ : state)
        benchmark::DoNotOptimize(reponseJuste("1 234,567 8", attendue));
    state.SetItemsProcessed(state.iterations());
}

// One key press through the keypad's machine: a digit added and grouped again, the entry
// starting over once full.
void BM_ToucheClavier(benchmark::State& state) {
    SaisieNumerique c(21);
    int d = 0;
    for (auto _ : state) {
        if (!c.appuieTouche(d = (d + 7) % 10)) c = SaisieNumerique(21);
        benchmark::DoNotOptimize(c.saisie().data());
    }
    state.SetItemsProcessed(state.iterations());
}

// The indexes of the typed-answer exercises in the table.
void exercicesSaisie(benchmark::internal::Benchmark* b) {
    for (std::size_t i = 0; i < kExercices.size(); ++i)
        if (kExercices[i].genre == Genre::Conversion || kExercices[i].genre == Genre::Agraires ||
            kExercices[i].genre == Genre::VolumesCapacites)
            b->Arg(static_cast<long>(i));
}

// The conversion table, on every pointer move of the tracking: a placing, and a tracking step
// that lands on a new rank and reads the number there (target: 5 µs each).
void BM_PlacementTableau(benchmark::State& state) {
    tableau::TableConversion t(*tableau::quantite(static_cast<int>(state.range(0))));
    const std::string unite(t.quantite().symboles[3]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.placeTab("12.5", unite));
        benchmark::DoNotOptimize(t.cases().data());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_RelectureTableau(benchmark::State& state) {
    tableau::TableConversion t(*tableau::quantite(static_cast<int>(state.range(0))));
    // The number must be in the table before the loop, since each tracking step reads it back.
    t.placeTab("12.5", std::string(t.quantite().symboles[3]));
    const auto& positions = t.quantite().positions;
    // The two ends of the table, taken in turn: with a single target, every pass after the first
    // would stay on the same rank.
    const double cibles[] = {positions.front(), positions.back()};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.configMarque(cibles[i++ & 1], 0));
        benchmark::DoNotOptimize(t.ligne().conversion.data());
    }
    state.SetItemsProcessed(state.iterations());
}

// Cutting a data file as large as the loader takes (4 MiB): made of field separators, of
// record separators, or of ordinary sentences. A record is not cut past the fields it can
// have, so a file of ";" costs about what a file of sentences costs, not a view per ";".
void BM_DecoupageFichierMaximal(benchmark::State& state) {
    constexpr std::size_t kTailleMax = 4 * 1024 * 1024;
    std::string texte;
    if (state.range(0) == 2) {
        while (texte.size() < kTailleMax)
            texte += "Le ruban numéro " + std::to_string(texte.size()) + " mesure 12;cm;1.\n";
        texte.resize(kTailleMax);
    } else {
        texte.assign(kTailleMax, state.range(0) == 0 ? ';' : '.');
    }
    const FichierDonnees& f = *fichierDonnees("data/longueurs.txt");
    for (auto _ : state)
        benchmark::DoNotOptimize(decoupeFichier(texte, f).niveau2.size());
    state.SetLabel(state.range(0) == 0   ? "separateurs de champs"
                   : state.range(0) == 1 ? "separateurs de records"
                                         : "phrases");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texte.size()));
}

// One wrong answer diagnosed, from the question and the typed text: one answer of each case
// in turn and one that fits none, which reads the whole table.
void BM_Diagnostic(benchmark::State& state) {
    const TabMesure& e = *echelleDeCategorie(static_cast<int>(state.range(0)));
    const Mesure donnee = exemple(e);
    const Mesure attendue = *donnee.convertirMesure(*e.getUniteOfIndex(5));
    const std::string juste = attendue.getValeurString();
    const std::string saisies[] = {donnee.getValeurString(), "98 765,433 1", "9", juste + "0",
                                   "12 345 678"};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            diagnostic::diagnostiqueSaisie(donnee, attendue, saisies[i++ % 5]));
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_QuestionSaisie)->Apply(exercicesSaisie);
BENCHMARK(BM_VerificationSaisie);
BENCHMARK(BM_ToucheClavier);
BENCHMARK(BM_Conversion)->DenseRange(1, 5);
BENCHMARK(BM_SetMesure)->DenseRange(1, 5);
BENCHMARK(BM_FormeFrancaise)->DenseRange(1, 5);
BENCHMARK(BM_Comparaison)->DenseRange(1, 5);
BENCHMARK(BM_Diagnostic)->DenseRange(1, 5);
BENCHMARK(BM_PlacementTableau)->DenseRange(1, 5);
BENCHMARK(BM_RelectureTableau)->DenseRange(1, 5);
BENCHMARK(BM_DecoupageFichierMaximal)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
