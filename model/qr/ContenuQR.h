#pragma once
// What the teacher's QR code carries, and which names the pupil may give for it. Plain C++, no
// Qt: texts are UTF-8, the name already in upper case.
#include <cstddef>
#include <string>
#include <string_view>

// A field holds at most this many characters, so that any pair of names fits in a code.
inline constexpr std::size_t kCaracteresNomMax = 40;

// Why a pair of names is refused; Aucun when it is accepted.
enum class Refus { Aucun, TropCourt, TropLong, Separateur, CodeImpossible };

// The characters of a UTF-8 text (code points): every one counts, spaces included.
std::size_t caracteres(std::string_view utf8);

// Each name must hold more than 2 characters and at most kCaracteresNomMax, and neither a ";"
// nor a line break nor any other control character: the teacher's scanner splits the line on
// them, and every later field would be read wrong.
Refus refusNoms(std::string_view nom, std::string_view prenom);

// What a field keeps of what the pupil typed or pasted: the line breaks dropped (a field of one
// line would hide them), and no more than kCaracteresNomMax characters; coupe tells whether
// characters beyond them were cut off, so that the pupil can be told.
struct NomSaisi {
    std::string texte;
    bool coupe = false;
};
NomSaisi nomSaisi(std::string_view utf8);

// The warning shown for a refusal (empty for Aucun).
std::string texteRefus(Refus refus);

// The line of the code: "10", the name, the first name, the exercise's short title, the level,
// the number of questions and the whole percentage followed by "%", joined by ";".
std::string contenuQR(std::string_view nom, std::string_view prenom, std::string_view intitule,
                      int niveau, int nbQuestions, int pourcentage);
