/*
 * Keeps the class's results sorted and free of repeated codes, and sums them up by pupil and by
 * exercise. ajoute decodes a code, sets a refused one aside, and passes a new one to insere with
 * its sort keys already made by cleTri. _lignes and _codes change together: insere adds to both
 * and retire takes from both, so a line taken out can be read again or put back. parEleve depends
 * on the sort order, since it sums up runs of neighbouring lines, whereas parExercice groups
 * through a map.
 */
#include "model/classe/Classe.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// Each accented letter of French, then the letters it folds to, in upper case.
constexpr std::pair<char32_t, std::string_view> kPlis[] = {
    {U'à', "A"}, {U'â', "A"}, {U'ä', "A"},  {U'ç', "C"},  {U'é', "E"},  {U'è', "E"},
    {U'ê', "E"}, {U'ë', "E"}, {U'î', "I"},  {U'ï', "I"},  {U'ô', "O"},  {U'ö', "O"},
    {U'ù', "U"}, {U'û', "U"}, {U'ü', "U"},  {U'ÿ', "Y"},  {U'À', "A"},  {U'Â', "A"},
    {U'Ä', "A"}, {U'Ç', "C"}, {U'É', "E"},  {U'È', "E"},  {U'Ê', "E"},  {U'Ë', "E"},
    {U'Î', "I"}, {U'Ï', "I"}, {U'Ô', "O"},  {U'Ö', "O"},  {U'Ù', "U"},  {U'Û', "U"},
    {U'Ü', "U"}, {U'Ÿ', "Y"}, {U'œ', "OE"}, {U'Œ', "OE"}, {U'æ', "AE"}, {U'Æ', "AE"},
};

// The mean of whole percents, halves rounded up.
int moyenne(int somme, int n) {
    // Adding n to the doubled sum before dividing by 2n rounds in whole numbers: 125 over 2 gives
    // (250 + 2) / 4 = 63 for 62.5.
    return n == 0 ? 0 : (2 * somme + n) / (2 * n);
}

// A field as a spreadsheet reads it back: quoted when it holds a separator, a quote or a line
// break; a sign that would make it a formula, after the blanks a spreadsheet trims, is kept as
// text.
std::string champCsv(std::string_view s) {
    const std::size_t premier = s.find_first_not_of(" \t");
    const bool formule = premier != std::string_view::npos &&
                         std::string_view("=+-@\t\r").find(s[premier]) != std::string_view::npos;
    // The apostrophe goes before the leading blanks too: "  =1" becomes "'  =1".
    std::string r = formule ? "'" : "";
    r += s;
    if (r.find_first_of(";\"\r\n") == std::string::npos) return r;
    std::string q = "\"";
    // Inner quotes are doubled: a;"b" comes out as "a;""b""".
    for (char c : r)
        q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

// A tuple of references, so comparing copies no strings; it is good only while the line lives.
// cleEleve has to stay first, as parEleve needs a pupil's lines side by side. code comes last and
// settles ties, since no two lines share one.
auto cle(const LigneClasse& l) {
    const ResultatEleve& r = l.resultat;
    return std::tie(l.cleEleve, l.cleExercice, l.date, l.heure, r.niveau, r.nbQuestions,
                    r.pourcentage, l.code);
}

bool avant(const LigneClasse& a, const LigneClasse& b) {
    return cle(a) < cle(b);
}

// The key of a pupil: the name and the first name, apart.
std::string cleEleve(const ResultatEleve& r) {
    // The 1F byte keeps "Du", "Pont" apart from "Dupont", "" and sorts below the space, so MARTIN
    // comes before MARTIN PETIT whatever the first names.
    return cleTri(r.nom) + '\x1F' + cleTri(r.prenom);
}

} // namespace

std::string cleTri(std::string_view s) {
    std::string r;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            r += static_cast<char>(b >= 'a' && b <= 'z' ? b - 'a' + 'A' : b);
            ++i;
            continue;
        }
        // Two- and three-byte letters: the folded ones are all among the two-byte ones but Ÿ.
        const std::size_t n = (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        // The mask drops the length bits of the first byte. In hexadecimal, é is C3 A9: C3 & 1F =
        // 3, then (3 << 6) | 29 = E9.
        char32_t c = n == 1 ? b : b & (0x7F >> n);
        for (std::size_t k = 1; k < n && i + k < s.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        const auto pli = std::find_if(std::begin(kPlis), std::end(kPlis),
                                      [c](const auto& p) { return p.first == c; });
        // A letter with no fold is copied byte for byte; substr stops at the end of the text if
        // the letter is cut short.
        r += pli != std::end(kPlis) ? std::string(pli->second) : std::string(s.substr(i, n));
        i += n;
    }
    return r;
}

