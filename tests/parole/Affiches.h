#pragma once
// The texts each kind of exercise shows, built from seeded draws of the model's own question
// sources as the views put them together: the reading of the question (instruction, then the
// question), the answered question and every line of the correction panels; and every lesson
// page. What the spoken forms are checked on.
#include <string>
#include <vector>

#include "model/contenu/EnsemblesEgaux.h"
#include "model/exercices/ChoixUnite.h"
#include "model/exercices/Comparaison.h"
#include "model/exercices/Saisie.h"
#include "model/exercices/Tableau.h"
#include "model/lecons/Lecons.h"
#include "model/mesures/NombresFrancais.h"
#include "tests/support/Livrees.h"

namespace affiches {

// A text the screen shows, and where it comes from.
struct Affiche {
    std::string ou;
    std::string texte;
};

// The fixed texts of the correction panels (views/kit), verdicts and captions.
inline const std::vector<std::string>& textesDesPanneaux() {
    static const std::vector<std::string> t{
        "Bravo\u00A0!",
        "Tu as choisi la bonne unité.",
        "Ce n'est pas la bonne unité.",
        "C'est la bonne réponse.",
        "Comme 1\u00A0L = 1\u00A0dm³\u00A0:",
        "Puis on convertit\u00A0:",
        "Le nombre est bien placé et la conversion est juste.",
        "Placement dans le tableau\u00A0: juste",
        "Placement dans le tableau\u00A0: faux",
        "Conversion\u00A0: juste",
        "Conversion\u00A0: fausse",
        "Tu as choisi le bon signe.",
        "La correction est à droite.",
        "Bravo\u00A0! Toutes tes liaisons sont justes.",
    };
    return t;
}

// The level's list of the exercise's data file, as shipped; null for those that read none.
inline const std::vector<Entree>* liste(const Exercice& x, int niveau) {
    static std::array<std::optional<Listes>, 9> lues;
    if (x.donnee == Donnee::Aucune) return nullptr;
    const auto i = static_cast<std::size_t>(x.donnee);
    if (!lues[i]) lues[i] = listesLivrees(x.donnee);
    return niveau == 1 ? &lues[i]->niveau1 : &lues[i]->niveau2;
}

inline void saisie(const Exercice& x, const QuestionSaisie& q, std::vector<Affiche>& out) {
    const std::string id(x.id);
    // views/kit/ExoSaisie.qml: the instruction, the measure, " = ? ", the unit.
    out.push_back({id + " question", q.consigne + " " + q.valeur + " = ? " + q.unite});
    for (const std::string& l : q.lignes)
        if (!l.empty()) out.push_back({id + " correction", l});
}

inline void tableau(const Exercice& x, const QuestionTableau& q, std::vector<Affiche>& out) {
    const std::string id(x.id);
    const std::string cube = x.id[0] == 'V' ? "³" : "";
    std::string nombre;
    for (const std::string& t : q.tuiles)
        nombre += t;
    // views/kit/ExoTableau.qml: the first step's instruction, the number as its tiles read, its
    // unit; then the second step's instruction and its line.
    out.push_back({id + " question",
                   "1. Place ce nombre dans le tableau. " + nombre + " " + q.uniteText1 + cube});
    std::string depart = q.nombreText; // volumes: its unit's 3 drawn raised apart
    if (!cube.empty() && depart.ends_with(" =")) depart.insert(depart.size() - 2, cube);
    out.push_back({id + " conversion", q.consigne + " " + depart + " ? " + q.uniteText2 + cube});
    out.push_back({id + " correction", q.val});
    out.push_back({id + " correction", q.val2});
}

inline void comparaison(const Exercice& x, const VarianteComparaison& v, const DeuxMesures& m,
                        std::vector<Affiche>& out) {
    const std::string id(x.id);
    auto lu = [](const TexteMesure& t) { return t.texte + (t.exposant == "3" ? "³" : ""); };
    const TexteMesure g = texteMesure(m.gauche, v.exposant), d = texteMesure(m.droite, v.exposant);
    // views/kit/ExoComparaison.qml: the instruction, the left measure, the sign still to choose
    // (then the chosen one), the right measure.
    out.push_back({id + " question", "Compare les deux mesures\u00A0: " + lu(g) + " ... " + lu(d)});
    out.push_back({id + " réponse", lu(g) + " " + relation(m) + " " + lu(d)});
    for (const LigneComparaison& l : correctionComparaison(m, v.exposant))
        out.push_back({id + " correction", texteLigne(l)});
}

// Every text of `n` questions of an exercise at a level, drawn from the current random source.
inline std::vector<Affiche> textesDeSerie(const Exercice& x, int niveau, int n) {
    std::vector<Affiche> out;
    const std::string id(x.id);
    const std::vector<Entree>* donnees = liste(x, niveau);
    switch (x.genre) {
    case Genre::ChoixUnite: {
        const BoutonsUnites& b = *boutonsUnites(x.id[0]);
        for (int k = 0; donnees && k < n && k < static_cast<int>(donnees->size()); ++k) {
            const Entree& e = (*donnees)[static_cast<std::size_t>(k)];
            // views/kit/ExoChoixUnite.qml: the instruction, then the sentence.
            out.push_back(
                {id + " question", "Choisis l'unité qui convient\u00A0: " + texteQuestion(e[0])});
            for (std::string_view u : b.unites)
                out.push_back({id + " réponse", texteReponse(e[0], u, u == e[1], b)});
            out.push_back({id + " correction", texteCorrection(e[1], b)});
            out.push_back({id + " correction", texteCorrection2(e[0], e[1])});
        }
        break;
    }
    case Genre::Liaison:
        for (const Ensemble& e : setDataAssociation(x.id[0], niveau)) {
            out.push_back(
                {id + " question", "Relie chaque mesure à la mesure qui lui est égale\u00A0:"});
            // Each dot's label (screens/ExoLiaison.cpp).
            for (const auto* c : {&e.gauche, &e.egales})
                for (const std::string& m : *c)
                    out.push_back({id + " mesure", groupesInsecables(formatConversion(m))});
        }
        break;
    case Genre::Tableau: {
        const QuestionsTableau questions(*varianteTableau(x.id[0]), niveau, x.maxChar, donnees);
        for (int k = 1; k <= n; ++k)
            if (const auto q = questions.question(k)) tableau(x, *q, out);
        break;
    }
    case Genre::Conversion:
    case Genre::Agraires:
    case Genre::VolumesCapacites: {
        const LectureSaisie lecture = x.genre == Genre::Conversion ? lectureConversion
                                      : x.genre == Genre::Agraires ? lectureAgraire
                                                                   : lectureVolumeCapacite;
        const QuestionsSaisie questions(x, lecture, niveau, donnees);
        for (int k = 1; k <= n; ++k)
            if (const auto q = questions.question(k)) saisie(x, *q, out);
        break;
    }
    case Genre::Comparaison: {
        const VarianteComparaison& v = *varianteComparaison(x.id[0]);
        for (int k = 0; k < n; ++k) {
            if (v.depuisListe && (!donnees || donnees->empty())) break;
            const DeuxMesures m =
                v.depuisListe
                    ? deuxMesuresDe(v.echelle(),
                                    (*donnees)[static_cast<std::size_t>(k) % donnees->size()])
                    : choisir2Mesures(v.echelle(), niveau);
            comparaison(x, v, m, out);
        }
        break;
    }
    case Genre::Fin:
        break;
    }
    return out;
}

// A column's heading as the table draws it: a volume's 3 raised after the symbol.
inline std::string entete(const tableau::Quantite& q, std::string_view symbole) {
    return std::string(tableau::symboleSansCube(q, symbole)) + (q.cube ? "³" : "");
}

// Every lesson page's title and text, and on a table lesson's page the table's headings: each
// column's symbol and, where the page shows it, the marker's short and long names.
inline std::vector<Affiche> textesDesLecons() {
    std::vector<Affiche> out;
    for (const lecons::Lecon& l : lecons::lecons()) {
        const std::string vue(l.vue);
        const tableau::Quantite* q = tableau::quantite(l.categorie);
        for (const lecons::Page& p : l.pages) {
            out.push_back({vue + " titre", std::string(p.titre)});
            out.push_back({vue + " page", lecons::texteAffiche(p.texte)});
            if (!l.tableau || !q) continue;
            for (std::string_view s : q->symboles)
                if (!s.empty()) out.push_back({vue + " colonne", entete(*q, s)});
            const lecons::EtatTableau e = lecons::etatTableau(*q, p.tableau);
            if (!e.marque) continue;
            out.push_back({vue + " repère", e.unite + (q->cube ? "³" : "")});
            out.push_back({vue + " repère", e.uniteL});
        }
    }
    return out;
}

} // namespace affiches
