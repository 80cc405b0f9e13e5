/*
 * Checks the unit scales for lengths, masses, capacities, areas and volumes: symbol to index,
 * index back to symbol, dimensions, and lookup by category number. The accessors hand out
 * references to shared scales, which the tests only read. An unknown symbol gives -1, an index
 * outside the scale gives nullopt, and an unknown category gives a null pointer.
 */
#include <gtest/gtest.h>

#include "model/mesures/Echelles.h"

namespace {

struct CasIndex {
    const TabMesure& (*echelle)();
    const char* symbole;
    int index;
};

// Symbols match exactly, case included: "M" is not "m", and areas use "²" where volumes use a
// plain 3. The empty symbol is a real entry of the mass scale, at index 2, but is absent from
// lengths.
TEST(TabMesure, IndexOfASymbol) {
    const CasIndex cas[] = {
        {tabLongueurs, "dam", 2}, {tabLongueurs, "km", 0}, {tabLongueurs, "mm", 6},
        {tabLongueurs, "M", -1},  {tabMasses, "", 2},      {tabMasses, "kg", 3},
        {tabMasses, "t", 0},      {tabMasses, "mg", 9},    {tabCapacite, "l", -1},
        {tabCapacite, "L", 3},    {tabSurface, "m²", 3},   {tabSurface, "m2", -1},
        {tabVolume, "m3", 3},     {tabVolume, "cm³", -1},  {tabLongueurs, "", -1},
    };
    for (const auto& c : cas)
        EXPECT_EQ(c.echelle().getIndexUnite(c.symbole), c.index) << c.symbole;
}

// An optional holding "" means a column without a symbol, which callers must tell apart from
// nullopt. Lengths have seven units, so 7 is the first index past the end.
TEST(TabMesure, UnitOfAnIndex) {
    EXPECT_EQ(tabMasses().getUniteOfIndex(2), std::optional<std::string>(""));
    EXPECT_EQ(tabMasses().getUniteOfIndex(3), std::optional<std::string>("kg"));
    EXPECT_EQ(tabLongueurs().getUniteOfIndex(7), std::nullopt);
    EXPECT_EQ(tabLongueurs().getUniteOfIndex(-1), std::nullopt);
    EXPECT_EQ(tabVolume().getUniteOfIndex(0), std::optional<std::string>("km3"));
    // Area symbols carry U+00B2 in UTF-8.
    EXPECT_EQ(*tabSurface().getUniteOfIndex(4), "dm\xC2\xB2");
}

// The digit places are the units plus the left and right margins: lengths have 7 units and 12
// places, so 5 lie in the margins, while volumes have none.
TEST(TabMesure, LengthsReferencesAndMargins) {
    struct Cas {
        const TabMesure& echelle;
        int longueur, indexReference, placesDeChiffres;
        const char* reference;
    };
    const Cas cas[] = {
        {tabLongueurs(), 7, 3, 12, "m"}, {tabMasses(), 10, 6, 12, "g"},
        {tabSurface(), 7, 3, 9, "m²"},   {tabVolume(), 7, 3, 7, "m3"},
        {tabCapacite(), 7, -1, 10, "l"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(c.echelle.getLongueur(), c.longueur) << c.reference;
        EXPECT_EQ(c.echelle.getIndexReference(), c.indexReference) << c.reference;
        EXPECT_EQ(c.echelle.getUniteReference(), c.reference);
        EXPECT_EQ(c.echelle.getDecalG() + c.echelle.getLongueur() + c.echelle.getDecalD(),
                  c.placesDeChiffres)
            << c.reference;
        EXPECT_EQ(c.echelle.getValeurs().size(), static_cast<std::size_t>(c.longueur));
    }
}

TEST(TabMesure, ScalesByCategory) {
    // Comparing addresses requires the very object the accessor returns, not an equal copy.
    EXPECT_EQ(echelleDeCategorie(1), &tabLongueurs());
    EXPECT_EQ(echelleDeCategorie(5), &tabCapacite());
    EXPECT_EQ(echelleDeCategorie(0), nullptr);
    EXPECT_EQ(echelleDeCategorie(6), nullptr);
    // Neighbouring area units differ by a factor of 100 and volume units by 1000, hence two and
    // three digits per unit.
    EXPECT_EQ(tabSurface().getNbColonnes(), 2);
    EXPECT_EQ(tabVolume().getNbColonnes(), 3);
}

} // namespace
