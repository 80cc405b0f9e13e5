// The spoken form of what the screen shows: numbers in words, units in full, signs as words, the
// entry's "?" as "combien", and no symbol or digit left unread in any question of any exercise.
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <set>
#include <string>

#include "model/faits/Quantites.h"
#include "model/parole/Parole.h"
#include "tests/parole/Affiches.h"
#include "tests/support/SourceScriptee.h"

namespace {

struct Cas {
    std::string texte;
    std::string dit;
};

void verifie(const std::vector<Cas>& cas) {
    for (const Cas& c : cas)
        EXPECT_EQ(parole::parle(c.texte), c.dit) << c.texte;
}

// What a voice would spell out in a spoken form: a digit, a power, a sign, the entry's bare "?"
// or a unit symbol standing as a word (not inside one, not before an apostrophe, "L'arrosoir").
// A letter named as a letter ("un L majuscule") is a word. (Alternatives, not classes: the regex
// reads bytes, and these characters are two each.)
bool resteNonLu(const std::string& dit) {
    static const std::regex lettre("\\bune? [A-Za-z] (majuscule|minuscule)\\b");
    static const std::regex symbole(
        "(^|[ (]|\u00A0)(km|hm|dam|m|dm|cm|mm|t|q|kg|hg|dag|g|dg|cg|mg|kL|hL|daL|L|dL|cL|mL|ha|"
        "ca)($|[ .,:;)]|\u00A0)");
    static const std::regex reste("[0-9=<>]|²|³|= \\?|\\?.*\\?");
    const std::string s = std::regex_replace(dit, lettre, "lettre");
    return std::regex_search(s, reste) || std::regex_search(s, symbole);
}

} // namespace

