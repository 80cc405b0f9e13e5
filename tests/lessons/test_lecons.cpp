// The lessons as data: the table of screens and the lessons agree, the table lessons follow
// their outline and every page of theirs fits its table; the player turns the pages without
// wrapping; the texts keep their measures on one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "model/lecons/Lecons.h"
#include "model/menus/Menus.h"
#include "model/mesures/NombresFrancais.h"

using namespace lecons;

namespace {

// The cells as a page writes them: a digit, '+' for a zero the conversion added, '.' empty.
std::string cases(const EtatTableau& e) {
    std::string s;
    for (std::size_t i = 0; i < e.cases.size(); ++i)
        s += e.ajoutes[i] ? "+" : e.cases[i].empty() ? "." : e.cases[i];
    return s;
}

} // namespace

TEST(Lecons, chaqueEcranDeLeconALaSienne) {
    int n = 0;
    for (const EntreeMenu& e : kEntreesMenu) {
        if (e.genre != GenreEntree::Lecon) continue;
        ++n;
        const Lecon* l = lecon(e.vue);
        ASSERT_NE(l, nullptr) << e.vue;
        EXPECT_EQ(l->categorie, e.categorie) << e.vue;
        // The table lessons are the views ending in 1; the others are text lessons.
        EXPECT_EQ(l->tableau, e.vue.back() == '1') << e.vue;
        const std::size_t pages = l->tableau || e.vue.back() == '2' ? 14 - 6 * !l->tableau : 0;
        if (pages)
            EXPECT_EQ(l->pages.size(), pages) << e.vue;
        else
            EXPECT_GE(l->pages.size(), 9u) << e.vue;
    }
    EXPECT_EQ(static_cast<int>(lecons::lecons().size()), n);
    EXPECT_EQ(lecon("ExoL1"), nullptr);
}

// Everything a lesson's pages say, titles and texts, with ordinary spaces.
std::string texteDe(const Lecon& l) {
    std::string t;
    for (const Page& p : l.pages)
        t.append(p.titre).append("\n").append(p.texte).append("\n");
    return t;
}

// A word of a text, not the piece of a longer one: "m" is not in "mm", "m²" or "mètre".
bool nomme(std::string_view texte, std::string_view mot) {
    const auto lettre = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
    };
    for (auto i = texte.find(mot); i != std::string_view::npos; i = texte.find(mot, i + 1)) {
        const bool avant = i == 0 || !lettre(texte[i - 1]);
        const bool apres = i + mot.size() == texte.size() || !lettre(texte[i + mot.size()]);
        if (avant && apres) return true;
    }
    return false;
}

// Each lesson button of a category menu opens the lesson its label names: "Convertir avec le
// tableau" the table lesson of the category, "Les unités de ..." and "... et ses unités" a
// lesson that names every unit of the category's table, by its symbol or its name; the others
// the lesson about what they name.
TEST(Lecons, chaqueBoutonOuvreLaLeconQuIlNomme) {
    const struct {
        int categorie;
        std::string_view bouton, vue, libelle;
        bool toutesLesUnites;
        std::vector<std::string_view> mots;
    } cas[] = {
        {1, "btM1", "ExoLC1", "Convertir avec le tableau", false, {"tableau", "34 m = 3 400 cm"}},
        {1, "btM2", "ExoLC2", "Les unités de longueur", true, {}},
        {2, "btM1", "ExoMC1", "Convertir avec le tableau", false, {"tableau", "25 kg = 25 000 g"}},
        {2, "btM2", "ExoMC2", "Les unités de masse", true, {}},
        {3, "btM0", "ExoAC0", "L'aire et ses unités", true, {"aire"}},
        {3, "btM1", "ExoAC1", "Convertir avec le tableau", false, {"tableau", "15 m² = 1 500 dm²"}},
        {3, "btM2", "ExoAC2", "Les unités agraires", false, {"agraires", "ha", "a", "ca"}},
        {4, "btM0", "ExoVC0", "Le volume et ses unités", true, {"volume"}},
        {4,
         "btM1",
         "ExoVC1",
         "Convertir avec le tableau",
         false,
         {"tableau", "12 m³ = 12 000 dm³"}},
        {4, "btM2", "ExoVC2", "Volumes et capacités", false, {"volume", "capacité", "1 L = 1 dm³"}},
        {5, "btM1", "ExoCC1", "Convertir avec le tableau", false, {"tableau", "15 L = 1 500 cL"}},
        {5, "btM2", "ExoCC2", "Les unités de capacité", true, {}},
    };
    std::size_t boutons = 0;
    for (const EntreeMenu& e : kEntreesMenu)
        boutons += e.genre == GenreEntree::Lecon;
    EXPECT_EQ(std::size(cas), boutons) << "every lesson button has its row";
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.vue));
        const EntreeMenu* e = entreeDuBouton(c.categorie, c.bouton);
        ASSERT_TRUE(e && e->genre == GenreEntree::Lecon);
        EXPECT_EQ(e->vue, c.vue);
        EXPECT_EQ(libelleBouton(c.categorie, c.bouton), c.libelle);
        const Lecon* l = lecon(e->vue);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->tableau, c.libelle.find("tableau") != std::string_view::npos);
        const std::string texte = espacesOrdinaires(texteDe(*l));
        for (std::string_view mot : c.mots)
            EXPECT_TRUE(nomme(texte, mot)) << mot;
        if (!c.toutesLesUnites) continue;
        const tableau::Quantite& q = *tableau::quantite(c.categorie);
        for (std::size_t i = 0; i < q.symboles.size(); ++i) {
            if (q.symboles[i].empty()) continue; // the ten kilograms
            std::string symbole(q.symboles[i]), nom(q.nomsLongs[i]);
            if (q.cube) symbole.replace(symbole.size() - 1, 1, "³");
            std::erase(nom, '\n');
            EXPECT_TRUE(nomme(texte, symbole) || nomme(texte, nom)) << symbole << ", " << nom;
        }
    }
}

