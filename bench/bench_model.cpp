// Speed of the measurement core on each of the five scales (argument: category 1 to 5).
#include <benchmark/benchmark.h>

#include "Conversions/Echelles.h"
#include "Conversions/Mesure.h"

namespace {

const char* const kValeurs[] = {"1 234,5", "0,007", "250", "98 765,432 1", "3"};

Mesure exemple(const TabMesure& e) {
    Mesure m(e);
    m.setValeur(kValeurs[3]);
    m.setUnite(*e.getUniteOfIndex(3));
    return m;
}

void BM_Conversion(benchmark::State& state) {
    const TabMesure& e = *echelleDeCategorie(static_cast<int>(state.range(0)));
    const Mesure m = exemple(e);
    const std::string cibles[] = {*e.getUniteOfIndex(0), *e.getUniteOfIndex(6)};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(m.convertirMesure(cibles[i++ & 1]));
    state.SetItemsProcessed(state.iterations());
}

void BM_SetMesure(benchmark::State& state) {
    const TabMesure& e = *echelleDeCategorie(static_cast<int>(state.range(0)));
    Mesure m(e);
    int kind = 0;
    for (auto _ : state) {
        m.setMesure(kind, true, 3);
        kind = (kind + 1) % 5;
        benchmark::DoNotOptimize(m.getTab().data());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_FormeFrancaise(benchmark::State& state) {
    const TabMesure& e = *echelleDeCategorie(static_cast<int>(state.range(0)));
    const Mesure m = exemple(e).convertirMesure(*e.getUniteOfIndex(5)).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(m.getValeurString());
    state.SetItemsProcessed(state.iterations());
}

void BM_Comparaison(benchmark::State& state) {
    const TabMesure& e = *echelleDeCategorie(static_cast<int>(state.range(0)));
    const Mesure a = exemple(e);
    const Mesure b = a.convertirMesure(*e.getUniteOfIndex(1)).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(a.comparerMesure(b));
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_Conversion)->DenseRange(1, 5);
BENCHMARK(BM_SetMesure)->DenseRange(1, 5);
BENCHMARK(BM_FormeFrancaise)->DenseRange(1, 5);
BENCHMARK(BM_Comparaison)->DenseRange(1, 5);
BENCHMARK_MAIN();
