/*
 * Holds the French lessons on converting lengths, masses, areas, volumes and capacities, and turns
 * one page of them into what a screen can show. The pages sit in constant arrays, which the
 * kLecons table ties to a view name; lecons hands out that table and lecon looks up one entry. A
 * page with a conversion table stores only a unit, a comma flag and a string of cells, which
 * etatTableau lays over the columns of a quantity. texteAffiche chooses where a sentence may
 * break, and Lecteur steps through the pages without passing either end. The lessons are never
 * modified; the only state that moves is the page number of a Lecteur.
 */
#include "model/lecons/Lecons.h"

#include <array>
#include <cctype>

#include "model/mesures/NombresFrancais.h"

namespace lecons {

namespace {

// Pages 1, 2 and 8 of a table lesson: the table empty, no marker.
constexpr TableauPage kVide{};

// clang-format off
constexpr std::array<Page, 14> kLongueurs{{
    {"Le tableau de conversion", "Pour convertir une longueur, on utilise un tableau de conversion.\nSept colonnes portent le nom d'une unité, du kilomètre au millimètre. Les colonnes sans nom, aux deux bouts, servent aux très grands et aux très petits nombres.", {}, kVide},
    {"Un chiffre par case", "Dans chaque case du tableau, on écrit un seul chiffre.\nQuand on avance d'une colonne vers la droite, l'unité devient 10 fois plus petite.", {}, kVide},
    {"Écrire 34 m", "Une corde mesure 34 m. Le repère au-dessus du tableau montre son unité\u00A0: le mètre.\nOn écrit le chiffre des unités, 4, dans la colonne des mètres.", {}, {"m", false, "......4....."}},
    {"Le chiffre des dizaines", "Le chiffre des dizaines, 3, se place juste à gauche, dans la colonne des décamètres.\nLe tableau montre maintenant 34 m.", {}, {"m", false, ".....34....."}},
    {"Changer d'unité", "Combien de centimètres mesure cette corde\u00A0?\nOn déplace le repère sur la colonne des centimètres. Du nombre jusqu'au repère, deux cases sont vides.", {}, {"cm", false, ".....34....."}},
    {"Compléter avec des zéros", "On écrit un zéro dans chaque case vide, jusqu'à la colonne des centimètres.\nSous le repère, on lit maintenant 3 400.", {}, {"cm", false, ".....34++..."}},
    {"34 m = 3 400 cm", "Vers une unité plus petite, le nombre devient plus grand\u00A0: on ajoute des zéros.\nCompte bien les colonnes pour n'en oublier aucun\u00A0!", {}, {"cm", false, ".....34++..."}},
    {"Un nouvel exemple", "Le tableau est de nouveau vide.\nCette fois, nous allons convertir une longueur dans une unité plus grande.", {}, kVide},
    {"Écrire 256 m", "Une rue mesure 256 m.\nOn écrit le chiffre des unités, 6, dans la colonne des mètres, puis le 5 et le 2 à sa gauche.", {}, {"m", false, "....256....."}},
    {"Passer aux kilomètres", "Combien de kilomètres mesure cette rue\u00A0?\nOn déplace le repère sur la colonne des kilomètres. Cette colonne est encore vide.", {}, {"km", false, "....256....."}},
    {"Un zéro dans la case vide", "On écrit un zéro dans la colonne des kilomètres.\nCe zéro est le chiffre des unités\u00A0: la rue mesure moins de 1 km.", {}, {"km", false, "...+256....."}},
    {"Les chiffres à droite du repère", "Les chiffres 2, 5 et 6 sont à droite du repère.\nIls forment la partie décimale du nombre de kilomètres.", {}, {"km", false, "...+256....."}},
    {"La virgule", "On place la virgule juste après la colonne des kilomètres.\nOn lit alors 0,256 km.", {}, {"km", true, "...+256....."}},
    {"256 m = 0,256 km", "Vers une unité plus grande, le nombre devient plus petit.\nVérifie\u00A0: 1 km, c'est 1 000 m, donc 256 m, c'est bien moins de 1 km.", {}, {"km", true, "...+256....."}},
}};

// Each string of cells has one character per column: a digit is written as it is, "+" is a zero
// the pupil adds, and a dot is an empty cell. Here the kilogram is at index 4 and the gram at
// index 7, counting from 0, so "...25+++...." puts 25 on the kilogram and three added zeros up to
// the gram: 25 000. The 2 falls at index 3, the column without a name. Pages 3 to 7 go to a
// smaller unit, pages 9 to 14 to a larger one.
constexpr std::array<Page, 14> kMasses{{
    {"Le tableau des masses", "Voici le tableau de conversion des masses, de la tonne au milligramme.\nEntre le quintal et le kilogramme, une colonne sans nom compte les dizaines de kilogrammes.", {}, kVide},
    {"Un chiffre par case", "On écrit un seul chiffre dans chaque case.\nD'une colonne à la suivante, vers la droite, l'unité devient 10 fois plus petite.", {}, kVide},
    {"Écrire 25 kg", "Un sac de pommes de terre pèse 25 kg. Le repère est sur les kilogrammes.\nOn écrit le chiffre des unités, 5, dans la colonne des kilogrammes.", {}, {"kg", false, "....5......."}},
    {"Le chiffre des dizaines", "Le chiffre des dizaines, 2, se place dans la colonne de gauche, celle qui n'a pas de nom.\nLe tableau montre 25 kg.", {}, {"kg", false, "...25......."}},
    {"Vers les grammes", "Combien de grammes pèse ce sac\u00A0?\nOn déplace le repère sur la colonne des grammes. Du nombre jusqu'au repère, trois cases sont vides.", {}, {"g", false, "...25......."}},
    {"Des zéros jusqu'au repère", "On écrit un zéro dans chaque case vide, jusqu'à la colonne des grammes.\nSous le repère, on lit 25 000.", {}, {"g", false, "...25+++...."}},
    {"25 kg = 25 000 g", "Le gramme est bien plus petit que le kilogramme\u00A0: il en faut beaucoup plus.\nVers une unité plus petite, le nombre grandit. N'oublie aucun des trois zéros\u00A0!", {}, {"g", false, "...25+++...."}},
    {"Un deuxième exemple", "On efface le tableau.\nNous allons maintenant convertir une masse dans une unité plus grande.", {}, kVide},
    {"Écrire 375 g", "Un paquet de gâteaux pèse 375 g.\nLe chiffre des unités, 5, va dans la colonne des grammes\u00A0; le 7 et le 3 se placent à sa gauche.", {}, {"g", false, ".....375...."}},
    {"Vers les kilogrammes", "Combien de kilogrammes pèse ce paquet\u00A0?\nOn déplace le repère sur la colonne des kilogrammes, qui est vide.", {}, {"kg", false, ".....375...."}},
    {"Un zéro pour les unités", "On écrit un zéro dans la colonne des kilogrammes.\nCe zéro est le chiffre des unités\u00A0: le paquet pèse moins de 1 kg.", {}, {"kg", false, "....+375...."}},
    {"Les chiffres à droite du repère", "Les chiffres 3, 7 et 5 sont à droite du repère.\nCe sont les dixièmes, les centièmes et les millièmes de kilogramme.", {}, {"kg", false, "....+375...."}},
    {"La virgule", "La virgule se place juste après la colonne des kilogrammes.\nOn lit alors 0,375 kg.", {}, {"kg", true, "....+375...."}},
    {"375 g = 0,375 kg", "Vers une unité plus grande, le nombre devient plus petit.\nVérifie\u00A0: 1 kg, c'est 1 000 g, et 375 g, c'est bien moins que 1 000 g.", {}, {"kg", true, "....+375...."}},
}};

// An area unit takes two columns, so these strings have 18 characters instead of 12. The square
// metre holds indexes 8 and 9, its units digit in the right one, 9. In "........15++......" the
// two zeros fill indexes 10 and 11, the square decimetre, which gives 1 500. In
// ".......+45........" the zero at index 7 is the units digit of the square decametre, which gives
// 0,45. A digit moved by one column would be wrong by a factor of 10.
constexpr std::array<Page, 14> kAires{{
    {"Le tableau des aires", "Voici le tableau de conversion des aires, du kilomètre carré au millimètre carré.\nRegarde bien\u00A0: chaque unité a deux colonnes.", {}, kVide},
    {"Pourquoi deux colonnes\u00A0?", "Un mètre carré contient 100 décimètres carrés.\nD'une unité d'aire à la suivante, on multiplie par 100\u00A0: il faut donc deux chiffres par unité.", {}, kVide},
    {"Écrire 15 m²", "Une chambre a une aire de 15 m².\nOn écrit le chiffre des unités, 5, dans la colonne de droite des mètres carrés.", {}, {"m²", false, ".........5........"}},
    {"Le chiffre des dizaines", "Le chiffre des dizaines, 1, se place juste à sa gauche, dans la même unité.\nLe tableau montre 15 m².", {}, {"m²", false, "........15........"}},
    {"Vers les décimètres carrés", "Combien de décimètres carrés mesure cette chambre\u00A0?\nOn déplace le repère sur les décimètres carrés. Deux cases sont vides.", {}, {"dm²", false, "........15........"}},
    {"Deux zéros", "On écrit un zéro dans chacune des deux cases vides.\nSous le repère, on lit 1 500.", {}, {"dm²", false, "........15++......"}},
    {"15 m² = 1 500 dm²", "Pour une aire, passer à l'unité juste plus petite ajoute deux zéros, et non un seul.\nC'est l'erreur la plus fréquente\u00A0: sois attentif\u00A0!", {}, {"dm²", false, "........15++......"}},
    {"Un deuxième exemple", "Le tableau est de nouveau vide.\nConvertissons maintenant une aire dans une unité plus grande.", {}, kVide},
    {"Écrire 45 m²", "Un potager a une aire de 45 m².\nOn écrit 5 dans la colonne de droite des mètres carrés, et 4 juste à sa gauche.", {}, {"m²", false, "........45........"}},
    {"Vers les décamètres carrés", "Combien de décamètres carrés mesure ce potager\u00A0?\nOn déplace le repère sur les décamètres carrés.", {}, {"dam²", false, "........45........"}},
    {"Un zéro pour les unités", "La colonne de droite des décamètres carrés est vide\u00A0: on y écrit un zéro.\nCe zéro est le chiffre des unités.", {}, {"dam²", false, ".......+45........"}},
    {"Les chiffres à droite du repère", "Les chiffres 4 et 5 sont maintenant à droite du repère.\nIls forment la partie décimale du nombre.", {}, {"dam²", false, ".......+45........"}},
    {"La virgule", "On place la virgule juste après les colonnes des décamètres carrés.\nOn lit alors 0,45 dam².", {}, {"dam²", true, ".......+45........"}},
    {"45 m² = 0,45 dam²", "Vers une unité plus grande, le nombre devient plus petit.\nÀ chaque unité que l'on franchit, on divise par 100.", {}, {"dam²", true, ".......+45........"}},
}};

// A volume unit takes three columns: 21 characters for seven units, with no spare column at the
// ends. The units digit of the cubic metre is at index 11 and that of the cubic decimetre at index
// 14, so "...........+++8......" reads 0,008 once the comma follows index 11. The marker is
// written "m3" or "dm3" while the sentences write m³: the marker is compared with the symbols of
// the quantity, the sentence is only shown.
constexpr std::array<Page, 14> kVolumes{{
    {"Le tableau des volumes", "Voici le tableau de conversion des volumes, du kilomètre cube au millimètre cube.\nRegarde bien\u00A0: chaque unité a trois colonnes.", {}, kVide},
    {"Pourquoi trois colonnes\u00A0?", "Un mètre cube contient 1 000 décimètres cubes.\nD'une unité de volume à la suivante, on multiplie par 1 000\u00A0: il faut donc trois chiffres par unité.", {}, kVide},
    {"Écrire 12 m³", "Une benne contient 12 m³ de sable.\nOn écrit le chiffre des unités, 2, dans la dernière colonne des mètres cubes.", {}, {"m3", false, "...........2........."}},
    {"Le chiffre des dizaines", "Le chiffre des dizaines, 1, se place juste à sa gauche.\nLe tableau montre 12 m³.", {}, {"m3", false, "..........12........."}},
    {"Vers les décimètres cubes", "Combien de décimètres cubes de sable contient la benne\u00A0?\nOn déplace le repère sur les décimètres cubes. Trois cases sont vides.", {}, {"dm3", false, "..........12........."}},
    {"Trois zéros", "On écrit un zéro dans chacune des trois cases vides.\nSous le repère, on lit 12 000.", {}, {"dm3", false, "..........12+++......"}},
    {"12 m³ = 12 000 dm³", "Pour un volume, passer à l'unité juste plus petite ajoute trois zéros.\nNe multiplie surtout pas par 10 seulement\u00A0!", {}, {"dm3", false, "..........12+++......"}},
    {"Un deuxième exemple", "Le tableau est de nouveau vide.\nConvertissons maintenant un volume dans une unité plus grande.", {}, kVide},
    {"Écrire 8 dm³", "Une boîte a un volume de 8 dm³.\nOn écrit 8 dans la dernière colonne des décimètres cubes.", {}, {"dm3", false, "..............8......"}},
    {"Vers les mètres cubes", "Quel est le volume de cette boîte en mètres cubes\u00A0?\nOn déplace le repère sur les mètres cubes.", {}, {"m3", false, "..............8......"}},
    {"Des zéros jusqu'au nombre", "On écrit un zéro dans chaque case vide, de la dernière colonne des mètres cubes jusqu'au 8.\nIl en faut trois.", {}, {"m3", false, "...........+++8......"}},
    {"Le chiffre des unités", "Le zéro sous le repère est le chiffre des unités.\nLes trois chiffres à sa droite sont des dixièmes, des centièmes et des millièmes.", {}, {"m3", false, "...........+++8......"}},
    {"La virgule", "On place la virgule juste après les colonnes des mètres cubes.\nOn lit alors 0,008 m³.", {}, {"m3", true, "...........+++8......"}},
    {"8 dm³ = 0,008 m³", "Vers une unité plus grande, on divise par 1 000 à chaque unité franchie.\nLa boîte est bien plus petite qu'un mètre cube\u00A0!", {}, {"m3", true, "...........+++8......"}},
}};

// The litre is at index 6 and the centilitre at index 8. For 75 cL, "......+75..." has the added
// zero on the litre, 7 on the decilitre and 5 on the centilitre, hence 0,75 L. The comma flag is
// raised only on the last two pages, as in the other table lessons: the zero must be in place
// before a comma can follow it.
constexpr std::array<Page, 14> kCapacites{{
    {"Le tableau des capacités", "Voici le tableau de conversion des capacités\u00A0: le kilolitre à gauche, le millilitre à droite.\nLe litre est au milieu.", {}, kVide},
    {"Un chiffre par case", "On écrit un seul chiffre dans chaque case.\nVers la droite, chaque unité est 10 fois plus petite que celle qui la précède.", {}, kVide},
    {"Écrire 15 L", "Un seau contient 15 L d'eau.\nOn écrit le chiffre des unités, 5, dans la colonne des litres.", {}, {"L", false, "......5....."}},
    {"Le chiffre des dizaines", "Le chiffre des dizaines, 1, se place dans la colonne de gauche, celle des décalitres.\nLe tableau montre 15 L.", {}, {"L", false, ".....15....."}},
    {"Vers les centilitres", "Combien de centilitres contient ce seau\u00A0?\nOn déplace le repère sur la colonne des centilitres. Deux cases sont vides.", {}, {"cL", false, ".....15....."}},
    {"Deux zéros", "On écrit un zéro dans chaque case vide, jusqu'aux centilitres.\nSous le repère, on lit 1 500.", {}, {"cL", false, ".....15++..."}},
    {"15 L = 1 500 cL", "Vers une unité plus petite, le nombre devient plus grand.\nIci, on a avancé de deux colonnes\u00A0: on a ajouté deux zéros.", {}, {"cL", false, ".....15++..."}},
    {"Un deuxième exemple", "On vide le tableau.\nConvertissons maintenant une capacité dans une unité plus grande.", {}, kVide},
    {"Écrire 75 cL", "Une bouteille contient 75 cL.\nOn écrit 5 dans la colonne des centilitres, et 7 dans celle des décilitres.", {}, {"cL", false, ".......75..."}},
    {"Vers les litres", "Combien de litres contient cette bouteille\u00A0?\nOn déplace le repère sur la colonne des litres, qui est vide.", {}, {"L", false, ".......75..."}},
    {"Un zéro pour les unités", "On écrit un zéro dans la colonne des litres.\nCe zéro est le chiffre des unités\u00A0: la bouteille contient moins de 1 L.", {}, {"L", false, "......+75..."}},
    {"Les chiffres à droite du repère", "Les chiffres 7 et 5 sont à droite du repère.\nCe sont les dixièmes et les centièmes de litre.", {}, {"L", false, "......+75..."}},
    {"La virgule", "La virgule se place juste après la colonne des litres.\nOn lit alors 0,75 L.", {}, {"L", true, "......+75..."}},
    {"75 cL = 0,75 L", "Vers une unité plus grande, le nombre devient plus petit.\nUne bouteille de 75 cL contient les trois quarts d'un litre.", {}, {"L", true, "......+75..."}},
}};

// These pages name a picture in their third field and leave out the fourth, so their table keeps
// its default value. Equalities are typed with ordinary spaces, which texteAffiche later makes
// unbreakable. The equality 3 m = 0,03 cm on the last page is wrong on purpose: it is 3 divided by
// 100 where it should be multiplied, and the right one, 300 cm, follows it.
constexpr std::array<Page, 8> kConvertirLongueurs{{
    {"Le mètre", "Le mètre est l'unité de base des longueurs.\nUne grande enjambée d'adulte mesure environ 1 m, tout comme la hauteur d'une poignée de porte.", "ruler"},
    {"Les petites unités", "Le décimètre, c'est à peu près la largeur d'une main\u00A0: 1 dm = 10 cm.\nLe centimètre, c'est à peu près la largeur d'un ongle. Le millimètre est le plus petit écart entre deux traits de ta règle.", "ruler"},
    {"Les grandes unités", "Le décamètre vaut 10 m, à peu près la longueur d'un bus.\nL'hectomètre vaut 100 m, la longueur d'un terrain de football. Le kilomètre vaut 1 000 m\u00A0: un quart d'heure de marche.", "ruler"},
    {"L'échelle des unités", "Les unités km, hm, dam, m, dm, cm et mm se suivent comme les barreaux d'une échelle.\nChaque unité vaut 10 fois celle qui la suit.", "echelle"},
    {"Vers une unité plus petite\u00A0: × 10", "Pour passer à l'unité juste plus petite, on multiplie par 10.\nPar exemple, 3 m = 30 dm et 4 cm = 40 mm.", "echelle"},
    {"Vers une unité plus grande\u00A0: ÷ 10", "Pour passer à l'unité juste plus grande, on divise par 10.\nPar exemple, 50 mm = 5 cm et 7 dm = 0,7 m.", "echelle"},
    {"Plusieurs unités d'un coup", "Deux unités plus loin, on multiplie par 10 deux fois, donc par 100\u00A0: 2 m = 200 cm.\nTrois unités plus loin, par 1 000\u00A0: 4 km = 4 000 m.", "echelle"},
    {"Attention aux pièges", "Vers une unité plus petite, le nombre grandit\u00A0; vers une unité plus grande, il diminue.\nSi tu trouves 3 m = 0,03 cm, tu as divisé au lieu de multiplier\u00A0: 3 m = 300 cm.", "ruler"},
}};

// The column without a name counts as a step like the others. From the tonne to the kilogram there
// are three steps (q, the unnamed one, kg), so 10 × 10 × 10 = 1 000, and two from the quintal, so
// 100. This order has to agree with the cells of kMasses, where the unnamed column lies just left
// of the kilogram.
constexpr std::array<Page, 8> kConvertirMasses{{
    {"Le gramme", "Le gramme est l'unité de base des masses.\nDeux trombones pèsent environ 1 g, une feuille de papier environ 5 g.", "weight"},
    {"Le kilogramme", "Le kilogramme vaut 1 000 g.\nUn litre d'eau pèse 1 kg, tout comme un paquet de sucre.", "weight"},
    {"Les très grandes masses", "Le quintal vaut 100 kg et la tonne vaut 1 000 kg.\nUne petite voiture pèse environ une tonne.", "weight"},
    {"Les très petites masses", "Le décigramme, le centigramme et le milligramme servent à peser ce qui est très léger, comme les médicaments.\nUn moustique pèse environ 2 mg.", "weight"},
    {"L'échelle des unités", "Dans l'ordre, on trouve t, q, une colonne sans nom, puis kg, hg, dag, g, dg, cg et mg.\nChaque unité vaut 10 fois celle qui la suit. La colonne sans nom compte les dizaines de kilogrammes.", "echelle"},
    {"Vers une unité plus petite\u00A0: × 10", "Vers l'unité juste plus petite, on multiplie par 10\u00A0: 6 g = 60 dg.\nDu kilogramme au gramme, on avance de trois colonnes\u00A0: 2 kg = 2 000 g.", "echelle"},
    {"Vers une unité plus grande\u00A0: ÷ 10", "Vers l'unité juste plus grande, on divise par 10\u00A0: 80 g = 8 dag.\nDu gramme au kilogramme, on divise par 1 000\u00A0: 500 g = 0,5 kg.", "echelle"},
    {"Attention aux pièges", "De la tonne au kilogramme, on avance de trois colonnes, et non de deux\u00A0: 1 t = 1 000 kg.\nCompte toujours toutes les colonnes, même celle qui n'a pas de nom\u00A0!", "weight"},
}};

// The size is part of the array's type, so it must follow the number of pages: one page too many
// does not compile, but a size larger than the list compiles and ends the lesson with blank pages.
// The factor 100 is built from the picture of 10 rows of 10 squares before the rule is given, so
// the order of the pages matters to the reader.
constexpr std::array<Page, 10> kAire{{
    {"L'aire d'une surface", "L'aire mesure la place qu'occupe une surface\u00A0: une feuille, un mur, un terrain.\nPlus la surface est grande, plus son aire est grande.", "area"},
    {"Compter des carreaux", "Pour mesurer une aire, on compte combien de carrés identiques recouvrent la surface.\nUn rectangle de 4 carreaux sur 3 en contient 12.", "carreaux"},
    {"Le mètre carré", "Un mètre carré est l'aire d'un carré de 1 m de côté. On l'écrit m².\nUne table de cuisine pour quatre personnes a une aire d'environ 1 m².", "area"},
    {"Le centimètre carré", "Un centimètre carré est l'aire d'un carré de 1 cm de côté. On l'écrit cm².\nC'est à peu près l'aire d'un ongle. Le millimètre carré (mm²), l'aire d'un carré de 1 mm de côté, est bien plus petit encore.", "area"},
    {"Le décimètre carré", "Un décimètre carré est l'aire d'un carré de 1 dm de côté, c'est-à-dire de 10 cm de côté. On l'écrit dm².\nC'est à peu près l'aire de la paume d'une main d'adulte.", "area"},
    {"Combien de cm² dans 1 dm²\u00A0?", "Dans un carré de 1 dm de côté, on peut ranger 10 rangées de 10 carrés de 1 cm de côté.\nCela fait 100 carrés\u00A0: 1 dm² = 100 cm².", "carreaux"},
    {"Et dans 1 m²\u00A0?", "De la même façon, un mètre carré contient 10 rangées de 10 décimètres carrés\u00A0: 1 m² = 100 dm².\nChaque unité d'aire vaut 100 fois celle qui la suit.", "carreaux"},
    {"Les grandes unités", "Le décamètre carré (dam²) est l'aire d'un carré de 10 m de côté\u00A0: à peu près deux salles de classe.\nL'hectomètre carré (hm²) est l'aire d'un carré de 100 m de côté, un peu plus qu'un terrain de football. Le kilomètre carré (km²) sert à mesurer une ville.", "area"},
    {"Multiplier ou diviser par 100", "Vers l'unité d'aire juste plus petite, on multiplie par 100\u00A0: 3 m² = 300 dm².\nVers l'unité juste plus grande, on divise par 100\u00A0: 500 cm² = 5 dm².", "carreaux"},
    {"Attention au piège", "Pour les aires, on ne multiplie pas par 10 d'une unité à l'autre, mais par 100\u00A0!\nC'est pour cela que le tableau des aires a deux colonnes par unité.", "area"},
}};

// This lesson relies on the equalities 1 ha = 1 hm², 1 a = 1 dam² and 1 ca = 1 m², so its steps of
// 100 are those of the areas. The example takes two of them: 3 ha = 300 a, then 300 × 100 = 30 000
// ca, the same number in square metres. It speaks of the area table but draws none, hence its
// false flag in kLecons.
constexpr std::array<Page, 8> kAgraires{{
    {"Mesurer les champs", "Pour les champs, les forêts et les vergers, les agriculteurs utilisent des unités spéciales.\nOn les appelle les unités agraires.", "champ"},
    {"L'are", "L'are, noté a, est l'aire d'un carré de 10 m de côté.\nC'est la même aire que 1 dam²\u00A0: 1 a = 1 dam² = 100 m².", "champ"},
    {"L'hectare", "L'hectare, noté ha, est l'aire d'un carré de 100 m de côté, un peu plus qu'un terrain de football.\n1 ha = 1 hm² = 10 000 m².", "champ"},
    {"Le centiare", "Le centiare, noté ca, est tout simplement un mètre carré.\n1 ca = 1 m².", "area"},
    {"Trois unités, trois places", "Dans le tableau des aires, l'hectare se place avec les hm², l'are avec les dam² et le centiare avec les m².\nOn convertit alors comme pour les aires.", "carreaux"},
    {"D'une unité à l'autre", "D'une unité agraire à la suivante, on multiplie ou on divise par 100.\n1 ha = 100 a et 1 a = 100 ca.", "champ"},
    {"Un exemple", "Un champ mesure 3 ha. En ares, cela fait 3 × 100 = 300 a.\nEn centiares, 300 × 100 = 30 000 ca, c'est-à-dire 30 000 m².", "champ"},
    {"Attention aux pièges", "Un hectare ne vaut pas 10 ares, mais 100 ares.\nEt ne confonds pas l'are, l'unité, avec l'aire, ce que l'on mesure\u00A0!", "champ"},
}};

// The factor 1 000 comes from 10 layers of 10 rows of 10 cubes, and it is what gives kVolumes its
// three columns for one unit. Changing a factor here would contradict that table, since the link
// between the two is kept by hand and nothing checks it.
constexpr std::array<Page, 10> kVolume{{
    {"La place d'un objet", "Le volume mesure la place qu'occupe un objet\u00A0: une boîte, une pièce, une piscine.\nPlus l'objet est gros, plus son volume est grand.", "cube"},
    {"Compter des cubes", "Pour mesurer un volume, on compte combien de petits cubes identiques le remplissent.\nUne boîte de 2 cubes de long, 2 de large et 2 de haut en contient 8.", "cubes"},
    {"Le centimètre cube", "Un centimètre cube est le volume d'un cube de 1 cm d'arête. On l'écrit cm³.\nC'est à peu près le volume d'un petit dé à jouer.", "cube"},
    {"Le décimètre cube", "Un décimètre cube est le volume d'un cube de 1 dm d'arête. On l'écrit dm³.\nUne brique de lait a à peu près ce volume.", "cube"},
    {"Le mètre cube", "Un mètre cube est le volume d'un cube de 1 m d'arête. On l'écrit m³.\nAvec 1 m³ d'eau, on remplit six à sept baignoires.", "cube"},
    {"Combien de cm³ dans 1 dm³\u00A0?", "Un cube de 1 dm d'arête contient 10 couches de 10 rangées de 10 petits cubes de 1 cm d'arête.\nCela fait 10 × 10 × 10 = 1 000\u00A0: 1 dm³ = 1 000 cm³.", "cubes"},
    {"Et dans 1 m³\u00A0?", "De la même façon, 1 m³ = 1 000 dm³.\nChaque unité de volume vaut 1 000 fois celle qui la suit.", "cubes"},
    {"Les autres unités", "Le millimètre cube est minuscule\u00A0: c'est à peu près un grain de sable.\nLe décamètre cube, l'hectomètre cube et le kilomètre cube servent pour l'eau d'un lac ou d'un barrage.", "cube"},
    {"Multiplier ou diviser par 1 000", "Vers l'unité de volume juste plus petite, on multiplie par 1 000\u00A0: 2 m³ = 2 000 dm³.\nVers l'unité juste plus grande, on divise par 1 000\u00A0: 5 000 cm³ = 5 dm³.", "cubes"},
    {"Attention au piège", "Pour les volumes, on ne multiplie ni par 10 ni par 100 d'une unité à l'autre, mais par 1 000\u00A0!\nC'est pour cela que le tableau des volumes a trois colonnes par unité.", "cube"},
}};

// The way from a capacity to a volume goes through the litre because the two scales meet at 1 L =
// 1 dm³ and have different steps. For 25 cL, the capacity steps give 25 ÷ 100 = 0,25 L, the name
// changes to 0,25 dm³, and one volume step gives 0,25 × 1 000 = 250 cm³. Moving straight from one
// scale to the other would mix steps of 10 with steps of 1 000.
constexpr std::array<Page, 8> kVolumesCapacites{{
    {"Volume ou capacité\u00A0?", "La capacité d'un récipient, c'est la quantité de liquide qu'il peut contenir.\nOn la mesure en litres. C'est aussi un volume.", "jug"},
    {"Un litre dans un cube", "Un cube de 1 dm d'arête, rempli d'eau, contient exactement un litre.\nDonc 1 L = 1 dm³.", "cube"},
    {"Le millilitre", "Un millilitre est la capacité d'un cube de 1 cm d'arête\u00A0: 1 mL = 1 cm³.\nUne petite cuillère contient environ 5 mL.", "jug"},
    {"Le mètre cube", "Un mètre cube contient 1 000 dm³, donc 1 000 L.\nC'est en mètres cubes que l'on compte l'eau du robinet d'une maison.", "cube"},
    {"Passer par le litre", "Pour convertir une capacité en volume, on l'écrit d'abord en litres.\nPuis on remplace les litres par des décimètres cubes, et l'on convertit comme un volume.", "jug"},
    {"Un exemple", "Combien de cm³ font 25 cL\u00A0?\nOn écrit 25 cL = 0,25 L = 0,25 dm³, puis 0,25 dm³ = 250 cm³.", "jug"},
    {"Dans l'autre sens", "Combien de litres font 3 m³\u00A0?\nOn écrit 3 m³ = 3 000 dm³, et 3 000 dm³ = 3 000 L.", "cube"},
    {"Attention aux pièges", "Le litre correspond au décimètre cube, et non au mètre cube\u00A0: 1 m³ = 1 000 L.\nEntre les capacités, on compte par 10\u00A0; entre les volumes, par 1 000.", "jug"},
}};

// The capital L asked of the pupil is also the spelling of the markers in kCapacites, where case
// counts because etatTableau compares symbols exactly. The same can serves both directions: 33 ×
// 10 = 330 mL and 33 ÷ 100 = 0,33 L.
constexpr std::array<Page, 8> kConvertirCapacites{{
    {"Le litre", "Le litre est l'unité de base des capacités.\nUne brique de lait contient 1 L\u00A0; une bouteille d'eau, 1,5 L.", "jug"},
    {"Les petites unités", "Le décilitre vaut un dixième de litre, à peu près un petit verre.\nLe centilitre sert pour les boissons\u00A0: une canette contient 33 cL. Le millilitre sert pour les médicaments.", "jug"},
    {"Les grandes unités", "Le décalitre vaut 10 L, à peu près un seau d'eau.\nL'hectolitre vaut 100 L, un peu moins qu'une baignoire pleine. Le kilolitre vaut 1 000 L.", "jug"},
    {"L'échelle des unités", "Les unités kL, hL, daL, L, dL, cL et mL se suivent comme les barreaux d'une échelle.\nComme pour les longueurs, chaque unité vaut 10 fois celle qui la suit.", "echelle"},
    {"Vers une unité plus petite\u00A0: × 10", "Vers l'unité juste plus petite, on multiplie par 10\u00A0: 2 L = 20 dL.\nDeux unités plus loin, par 100\u00A0: 2 L = 200 cL.", "echelle"},
    {"Vers une unité plus grande\u00A0: ÷ 10", "Vers l'unité juste plus grande, on divise par 10\u00A0: 60 cL = 6 dL.\nTrois unités plus loin, par 1 000\u00A0: 500 mL = 0,5 L.", "echelle"},
    {"Un exemple", "Une canette contient 33 cL. En millilitres, on multiplie par 10\u00A0: 33 cL = 330 mL.\nEn litres, on divise par 100\u00A0: 33 cL = 0,33 L.", "jug"},
    {"Attention aux pièges", "Écris bien le litre avec un L majuscule\u00A0: L, cL, mL.\nEt vérifie ton résultat\u00A0: une canette ne peut pas contenir 33 L\u00A0!", "jug"},
}};
// clang-format on

constexpr std::array<Lecon, 12> kLecons{{
    {"ExoLC1", 1, true, kLongueurs},
    {"ExoLC2", 1, false, kConvertirLongueurs},
    {"ExoMC1", 2, true, kMasses},
    {"ExoMC2", 2, false, kConvertirMasses},
    {"ExoAC0", 3, false, kAire},
    {"ExoAC1", 3, true, kAires},
    {"ExoAC2", 3, false, kAgraires},
    {"ExoVC0", 4, false, kVolume},
    {"ExoVC1", 4, true, kVolumes},
    {"ExoVC2", 4, false, kVolumesCapacites},
    {"ExoCC1", 5, true, kCapacites},
    {"ExoCC2", 5, false, kConvertirCapacites},
}};

} // namespace

// Gives a view of the constant table, not a copy, so it stays valid for the whole run. The order
// is that of kLecons, grouped by the number from 1 to 5 in the second field. The flag in the third
// is true for the five lessons whose pages carry table cells.
std::span<const Lecon> lecons() {
    return kLecons;
}

// Finds a lesson by its view name, with an exact, case-sensitive match. The pointer leads into the
// constant table: the caller must not free it, and it stays valid as long as the program runs.
const Lecon* lecon(std::string_view vue) {
    // The loop variable must stay a reference: the address returned has to be that of the table's
    // entry, and with a copy it would dangle on return. The first match wins, so a second entry
    // with the same name could never be reached.
    for (const Lecon& l : kLecons)
        if (l.vue == vue) return &l;
    // An unknown or empty name ends here, so callers have to test the result before using it.
    return nullptr;
}

// Builds the table of one page in two passes: first the cells, by column index, then the marker,
// by looking for the page's unit among the symbols of the quantity. The page must have been
// written for this quantity, since the cells carry no unit of their own: the masses'
// "....5......." laid over the lengths would put the 5 under another unit.
EtatTableau etatTableau(const tableau::Quantite& q, const TableauPage& page) {
    EtatTableau e;
    // The quantity, not the page, sets the number of cells, so a page with no cells still gives a
    // full row of empty ones. nbCellules must not be negative, as the cast would turn it into a
    // huge size.
    e.cases.assign(static_cast<std::size_t>(q.nbCellules), std::string());
    // Sized from the cells just created, so it has to come after them; both lists then share one
    // index.
    e.ajoutes.assign(e.cases.size(), false);
    // Stops at the shorter of the two: characters beyond the last cell are ignored, and cells
    // beyond the string stay empty.
    for (std::size_t i = 0; i < page.cases.size() && i < e.cases.size(); ++i) {
        const char c = page.cases[i];
        // Kept apart from the cell's text, because an added zero and a zero of the number itself
        // would both read "0".
        e.ajoutes[i] = c == '+';
        // In "....+375....", cell 4 becomes "0" and is flagged as added, cells 5 to 7 become "3",
        // "7" and "5", and the dots leave their cells empty. A character other than a digit or "+"
        // counts as empty too. The cast is needed because isdigit is undefined for a negative
        // char.
        if (std::isdigit(static_cast<unsigned char>(c)) || e.ajoutes[i])
            e.cases[i] = e.ajoutes[i] ? "0" : std::string(1, c);
    }
    // The index found serves the symbols, positions and long names alike, so these three lists
    // must run in the same order and have the same length. An empty marker matches nothing, even
    // if a symbol were empty. The search does not stop at a match: were a symbol listed twice, the
    // last one would be kept.
    for (std::size_t i = 0; i < q.symboles.size(); ++i)
        if (!page.marque.empty() && q.symboles[i] == page.marque) {
            // Only the text to display goes through this call; the comparison above uses the
            // symbol exactly as the quantity lists it.
            const std::string_view court = tableau::symboleSansCube(q, q.symboles[i]);
            e.marque = true;
            // A rank counts units, not cells: neighbouring symbols differ by 1 even where a unit
            // covers two or three columns.
            e.rang = q.premierRang + static_cast<int>(i);
            e.x = q.positions[i];
            e.unite = court;
            e.uniteL = q.nomsLongs[i];
            // Copied only with a marker found, since the comma is placed after the marked unit: a
            // page that asks for a comma without a known unit gets none.
            e.virgule = page.virgule;
        }
    // With no marker, or one the quantity does not list, the cells are still filled and the marker
    // fields keep their defaults; the caller tells by the marque flag.
    return e;
}

// Replaces some ordinary spaces by no-break ones, so that a line never ends between a number and
// the word after it or beside an equals sign. "1 dm² = 100 cm²" thus becomes one block: two spaces
// follow a digit and two touch the sign. The rest of the text, line breaks included, is copied
// unchanged.
std::string texteAffiche(std::string_view texte) {
    // Done first, on the whole text: the loop below leaves a space between two digits, as in "3
    // 400", just as this call returned it.
    std::string s = groupesInsecables(texte);
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Works on bytes, not on characters. The last byte of ² or ³ is not an ASCII digit, so the
        // space after "m²" stays breakable unless an equals sign follows. The test on i protects
        // the first byte, which has nothing before it.
        const bool apresChiffre = i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1]));
        // Any byte that is not a digit, a space, an equals sign or a line break counts as the
        // start of a word. In "10 × 10" the space before the sign is therefore held and the one
        // after it is not. A space that ends the text has no word after it.
        const bool avantMot = i + 1 < s.size() &&
                              !std::isdigit(static_cast<unsigned char>(s[i + 1])) &&
                              s[i + 1] != ' ' && s[i + 1] != '=' && s[i + 1] != '\n';
        // Nor does an equality: "4 cm = 40 mm" stays on one line.
        const bool egalite =
            s[i] == ' ' && ((i + 1 < s.size() && s[i + 1] == '=') || (i > 0 && s[i - 1] == '='));
        // The result goes into a second string, so the tests keep reading the neighbours in s, and
        // the index stays right whatever the length of kInsecable in bytes. No-break spaces
        // already typed in the lessons are not ' ' and pass through as they are.
        if (s[i] == ' ' && ((apresChiffre && avantMot) || egalite))
            r.append(kInsecable);
        else
            r += s[i];
    }
    return r;
}

// Moves one page forward and tells whether it did, so a caller can leave its display alone on
// false.
bool Lecteur::suivante() {
    // Tested before the move: on the last page the number must not change, or it would point past
    // the end of the lesson.
    if (derniere()) return false;
    ++page_;
    return true;
}

// The mirror of suivante, with the same meaning of the result.
bool Lecteur::precedente() {
    // Without this test, going back from the first page would take the number below the start of
    // the lesson.
    if (premiere()) return false;
    --page_;
    return true;
}

} // namespace lecons