// Groups of three with any of the spaces the screens use, decimals with their leading zeros,
// leading zeros of the whole part dropped, and the traditional spelling.
TEST(Parole, NumbersAreReadAsAFrenchReaderSaysThem) {
    const std::vector<Cas> cas{
        {"0", "zéro"},
        {"1", "un"},
        {"16", "seize"},
        {"17", "dix-sept"},
        {"21", "vingt et un"},
        {"22", "vingt-deux"},
        {"71", "soixante et onze"},
        {"77", "soixante-dix-sept"},
        {"80", "quatre-vingts"},
        {"81", "quatre-vingt-un"},
        {"91", "quatre-vingt-onze"},
        {"100", "cent"},
        {"101", "cent un"},
        {"200", "deux cents"},
        {"201", "deux cent un"},
        {"1000", "mille"},
        {"1 000", "mille"},
        {"1\u00A0001", "mille un"},
        {"4\u202F500", "quatre mille cinq cents"},
        {"21 000", "vingt et un mille"},
        {"80 000", "quatre-vingt mille"},
        {"200 000", "deux cent mille"},
        {"1 000 000", "un million"},
        {"2 000 000", "deux millions"},
        {"200 000 000", "deux cents millions"},
        {"1 280 081", "un million deux cent quatre-vingt mille quatre-vingt-un"},
        {"3 000 000 000", "trois milliards"},
        {"1 000 000 000 000 000 000", "un trillion"},
        {"007", "sept"},
        {"0,05", "zéro virgule zéro cinq"},
        {"0,5", "zéro virgule cinq"},
        {"5,0", "cinq virgule zéro"},
        {"12,50", "douze virgule cinquante"},
        {"1 234,567 8",
         "mille deux cent trente-quatre virgule cinq mille six cent soixante-dix-huit"},
        {"0,000 001", "zéro virgule zéro zéro zéro zéro zéro un"},
        {"2.5", "deux virgule cinq"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(parole::nombre(c.texte), c.dit) << c.texte;
    EXPECT_EQ(parole::nombre("21", true), "vingt et une");
    EXPECT_EQ(parole::nombre("81", true), "quatre-vingt-une");
    EXPECT_EQ(parole::nombre("1,5", true), "un virgule cinq");
    EXPECT_EQ(parole::nombre("mètre"), "");
}

// Every unit of every quantity, and the agrarian ones, in full with its power, in the singular
// and in the plural.
TEST(Parole, EveryUnitIsNamedInFullSingularAndPlural) {
    struct Ligne {
        std::string symbole, un, plusieurs;
    };
    const std::vector<Ligne> lignes{
        {"km", "kilomètre", "kilomètres"},
        {"hm", "hectomètre", "hectomètres"},
        {"dam", "décamètre", "décamètres"},
        {"m", "mètre", "mètres"},
        {"dm", "décimètre", "décimètres"},
        {"cm", "centimètre", "centimètres"},
        {"mm", "millimètre", "millimètres"},
        {"t", "tonne", "tonnes"},
        {"q", "quintal", "quintaux"},
        {"kg", "kilogramme", "kilogrammes"},
        {"hg", "hectogramme", "hectogrammes"},
        {"dag", "décagramme", "décagrammes"},
        {"g", "gramme", "grammes"},
        {"dg", "décigramme", "décigrammes"},
        {"cg", "centigramme", "centigrammes"},
        {"mg", "milligramme", "milligrammes"},
        {"km²", "kilomètre carré", "kilomètres carrés"},
        {"hm²", "hectomètre carré", "hectomètres carrés"},
        {"dam²", "décamètre carré", "décamètres carrés"},
        {"m²", "mètre carré", "mètres carrés"},
        {"dm²", "décimètre carré", "décimètres carrés"},
        {"cm²", "centimètre carré", "centimètres carrés"},
        {"mm²", "millimètre carré", "millimètres carrés"},
        {"km³", "kilomètre cube", "kilomètres cubes"},
        {"hm³", "hectomètre cube", "hectomètres cubes"},
        {"dam³", "décamètre cube", "décamètres cubes"},
        {"m³", "mètre cube", "mètres cubes"},
        {"dm³", "décimètre cube", "décimètres cubes"},
        {"cm³", "centimètre cube", "centimètres cubes"},
        {"mm³", "millimètre cube", "millimètres cubes"},
        {"kL", "kilolitre", "kilolitres"},
        {"hL", "hectolitre", "hectolitres"},
        {"daL", "décalitre", "décalitres"},
        {"L", "litre", "litres"},
        {"dL", "décilitre", "décilitres"},
        {"cL", "centilitre", "centilitres"},
        {"mL", "millilitre", "millilitres"},
        {"ha", "hectare", "hectares"},
        {"a", "are", "ares"},
        {"ca", "centiare", "centiares"},
    };
    for (const Ligne& l : lignes) {
        EXPECT_EQ(parole::unite(l.symbole), l.un) << l.symbole;
        EXPECT_EQ(parole::unite(l.symbole, true), l.plusieurs) << l.symbole;
        // Standing alone, as a column's heading or a key: its name.
        EXPECT_EQ(parole::parle(l.symbole), l.un) << l.symbole;
        EXPECT_EQ(parole::mesure("2", l.symbole), "deux " + l.plusieurs);
        EXPECT_EQ(parole::mesure("1", l.symbole), (l.un == "tonne" ? "une " : "un ") + l.un);
    }
    // The table is the whole of the scales: no unit of a quantity is left unnamed.
    for (const tableau::Quantite& q : tableau::kQuantites)
        for (std::string_view s : q.symboles)
            if (!s.empty()) {
                EXPECT_NE(parole::unite(s), "") << s;
            }
    // The scale's own writing of a volume, its 3 as a digit.
    EXPECT_EQ(parole::unite("dam3", true), "décamètres cubes");
    EXPECT_EQ(parole::unite("l"), "");
    EXPECT_EQ(parole::unite(""), "");
}

// The unit takes the plural from 2 up; a tonne is feminine; a million is a noun, "de" follows.
TEST(Parole, MeasuresAgreeWithTheirNumber) {
    verifie({
        {"4 500 kg", "Quatre mille cinq cents kilogrammes"},
        {"0,05 q", "Zéro virgule zéro cinq quintal"},
        {"1,5 kg", "Un virgule cinq kilogramme"},
        {"1,99 kg", "Un virgule quatre-vingt-dix-neuf kilogramme"},
        {"2 kg", "Deux kilogrammes"},
        {"0 kg", "Zéro kilogramme"},
        {"0,000 000 001 km³",
         "Zéro virgule zéro zéro zéro zéro zéro zéro zéro zéro un kilomètre cube"},
        {"1 t", "Une tonne"},
        {"21 t", "Vingt et une tonnes"},
        {"2 000 000 t", "Deux millions de tonnes"},
        {"1 000 000 ha", "Un million d'hectares"},
        {"2 000 000,5 m", "Deux millions virgule cinq mètres"},
        {"3 ha", "Trois hectares"},
        {"1 a", "Un are"},
        {"30 000 ca", "Trente mille centiares"},
        {"2,5 dm<sup>3</sup>", "Deux virgule cinq décimètres cubes"},
        {"7 dam3", "Sept décamètres cubes"},
        {"12&nbsp;m²", "Douze mètres carrés"},
    });
    EXPECT_EQ(parole::mesure("0,05", "q"), "zéro virgule zéro cinq quintal");
    EXPECT_TRUE(parole::pluriel("2"));
    EXPECT_TRUE(parole::pluriel("0 012"));
    EXPECT_FALSE(parole::pluriel("1,9"));
    EXPECT_FALSE(parole::pluriel("01"));
}

// The signs as words, agreed with the measure before them; the entry's "?" as "combien"; the
// bridge between volumes and capacities; a chain of equal measures.
TEST(Parole, SignsAndTheEntryAreSaidAsWords) {
    verifie({
        {"9 000 kg = ? hg", "Neuf mille kilogrammes égalent combien d'hectogrammes\u00A0?"},
        {"1 kg = ? g", "Un kilogramme égale combien de grammes\u00A0?"},
        {"5 m = ?", "Cinq mètres égalent combien\u00A0?"},
        {"1 dm³ = 1 L", "Un décimètre cube égale un litre"},
        {"Comme 1\u00A0L = 1\u00A0dm³\u00A0:", "Comme un litre égale un décimètre cube\u00A0:"},
        {"25 cL = 0,25 L = 0,25 dm³",
         "Vingt-cinq centilitres égalent zéro virgule vingt-cinq litre, soit zéro virgule "
         "vingt-cinq décimètre cube"},
        {"45 km &lt; 446 hm",
         "Quarante-cinq kilomètres sont plus petits que quatre cent quarante-six hectomètres"},
        {"45 km < 446 hm",
         "Quarante-cinq kilomètres sont plus petits que quatre cent quarante-six hectomètres"},
        {"3 t &gt; 1 kg", "Trois tonnes sont plus grandes qu'un kilogramme"},
        {"1 t > 999 kg",
         "Une tonne est plus grande que neuf cent quatre-vingt-dix-neuf kilogrammes"},
        {"1 m < 2 m", "Un mètre est plus petit que deux mètres"},
        {"Compare les deux mesures\u00A0: 45 km ... 0,5 hm",
         "Compare les deux mesures\u00A0: quarante-cinq kilomètres ... zéro virgule cinq "
         "hectomètre"},
        {"3 × 100 = 300", "Trois fois cent égale trois cents"},
        {"Réussite\u00A0: 80 %", "Réussite\u00A0: quatre-vingts pour cent"},
        {"Combien de décamètres carrés mesure ce potager\u00A0?",
         "Combien de décamètres carrés mesure ce potager\u00A0?"},
    });
}

// Where a symbol is a unit, and where it is a word of the sentence.
TEST(Parole, ASymbolIsAUnitOnlyWhereItNamesOne) {
    verifie({
        // After a number, "en", an article, in a list of units, alone.
        {"Convertir la masse donnée en hg\u00A0:",
         "Convertir la masse donnée en hectogrammes\u00A0:"},
        {"Convertis en a\u00A0:", "Convertis en ares\u00A0:"},
        {"Dans ce cas, l'unité adaptée est le cm\u00A0:",
         "Dans ce cas, l'unité adaptée est le centimètre\u00A0:"},
        {"Convertis en km, hm et m.", "Convertis en kilomètres, hectomètres et mètres."},
        // A list of units wherever it starts, after a verb or a noun, and carried on by a
        // comma, "et", "ou", "puis"; the number of its first unit.
        {"Les unités km, hm et m", "Les unités kilomètre, hectomètre et mètre"},
        {"Dans l'ordre, on trouve t, q, une colonne sans nom, puis kg, hg et g.",
         "Dans l'ordre, on trouve tonne, quintal, une colonne sans nom, puis kilogramme, "
         "hectogramme et gramme."},
        {"kL, hL ou daL", "kilolitre, hectolitre ou décalitre"},
        {"des dam et des m", "des décamètres et des mètres"},
        {"Les unités notées km et m", "Les unités notées kilomètres et mètres"},
        // The symbol a text gives a unit, but the verb's.
        {"L'hectare, noté ha, est", "L'hectare, noté hectare, est"},
        {"Le centiare, noté ca.", "Le centiare, noté centiare."},
        {"le km, le m", "le kilomètre, le mètre"},
        {"Il y a 3 a.", "Il y a trois ares."},
        {"  km  ", "kilomètre"},
        // With its power, a symbol is a unit wherever it stands.
        {"On l'écrit m².", "On l'écrit mètre carré."},
        {"avec les dam² et les m²", "avec les décamètres carrés et les mètres carrés"},
        // The verb, a letter, a symbol inside a word or before an apostrophe: words.
        {"Il en a deux.", "Il en a deux."},
        {"Un champ a une aire.", "Un champ a une aire."},
        {"L'are, noté a, est", "L'are, noté a, est"},
        // A letter, a unit said twice, a list the symbol does not start: words.
        {"avec un L majuscule\u00A0: L, cL, mL.",
         "avec un L majuscule\u00A0: litre, centilitre, millilitre."},
        {"ha, ha\u00A0!", "ha, ha\u00A0!"},
        {"Voici g, a dit Léa.", "Voici g, a dit Léa."},
        {"la lettre m, puis la lettre t", "la lettre m, puis la lettre t"},
        {"Il a, et a", "Il a, et a"},
        {"un g et un t", "un g et un t"},
        {"la lettre m et la lettre t", "la lettre m et la lettre t"},
        {"a-t-il", "a-t-il"},
        {"l'unité", "l'unité"},
        {"3 mètres", "Trois mètres"},
        {"3 kgs", "Trois kgs"},
        {"L4", "L quatre"},
        // A number that ends a sentence, and a list that is not of numbers.
        {"Le chiffre des dizaines, 3, se place", "Le chiffre des dizaines, trois, se place"},
        {"Niveau 1, Questions 3.", "Niveau un, Questions trois."},
    });
}

// Rich text: tags dropped, a raised 3 as the cube, entities decoded, a bare "<" kept as the sign.
TEST(Parole, RichTextIsReadWithoutItsMarkup) {
    EXPECT_EQ(parole::enClair("a<br>b<br/>c"), "a b c");
    EXPECT_EQ(parole::enClair("<font color=\"#C62838\">hg</font>&nbsp;: "), "hg\u00A0: ");
    EXPECT_EQ(parole::enClair("dm<sup>3</sup> et m<SUP>2</SUP>"), "dm³ et m²");
    EXPECT_EQ(parole::enClair("&lt;&gt;&amp;&quot;&#39;&#233;&#xE9;"), "<>&\"'éé");
    EXPECT_EQ(parole::enClair("1 < 2 et 3 > 2"), "1 < 2 et 3 > 2");
    EXPECT_EQ(parole::enClair("&bidule; &#;"), "&bidule; &#;");
    EXPECT_EQ(parole::parle("<b>2</b> <i>kg</i>"), "Deux kilogrammes");
    EXPECT_EQ(parole::parle(""), "");
    EXPECT_EQ(parole::parle("\xFF\xFE 2 kg"), "Deux kilogrammes");
}

// Any text, markup, numbers and signs mixed at random or bytes that are no UTF-8, is read to its
// end in valid UTF-8, and with no digit left.
TEST(Parole, AnyTextIsReadWithoutFault) {
    const std::vector<std::string> morceaux{
        "<", ">",      "&",      "&#",   "&#x", ";", "</sup>", "<sup>", "3", "0",  "1",   "9",
        " ", "\u00A0", "\u202F", ",",    ".",   "?", "=",      "kg",    "a", "en", "les", "m",
        "²", "³",      "\xFF",   "\xC3", "é",   "'", "-",      "...",   "×", "%"};
    std::mt19937 moteur(7);
    for (int n = 0; n < 5000; ++n) {
        std::string texte;
        const int longueur = static_cast<int>(moteur() % 40);
        for (int k = 0; k < longueur; ++k)
            texte += morceaux[moteur() % morceaux.size()];
        const std::string dit = parole::parle(texte);
        EXPECT_EQ(std::regex_search(dit, std::regex("[0-9]")), false) << texte << " → " << dit;
        // Valid UTF-8: every lead byte followed by its continuation bytes.
        for (std::size_t i = 0; i < dit.size();) {
            const auto c = static_cast<unsigned char>(dit[i]);
            const std::size_t l = c < 0x80       ? 1
                                  : c >> 5 == 6  ? 2
                                  : c >> 4 == 14 ? 3
                                  : c >> 3 == 30 ? 4
                                                 : 0;
            ASSERT_NE(l, 0u) << texte;
            ASSERT_LE(i + l, dit.size()) << texte;
            for (std::size_t k = 1; k < l; ++k)
                ASSERT_EQ(static_cast<unsigned char>(dit[i + k]) >> 6, 2) << texte;
            i += l;
        }
    }
}

// Every correction of every kind, as the model writes it, and the fixed texts of the panels.
TEST(Parole, EveryCorrectionIsSpoken) {
    const auto m4 = conversionDeDonnee(*varianteConversion('M'), {"9000", "kg", "hg"}, 21);
    const auto a2 = agraireDeDonnee({"3", "ha", "a"}, 21);
    const auto v2 = volumeCapaciteDeDonnee({"25", "cL", "cm3"}, 21);
    const auto v2b = volumeCapaciteDeDonnee({"2", "dm3", "mL"}, 21);
    ASSERT_TRUE(m4 && a2 && v2 && v2b);
    DeuxMesures l5{mesure(tabLongueurs(), "45", "km"), mesure(tabLongueurs(), "446", "hm")};
    DeuxMesures v5{mesure(tabVolume(), "2", "dm3"), mesure(tabVolume(), "2000", "cm3")};
    const auto c5 = correctionComparaison(l5, false);
    const auto cv5 = correctionComparaison(v5, true);
    const Mesure a3 = mesure(tabSurface(), "0,45", "dam²");
    const QuestionTableau t = questionTableau(*varianteTableau('A'), a3, *a3.convertirMesure("m²"));
    const BoutonsUnites& l1 = *boutonsUnites('L');
    verifie({
        {m4->lignes[0], "Lorsqu'on convertit cette masse en hectogrammes, on obtient\u00A0:"},
        {m4->lignes[1], "Neuf mille kilogrammes égalent quatre-vingt-dix mille hectogrammes"},
        {a2->lignes[0], "Lorsqu'on convertit cette aire en ares, on obtient\u00A0:"},
        {a2->lignes[1], "Trois hectares égalent trois cents ares"},
        {v2->lignes[0], "Vingt-cinq centilitres égalent deux cent cinquante centimètres cubes"},
        {v2->lignes[1], "Vingt-cinq centilitres égalent zéro virgule vingt-cinq litre, soit zéro "
                        "virgule vingt-cinq décimètre cube"},
        {v2->lignes[2],
         "Zéro virgule vingt-cinq décimètre cube égale deux cent cinquante centimètres cubes"},
        {v2b->lignes[1], "Deux décimètres cubes égalent deux litres"},
        {v2b->lignes[2], "Deux litres égalent deux mille millilitres"},
        {texteLigne(c5[0]), "Quarante-cinq kilomètres sont plus grands que quatre cent "
                            "quarante-six hectomètres"},
        {texteLigne(c5[1]), "Quarante-cinq kilomètres égalent quatre cent cinquante hectomètres"},
        {texteLigne(c5[2]), "Quatre cent cinquante hectomètres sont plus grands que quatre cent "
                            "quarante-six hectomètres"},
        {texteLigne(cv5[0]), "Deux décimètres cubes égalent deux mille centimètres cubes"},
        {t.consigne, "Deux. Convertis cette aire en mètres carrés\u00A0:"},
        {t.val, "Lorsqu'on convertit cette aire en mètres carrés, on obtient\u00A0:"},
        {t.val2, "Zéro virgule quarante-cinq décamètre carré égale quarante-cinq mètres carrés"},
        {texteCorrection("cm", l1), "Dans ce cas, l'unité adaptée est le centimètre\u00A0:"},
        {texteCorrection2("Le crayon de Léa mesure 18", "cm"),
         "Le crayon de Léa mesure dix-huit centimètres."},
        {texteReponse("La baignoire contient 150", "L", true, *boutonsUnites('C')),
         "La baignoire contient cent cinquante litres."},
        {texteQuestion("La baignoire contient 150"), "La baignoire contient cent cinquante..."},
        {"Placement dans le tableau\u00A0: juste", "Placement dans le tableau\u00A0: juste"},
    });
    // The panels' own texts have nothing to read otherwise than they are written, but the bridge.
    for (const std::string& s : affiches::textesDesPanneaux())
        if (s.find('=') == std::string::npos) {
            EXPECT_EQ(parole::parle(s), s);
        }
}

// Every question of every exercise at every level, with its answered form and its corrections,
// drawn many times: nothing is left that a voice would spell out, neither a digit, a unit symbol,
// a power, a sign nor the entry's bare "?".
TEST(Parole, NoQuestionOfAnyExerciseLeavesASymbolUnread) {
    int vus = 0;
    for (unsigned graine = 1; graine <= 12; ++graine) {
        SourceGraine source(graine);
        for (const Exercice& x : kExercices)
            for (int niveau = 1; niveau <= x.niveaux; ++niveau) {
                const auto textes = affiches::textesDeSerie(x, niveau, 20);
                EXPECT_FALSE(textes.empty()) << x.id << " niveau " << niveau;
                for (const affiches::Affiche& a : textes) {
                    const std::string dit = parole::parle(a.texte);
                    ++vus;
                    EXPECT_FALSE(resteNonLu(dit)) << a.ou << ": " << a.texte << " → " << dit;
                    EXPECT_FALSE(dit.empty()) << a.ou;
                }
            }
    }
    EXPECT_GT(vus, 10000);
}

// Every page of every lesson, its title, its text as the page shows it and the table's headings:
// nothing is left that a voice would spell out.
TEST(Parole, NoLessonPageLeavesASymbolUnread) {
    const auto textes = affiches::textesDesLecons();
    ASSERT_FALSE(textes.empty());
    std::set<std::string> sources;
    for (const affiches::Affiche& a : textes) {
        const std::string dit = parole::parle(a.texte);
        EXPECT_FALSE(resteNonLu(dit)) << a.ou << ": " << a.texte << " → " << dit;
        EXPECT_FALSE(dit.empty()) << a.ou;
        sources.insert(a.ou);
    }
    // Every lesson is read, and the table lessons' headings and markers with them.
    for (const lecons::Lecon& l : lecons::lecons())
        for (std::string_view ou : {"titre", "page", "colonne", "repère"})
            EXPECT_EQ(sources.contains(std::string(l.vue) + " " + std::string(ou)),
                      l.tableau || ou == "titre" || ou == "page")
                << l.vue << " " << ou;
}
