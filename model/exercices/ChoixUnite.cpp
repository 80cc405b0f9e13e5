/*
 * Finds the row of unit buttons for a quantity letter and builds the question, answer and
 * correction texts around a sentence. A sentence is first grouped by groupesInsecables, then
 * escaped, and coloured spans are appended afterwards, so their own markup is not escaped. The
 * correction texts are built without that escaping or any colour.
 */
#include "model/exercices/ChoixUnite.h"

#include "model/faits/Couleurs.h"
#include "model/mesures/NombresFrancais.h"

bool choixUnitePosable(const Exercice& x, int, const std::vector<Entree>* donnees) {
    // A null list and an empty one both mean there is nothing to ask; the quantity is the first
    // character of the id.
    return boutonsUnites(x.id[0]) && donnees && !donnees->empty();
}

const BoutonsUnites* boutonsUnites(char lettre) {
    for (const BoutonsUnites& b : kBoutonsUnites)
        if (b.lettre == lettre) return &b;
    return nullptr;
}

std::string phraseRiche(std::string_view phrase) {
    std::string out;
    out.reserve(phrase.size() + 16);
    for (char c : groupesInsecables(phrase)) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '\n':
            out += "<br>";
            break;
        // Dropping the carriage return makes a CR LF pair give one line break, not two.
        case '\r':
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string texteQuestion(std::string_view phrase) {
    return phraseRiche(phrase).append(couleurs::enCouleur(couleurs::kNeutreTexte, "..."));
}

std::string texteReponse(std::string_view phrase, std::string_view choisie, bool juste,
                         const BoutonsUnites& boutons) {
    const std::string_view couleur = juste ? couleurs::kJusteTexte : couleurs::kFauxTexte;
    // The unit stays on the line of its number.
    std::string unite(kInsecable);
    unite.append(phraseRiche(choisie));
    std::string s = phraseRiche(phrase);
    // The full stop joins the unit before colouring for 'L' and 'C', and follows the finished span
    // for 'M'.
    if (boutons.pointEnCouleur) return s.append(couleurs::enCouleur(couleur, unite.append(".")));
    return s.append(couleurs::enCouleur(couleur, unite)).append(".");
}

std::string texteCorrection(std::string_view attendue, const BoutonsUnites& boutons) {
    // The tonne alone takes "la" and is spelt out; any other unit follows "le" as its symbol.
    if (boutons.lettre == 'M' && attendue == "t")
        return "Dans ce cas, l'unité adaptée est la tonne (t)\u00A0:";
    std::string s("Dans ce cas, l'unité adaptée est le ");
    return s.append(attendue).append("\u00A0:");
}

std::string texteCorrection2(std::string_view phrase, std::string_view attendue) {
    return groupesInsecables(phrase).append(kInsecable).append(attendue).append(".");
}
