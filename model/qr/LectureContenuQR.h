#pragma once
// The teacher's side of the QR code: the line a scanner gives back, read as strictly as the
// trainer writes it (model/qr/ContenuQR.h). Plain C++, no Qt: the line is the code's raw bytes.
#include <string>
#include <string_view>
#include <variant>

// What one code tells of one series.
struct ResultatEleve {
    std::string nom, prenom, exercice; // UTF-8, as the trainer wrote them
    int niveau = 0;
    int nbQuestions = 0;
    int pourcentage = 0;
    bool operator==(const ResultatEleve&) const = default;
};

// Why a line is not a result of the trainer, in the order they are looked for.
enum class RefusLecture {
    PasUtf8,  // bytes that are no UTF-8 text
    Etranger, // not "10" first: another program's code
    NombreDeChamps,
    Noms,        // a name the trainer would not have taken, or would have upper-cased
    Exercice,    // a short title the trainer does not have
    Niveau,      // not a level of that exercise
    NbQuestions, // not a count that exercise offers
    Pourcentage, // not a score that count of questions can give
};

using LectureQR = std::variant<ResultatEleve, RefusLecture>;

// The line read: every field in the very form the trainer writes it (digits without a sign or a
// leading zero, the percentage followed by "%"), or the first reason it is refused.
LectureQR lisContenuQR(std::string_view ligne);

// The reason as the teacher reads it.
std::string texteRefusLecture(RefusLecture refus);
