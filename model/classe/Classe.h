#pragma once
// The class as the teacher collects it: every code read once, the results in a table sorted by
// name, what each pupil and each exercise comes to, and the table as CSV. Plain C++, no Qt.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/qr/LectureContenuQR.h"

struct LigneClasse {
    ResultatEleve resultat;
    std::string heure; // when it was read, as the teacher's clock shows it
    std::string code;  // the line of the code itself: the same code is one line
};

struct CodeRefuse {
    std::string texte; // what the code said, as far as it is text
    RefusLecture raison;
};

// Exercises done and the mean of their scores, in whole percents rounded as the results screen
// rounds.
struct BilanEleve {
    std::string nom, prenom;
    int exercices;
    int moyenne;
};
struct BilanExercice {
    std::string exercice;
    int eleves; // lines of that exercise
    int moyenne;
};

enum class Ajout { Ajoutee, DejaLue, Refusee };

class Classe {
public:
    // A code read from a photo or the camera; heure is when.
    Ajout ajoute(std::string_view code, std::string_view heure);
    // By name, first name, exercise (accents and case aside), then time read.
    const std::vector<LigneClasse>& lignes() const { return _lignes; }
    // Each refused code once, in the order read.
    const std::vector<CodeRefuse>& refuses() const { return _refuses; }
    void retire(std::size_t ligne);
    std::vector<BilanEleve> parEleve() const;
    std::vector<BilanExercice> parExercice() const;
    // The table for a spreadsheet: UTF-8 with a byte-order mark, ";" between fields, a heading
    // line, one line a result, CRLF line ends.
    std::string csv() const;

private:
    std::vector<LigneClasse> _lignes;
    std::vector<CodeRefuse> _refuses;
};

// The key names are sorted by: upper case, French accents and ligatures folded to their letters.
std::string cleTri(std::string_view utf8);

// The headings of the table's columns, as the window and the CSV write them.
inline constexpr std::string_view kColonnesClasse[] = {"Nom",       "Prénom", "Exercice", "Niveau",
                                                       "Questions", "Score",  "Heure"};