TEST(Lecons, chaquePageADuTexte) {
    for (const Lecon& l : lecons::lecons())
        for (const Page& p : l.pages) {
            EXPECT_FALSE(p.titre.empty()) << l.vue;
            EXPECT_GT(p.texte.size(), 40u) << l.vue << " " << p.titre;
            // A text lesson sets no table.
            if (!l.tableau) {
                EXPECT_TRUE(p.tableau.marque.empty() && p.tableau.cases.empty());
            }
        }
}

// Every page of a table lesson writes one character a cell, digits, '+' or '.', and names a
// unit of its own table; the marker hidden, the cells are empty. An added zero shows a 0.
TEST(Lecons, lesPagesDesLeconsATableauTiennentDansLeurTable) {
    for (const Lecon& l : lecons::lecons()) {
        if (!l.tableau) continue;
        const tableau::Quantite& q = *tableau::quantite(l.categorie);
        for (std::size_t i = 0; i < l.pages.size(); ++i) {
            const TableauPage& t = l.pages[i].tableau;
            SCOPED_TRACE(std::string(l.vue) + " page " + std::to_string(i + 1));
            const EtatTableau e = etatTableau(q, t);
            if (t.marque.empty()) {
                EXPECT_TRUE(t.cases.empty());
                EXPECT_EQ(cases(e), std::string(static_cast<std::size_t>(q.nbCellules), '.'));
                continue;
            }
            EXPECT_TRUE(e.marque) << t.marque;
            ASSERT_EQ(t.cases.size(), static_cast<std::size_t>(q.nbCellules));
            for (char c : t.cases)
                EXPECT_TRUE(c == '.' || c == '+' || std::isdigit(static_cast<unsigned char>(c)));
            EXPECT_EQ(cases(e), t.cases);
            for (std::size_t c = 0; c < e.cases.size(); ++c)
                if (e.ajoutes[c]) {
                    EXPECT_EQ(e.cases[c], "0") << c;
                }
        }
    }
}

