// The memory the cutting takes, measured by counting every allocation of this program: it
// stays in proportion to the text and the records kept, not to the records cut.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "model/contenu/Decoupage.h"

namespace {

std::atomic<std::size_t> enCours{0}, pic{0};

// Each block carries its size in front of it, so that every delete knows what it gives back.
constexpr std::size_t entete = alignof(std::max_align_t);

void* alloue(std::size_t n) {
    auto* p = static_cast<unsigned char*>(std::malloc(n + entete));
    if (!p) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(p) = n;
    const std::size_t maintenant = enCours += n;
    for (std::size_t vu = pic; maintenant > vu && !pic.compare_exchange_weak(vu, maintenant);) {
    }
    return p + entete;
}

void libere(void* q) noexcept {
    if (!q) return;
    auto* p = static_cast<unsigned char*>(q) - entete;
    enCours -= *reinterpret_cast<std::size_t*>(p);
    std::free(p);
}

// The most memory held at once while f runs, beyond what was held before.
template <class F> std::size_t picPendant(F f) {
    const std::size_t avant = enCours;
    pic = avant;
    f();
    return pic - avant;
}

} // namespace

void* operator new(std::size_t n) {
    return alloue(n);
}
void* operator new[](std::size_t n) {
    return alloue(n);
}
void operator delete(void* p) noexcept {
    libere(p);
}
void operator delete[](void* p) noexcept {
    libere(p);
}
void operator delete(void* p, std::size_t) noexcept {
    libere(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    libere(p);
}

namespace {

struct Cas {
    const char* chemin;
    char separateur;
};

TEST(MemoireDuDecoupage, EnProportionDuTexteEtDesRecordsGardes) {
    // A file of nothing but separators, of records or of fields, keeps no record: the cutting
    // holds little more than its copy of the text, however many pieces there are.
    const std::size_t taille = 8'000'000;
    for (const Cas c : {Cas{"data/longueurs.txt", '.'}, Cas{"data/aires.txt", '\n'},
                        Cas{"data/volumesComp.txt", '\n'}, Cas{"data/masses.txt", ';'},
                        Cas{"data/airesComp.txt", ';'}}) {
        const std::string texte(taille, c.separateur);
        Listes l;
        const std::size_t octets =
            picPendant([&] { l = decoupeFichier(texte, *fichierDonnees(c.chemin)); });
        EXPECT_TRUE(l.niveau2.empty()) << c.chemin;
        EXPECT_LT(octets, 2 * taille) << c.chemin;
    }
    // Records kept cost their own fields, and nothing per record thrown away.
    std::string phrases;
    for (int i = 0; i < 1000; ++i)
        phrases += "La corde mesure 3;m;1." + std::string(8000, '.');
    Listes l;
    const std::size_t octets =
        picPendant([&] { l = decoupeFichier(phrases, *fichierDonnees("data/longueurs.txt")); });
    EXPECT_EQ(l.niveau1.size(), 1000u);
    EXPECT_LT(octets, 2 * phrases.size());
}

} // namespace
