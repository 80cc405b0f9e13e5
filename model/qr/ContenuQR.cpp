/*
 * Measures, trims and checks UTF-8 names by code point, then joins them with the results into one
 * line. nomSaisi shapes what was typed, refusNoms judges a pair of names, and contenuQR only
 * concatenates. The names must therefore have passed refusNoms before contenuQR is called, or a
 * ";" in one would shift the fields after it. All the counting goes through pointDeCode, so
 * trimming and checking agree on what one character is.
 */
#include "model/qr/ContenuQR.h"

#include <array>
#include <utility>

namespace {

// The code point that starts at s[i], and the index after it; a broken sequence counts as the
// one byte it begins with.
std::pair<char32_t, std::size_t> pointDeCode(std::string_view s, std::size_t i) {
    const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = octet(i);
    const std::size_t n = b < 0x80           ? 1
                          : (b >> 5) == 0x6  ? 2
                          : (b >> 4) == 0xE  ? 3
                          : (b >> 3) == 0x1E ? 4
                                             : 1;
    // The length is tested before any following byte is read, so a sequence cut off by the end of
    // the text is not read past it.
    if (n == 1 || i + n > s.size()) return {b, i + 1};
    // The mask keeps the payload bits of the first byte. For C3 A9, n is 2, the mask 0x1F leaves
    // 3, and (3 << 6) | 0x29 gives 0xE9, "é".
    char32_t c = b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((octet(i + k) & 0xC0) != 0x80) return {b, i + 1};
        c = (c << 6) | (octet(i + k) & 0x3F);
    }
    return {c, i + n};
}

// A ";" or what a scanner may read as the end of a line or of a field.
bool separe(char32_t c) {
    return c == U';' || c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 ||
           c == 0x2029;
}

Refus refusNom(std::string_view nom) {
    const std::size_t n = caracteres(nom);
    if (n <= 2) return Refus::TropCourt;
    if (n > kCaracteresNomMax) return Refus::TropLong;
    for (std::size_t i = 0; i < nom.size();) {
        const auto [c, suivant] = pointDeCode(nom, i);
        if (separe(c)) return Refus::Separateur;
        i = suivant;
    }
    return Refus::Aucun;
}

} // namespace

std::size_t caracteres(std::string_view utf8) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8.size(); ++n)
        i = pointDeCode(utf8, i).second;
    return n;
}

NomSaisi nomSaisi(std::string_view utf8) {
    NomSaisi r;
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [c, suivant] = pointDeCode(utf8, i);
        const bool saut = c == U'\n' || c == U'\r' || c == 0x0B || c == 0x0C || c == 0x85 ||
                          c == 0x2028 || c == 0x2029;
        if (!saut) {
            // Tested only when a further character is about to be kept, so line breaks after the
            // fortieth do not set coupe.
            if (n == kCaracteresNomMax) {
                r.coupe = true;
                break;
            }
            r.texte.append(utf8.substr(i, suivant - i));
            ++n;
        }
        i = suivant;
    }
    return r;
}

// The first name is judged only once the name has passed, so a single reason comes back.
Refus refusNoms(std::string_view nom, std::string_view prenom) {
    const Refus r = refusNom(nom);
    return r != Refus::Aucun ? r : refusNom(prenom);
}

std::string texteRefus(Refus refus) {
    switch (refus) {
    case Refus::Aucun:
        return {};
    case Refus::TropCourt:
        return "Les nom et prénom doivent contenir plus de 2\u00A0caractères.";
    case Refus::TropLong:
        return "Les nom et prénom doivent contenir au plus " + std::to_string(kCaracteresNomMax) +
               "\u00A0caractères.";
    case Refus::Separateur:
        return "Les nom et prénom ne doivent contenir ni point\u2011virgule ni retour à la ligne.";
    case Refus::CodeImpossible:
        return "Le code QR n'a pas pu être créé\u00A0: les nom et prénom sont trop longs.";
    }
    return {};
}

std::string contenuQR(std::string_view nom, std::string_view prenom, std::string_view intitule,
                      int niveau, int nbQuestions, int pourcentage) {
    // For example "ABC", "DEF", "X", 2, 10 and 80 give "10;ABC;DEF;X;2;10;80%": seven fields, the
    // count that lisContenuQR requires.
    std::string r = "10";
    const std::array<std::string, 6> champs{
        std::string(nom),       std::string(prenom),         std::string(intitule),
        std::to_string(niveau), std::to_string(nbQuestions), std::to_string(pourcentage) + "%"};
    for (const std::string& c : champs)
        r += ";" + c;
    return r;
}
