/*
 * Builds, for one quantity and level, eight sets of measures to be matched, each left measure
 * having its equal at the same index of the other list. The sets are patterns such as "10k dm",
 * where a number drawn once per set replaces the letter, so both sides of a pair stay equal
 * whatever is drawn. Masses and capacities reuse the length patterns with the units renamed by
 * column, except where a set of their own takes precedence. Numbers are scaled by moving the
 * decimal point in their text, never by floating point.
 */
#include "content/EnsemblesEgaux.h"

#include <stdexcept>

#include "Conversions/Hasard.h"

namespace {

using M = MotifEnsemble;

// clang-format off
// Lengths, by level, sets 1 to 8: draw of k (and j), left measures, their equal measures.
constexpr std::array<std::array<M, 8>, 3> kLongueurs{{
    {{
        {1, 9, 0, 0, 0, {"k m", "10k m", "100k m"}, {"10k dm", "100k dm", "1000k dm"}},
        {11, 19, 0, 0, 0, {"10k dm", "10k m", "k dm"}, {"k m", "1000k cm", "10k cm"}},
        {41, 69, 0, 0, 0, {"k hm", "k cm", "k m"}, {"100k m", "10k mm", "1000k mm"}},
        {1, 19, 10, 0, 0, {"100k m", "100k dam", "10k m"}, {"10k dam", "1000k m", "100k dm"}},
        {1, 19, 10, 0, 0, {"1000k m", "1000k cm", "10000k cm"}, {"k km", "10k m", "10k dam"}},
        {31, 49, 40, 0, 0, {"k km", "10k hm", "10k dam"}, {"1000k m", "100k dam", "k hm"}},
        {41, 59, 50, 0, 0, {"10000k mm", "100k cm", "100k dm"}, {"10k m", "k m", "k dam"}},
        {1, 19, 10, 0, 0, {"10k hm", "100k hm", "k hm"}, {"10000k dm", "1000000k cm", "100000k mm"}},
    }},
    {{
        {1, 9, 0, 0, 0, {"k m", "k dm", "k dam", "k mm"}, {"k/100 hm", "100k mm", "1000k cm", "k/100 dm"}},
        {1, 9, 0, 0, 0, {"k/100 m", "k/10 m", "k m", "10k m"}, {"k/10 dm", "10k cm", "1000k mm", "k dam"}},
        {11, 19, 0, 0, 0, {"k dm", "k/1000 cm", "k mm", "10k mm"}, {"k/100 dam", "k/100 mm", "k/100 dm", "k/100 m"}},
        {11, 99, 0, 0, 0, {"k/100 m", "k/10 m", "k m", "10k m"}, {"k/10 dm", "10k cm", "1000k mm", "k dam"}},
        {11, 99, 0, 0, 0, {"k/100 hm", "k/100 dam", "k hm", "k dam"}, {"100k cm", "100k mm", "10000k cm", "10000k mm"}},
        {101, 499, 0, 0, 0, {"1000k mm", "1000k cm", "1000k m", "10k dam"}, {"k/100 hm", "k dam", "10k hm", "k hm"}},
        {101, 499, 0, 0, 0, {"10k m", "k/100 m", "k/10 m", "k m"}, {"k dam", "k/10 dm", "10k cm", "1000k mm"}},
        {501, 999, 0, 0, 0, {"k/10 m", "k/100 m", "k m", "10k m"}, {"10k cm", "k/10 dm", "1000k mm", "k dam"}},
    }},
    {{
        {2, 9, 0, 0, 0, {"k/100 m", "k/10 m", "k m", "10k m", "100k m"}, {"k/10 dm", "10k cm", "1000k mm", "k dam", "k/10 km"}},
        {11, 39, 0, 0, 0, {"k/1000 hm", "k/10 dm", "10k dm", "k hm", "k km"}, {"k/100 dam", "k/1000 dam", "k/10 dam", "10k dam", "100k dam"}},
        {2, 19, 0, 2, 19, {"10k cm", "k/10 dam", "10k m", "100j mm", "10j dm"}, {"100k mm", "1000k mm", "10000k mm", "10j cm", "100j cm"}},
        {29, 99, 0, 0, 0, {"k/10000 km", "k/1000 m", "k/1000 dam", "k/10 dam", "10k m"}, {"10k cm", "k/10 cm", "10k mm", "1000k mm", "1000k cm"}},
        {99, 499, 0, 0, 0, {"k/1000 m", "k/1000 km", "k/1000 dam", "k/1000 hm", "k/1000 dm"}, {"k mm", "k m", "k cm", "k dm", "k/10 mm"}},
        {99, 499, 0, 0, 0, {"k/10 dam", "k/10 m", "k/10 dm", "k/10 cm", "k/10 mm"}, {"10k dm", "10k cm", "k cm", "k mm", "k/100 cm"}},
        {11, 49, 0, 0, 0, {"10k dam", "100k cm", "100k mm", "10k hm", "100k km"}, {"100000k mm", "1000k mm", "10k cm", "1000k m", "10000k dam"}},
        {101, 499, 0, 101, 499, {"10k cm", "k/10 dam", "10k m", "100j mm", "10j dm"}, {"100k mm", "1000k mm", "10000k mm", "10j cm", "100j cm"}},
    }},
}};

// The sets of a quantity that are not the length set with its units renamed.
struct Propre {
    char lettre;
    // Both count from 1, as the arguments of motifEnsemble() do.
    int niveau, numero;
    M motif;
};
// The mass sets need t and q, which no length column provides. In the first one, k = 501 turns
// "k/10 t" and "100k kg" into 50.1 t and 50100 kg.
constexpr Propre kPropres[] = {
    {'M', 2, 8, {501, 999, 0, 0, 0, {"k/10 t", "k/100 q", "k hg", "k kg"}, {"100k kg", "k kg", "k/1000 q", "k/1000 t"}}},
    {'M', 3, 8, {101, 499, 0, 101, 499, {"10k hg", "k/10 t", "10k q", "100j kg", "10j t"}, {"100k dag", "100k kg", "1000k kg", "j q", "100j q"}}},
    {'C', 3, 1, {2, 9, 0, 0, 0, {"k/100 L", "k/10 L", "k L", "10k L", "100k L"}, {"k/10 dL", "10k cL", "1000k mL", "k daL", "k hL"}}},
    {'C', 3, 2, {11, 39, 0, 0, 0, {"k/1000 hL", "k/10 dL", "10k dL", "k hL", "10k hL"}, {"k/100 daL", "k/1000 daL", "k/10 daL", "10k daL", "100k daL"}}},
    {'C', 3, 4, {29, 99, 0, 0, 0, {"k/1000 hL", "k/1000 L", "k/1000 daL", "k/10 daL", "10k L"}, {"10k cL", "k/10 cL", "10k mL", "1000k mL", "1000k cL"}}},
    {'C', 3, 5, {99, 499, 0, 0, 0, {"k/1000 L", "k/100 hL", "k/1000 daL", "k/1000 hL", "k/1000 dL"}, {"k mL", "k L", "k cL", "k dL", "k/10 mL"}}},
    {'C', 3, 7, {11, 49, 0, 0, 0, {"10k daL", "100k cL", "100k mL", "10k hL", "1000k hL"}, {"100000k mL", "1000k mL", "10k cL", "1000k L", "10000k daL"}}},
};
// clang-format on

// The unit of the same column of the table for each length unit.
struct Renommage {
    std::string_view longueur, masse, capacite;
};
// Neighbouring columns differ by a factor of ten in all three quantities, so renaming both sides
// of a pair keeps them equal: 7 m = 70 dm becomes 7 g = 70 dg.
constexpr Renommage kColonnes[] = {
    {"km", "kg", "kL"}, {"hm", "hg", "hL"}, {"dam", "dag", "daL"}, {"m", "g", "L"},
    {"dm", "dg", "dL"}, {"cm", "cg", "cL"}, {"mm", "mg", "mL"},
};

// A length unit of a length pattern becomes the unit of its column; the patterns of a
// quantity's own hold no length unit and stay as they are.
std::string_view renomme(std::string_view unite, char lettre) {
    for (const Renommage& r : kColonnes)
        if (r.longueur == unite)
            return lettre == 'M' ? r.masse : lettre == 'C' ? r.capacite : unite;
    return unite;
}

} // namespace

