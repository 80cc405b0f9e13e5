/*
 * Builds pairs of equal measures by filling text patterns with drawn numbers. For each of eight
 * set numbers, setDataAssociation takes a pattern from motifEnsemble, draws k and if needed j, and
 * has mesureDuMotif turn each pattern text into a measure. Units are renamed last, so one table of
 * lengths also serves masses and capacities. After the draw the numbers are handled as digit
 * strings, so the two measures of a pair are equal exactly, with no rounding.
 */
#include "model/contenu/EnsemblesEgaux.h"

#include "model/mesures/Hasard.h"

namespace {

using M = MotifEnsemble;

// clang-format off
// Lengths, by level, sets 1 to 8: draw of k (and j), left measures, their equal measures.
constexpr std::array<std::array<M, 8>, 3> kLongueurs{{
    {{
        {1, 9, 0, 0, 0, {"k_m", "10k_m", "100k_m"}, {"10k_dm", "100k_dm", "1000k_dm"}},
        {11, 19, 0, 0, 0, {"10k_dm", "10k_m", "k_dm"}, {"k_m", "1000k_cm", "10k_cm"}},
        {41, 69, 0, 0, 0, {"k_hm", "k_cm", "k_m"}, {"100k_m", "10k_mm", "1000k_mm"}},
        {1, 19, 10, 0, 0, {"100k_m", "100k_dam", "10k_m"}, {"10k_dam", "1000k_m", "100k_dm"}},
        {1, 19, 10, 0, 0, {"1000k_m", "1000k_cm", "10000k_cm"}, {"k_km", "10k_m", "10k_dam"}},
        {31, 49, 40, 0, 0, {"k_km", "10k_hm", "10k_dam"}, {"1000k_m", "100k_dam", "k_hm"}},
        {41, 59, 50, 0, 0, {"10000k_mm", "100k_cm", "100k_dm"}, {"10k_m", "k_m", "k_dam"}},
        {1, 19, 10, 0, 0, {"10k_hm", "100k_hm", "k_hm"}, {"10000k_dm", "1000000k_cm", "100000k_mm"}},
    }},
    {{
        {1, 9, 0, 0, 0, {"k_m", "k_dm", "k_dam", "k_mm"}, {"k/100_hm", "100k_mm", "1000k_cm", "k/100_dm"}},
        {1, 9, 0, 0, 0, {"k/100_m", "k/10_m", "k_m", "10k_m"}, {"k/10_dm", "10k_cm", "1000k_mm", "k_dam"}},
        {11, 19, 0, 0, 0, {"k_dm", "k/1000_cm", "k_mm", "10k_mm"}, {"k/100_dam", "k/100_mm", "k/100_dm", "k/100_m"}},
        {11, 99, 0, 0, 0, {"k/100_m", "k/10_m", "k_m", "10k_m"}, {"k/10_dm", "10k_cm", "1000k_mm", "k_dam"}},
        {11, 99, 0, 0, 0, {"k/100_hm", "k/100_dam", "k_hm", "k_dam"}, {"100k_cm", "100k_mm", "10000k_cm", "10000k_mm"}},
        {101, 499, 0, 0, 0, {"1000k_mm", "1000k_cm", "1000k_m", "10k_dam"}, {"k/100_hm", "k_dam", "10k_hm", "k_hm"}},
        {101, 499, 0, 0, 0, {"10k_m", "k/100_m", "k/10_m", "k_m"}, {"k_dam", "k/10_dm", "10k_cm", "1000k_mm"}},
        {501, 999, 0, 0, 0, {"k/10_m", "k/100_m", "k_m", "10k_m"}, {"10k_cm", "k/10_dm", "1000k_mm", "k_dam"}},
    }},
    {{
        {2, 9, 0, 0, 0, {"k/100_m", "k/10_m", "k_m", "10k_m", "100k_m"}, {"k/10_dm", "10k_cm", "1000k_mm", "k_dam", "k/10_km"}},
        {11, 39, 0, 0, 0, {"k/1000_hm", "k/10_dm", "10k_dm", "k_hm", "k_km"}, {"k/100_dam", "k/1000_dam", "k/10_dam", "10k_dam", "100k_dam"}},
        {2, 19, 0, 2, 19, {"10k_cm", "k/10_dam", "10k_m", "100j_mm", "10j_dm"}, {"100k_mm", "1000k_mm", "10000k_mm", "10j_cm", "100j_cm"}},
        {29, 99, 0, 0, 0, {"k/10000_km", "k/1000_m", "k/1000_dam", "k/10_dam", "10k_m"}, {"10k_cm", "k/10_cm", "10k_mm", "1000k_mm", "1000k_cm"}},
        {99, 499, 0, 0, 0, {"k/1000_m", "k/1000_km", "k/1000_dam", "k/1000_hm", "k/1000_dm"}, {"k_mm", "k_m", "k_cm", "k_dm", "k/10_mm"}},
        {99, 499, 0, 0, 0, {"k/10_dam", "k/10_m", "k/10_dm", "k/10_cm", "k/10_mm"}, {"10k_dm", "10k_cm", "k_cm", "k_mm", "k/100_cm"}},
        {11, 49, 0, 0, 0, {"10k_dam", "100k_cm", "100k_mm", "10k_hm", "100k_km"}, {"100000k_mm", "1000k_mm", "10k_cm", "1000k_m", "10000k_dam"}},
        {101, 499, 0, 101, 499, {"10k_cm", "k/10_dam", "10k_m", "100j_mm", "10j_dm"}, {"100k_mm", "1000k_mm", "10000k_mm", "10j_cm", "100j_cm"}},
    }},
}};

// The sets of a quantity that are not the length set with its units renamed.
struct Propre {
    char lettre;
    int niveau, numero;
    M motif;
};
// The mass rows bring in t and q, which renaming cannot produce. The capacity rows write in hL
// what renaming would write in kL: k/10_km would become k/10_kL, and set 1 has k_hL, the same
// quantity. In a new row the i-th texts of both lists must be equal.
constexpr Propre kPropres[] = {
    {'M', 2, 8, {501, 999, 0, 0, 0, {"k/10_t", "k/100_q", "k_hg", "k_kg"}, {"100k_kg", "k_kg", "k/1000_q", "k/1000_t"}}},
    {'M', 3, 8, {101, 499, 0, 101, 499, {"10k_hg", "k/10_t", "10k_q", "100j_kg", "10j_t"}, {"100k_dag", "100k_kg", "1000k_kg", "j_q", "100j_q"}}},
    {'C', 3, 1, {2, 9, 0, 0, 0, {"k/100_L", "k/10_L", "k_L", "10k_L", "100k_L"}, {"k/10_dL", "10k_cL", "1000k_mL", "k_daL", "k_hL"}}},
    {'C', 3, 2, {11, 39, 0, 0, 0, {"k/1000_hL", "k/10_dL", "10k_dL", "k_hL", "10k_hL"}, {"k/100_daL", "k/1000_daL", "k/10_daL", "10k_daL", "100k_daL"}}},
    {'C', 3, 4, {29, 99, 0, 0, 0, {"k/1000_hL", "k/1000_L", "k/1000_daL", "k/10_daL", "10k_L"}, {"10k_cL", "k/10_cL", "10k_mL", "1000k_mL", "1000k_cL"}}},
    {'C', 3, 5, {99, 499, 0, 0, 0, {"k/1000_L", "k/100_hL", "k/1000_daL", "k/1000_hL", "k/1000_dL"}, {"k_mL", "k_L", "k_cL", "k_dL", "k/10_mL"}}},
    {'C', 3, 7, {11, 49, 0, 0, 0, {"10k_daL", "100k_cL", "100k_mL", "10k_hL", "1000k_hL"}, {"100000k_mL", "1000k_mL", "10k_cL", "1000k_L", "10000k_daL"}}},
};
// clang-format on

// The unit of the same column of the table for each length unit.
struct Renommage {
    std::string_view longueur, masse, capacite;
};
// Neighbouring columns differ by a factor of ten for the three quantities, so a rename keeps a
// pair equal: k_km and 1000k_m become k_kg and 1000k_g.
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

// Works on the digits as text: a power of zero or more appends zeros, a negative one places a
// point p digits from the right.
std::string decimalExact(long long n, int puissance) {
    const std::string chiffres = std::to_string(n);
    if (puissance >= 0) return chiffres + std::string(static_cast<std::size_t>(puissance), '0');
    const auto p = static_cast<std::size_t>(-puissance);
    // Pads on the left so that at least one digit stands before the point: 12 with p = 3 becomes
    // "0012", then "0.012".
    const std::string s =
        (chiffres.size() <= p ? std::string(p - chiffres.size() + 1, '0') : std::string()) +
        chiffres;
    std::string r = s.substr(0, s.size() - p) + "." + s.substr(s.size() - p);
    // The point stops this loop, so zeros of the whole part survive: 1000 with p = 2 gives
    // "10.00", then "10.", and the next step leaves "10".
    while (r.back() == '0')
        r.pop_back();
    if (r.back() == '.') r.pop_back();
    return r;
}

// Must agree with the tables: the patterns of a level fill this many entries on each side and
// leave the rest empty.
int pairesDuNiveau(int niveau) {
    return niveau + 2;
}

MotifEnsemble motifEnsemble(char lettre, int niveau, int numero) {
    for (const Propre& p : kPropres)
        if (p.lettre == lettre && p.niveau == niveau && p.numero == numero) return p.motif;
    // A level outside 1 to 3 or a set outside 1 to 8 throws std::out_of_range here; 0 does too, as
    // it wraps to a huge index.
    return kLongueurs.at(static_cast<std::size_t>(niveau - 1))
        .at(static_cast<std::size_t>(numero - 1));
}

std::string mesureDuMotif(std::string_view motif, long k, long j) {
    const auto espace = motif.find('_');
    const std::string_view nombre = motif.substr(0, espace);
    const auto lettre = nombre.find_first_of("kj");
    // Tested before either position is used to cut the text below; an empty table entry also ends
    // here.
    if (espace == std::string_view::npos || lettre == std::string_view::npos) return {};
    // "10k" multiplies by a power of ten, "k/100" divides by one: count their zeros.
    const auto zeros = [](std::string_view puissance) {
        return puissance.empty() ? 0 : static_cast<int>(puissance.size()) - 1;
    };
    const std::string_view apres = nombre.substr(lettre + 1);
    // apres still starts with the slash, which substr(1) skips. "10k" gives 1 - 0 = 1, "k/100"
    // gives 0 - 2 = -2.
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
        // k is drawn first because j must differ from it: with j = k = 5, 10k_cm and 100j_mm would
        // be 50 cm and 500 mm, making two pairs of one set equal. A jHaut of 0 marks a set whose
        // patterns have no j.
        const auto j = m.jHaut ? static_cast<long>(alea(m.jBas, m.jHaut, 1, k)) : 0L;
        Ensemble e;
        // Both lists grow in the same pass, so index i is the link between a measure and its
        // equal.
        for (std::size_t i = 0; i < n; ++i)
            for (auto [motif, liste] :
                 {std::pair{m.gauche[i], &e.gauche}, std::pair{m.egales[i], &e.egales}}) {
                const std::string t = mesureDuMotif(motif, k, j);
                const auto espace = t.find(' ');
                // This is a view into t, and renomme may return it unchanged, so the text is
                // copied while t is alive. For 'M' and k = 12, k/100_hm gives "0.12 hm", then
                // "0.12 hg".
                const std::string_view unite = std::string_view(t).substr(espace + 1);
                liste->push_back(t.substr(0, espace + 1) + std::string(renomme(unite, lettre)));
            }
        r.push_back(std::move(e));
    }
    return r;
}
