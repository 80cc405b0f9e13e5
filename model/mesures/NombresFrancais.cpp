/*
 * Rewrites number texts into grouped French form and compares table cells. formatConversion cuts
 * off the number and sends it through formatNumber, which trims zeros on the text itself, so no
 * digit is lost to rounding, then leaves the grouping to grouperChiffres. Only the cell comparison
 * turns a text into a double.
 */
#include "model/mesures/NombresFrancais.h"

#include <charconv>
#include <optional>

#include "model/mesures/Mesure.h"

namespace {

std::optional<double> lireNombre(std::string_view texte) {
    if (texte.empty()) return 0.0;
    double v = 0;
    auto res = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    // from_chars stops at the first character it cannot use, so the end pointer must be checked
    // too: "1,5" or "12 km" would otherwise read as 1 or 12.
    if (res.ec != std::errc() || res.ptr != texte.data() + texte.size()) return std::nullopt;
    return v;
}

} // namespace

std::string espacesOrdinaires(std::string_view texte) {
    std::string out;
    out.reserve(texte.size());
    while (!texte.empty()) {
        const auto& seq = texte.starts_with(kInsecable)          ? kInsecable
                          : texte.starts_with(kInsecableEtroite) ? kInsecableEtroite
                                                                 : std::string_view{};
        out += seq.empty() ? texte.front() : ' ';
        // A no-break space is dropped whole, two or three bytes; any other byte moves alone, so
        // other UTF-8 characters pass unchanged.
        texte.remove_prefix(std::max<std::size_t>(seq.size(), 1));
    }
    return out;
}

std::string groupesInsecables(std::string_view t) {
    const auto chiffre = [&](std::size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
    // The digits from i on (or ending just before i, backwards).
    const auto chiffresApres = [&](std::size_t i) {
        std::size_t n = 0;
        while (chiffre(i + n))
            ++n;
        return n;
    };
    const auto chiffresAvant = [&](std::size_t i) {
        std::size_t n = 0;
        while (n < i && chiffre(i - n - 1))
            ++n;
        return n;
    };
    // A group of three digits that ends just before i and belongs to a fraction: it follows
    // a decimal comma, or another such group.
    const auto groupeDeFraction = [&](std::size_t i) {
        // For "0,125 5" and i = 5, debut is 2 and the comma stands at 1, so the group is a
        // fraction's. Requiring i >= 5 keeps debut - 2 from wrapping below zero.
        while (chiffresAvant(i) == 3 && i >= 5) {
            const std::size_t debut = i - 3;
            if (t[debut - 1] == ',' && chiffre(debut - 2)) return true;
            if (t[debut - 1] != ' ') return false;
            i = debut - 1;
        }
        return false;
    };
    std::string out;
    out.reserve(t.size() + t.size() / 4);
    for (std::size_t i = 0; i < t.size(); ++i) {
        // After a whole part exactly three digits must follow, so "3 12" keeps its ordinary space;
        // a fraction's last group may be shorter.
        const bool groupe = t[i] == ' ' && i > 0 && chiffre(i - 1) && chiffre(i + 1) &&
                            (chiffresApres(i + 1) == 3 || groupeDeFraction(i));
        if (groupe)
            out += kInsecable;
        else
            out += t[i];
    }
    return out;
}

std::string ajouteZeros(std::string_view texte) {
    return traiteChaine(texte);
}

std::string formatNumber(std::string_view texte) {
    // Without its useless zeros (an empty part reads 0), then grouped.
    const auto point = texte.find('.');
    std::string_view entiers = texte.substr(0, point);
    // With only zeros, or nothing, the search returns npos; the min clamps it to the size, since
    // removing more than the view holds is undefined.
    entiers.remove_prefix(std::min(entiers.find_first_not_of('0'), entiers.size()));
    std::string propre = entiers.empty() ? std::string("0") : std::string(entiers);
    if (point != std::string_view::npos) {
        std::string_view fraction = texte.substr(point + 1);
        const auto dernier = fraction.find_last_not_of('0');
        propre += '.';
        propre.append(dernier == std::string_view::npos ? std::string_view("0")
                                                        : fraction.substr(0, dernier + 1));
    }
    return grouperChiffres(propre, '.');
}

std::string formatConversion(std::string_view texte) {
    const auto espace = texte.find(' ');
    if (espace == std::string_view::npos) return formatNumber(texte);
    const auto suite = texte.substr(espace + 1);
    // Only the word after the first space is kept as the unit; anything after a second space is
    // dropped.
    return formatNumber(texte.substr(0, espace)) + " " +
           std::string(suite.substr(0, suite.find(' ')));
}

std::string formatNumber2(std::string_view texte) {
    return grouperChiffres(texte, ',');
}

bool areEqual(const std::vector<Cellule>& a, const std::vector<Cellule>& b) {
    if (a.size() != b.size()) return false;
    auto egales = [](const Cellule& x, const Cellule& y) {
        const auto* tx = std::get_if<std::string>(&x);
        const auto* ty = std::get_if<std::string>(&y);
        // Two texts are compared as written: "1.0" differs from "1", though both equal the number
        // 1.
        if (tx && ty) return *tx == *ty;
        const auto vx = tx ? lireNombre(*tx) : std::optional<double>(std::get<double>(x));
        const auto vy = ty ? lireNombre(*ty) : std::optional<double>(std::get<double>(y));
        // A text that does not parse equals no number, and the values must match exactly, without
        // tolerance.
        return vx && vy && *vx == *vy;
    };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!egales(a[i], b[i])) return false;
    return true;
}
