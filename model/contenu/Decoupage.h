#pragma once
// Cutting the text of a data file into its two lists. Plain functions, no I/O and no
// shuffle: the loader reads the file, calls them, shuffles the lists and sets its flag.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/contenu/Donnees.h"

using Entree = std::vector<std::string>;          // the field texts of one record, as cut
using Champs = std::span<const std::string_view>; // the fields of a record being read

// The records of a file by level; whether a series can be asked from them is its kind's to say.
struct Listes {
    std::vector<Entree> niveau1;
    std::vector<Entree> niveau2;
};

// Drops a leading byte-order mark and reads CRLF and lone CR line ends as LF.
std::string normaliseTexte(std::string_view texte);

// The level flag read as a number, white space around it (no-break spaces included)
// ignored; none when it is not one.
std::optional<double> lireNiveau(std::string_view texte);

// True when the fields make a question its exercise can ask: every field the question
// reads is there, sentences have words, numbers are numbers (their groups may be separated
// by no-break spaces), units are units the exercise accepts, and no field holds a control
// character other than a line break.
bool enregistrementUtilisable(Champs champs, const FichierDonnees& fichier);

// Cuts a sentence file (records ended by "."), or an item file (one record per line). A
// sentence cut by a stray full stop ("1.5" for "1,5") makes no question, neither its head
// nor its tail.
Listes decoupePhrases(std::string_view texte, const FichierDonnees& fichier);
Listes decoupeItems(std::string_view texte, const FichierDonnees& fichier);
// Either of the two, by the file's family.
Listes decoupeFichier(std::string_view texte, const FichierDonnees& fichier);
