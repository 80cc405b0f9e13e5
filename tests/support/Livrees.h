#pragma once
// What the model tests read as the program does: a measure from a text, and the lists of a
// shipped data file.
#include <fstream>
#include <sstream>
#include <string>

#include "model/contenu/Decoupage.h"
#include "model/exercices/TableExercices.h"
#include "model/mesures/Mesure.h"

inline Mesure mesure(const TabMesure& echelle, const std::string& valeur,
                     const std::string& unite) {
    Mesure m(echelle);
    m.setValeur(valeur);
    m.setUnite(unite);
    return m;
}

inline Listes listesLivrees(Donnee d) {
    const FichierDonnees& f = fichiersDonnees[static_cast<std::size_t>(d)];
    std::ifstream in(std::string(CONVERTIS_SOURCE_DIR) + "/" + std::string(f.chemin));
    std::stringstream texte;
    texte << in.rdbuf();
    return decoupeFichier(normaliseTexte(texte.str()), f);
}
