#pragma once
// The class as the teacher collects it: every code read once, the results in a table sorted by
// name, what each pupil and each exercise comes to, and the table as CSV. Plain C++, no Qt.
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/qr/LectureContenuQR.h"

struct LigneClasse {
    ResultatEleve resultat;
    std::string date;  // when it was read: the day, as ISO 8601 writes it (2026-12-29)
    std::string heure; // and the time, as the teacher's clock shows it
    std::string code;  // the line of the code itself: the same code is one line
    // The keys the table is sorted and grouped on, made once.
    std::string cleEleve, cleExercice;
};

struct CodeRefuse {
    std::string texte; // what the code said, as far as it is text
    RefusLecture raison;
};

// Exercises done and the mean of their scores, in whole percents rounded as the results screen
// rounds. A pupil is one line however the names were typed (accents and case aside): the
// spelling read most often, the first in the table on a tie.
struct BilanEleve {
    std::string nom, prenom;
    int exercices;
    int moyenne;
    std::string cle; // what the pupil is known by: cleTri of the name and first name
};
struct BilanExercice {
    std::string exercice;
    int eleves; // lines of that exercise
    int moyenne;
    std::string cle;
};

enum class Ajout { Ajoutee, DejaLue, Refusee };

class Classe {
public:
    // A code read from a photo or the camera; date and heure are when.
    Ajout ajoute(std::string_view code, std::string_view date, std::string_view heure);
    // Where the last line added or put back now stands.
    std::size_t place() const { return _place; }
    // By name, first name, exercise (accents and case aside), then day and time read, then
    // level, count and score as numbers.
    const std::vector<LigneClasse>& lignes() const { return _lignes; }
    // Each refused code once, in the order read.
    const std::vector<CodeRefuse>& refuses() const { return _refuses; }
    // The code last refused, new or not (only after a refusal).
    const CodeRefuse& dernierRefus() const { return _refuses[_refus]; }
    // Takes out a line and gives it back, so that it can be put back; nothing past the end.
    std::optional<LigneClasse> retire(std::size_t ligne);
    // A line taken out, back at its place (place() tells where); false when its code was read
    // again meanwhile.
    bool remet(LigneClasse ligne);
    std::vector<BilanEleve> parEleve() const;
    std::vector<BilanExercice> parExercice() const;
    // The table for a spreadsheet: UTF-8 with a byte-order mark, ";" between fields, a heading
    // line, one line a result, CRLF line ends.
    std::string csv() const;

private:
    void insere(LigneClasse ligne);

    std::vector<LigneClasse> _lignes;
    std::set<std::string, std::less<>> _codes; // those of the lines
    std::vector<CodeRefuse> _refuses;
    std::size_t _place = 0, _refus = 0;
};

// The key names are sorted by: upper case, French accents and ligatures folded to their letters.
std::string cleTri(std::string_view utf8);

// The headings of the table's columns, as the window, the paper and the CSV write them.
inline constexpr std::string_view kColonnesClasse[] = {"Nom",       "Prénom", "Exercice", "Niveau",
                                                       "Questions", "Score",  "Date",     "Heure"};
