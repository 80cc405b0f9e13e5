/*
 * Turns a scanned line back into a result by undoing contenuQR, stopping at the first field that
 * fails. lisContenuQR checks the encoding, splits on ";", then takes the fields from left to
 * right. The order of the steps matters: aDesMinuscules decodes without checking, so it needs
 * well-formed text, and the fields may be indexed only once there are seven. The level and the
 * count of questions are judged against the exercise found, and the percentage against that count.
 * No state is kept between calls.
 */
#include "model/qr/LectureContenuQR.h"

#include <charconv>
#include <optional>
#include <vector>

#include "model/exercices/Serie.h"
#include "model/exercices/TableExercices.h"
#include "model/qr/ContenuQR.h"

namespace {

// Well-formed UTF-8 only: no overlong forms, no surrogates, nothing past U+10FFFF.
bool utf8Valide(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n;
        char32_t c, min;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b >> 5) == 0x6) {
            n = 2, c = b & 0x1F, min = 0x80;
        } else if ((b >> 4) == 0xE) {
            n = 3, c = b & 0x0F, min = 0x800;
        } else if ((b >> 3) == 0x1E) {
            n = 4, c = b & 0x07, min = 0x10000;
        } else {
            return false;
        }
        // Must come before the loop, which reads n - 1 bytes after this one.
        if (i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            const auto suite = static_cast<unsigned char>(s[i + k]);
            if ((suite & 0xC0) != 0x80) return false;
            c = (c << 6) | (suite & 0x3F);
        }
        // A value below min was written with more bytes than it needs: C0 AF decodes to 0x2F,
        // under the 0x80 that two bytes start from. The upper bound is needed because four bytes
        // can carry values past the last code point.
        if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += n;
    }
    return true;
}

// Whether a letter is a small one that upper-casing changes, in the scripts a class writes in:
// Latin (with its accents), Greek, Cyrillic. The trainer upper-cases every name it encodes.
bool minuscule(char32_t c) {
    if (c >= U'a' && c <= U'z') return true;
    // 0xF7 is the division sign, which sits in the middle of the small accented letters.
    if (c == 0xB5 || c == 0xDF || (c >= 0xE0 && c <= 0xFF && c != 0xF7)) return true;
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A pairs its letters, capital first, but for two runs shifted by one;
        // ĸ has no capital, so that upper-casing leaves it.
        if (c == 0x138) return false;
        if (c == 0x149 || c == 0x17F) return true;
        // In the two shifted runs the small letter has the even code (0x139 "Ĺ", 0x13A "ĺ");
        // elsewhere in the block it has the odd one (0x100 "Ā", 0x101 "ā").
        const bool decale = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        return c == 0x178 ? false : decale ? c % 2 == 0 : c % 2 == 1;
    }
    return (c >= 0x3AC && c <= 0x3CE) || (c >= 0x430 && c <= 0x45F);
}

// Whether a well-formed UTF-8 text holds a small letter.
bool aDesMinuscules(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : 4;
        char32_t c = n == 1 ? b : b & (0x7F >> n);
        for (std::size_t k = 1; k < n && i + k < s.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        if (minuscule(c)) return true;
        i += n;
    }
    return false;
}

// The views point into ligne, which must outlive them. There is always at least one field, so c[0]
// exists even for an empty line, and "a;;b" gives three, the middle one empty.
std::vector<std::string_view> champs(std::string_view ligne) {
    std::vector<std::string_view> r;
    for (std::size_t debut = 0;;) {
        const std::size_t fin = ligne.find(';', debut);
        // For the last field fin is npos, and substr shortens the huge length to what is left.
        r.push_back(ligne.substr(debut, fin - debut));
        if (fin == std::string_view::npos) return r;
        debut = fin + 1;
    }
}

// A whole number written as std::to_string writes it: digits, no sign, no leading zero.
std::optional<int> entier(std::string_view s) {
    // Four digits at most keep the value far inside an int. "0" passes but "05" does not.
    if (s.empty() || s.size() > 4 || (s.size() > 1 && s[0] == '0')) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    int n = 0;
    const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (erreur != std::errc{} || fin != s.data() + s.size()) return std::nullopt;
    return n;
}

// The match is exact, case and accents included; null when no entry has that title.
const Exercice* exerciceIntitule(std::string_view intitule) {
    for (const Exercice& e : kExercices)
        if (e.intituleCourt == intitule) return &e;
    return nullptr;
}

// Whether k right answers out of n give p, as the results screen rounds it.
bool pourcentagePossible(int p, int n) {
    // Trying each k accepts at most n + 1 scores: ten questions leave eleven at most.
    for (int k = 0; k <= n; ++k) {
        // Adding 0.5 before the cast rounds to the nearest whole number. The product can fall just
        // under it: 100 * 0.29 is 28.999..., which a bare cast would turn into 28.
        if (static_cast<int>(100 * proportionArrondie(k, n) + 0.5) == p) return true;
    }
    return false;
}

} // namespace

LectureQR lisContenuQR(std::string_view ligne) {
    if (!utf8Valide(ligne)) return RefusLecture::PasUtf8;
    const std::vector<std::string_view> c = champs(ligne);
    // Looked at before the number of fields, so that another program's code is reported as foreign
    // however many ";" it holds.
    if (c[0] != "10") return RefusLecture::Etranger;
    if (c.size() != 7) return RefusLecture::NombreDeChamps;
    if (refusNoms(c[1], c[2]) != Refus::Aucun || aDesMinuscules(c[1])) return RefusLecture::Noms;
    const Exercice* e = exerciceIntitule(c[3]);
    if (!e) return RefusLecture::Exercice;
    const std::optional<int> niveau = entier(c[4]);
    if (!niveau || *niveau < 1 || *niveau > e->niveaux) return RefusLecture::Niveau;
    const std::optional<int> n = entier(c[5]);
    bool offert = false;
    // A count that entier could not read leaves offert false, so beyond the next test n holds a
    // value and may be dereferenced.
    for (int compte : e->comptes)
        offert = offert || (n && *n == compte);
    if (!offert) return RefusLecture::NbQuestions;
    const std::string_view score = c[6];
    // The "%" is required and removed before the digits are read: "80" is refused for lack of it,
    // and "%" alone because entier takes no empty text.
    const std::optional<int> p =
        score.ends_with('%') ? entier(score.substr(0, score.size() - 1)) : std::nullopt;
    if (!p || !pourcentagePossible(*p, *n)) return RefusLecture::Pourcentage;
    // The texts are copied, so the result does not depend on the scanned line staying alive.
    return ResultatEleve{std::string(c[1]), std::string(c[2]), std::string(c[3]), *niveau, *n, *p};
}

std::string texteRefusLecture(RefusLecture refus) {
    switch (refus) {
    case RefusLecture::PasUtf8:
        return "Le code ne contient pas un texte lisible.";
    case RefusLecture::Etranger:
        return "Ce code ne vient pas de Convertis.";
    case RefusLecture::NombreDeChamps:
        return "Le code n'a pas les sept champs attendus.";
    case RefusLecture::Noms:
        return "Le nom ou le prénom n'est pas valable.";
    case RefusLecture::Exercice:
        return "Cet exercice n'existe pas dans Convertis.";
    case RefusLecture::Niveau:
        return "Ce niveau n'existe pas pour cet exercice.";
    case RefusLecture::NbQuestions:
        return "Ce nombre de questions n'est pas proposé pour cet exercice.";
    case RefusLecture::Pourcentage:
        return "Ce score n'est pas possible avec ce nombre de questions.";
    }
    return {};
}
