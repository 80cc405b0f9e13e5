// The cutting of a data file, for every file of the data table: the first byte picks the file,
// the rest is its text. Whatever the text, every record kept is a question its exercise can ask.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/contenu/Decoupage.h"
#include "model/mesures/Echelles.h"
#include "model/mesures/Mesure.h"

// A broken invariant: the condition is told, and the fuzzer keeps the input.
#define exige(condition)                                                                           \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition);                   \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace {

const TabMesure* echelleDe(std::string_view unite) {
    for (const TabMesure* e : {&tabSurface(), &tabVolume(), &tabCapacite()})
        if (!unite.empty() && e->getIndexUnite(std::string(unite)) >= 0) return e;
    return nullptr;
}

// The fields of a question: the same test the loader made, every number readable as a measure,
// and, where both units lie on one scale, a conversion or a comparison that has an answer.
void question(const Entree& e, const FichierDonnees& f) {
    const auto n = static_cast<std::size_t>(f.positionNiveau);
    exige(e.size() >= n);
    std::vector<std::string_view> vues(e.begin(), e.end());
    exige(enregistrementUtilisable(vues, f));
    for (std::size_t i = 0; i < n; ++i) {
        for (unsigned char c : e[i])
            exige(c >= 0x20 || c == '\n');
        if (f.champs[i] != Champ::nombre) continue;
        Mesure m(tabLongueurs());
        exige(m.setValeur(e[i]));
    }
    if (f.famille != Famille::items) return;
    const TabMesure* a = echelleDe(e[1]);
    const std::string& autreUnite = f.champs[2] == Champ::unite ? e[2] : e[3];
    if (!a || echelleDe(autreUnite) != a) return;
    Mesure m(*a);
    exige(m.setValeur(e[0]));
    m.setUnite(e[1]);
    if (f.champs[2] == Champ::unite) {
        exige(m.convertirMesure(e[2]).has_value());
    } else {
        Mesure autre(*a);
        exige(autre.setValeur(e[2]));
        autre.setUnite(e[3]);
        exige(m.comparerMesure(autre).has_value());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille == 0) return 0;
    const FichierDonnees& f = fichiersDonnees[donnees[0] % fichiersDonnees.size()];
    const std::string_view texte(reinterpret_cast<const char*>(donnees + 1), taille - 1);
    const Listes l = decoupeFichier(texte, f);
    for (const Entree& e : l.niveau1) {
        exige(e.size() == static_cast<std::size_t>(f.positionNiveau));
        question(e, f);
    }
    for (const Entree& e : l.niveau2)
        question(e, f);
    // Level 1 is drawn from the records of level 2.
    exige(l.niveau1.size() <= l.niveau2.size());
    // The same text is cut the same way.
    const Listes encore = decoupeFichier(texte, f);
    exige(encore.niveau1 == l.niveau1 && encore.niveau2 == l.niveau2);
    return 0;
}
