#include <random>
// Prints the spoken form of every text of seeded series of every exercise at every level, and of
// every lesson page, one a line: what the spelling and grammar checks read.
#include <cstdio>
#include <set>

#include "model/parole/Parole.h"
#include "tests/parole/Affiches.h"

int main() {
    std::set<std::string> vus;
    auto ecrit = [&](const affiches::Affiche& a) {
        const std::string s = parole::parle(a.texte);
        if (vus.insert(s).second) std::printf("%s\n", s.c_str());
    };
    for (unsigned graine = 1; graine <= 3; ++graine) {
        std::mt19937_64 moteur(graine);
        setSourceAleatoire([&] { return std::uniform_real_distribution<double>(0, 1)(moteur); });
        for (const Exercice& x : kExercices)
            for (int niveau = 1; niveau <= x.niveaux; ++niveau)
                for (const affiches::Affiche& a : affiches::textesDeSerie(x, niveau, 10))
                    ecrit(a);
    }
    setSourceAleatoire({});
    for (const std::string& t : affiches::textesDesPanneaux())
        ecrit({"panneau", t});
    for (const affiches::Affiche& a : affiches::textesDesLecons())
        ecrit(a);
}