// Writes n times ten to the given power, with a point and no useless zeros. It expects n above
// zero: the digits are handled as text, so a minus sign would be counted as one of them.
std::string decimalExact(long long n, int puissance) {
    const std::string chiffres = std::to_string(n);
    if (puissance >= 0) return chiffres + std::string(static_cast<std::size_t>(puissance), '0');
    const auto p = static_cast<std::size_t>(-puissance);
    // Zeros are put in front until one digit is left before the point: 7 with power -2 becomes
    // "007", then "0.07".
    const std::string s =
        (chiffres.size() <= p ? std::string(p - chiffres.size() + 1, '0') : std::string()) +
        chiffres;
    std::string r = s.substr(0, s.size() - p) + "." + s.substr(s.size() - p);
    // The point stops this loop, so zeros of the whole part survive: 100 with power -1 goes from
    // "10.0" to "10." and then "10".
    while (r.back() == '0')
        r.pop_back();
    if (r.back() == '.') r.pop_back();
    return r;
}

// Must agree with the patterns filled in for each level of the tables: 3, 4 and 5 pairs for levels
// 1, 2 and 3.
int pairesDuNiveau(int niveau) {
    return niveau + 2;
}

// A pattern taken from the length table still carries length units, whatever the letter;
// setDataAssociation() renames them afterwards.
MotifEnsemble motifEnsemble(char lettre, int niveau, int numero) {
    for (const Propre& p : kPropres)
        if (p.lettre == lettre && p.niveau == niveau && p.numero == numero) return p.motif;
    // at() throws for a level outside 1 to 3 or a set outside 1 to 8; a 0 wraps to a huge index
    // and is caught too.
    return kLongueurs.at(static_cast<std::size_t>(niveau - 1))
        .at(static_cast<std::size_t>(numero - 1));
}