Ajout Classe::ajoute(std::string_view code, std::string_view date, std::string_view heure) {
    const LectureQR lu = lisContenuQR(code);
    if (const auto* refus = std::get_if<RefusLecture>(&lu)) {
        // Shown as text: bytes that are none become "?".
        std::string texte;
        for (char c : code)
            texte += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
        if (*refus == RefusLecture::PasUtf8)
            for (char& c : texte)
                if (static_cast<unsigned char>(c) >= 0x80) c = '?';
        const auto connu = std::find_if(_refuses.begin(), _refuses.end(),
                                        [&](const CodeRefuse& r) { return r.texte == texte; });
        // Worked out before push_back, which may invalidate connu. For a new text connu is the
        // end, so the index is already that of the entry about to be added.
        _refus = static_cast<std::size_t>(connu - _refuses.begin());
        if (connu == _refuses.end()) _refuses.push_back({texte, *refus});
        return Ajout::Refusee;
    }
    // DejaLue leaves the table and _place as they were.
    if (_codes.contains(code)) return Ajout::DejaLue;
    const ResultatEleve& r = std::get<ResultatEleve>(lu);
    insere({r, std::string(date), std::string(heure), std::string(code), cleEleve(r),
            cleTri(r.exercice)});
    return Ajout::Ajoutee;
}

void Classe::insere(LigneClasse ligne) {
    // Copied while ligne still holds it: the last step moves the line away.
    _codes.insert(ligne.code);
    const auto ou = std::upper_bound(_lignes.begin(), _lignes.end(), ligne, avant);
    // Taken before the insertion, which invalidates ou.
    _place = static_cast<std::size_t>(ou - _lignes.begin());
    _lignes.insert(ou, std::move(ligne));
}

std::optional<LigneClasse> Classe::retire(std::size_t ligne) {
    if (ligne >= _lignes.size()) return std::nullopt;
    LigneClasse l = std::move(_lignes[ligne]);
    _lignes.erase(_lignes.begin() + static_cast<long>(ligne));
    _codes.erase(l.code);
    return l;
}

bool Classe::remet(LigneClasse ligne) {
    if (_codes.contains(ligne.code)) return false;
    insere(std::move(ligne));
    return true;
}

std::vector<BilanEleve> Classe::parEleve() const {
    // The lines are sorted by pupil already: one summary per run of the same key, named by the
    // spelling read most often in that run.
    std::vector<BilanEleve> r;
    for (std::size_t debut = 0; debut < _lignes.size();) {
        std::size_t fin = debut;
        int somme = 0;
        // The keys are views into _lignes, which stays unchanged while the map lives.
        std::map<std::pair<std::string_view, std::string_view>, std::pair<int, std::size_t>>
            graphies; // times read, first line
        while (fin < _lignes.size() && _lignes[fin].cleEleve == _lignes[debut].cleEleve) {
            const ResultatEleve& e = _lignes[fin].resultat;
            somme += e.pourcentage;
            auto [g, nouvelle] = graphies.try_emplace({e.nom, e.prenom}, 0, fin);
            ++g->second.first;
            ++fin;
        }
        const auto choisie =
            std::max_element(graphies.begin(), graphies.end(), [](auto& a, auto& b) {
                return a.second.first != b.second.first ? a.second.first < b.second.first
                                                        : a.second.second > b.second.second;
            });
        const int n = static_cast<int>(fin - debut);
        r.push_back({std::string(choisie->first.first), std::string(choisie->first.second), n,
                     moyenne(somme, n), _lignes[debut].cleEleve});
        debut = fin;
    }
    return r;
}

std::vector<BilanExercice> Classe::parExercice() const {
    std::map<std::string_view, std::pair<std::string, std::pair<int, int>>> parCle;
    for (const LigneClasse& l : _lignes) {
        auto& [nom, compte] = parCle[l.cleExercice];
        // Each line overwrites the name, so the spelling in the exercise's last line of the table
        // stays.
        nom = l.resultat.exercice;
        ++compte.first;
        compte.second += l.resultat.pourcentage;
    }
    std::vector<BilanExercice> r;
    // The map hands out the exercises in the order of their folded keys.
    for (const auto& [cleExercice, v] : parCle)
        r.push_back({v.first, v.second.first, moyenne(v.second.second, v.second.first),
                     std::string(cleExercice)});
    return r;
}

std::string Classe::csv() const {
    std::string r = "\xEF\xBB\xBF";
    const auto ligneCsv = [&r](const auto& champs) {
        bool premier = true;
        for (const auto& c : champs) {
            if (!premier) r += ';';
            r += champCsv(c);
            premier = false;
        }
        r += "\r\n";
    };
    ligneCsv(kColonnesClasse);
    for (const LigneClasse& l : _lignes) {
        const ResultatEleve& e = l.resultat;
        // Same order as kColonnesClasse, or values would land under the wrong heading.
        const std::string champs[] = {e.nom,
                                      e.prenom,
                                      e.exercice,
                                      std::to_string(e.niveau),
                                      std::to_string(e.nbQuestions),
                                      std::to_string(e.pourcentage) + "%",
                                      l.date,
                                      l.heure};
        ligneCsv(champs);
    }
    return r;
}
