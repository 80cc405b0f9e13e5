// Prints, as JSON, what the accessibility test expects to hear, from the program's tables: the
// names of the categories, the labels of the lengths menu, the exercise it runs and the table
// exercise it plays from the keyboard, its unit buttons' symbols and names, how a reader says each
// unit after a number (singular, plural), the verdicts of the results screen, the button of its
// first lesson, and the linking exercise it plays with the keys.
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "model/exercices/ChoixUnite.h"
#include "model/exercices/Serie.h"
#include "model/exercices/TableExercices.h"
#include "model/menus/Menus.h"
#include "model/parole/Parole.h"
#include "model/tableau/SaisieOutil.h"

namespace {

// Escapes the quote, the backslash and the newline; every other byte passes through unchanged,
// which keeps UTF-8 accents whole. The text must hold no other control character, as JSON does not
// allow them raw.
std::string json(std::string_view s) {
    std::string r("\"");
    for (const char c : s) {
        if (c == '"' || c == '\\') r += '\\';
        if (c == '\n') {
            r += "\\n";
            continue;
        }
        r += c;
    }
    return r + '"';
}

template <class Liste, class Texte> std::string enListe(const Liste& liste, Texte texte) {
    std::string r("[");
    for (const auto& x : liste) {
        if (r.size() > 1) r += ", ";
        r += texte(x);
    }
    return r + "]";
}

} // namespace

int main() {
    constexpr int kCategorie = 1;
    const Exercice& l1 = *exercice("L1");
    std::vector<std::string_view> menu;
    std::string_view avecTableau; // the button of the lengths' table exercise
    for (const EntreeMenu& e : kEntreesMenu)
        if (e.categorie == kCategorie) {
            menu.push_back(libelleBouton(kCategorie, e.bouton));
            if (e.exercice == "L3") avecTableau = menu.back();
        }
    std::printf("{\n");
    std::printf("  \"categories\": %s,\n",
                enListe(kCategories, [](const Categorie& c) { return json(c.nom); }).c_str());
    std::printf("  \"menu\": %s,\n", enListe(menu, json).c_str());
    std::printf("  \"tableau\": %s,\n", json(avecTableau).c_str());
    std::printf("  \"exercice\": %s,\n", json(titreExercice(l1)).c_str());
    std::printf("  \"intitule\": %s,\n", json(l1.intituleLong).c_str());
    std::printf("  \"liaison\": %s,\n", json(titreExercice(*exercice("L2"))).c_str());
    // The kinds played with the keys alone: each exercise's category and menu button.
    std::printf("  \"clavier\": {%s},\n",
                [] {
                    std::string r;
                    for (const char* id : {"L1", "L4", "L5", "A2", "V2"}) {
                        const Exercice& x = *exercice(id);
                        if (!r.empty()) r += ", ";
                        r.append(json(id)).append(": [");
                        r.append(json(categorieDeLettre(id[0])->nom)).append(", ");
                        r.append(json(titreExercice(x))).append("]");
                    }
                    return r;
                }()
                    .c_str());
    std::printf("  \"outil\": %s,\n", json(kLibelleOutil).c_str());
    std::printf("  \"comptes\": %s,\n",
                enListe(l1.comptes, [](int n) { return std::to_string(n); }).c_str());
    std::printf("  \"niveaux\": %d,\n", l1.niveaux);
    std::printf("  \"unites\": %s,\n", enListe(boutonsUnites('L')->unites, [](std::string_view u) {
                                           return json(u);
                                       }).c_str());
    const tableau::SaisieOutil touches(*tableau::quantite(kCategorie));
    std::printf("  \"noms\": %s,\n", enListe(boutonsUnites('L')->unites, [&](std::string_view u) {
                                         return json(touches.nomLong(u));
                                     }).c_str());
    std::printf("  \"lecon\": %s,\n", json(libelleBouton(kCategorie, "btM1")).c_str());
    std::printf("  \"dites\": %s,\n", enListe(boutonsUnites('L')->unites, [](std::string_view u) {
                                          std::string r("[");
                                          r.append(json(parole::unite(u))).append(", ");
                                          return r.append(json(parole::unite(u, true))).append("]");
                                      }).c_str());
    std::printf("  \"verdicts\": %s\n}\n", enListe(std::array{0.0, 0.4, 0.6, 0.8}, [](double s) {
                                               return json(verdict(s));
                                           }).c_str());
}