// Turns a pattern into a measure: "k/100 hm" with k = 7 gives "0.07 hm", and "10k dam" with k = 12
// gives "120 dam".
std::string mesureDuMotif(std::string_view motif, long k, long j) {
    const auto espace = motif.find(' ');
    const std::string_view nombre = motif.substr(0, espace);
    const auto lettre = nombre.find_first_of("kj");
    // This check comes before the position of the space or letter is used. An empty pattern ends
    // here too, so callers must stay within the level's pairs.
    if (espace == std::string_view::npos || lettre == std::string_view::npos)
        throw std::invalid_argument("not a pattern");
    // "10k" multiplies by a power of ten, "k/100" divides by one: count their zeros.
    const auto zeros = [](std::string_view puissance) {
        return puissance.empty() ? 0 : static_cast<int>(puissance.size()) - 1;
    };
    const std::string_view apres = nombre.substr(lettre + 1);
    // The power is the zeros before the letter minus those after the slash, which substr(1) skips:
    // "10k" gives 1, "k/1000" gives -3, a bare "k" gives 0.
    const int puissance =
        zeros(nombre.substr(0, lettre)) - (apres.empty() ? 0 : zeros(apres.substr(1)));
    return decimalExact(nombre[lettre] == 'k' ? k : j, puissance) + " " +
           std::string(motif.substr(espace + 1));
}

std::vector<Ensemble> setDataAssociation(char lettre, int niveau) {
    const std::size_t n = static_cast<std::size_t>(pairesDuNiveau(niveau));
    std::vector<Ensemble> r;
    for (int numero = 1; numero <= 8; ++numero) {
        const MotifEnsemble m = motifEnsemble(lettre, niveau, numero);
        const auto k = static_cast<long>(alea(m.kBas, m.kHaut, 1, m.kExclu));
        // A zero jHaut marks a set without j. Otherwise k is passed where the first draw passes
        // kExclu: with j equal to k, "10k cm" and "100j mm" would be the same length and the
        // matching ambiguous.
        const auto j = m.jHaut ? static_cast<long>(alea(m.jBas, m.jHaut, 1, k)) : 0L;
        Ensemble e;
        // Both lists grow in the same turn, which is what keeps equal measures at equal indexes.
        for (std::size_t i = 0; i < n; ++i)
            for (auto [motif, liste] :
                 {std::pair{m.gauche[i], &e.gauche}, std::pair{m.egales[i], &e.egales}}) {
                const std::string t = mesureDuMotif(motif, k, j);
                const auto espace = t.find(' ');
                const std::string_view unite = std::string_view(t).substr(espace + 1);
                // Only the text after the space is renamed. For 'C', "70 dm" becomes "70 dL",
                // while a unit absent from the length column, such as "t", passes unchanged.
                liste->push_back(t.substr(0, espace + 1) + std::string(renomme(unite, lettre)));
            }
        r.push_back(std::move(e));
    }
    return r;
}
