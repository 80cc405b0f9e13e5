/*
 * Draws pass through one shared, replaceable function object, built on first use; alea snaps them
 * to a grid.
 */
#include "model/mesures/Hasard.h"

#include <cmath>
#include <random>

namespace {

SourceAleatoire sourceSysteme() {
    // One engine for the run, seeded once from the system.
    return [engine = std::mt19937_64(std::random_device{}())]() mutable {
        return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
    };
}

SourceAleatoire& source() {
    static SourceAleatoire s = sourceSysteme();
    return s;
}

} // namespace

double hasard() {
    return source()();
}

void setSourceAleatoire(SourceAleatoire s) {
    // Calling an empty function would throw, so a newly seeded engine takes its place.
    source() = s ? std::move(s) : sourceSysteme();
}

double nearest(double x) {
    return std::floor(x + 0.5);
}

double alea(double low, double high, double step, double excluded) {
    for (;;) {
        double v = low + hasard() * (high - low);
        v = nearest(v / step) * step;
        // Clears binary residue so the exact comparison below works: 3 * 0.1 gives
        // 0.30000000000000004, then 0.3.
        v = nearest(v * 10000) / 10000;
        if (v != excluded) return v;
    }
}
