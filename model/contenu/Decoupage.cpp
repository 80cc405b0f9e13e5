#include "model/contenu/Decoupage.h"

#include <algorithm>
#include <charconv>

#include "model/mesures/Mesure.h"
#include "model/mesures/NombresFrancais.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool estBlanc(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view sansBlancs(std::string_view s) {
    while (!s.empty() && estBlanc(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && estBlanc(s.back()))
        s.remove_suffix(1);
    return s;
}

// Nothing but white space, no-break spaces included. Read in place: a record may be as long
// as its file.
bool estVide(std::string_view s) {
    while (!s.empty()) {
        if (estBlanc(s.front()))
            s.remove_prefix(1);
        else if (s.starts_with(kInsecable))
            s.remove_prefix(kInsecable.size());
        else if (s.starts_with(kInsecableEtroite))
            s.remove_prefix(kInsecableEtroite.size());
        else
            return false;
    }
    return true;
}

// A sentence is made of words: a bare number is the tail of one cut at a stray full stop.
bool aDesLettres(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0xC3; // é, à, œ ...
    });
}

// The first character past white space is a capital, as at the start of a sentence.
bool commenceUnePhrase(std::string_view s) {
    const std::string ordinaire = espacesOrdinaires(s);
    const std::string_view t = sansBlancs(ordinaire);
    if (t.empty()) return false;
    const auto c = static_cast<unsigned char>(t[0]);
    const auto d = t.size() > 1 ? static_cast<unsigned char>(t[1]) : 0;
    return (c >= 'A' && c <= 'Z') || (c == 0xC3 && d >= 0x80 && d <= 0x9E) || // À to Þ
           (c == 0xC5 && d == 0x92);                                          // Œ
}

// The fields of a record, as views into it: nothing is copied until a record is kept. Past
// the fields a record can have, the rest stays one last piece, separators and all: a record
// of a million ";" costs a few views, not a million.
std::vector<std::string_view> coupe(std::string_view texte, char separateur, std::size_t maximum) {
    std::vector<std::string_view> morceaux;
    for (;;) {
        const auto fin =
            morceaux.size() + 1 < maximum ? texte.find(separateur) : std::string_view::npos;
        morceaux.push_back(texte.substr(0, fin));
        if (fin == std::string_view::npos) return morceaux;
        texte.remove_prefix(fin + 1);
    }
}

// A control character other than a line break (NUL, tab, a lone carriage return, DEL, the C1
// controls) would be drawn as an empty box.
bool aUnControle(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto u = static_cast<unsigned char>(s[i]);
        if ((u < 0x20 && u != '\n') || u == 0x7F) return true;
        if (u == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) <= 0x9F)
            return true;
    }
    return false;
}

bool accepte(Unites unites, std::string_view unite) {
    return std::find(unites.begin(), unites.end(), unite) != unites.end();
}

bool estCapacite(std::string_view unite) {
    return !unite.empty() && unite.back() == 'L';
}

// Where the flag puts a record: level 1 (and 2), level 2 only, or nowhere.
struct Place {
    bool niveau1;
    bool niveau2;
};

Place placeDe(Champs champs, const FichierDonnees& f) {
    const auto pos = static_cast<std::size_t>(f.positionNiveau);
    const auto niveau = champs.size() > pos ? lireNiveau(champs[pos]) : std::optional<double>{};
    const bool un = niveau == 1.0;
    if (f.regle == RegleNiveau::conversion) return {un, un || niveau == 2.0};
    return {un, true};
}

