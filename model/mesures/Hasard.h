#pragma once
// The one source of randomness of the whole system: uniform numbers in [0, 1).
// Seeded from the system by default; tests replace it by a seeded generator or a script.
#include <functional>

using SourceAleatoire = std::function<double()>;

// A fresh uniform number in [0, 1) from the current source.
double hasard();

// Replaces the source; an empty function restores the system-seeded default.
void setSourceAleatoire(SourceAleatoire source);

// The whole number at or below x + 0.5 (halves rounded up).
double nearest(double x);

// A random number between low and high on a grid of the given step, rounded to four
// decimals, never equal to the excluded value. The two ends come half as often as the
// inner values.
double alea(double low, double high, double step, double excluded);
