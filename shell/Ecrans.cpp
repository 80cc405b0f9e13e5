/*
 * Turns a score, held as a fraction of 1, into a gauge band or a verdict sentence.
 */
#include "shell/Ecrans.h"

int bandeJauge(double p) {
    if (p >= 0.75) return 3;
    if (p >= 0.5) return 2;
    if (p >= 0.25) return 1;
    return 0;
}

// Each bound belongs to the better verdict: exactly 0.6 is already satisfaisant, 0.59 still
// fragile.
std::string_view verdict(double s) {
    if (s < 0.4)
        return "Le niveau de maîtrise de l'exercice est insuffisant...\nIl est nécessaire de "
               "s'entraîner encore.";
    if (s < 0.6)
        return "Le niveau de maîtrise de l'exercice est fragile...\nIl vaut mieux "
               "recommencer\u00A0!";
    if (s < 0.8) return "Le niveau de maîtrise de l'exercice est satisfaisant\u00A0!";
    return "Le niveau de maîtrise de l'exercice est très satisfaisant, bravo\u00A0!";
}