// Cuts records at the separator. The piece after the last separator is a record too when
// it is complete (so a file whose last record lost its separator keeps it), and is ignored
// when it is only white space. A full stop inside a sentence ("1.5") leaves a piece without
// its fields, followed by the rest of the sentence: neither makes a question. What follows
// a piece without fields is a new record only when it begins like a sentence, with a capital.
Listes decoupe(std::string_view texte, const FichierDonnees& f, char separateur) {
    const std::string propre = normaliseTexte(texte);
    std::string_view reste = propre;

    Listes listes;
    const auto ajoute = [&](const std::vector<std::string_view>& champs) {
        if (!enregistrementUtilisable(champs, f)) return;
        const Place place = placeDe(champs, f);
        const auto question = static_cast<std::ptrdiff_t>(f.positionNiveau);
        if (place.niveau1) listes.niveau1.emplace_back(champs.begin(), champs.begin() + question);
        if (!place.niveau2) return;
        const auto fin =
            f.regle == RegleNiveau::conversion ? champs.begin() + question : champs.end();
        listes.niveau2.emplace_back(champs.begin(), fin);
    };
    bool phraseCoupee = false;
    const auto lit = [&](std::string_view r, int requis) {
        if (estVide(r)) return;
        const auto champs = coupe(r, ';', static_cast<std::size_t>(f.nbChamps) + 1);
        const bool sansChamps = f.famille == Famille::phrases && champs.size() == 1;
        const bool resteDePhrase = phraseCoupee && !commenceUnePhrase(r);
        if (!resteDePhrase && static_cast<int>(champs.size()) >= requis) ajoute(champs);
        phraseCoupee = sansChamps;
    };
    for (auto fin = reste.find(separateur); fin != std::string_view::npos;
         fin = reste.find(separateur)) {
        lit(reste.substr(0, fin), 0);
        reste.remove_prefix(fin + 1);
    }
    // A line cut short would lose its flag: the last item line must be whole.
    lit(reste, f.famille == Famille::items ? f.nbChamps : f.positionNiveau);
    return listes;
}

} // namespace

std::string normaliseTexte(std::string_view texte) {
    if (texte.starts_with(kBom)) texte.remove_prefix(kBom.size());
    std::string out;
    out.reserve(texte.size());
    // CRLF, and a CR alone as old editors wrote it, end a line as LF does.
    for (std::size_t i = 0; i < texte.size(); ++i)
        if (texte[i] != '\r')
            out += texte[i];
        else if (i + 1 == texte.size() || texte[i + 1] != '\n')
            out += '\n';
    return out;
}

std::optional<double> lireNiveau(std::string_view brut) {
    const std::string ordinaire = espacesOrdinaires(brut);
    const std::string_view texte = sansBlancs(ordinaire);
    double valeur = 0;
    const auto fin = texte.data() + texte.size();
    const auto [ptr, ec] = std::from_chars(texte.data(), fin, valeur, std::chars_format::fixed);
    if (texte.empty() || ec != std::errc{} || ptr != fin) return std::nullopt;
    return valeur;
}

bool enregistrementUtilisable(Champs champs, const FichierDonnees& f) {
    const auto question = static_cast<std::size_t>(f.positionNiveau);
    if (champs.size() < question) return false;
    for (std::size_t i = 0; i < question; ++i) {
        const std::string_view c = champs[i];
        if (aUnControle(c)) return false;
        switch (f.champs[i]) {
        case Champ::phrase:
            if (!aDesLettres(c)) return false;
            break;
        case Champ::nombre:
            if (!estNombre(c)) return false;
            break;
        case Champ::unite:
            if (!accepte(f.unites[i], c)) return false;
            break;
        case Champ::niveau:
        case Champ::aucun:
            break;
        }
    }
    if (f.echellesCroisees && estCapacite(champs[1]) == estCapacite(champs[2])) return false;
    return true;
}

Listes decoupePhrases(std::string_view texte, const FichierDonnees& fichier) {
    return decoupe(texte, fichier, '.');
}

Listes decoupeItems(std::string_view texte, const FichierDonnees& fichier) {
    return decoupe(texte, fichier, '\n');
}

Listes decoupeFichier(std::string_view texte, const FichierDonnees& fichier) {
    return fichier.famille == Famille::phrases ? decoupePhrases(texte, fichier)
                                               : decoupeItems(texte, fichier);
}