// Pages 1, 2 and 8 empty; a whole number under its unit moved to a smaller unit with zeros;
// then a number moved to a larger unit, the comma on pages 13 and 14 only. What the marker
// reads at the end of each example is the measure of its title in the new unit.
TEST(Lecons, lesLeconsATableauSuiventLeurPlan) {
    for (const Lecon& l : lecons::lecons()) {
        if (!l.tableau) continue;
        SCOPED_TRACE(l.vue);
        const tableau::Quantite& q = *tableau::quantite(l.categorie);
        auto etat = [&](int page) {
            return etatTableau(q, l.pages[std::size_t(page - 1)].tableau);
        };
        for (int p : {1, 2, 8})
            EXPECT_FALSE(etat(p).marque) << p;
        for (int p = 1; p <= 14; ++p)
            EXPECT_EQ(etat(p).virgule, p >= 13) << p;
        // The number under the marker: from its first digit to the marker's units cell, then
        // the comma and the digits after it when the comma is shown.
        auto lu = [&](int page) {
            const EtatTableau e = etat(page);
            const int unites = q.parColonne * e.rang + q.parColonne - 1;
            std::string s;
            for (int c = 0; c < q.nbCellules; ++c) {
                if (c == unites + 1 && e.virgule) s += ',';
                if (c > unites && !e.virgule) break;
                s += e.cases[std::size_t(c)];
            }
            return s;
        };
        // The zeros of each example are the conversion's, drawn apart from the number's digits:
        // the cells that were empty, from the number up to the new unit's units cell (a smaller
        // unit) or from that cell up to the number (a larger one). Before the marker's move no
        // cell is added.
        auto zerosDe = [&](int pageDuNombre, int page) {
            const EtatTableau n = etat(pageDuNombre), e = etat(page);
            const int unites = q.parColonne * e.rang + q.parColonne - 1;
            int premier = q.nbCellules, dernier = -1;
            for (int c = 0; c < q.nbCellules; ++c)
                if (!n.cases[std::size_t(c)].empty()) {
                    premier = std::min(premier, c);
                    dernier = c;
                }
            std::string attendu = cases(n);
            for (int c = std::min(unites, dernier + 1); c <= std::max(unites, premier - 1); ++c)
                if (attendu[std::size_t(c)] == '.') attendu[std::size_t(c)] = '+';
            return attendu;
        };
        for (int p : {3, 4, 5, 9, 10}) {
            const std::vector<bool> ajoutes = etat(p).ajoutes;
            EXPECT_EQ(std::count(ajoutes.begin(), ajoutes.end(), true), 0) << p;
        }
        for (int p : {6, 7})
            EXPECT_EQ(cases(etat(p)), zerosDe(5, p)) << p;
        for (int p = 11; p <= 14; ++p)
            EXPECT_EQ(cases(etat(p)), zerosDe(10, p)) << p;
        EXPECT_NE(cases(etat(6)), cases(etat(5))) << "the first example adds zeros";
        EXPECT_NE(cases(etat(11)), cases(etat(10))) << "so does the second";
        // The first example: the marker on a smaller unit than on page 3, no decimals.
        EXPECT_GT(etat(7).rang, etat(3).rang);
        EXPECT_EQ(lu(7).find(','), std::string::npos);
        // The second: on a larger unit than on page 9, read as a decimal.
        EXPECT_LT(etat(14).rang, etat(9).rang);
        // The titles of pages 7 and 14 say what the table shows: "a u1 = b u2".
        for (int p : {7, 14}) {
            const std::string titre(l.pages[std::size_t(p - 1)].titre);
            const std::string apres = espacesOrdinaires(titre.substr(titre.find("= ") + 2));
            std::string nombre = apres.substr(0, apres.rfind(' '));
            std::erase(nombre, ' ');
            EXPECT_EQ(lu(p), nombre) << titre;
        }
    }
}

TEST(Lecons, leRepereNommeSonUnite) {
    const struct {
        int categorie;
        std::string_view marque;
        int rang;
        double x;
        std::string unite, uniteL;
    } cas[] = {
        {1, "cm", 8, 193.6, "cm", "centimètre"},
        {2, "kg", 4, -116.2, "kg", "kilogramme"},
        {3, "dam²", 3, -118.4, "dam²", "décamètre \ncarré"},
        {4, "m3", 3, -11, "m", "mètre \ncube"},
        {5, "L", 6, 38.8, "L", "litre"},
    };
    for (const auto& c : cas) {
        const EtatTableau e = etatTableau(*tableau::quantite(c.categorie), {c.marque, true, ""});
        EXPECT_TRUE(e.marque && e.virgule) << c.marque;
        EXPECT_EQ(e.rang, c.rang) << c.marque;
        EXPECT_DOUBLE_EQ(e.x, c.x) << c.marque;
        EXPECT_EQ(e.unite, c.unite);
        EXPECT_EQ(e.uniteL, c.uniteL);
    }
    // No marker, and so no comma, for a unit the table has not.
    const EtatTableau e = etatTableau(*tableau::quantite(1), {"kg", true, ""});
    EXPECT_FALSE(e.marque || e.virgule);
}

TEST(Lecons, leLecteurNeFaitPasLeTour) {
    Lecteur l(3);
    EXPECT_EQ(l.page(), 1);
    EXPECT_FALSE(l.precedente());
    EXPECT_EQ(l.page(), 1);
    EXPECT_TRUE(l.suivante());
    EXPECT_TRUE(l.suivante());
    EXPECT_EQ(l.page(), 3);
    EXPECT_TRUE(l.derniere());
    EXPECT_FALSE(l.suivante());
    EXPECT_EQ(l.page(), 3);
    EXPECT_TRUE(l.precedente());
    EXPECT_EQ(l.page(), 2);
}

TEST(Lecons, niUneMesureNiUneEgaliteNeSeCoupent) {
    const std::string nb(kInsecable);
    const struct {
        std::string_view texte;
        std::string attendu;
    } cas[] = {
        {"Une rue mesure 256 m.", "Une rue mesure 256" + nb + "m."},
        {"1 km, c'est 1 000 m", "1" + nb + "km, c'est 1" + nb + "000" + nb + "m"},
        {"10 × 10 = 100 carrés", "10" + nb + "× 10" + nb + "=" + nb + "100" + nb + "carrés"},
        {"Donc 4 cm = 40 mm.", "Donc 4" + nb + "cm" + nb + "=" + nb + "40" + nb + "mm."},
        {"Les chiffres 2, 5 et 6", "Les chiffres 2, 5" + nb + "et 6"},
        {"Sans nombre, rien ne change.", "Sans nombre, rien ne change."},
    };
    for (const auto& c : cas)
        EXPECT_EQ(texteAffiche(c.texte), c.attendu) << c.texte;
}
