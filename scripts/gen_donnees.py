#!/usr/bin/env python3
"""Writes the nine data files of data/ from the sentences below and from seeded draws.

Run from the repository root: python3 scripts/gen_donnees.py
The output is committed; the tests in tests/content check the shipped files, and compute
every expected answer themselves (this script writes none).
"""
import random
import re
from decimal import Decimal
from pathlib import Path

DATA = Path(__file__).resolve().parent.parent / "data"
BOM = "\ufeff"
NBSP = "\u00a0"

# ---------------------------------------------------------------- sentence files
# (sentence up to its number, unit, level flag: every record carries its own)

LONGUEURS = [
    # level 1, cm
    ("Le crayon neuf de Léa mesure 18", "cm", 1),
    ("La règle plate de Tom mesure 30", "cm", 1),
    ("Mon petit frère mesure 98", "cm", 1),
    ("La largeur de mon cahier est de 17", "cm", 1),
    ("Sans sa queue, le chat de la voisine mesure 45", "cm", 1),
    ("La hauteur de la table de la classe est de 75", "cm", 1),
    ("Le côté d'un carreau de la salle de bains mesure 20", "cm", 1),
    ("La baguette de pain achetée ce matin mesure 65", "cm", 1),
    ("La gomme de Samir ne mesure que 5", "cm", 1),
    ("Le tour de taille de maman est de 80", "cm", 1),
    ("Un stylo à bille mesure 14", "cm", 1),
    ("En diagonale, l'écran de la tablette mesure 25", "cm", 1),
    ("La longueur d'une banane est d'environ 20", "cm", 1),
    ("Le pied de papa mesure 27", "cm", 1),
    ("Fermée, la trousse de Chloé mesure 22", "cm", 1),
    ("La hauteur d'une bouteille d'eau est de 30", "cm", 1),
    ("À sa naissance, le bébé mesurait 50", "cm", 1),
    ("Dans la pataugeoire, l'eau a une profondeur de 20", "cm", 1),
    ("La tige de cette tulipe mesure 35", "cm", 1),
    ("Un lapin nain adulte mesure 25", "cm", 1),
    ("Le diamètre de la pizza familiale est de 40", "cm", 1),
    ("Du poignet au bout des doigts, ma main mesure 16", "cm", 1),
    ("Le rebord de la fenêtre est à une hauteur de 90", "cm", 1),
    ("La queue du chien de Malik mesure 28", "cm", 1),
    # level 1, mm
    ("Le diamètre d'une pièce d'un euro est d'environ 23", "mm", 1),
    ("Une fourmi noire mesure 4", "mm", 1),
    ("Un grain de riz mesure 6", "mm", 1),
    ("L'épaisseur de mon cahier de brouillon est de 5", "mm", 1),
    ("Une coccinelle mesure 7", "mm", 1),
    ("Le diamètre d'un petit pois est de 9", "mm", 1),
    ("La longueur de l'ongle de mon pouce est de 15", "mm", 1),
    ("Le moustique qui m'a piqué mesurait à peine 5", "mm", 1),
    ("Une puce de chat ne mesure que 2", "mm", 1),
    ("Le diamètre d'une bille de verre est de 16", "mm", 1),
    ("Le téléphone de papa a une épaisseur de 9", "mm", 1),
    ("Un trombone mesure 32", "mm", 1),
    ("La largeur d'un timbre-poste est de 25", "mm", 1),
    ("Une graine de tournesol a une longueur de 12", "mm", 1),
    ("L'abeille qui butine les fleurs du jardin mesure 14", "mm", 1),
    ("Dans mon cahier, l'écart entre deux grandes lignes est de 8", "mm", 1),
    # level 1, m
    ("La hauteur de la tour Eiffel est d'environ 330", "m", 1),
    ("Le grand bassin de la piscine municipale a une longueur de 25", "m", 1),
    ("Le terrain de football du stade a une longueur de 100", "m", 1),
    ("L'immeuble de ma tante a une hauteur de 40", "m", 1),
    ("Une baleine bleue peut mesurer 30", "m", 1),
    ("Une girafe adulte mesure 5", "m", 1),
    ("La cour de récréation a une longueur de 60", "m", 1),
    ("Le sapin du jardin mesure 8", "m", 1),
    ("La corde à sauter de Lina mesure 2", "m", 1),
    ("Le bus scolaire mesure 12", "m", 1),
    ("Le couloir de l'école mesure 35", "m", 1),
    ("Le plus haut plongeoir de la piscine est à une hauteur de 10", "m", 1),
    ("La longueur d'un terrain de basket est de 28", "m", 1),
    ("Le pont qui enjambe la rivière a une longueur de 150", "m", 1),
    ("La salle de classe est longue de 9", "m", 1),
    ("De chez moi, la boulangerie se trouve à 300", "m", 1),
    ("Le grand chêne du parc a une hauteur de 20", "m", 1),
    ("Le mât du voilier mesure 15", "m", 1),
    ("Le train régional a une longueur de 110", "m", 1),
    ("Un tour de la piste d'athlétisme mesure 400", "m", 1),
    ("Le toboggan du parc aquatique a une longueur de 70", "m", 1),
    ("Le puits creusé par l'arrière-grand-père de Jules est profond de 12", "m", 1),
    # level 1, km
    ("Par la route, la distance entre Paris et Marseille est d'environ 775", "km", 1),
    ("Chaque matin, pour aller à l'école, Nina parcourt une distance de 2", "km", 1),
    ("Le périphérique de Paris a une longueur d'environ 35", "km", 1),
    ("Le Tour de France cycliste parcourt environ 3 500", "km", 1),
    ("La Loire, le plus long fleuve de France, mesure environ 1 000", "km", 1),
    ("En une heure sur l'autoroute, notre voiture a parcouru 130", "km", 1),
    ("Le tunnel sous la Manche a une longueur de 50", "km", 1),
    ("Chaque dimanche, mon cousin fait une balade à vélo de 25", "km", 1),
    # level 2, cm
    ("La longueur du crayon de couleur de Tom est de 17,5", "cm", 2),
    ("Le tour de poignet de Léo est de 14,5", "cm", 2),
    ("À la dernière visite médicale, Inès mesurait 138,5", "cm", 2),
    ("Le côté d'un morceau de sucre mesure 1,5", "cm", 2),
    ("La largeur d'une carte à jouer est de 6,3", "cm", 2),
    ("La hauteur d'une canette de soda est de 11,5", "cm", 2),
    ("Le diamètre d'une balle de tennis est de 6,7", "cm", 2),
    ("Posée sur la table, la fourchette mesure 19,5", "cm", 2),
    ("Le petit poisson rouge de l'aquarium mesure 4,5", "cm", 2),
    ("Une feuille tombée du marronnier a une longueur de 22,5", "cm", 2),
    ("Le pouce de mon grand frère mesure 6,5", "cm", 2),
    # level 2, mm
    ("L'épaisseur d'un cheveu est d'environ 0,07", "mm", 2),
    ("La mine de mon porte-mine a un diamètre de 0,5", "mm", 2),
    ("Le diamètre d'une pièce d'un centime est de 16,25", "mm", 2),
    ("L'épaisseur d'une carte bancaire est de 0,76", "mm", 2),
    ("Un grain de sel mesure environ 0,3", "mm", 2),
    ("Le fil de la canne à pêche a un diamètre de 0,25", "mm", 2),
    ("Un pou, accroché à un cheveu, mesure 2,5", "mm", 2),
    # level 2, m
    ("Le record du monde de saut en longueur est de 8,95", "m", 2),
    ("La voiture de mes parents a une longueur de 4,25", "m", 2),
    ("Le panier de basket est fixé à une hauteur de 3,05", "m", 2),
    ("Le plus grand homme de tous les temps mesurait 2,72", "m", 2),
    ("Le lit de ma chambre a une longueur de 1,9", "m", 2),
    ("La porte de la classe a une hauteur de 2,15", "m", 2),
    ("Un crocodile du Nil peut mesurer 5,5", "m", 2),
    ("Au saut en hauteur, Marie a franchi une barre placée à 1,15", "m", 2),
    ("Dans le bassin olympique, chaque couloir de nage a une largeur de 2,5", "m", 2),
    # level 2, km
    ("Un marathon se court sur une distance de 42,195", "km", 2),
    ("Le sentier de randonnée qui fait le tour du lac mesure 12,5", "km", 2),
    ("Chaque jour, le facteur parcourt à vélo 18,5", "km", 2),
]

MASSES = [
    # level 1, g
    ("Une pomme pèse 150", "g", 1),
    ("Le paquet de beurre pèse 250", "g", 1),
    ("Une tablette de chocolat noir pèse 100", "g", 1),
    ("Une lettre timbrée pèse 20", "g", 1),
    ("Un œuf de poule pèse 60", "g", 1),
    ("Le pot de confiture de fraises a une masse de 370", "g", 1),
    ("Une pièce d'un euro pèse environ 7", "g", 1),
    ("Mon crayon à papier pèse 4", "g", 1),
    ("Le hamster de ma sœur pèse 120", "g", 1),
    ("Un sachet de levure chimique pèse 11", "g", 1),
    ("La souris de l'ordinateur pèse 90", "g", 1),
    ("Une banane épluchée pèse 110", "g", 1),
    ("Un paquet de pâtes pèse 500", "g", 1),
    ("Un moineau pèse 30", "g", 1),
    ("Ma gomme blanche pèse 15", "g", 1),
    ("Une feuille de papier pour imprimante pèse 5", "g", 1),
    ("Une grosse fraise pèse 25", "g", 1),
    ("Un pot de yaourt nature contient 125", "g", 1),
    ("Le téléphone portable de maman pèse 180", "g", 1),
    ("Une balle de tennis pèse 58", "g", 1),
    ("Une tranche de jambon pèse 40", "g", 1),
    ("Un morceau de sucre pèse 6", "g", 1),
    ("Une carotte du potager pèse 80", "g", 1),
    ("Une noix pèse 10", "g", 1),
    ("Un ballon de football pèse 430", "g", 1),
    ("Le croissant du petit déjeuner pèse 45", "g", 1),
    ("Une belle orange pèse 200", "g", 1),
    ("Une cuillère à soupe de sucre en poudre pèse 15", "g", 1),
    ("À la boulangerie, un pain au chocolat pèse 70", "g", 1),
    ("La boîte de thon pèse 140", "g", 1),
    ("Une souris des champs pèse 20", "g", 1),
    ("Le colibri, un tout petit oiseau, pèse environ 3", "g", 1),
    ("La plus grosse tomate de mon jardin pèse 130", "g", 1),
    ("Un petit sachet de chips pèse 35", "g", 1),
    ("Le cahier de mathématiques de Jules pèse 160", "g", 1),
    ("Une petite cuillère en métal pèse 25", "g", 1),
    ("Un citron jaune pèse 100", "g", 1),
    ("Une barre de céréales pèse 25", "g", 1),
    ("Pour le goûter, ma part de gâteau pèse 80", "g", 1),
    ("Un poussin qui vient de naître pèse 40", "g", 1),
    ("La grenouille verte de la mare pèse 50", "g", 1),
    # level 1, kg
    ("Mon grand frère pèse 45", "kg", 1),
    ("Un sac de pommes de terre pèse 5", "kg", 1),
    ("Le cartable de Lucas pèse 4", "kg", 1),
    ("Papa pèse 80", "kg", 1),
    ("Le chien de la famille pèse 30", "kg", 1),
    ("À sa naissance, un bébé pèse environ 3", "kg", 1),
    ("La pastèque achetée au marché pèse 6", "kg", 1),
    ("Un paquet de farine pèse 1", "kg", 1),
    ("Le chat de Zoé pèse 4", "kg", 1),
    ("Un sac de ciment pèse 35", "kg", 1),
    ("Mon vélo pèse 12", "kg", 1),
    ("Une bouteille de gaz pleine contient 13", "kg", 1),
    ("Le sanglier aperçu dans la forêt pèse 90", "kg", 1),
    ("Un mouton pèse 60", "kg", 1),
    ("Avant le départ en vacances, la valise de maman pèse 20", "kg", 1),
    ("Un pack de six bouteilles d'eau pèse 9", "kg", 1),
    ("Un lion adulte pèse 190", "kg", 1),
    ("Le sac de croquettes pour chien pèse 15", "kg", 1),
    ("Le sapin de Noël que nous avons acheté pèse 10", "kg", 1),
    ("Ma petite sœur pèse 25", "kg", 1),
    ("Une grosse citrouille pèse 9", "kg", 1),
    ("Un panda géant pèse 100", "kg", 1),
    ("La télévision du salon pèse 14", "kg", 1),
    ("La dinde du repas de fête pèse 8", "kg", 1),
    ("Un pneu de voiture pèse 11", "kg", 1),
    ("Le sac de riz livré au restaurant pèse 50", "kg", 1),
    # level 1, t
    ("Un éléphant d'Afrique pèse 6", "t", 1),
    ("Le camion chargé de sable pèse 38", "t", 1),
    ("Une baleine bleue peut peser 150", "t", 1),
    ("Une petite voiture pèse environ 1", "t", 1),
    ("Un hippopotame pèse 3", "t", 1),
    ("La statue de la Liberté pèse 225", "t", 1),
    ("Au décollage, cet avion de ligne pèse 70", "t", 1),
    ("Un rhinocéros blanc pèse 2", "t", 1),
    ("La tour Eiffel pèse 10 000", "t", 1),
    ("Rempli de passagers, l'autobus pèse 18", "t", 1),
    ("Le tracteur du fermier pèse 5", "t", 1),
    ("Une locomotive électrique pèse 80", "t", 1),
    # level 1, mg
    ("Une fourmi pèse 3", "mg", 1),
    ("Un grain de riz pèse 20", "mg", 1),
    ("Un comprimé de paracétamol contient une dose de 500", "mg", 1),
    ("Un moustique pèse 2", "mg", 1),
    # level 2, kg
    ("La masse de mon chat est de 4,5", "kg", 2),
    ("Un bébé de deux mois pèse 5,2", "kg", 2),
    ("Le rôti de bœuf pèse 1,25", "kg", 2),
    ("Le sac de clémentines pèse 2,5", "kg", 2),
    ("Sorti du four, le poulet rôti pèse 1,6", "kg", 2),
    # level 2, g
    ("Une pièce de deux euros pèse 8,5", "g", 2),
    ("Dans mon porte-monnaie, la pièce de dix centimes pèse 4,1", "g", 2),
    ("Une cuillère à café de sel pèse 5,5", "g", 2),
    ("Une carte bancaire pèse 5", "g", 2),
    ("La balle de ping-pong pèse 2,7", "g", 2),
    ("Un trombone en métal pèse 0,5", "g", 2),
    ("Avec ses deux feuilles, la lettre pèse 12,5", "g", 2),
    ("La bague en or de ma grand-mère pèse 3,5", "g", 2),
    ("Un sachet de thé pèse 2,2", "g", 2),
    # level 2, mg
    ("Une puce pèse environ 0,5", "mg", 2),
    ("Une graine de pavot pèse 0,3", "mg", 2),
    # level 2, t
    ("Un éléphant d'Asie pèse 4,5", "t", 2),
    ("Chargé de meubles, le camion de déménagement pèse 3,5", "t", 2),
]

CAPACITES = [
    # level 1, L
    ("La grande bouteille d'eau minérale contient 2", "L", 1),
    ("Remplie, la baignoire contient 150", "L", 1),
    ("Le réservoir de la voiture contient 50", "L", 1),
    ("L'arrosoir du jardin contient 10", "L", 1),
    ("Le seau de plage de Tom peut contenir 2", "L", 1),
    ("Une brique de lait contient 1", "L", 1),
    ("Pour un lavage, la machine à laver utilise environ 50", "L", 1),
    ("L'aquarium du salon contient 60", "L", 1),
    ("Une douche de cinq minutes consomme environ 60", "L", 1),
    ("Le bidon d'huile du garage contient 5", "L", 1),
    ("La grande casserole de mamie contient 3", "L", 1),
    ("À chaque fois, la chasse d'eau utilise 6", "L", 1),
    ("Le chauffe-eau de la maison contient 200", "L", 1),
    # level 1, hL
    ("La cuve à fioul de la maison contient 15", "hL", 1),
    ("Le camion-citerne transporte 300", "hL", 1),
    ("Cette année, ce vigneron a produit une quantité de vin de 400", "hL", 1),
    ("Le lait collecté chaque jour dans cette ferme remplit une cuve de 30", "hL", 1),
    ("Le bassin des poissons rouges du jardin contient 12", "hL", 1),
    # level 1, cL
    ("Une canette de soda contient 33", "cL", 1),
    ("Un verre d'eau contient 20", "cL", 1),
    ("Une petite bouteille d'eau contient 50", "cL", 1),
    ("Au petit déjeuner, mon bol de chocolat chaud contient 30", "cL", 1),
    ("Le flacon de parfum de ma tante contient 10", "cL", 1),
    ("Une bouteille de sirop de grenadine contient 70", "cL", 1),
    ("Une louche de soupe contient 15", "cL", 1),
    ("Le biberon du bébé contient 24", "cL", 1),
    # level 2, L
    ("Une bouteille d'eau contient 1,5", "L", 2),
    ("Le pot de peinture blanche contient 2,5", "L", 2),
    ("Le volume de sang d'un adulte est d'environ 5,5", "L", 2),
    ("La bouilloire électrique contient 1,7", "L", 2),
    ("Le réservoir de la tondeuse à gazon contient 1,2", "L", 2),
    ("La théière de mamie contient 1,25", "L", 2),
    ("Pour sa journée de marche, le randonneur emporte une réserve d'eau de 2,5", "L", 2),
    ("Le bol du mixeur contient 1,8", "L", 2),
    # level 2, hL
    ("Au chai, une barrique de vin contient 2,25", "hL", 2),
    ("Le camion des pompiers emporte dans sa citerne 35", "hL", 2),
    ("La cuve de récupération d'eau de pluie contient 7,5", "hL", 2),
    # level 2, cL
    ("Une cuillère à soupe contient 1,5", "cL", 2),
    ("Une tasse de café serré contient 2,5", "cL", 2),
    ("Le flacon de sirop contre la toux contient 12,5", "cL", 2),
    ("Une dose de lessive liquide contient 7,5", "cL", 2),
]


def phrases(records):
    out = []
    for phrase, unite, niveau in records:
        # The groups of a number never part at the end of a line: "3 500" is written 3, a
        # no-break space, 500.
        phrase = re.sub(r"(?<=[0-9]) (?=[0-9]{3}\b)", NBSP, phrase)
        out.append(f"{phrase};{unite};{niveau}.")
    return "".join(out)


# ---------------------------------------------------------------- number texts

def plain(d: Decimal) -> str:
    s = format(d.normalize(), "f")
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return s


def groupe(s: str) -> str:
    out = []
    for i, c in enumerate(s):
        out.append(c)
        if i % 3 == 2:
            out.append(" ")
    return "".join(out).rstrip(" ")


def francais(d: Decimal) -> str:
    s = plain(d)
    ent, _, frac = s.partition(".")
    ent = groupe(ent[::-1])[::-1]
    return ent + ("," + groupe(frac) if frac else "")


# ---------------------------------------------------------------- item files

AIRES = ["km²", "hm²", "dam²", "m²", "dm²", "cm²", "mm²"]
VOLUMES = ["km3", "hm3", "dam3", "m3", "dm3", "cm3", "mm3"]
CAPAS = ["kL", "hL", "daL", "L", "dL", "cL", "mL"]
AGRAIRE = {"ha": "hm²", "a": "dam²", "ca": "m²"}

# Conversion-table fit of the tables where the given number is dragged: units cell of
# each unit, cells, tiles; the keypad limit of that exercise.
TABLE_AIRES = ({u: c for u, c in zip(AIRES, [3, 5, 7, 9, 11, 13, 15])}, 18, 14, 16)
TABLE_VOLUMES = ({u: c for u, c in zip(VOLUMES, [2, 5, 8, 11, 14, 17, 20])}, 21, 15, 16)


def tient(valeur: Decimal, unite: str, table) -> bool:
    cellules, nb, tuiles, _ = table
    ent, _, frac = plain(valeur).partition(".")
    r = cellules[unite]
    return len(ent) + len(frac) <= tuiles and r - len(ent) + 1 >= 0 and r + len(frac) < nb


def tapable(valeur: Decimal, limite: int) -> bool:
    # The keypad takes a digit while the entry is shorter than the limit.
    saisie = ""
    for c in plain(valeur).replace(".", ","):
        if c != "," and saisie and len(saisie) >= limite:
            return False
        saisie = groupe_saisie(saisie.replace(" ", "") + c)
    return saisie == francais(valeur)


def groupe_saisie(s: str) -> str:
    ent, virgule, frac = s.partition(",")
    return groupe(ent[::-1])[::-1] + virgule + groupe(frac)


def convertit(valeur, i, j, base):
    return valeur * (Decimal(base) ** (j - i))


def valeur_decimale(rng, chiffres_max=2):
    # A whole part of one, two or three digits as often, so that no whole part keeps coming back.
    n = rng.randint(1, chiffres_max)
    entier = rng.choice([0, rng.randint(1, 9), rng.randint(10, 99), rng.randint(100, 999)])
    frac = rng.randint(1, 10 ** n - 1)
    while frac % 10 == 0:
        frac = rng.randint(1, 10 ** n - 1)
    return Decimal(entier) + Decimal(frac) / (Decimal(10) ** n)


def arrondi(x: float, chiffres: int) -> Decimal:
    """x with that many significant digits."""
    d = Decimal(repr(x))
    e = d.adjusted() - chiffres + 1
    return (d.scaleb(-e).quantize(Decimal(1)) * Decimal(10) ** e).normalize()


def mesure_reelle(rng, bas, haut):
    """A number between 10**bas and 10**haut, spread evenly over the orders of magnitude, with
    two or three significant digits, as measures of everyday life are written."""
    return arrondi(10 ** rng.uniform(bas, haut), rng.choice([2, 3]))


def conversions(rng, unites, base, table, limite, saut_max, n=30):
    """Level 1: a whole number to a neighbouring unit, a whole answer.
    Level 2: a decimal number, or a jump of two or three units."""
    lignes, vus = [], set()
    while len([l for l in lignes if l[3] == 1]) < n:
        i = rng.randrange(len(unites))
        j = i + rng.choice([-1, 1])
        if not 0 <= j < len(unites):
            continue
        if j > i:
            v = Decimal(rng.choice([rng.randint(1, 99), rng.randint(1, 9) * 10, rng.randint(100, 900)]))
        else:
            v = Decimal(rng.randint(1, 99)) * Decimal(base)
        ajoute(lignes, vus, v, unites, i, j, base, table, limite, 1)
    while len([l for l in lignes if l[3] == 2]) < n:
        i = rng.randrange(len(unites))
        saut = rng.choice([1, 2, 2, 3][: 1 + saut_max]) * rng.choice([-1, 1])
        j = i + saut
        if not 0 <= j < len(unites):
            continue
        v = valeur_decimale(rng) if abs(saut) == 1 or rng.random() < 0.6 else Decimal(rng.randint(1, 60))
        if abs(saut) == 1 and v == v.to_integral_value():
            continue
        ajoute(lignes, vus, v, unites, i, j, base, table, limite, 2)
    return [f"{francais(v)};{unites[i]};{unites[j]};{niv}" for v, i, j, niv in lignes]


def ajoute(lignes, vus, v, unites, i, j, base, table, limite, niv):
    cle = (v, i, j)
    if cle in vus:
        return
    r = convertit(v, i, j, base)
    if niv == 1 and r != r.to_integral_value():
        return
    if not (tient(v, unites[i], table) and tapable(r, limite)):
        return
    vus.add(cle)
    lignes.append((v, i, j, niv))


def comparaisons(rng, unites, base, saut_max, n=30):
    """Two measures of neighbouring units (level 1, whole numbers) or two or three units
    apart (level 2, decimals); about one in five equal."""
    lignes, vus = [], set()
    for niv in (1, 2):
        while len([l for l in lignes if l.endswith(f";{niv}")]) < n:
            k = 1 if niv == 1 else rng.choice([1, 2, 2, 3][: 1 + saut_max])
            i = rng.randrange(len(unites) - k)
            j = i + k
            if niv == 1:
                a = Decimal(rng.randint(1, 60))
            else:
                a = valeur_decimale(rng) if rng.random() < 0.7 else Decimal(rng.randint(1, 30))
            b = convertit(a, i, j, base)
            cas = rng.choice(["<", ">", ">", "<", "="])
            pas = Decimal(base) ** k / Decimal(rng.choice([10, 20, 4, 2, 100]))
            if cas == "<":
                b += pas
            elif cas == ">":
                b -= pas
            if b <= 0 or (niv == 1 and b != b.to_integral_value()):
                continue
            entiers = a == a.to_integral_value() and b == b.to_integral_value()
            if niv == 2 and k == 1 and entiers:
                continue
            gauche, droite = (a, unites[i]), (b, unites[j])
            if rng.random() < 0.5:
                gauche, droite = droite, gauche
            cle = (gauche, droite)
            if cle in vus:
                continue
            vus.add(cle)
            lignes.append(f"{francais(gauche[0])};{gauche[1]};{francais(droite[0])};{droite[1]};{niv}")
    return lignes


# Level 1: the comma moves by one step of the area scale (1 ha = 100 a = 10 000 ca), with
# a few questions that only rename a unit (1 ha = 1 hm²). Level 2: longer jumps, decimals.
AGRAIRE_N1 = [("ha", "a"), ("a", "ha"), ("a", "ca"), ("ca", "a"), ("ha", "dam²"), ("dam²", "ha"),
              ("a", "hm²"), ("hm²", "a"), ("a", "m²"), ("m²", "a"), ("ca", "dam²"), ("dam²", "ca"),
              ("km²", "ha"), ("ha", "km²"), ("ca", "dm²")]
AGRAIRE_RENOMME = [("ha", "hm²"), ("hm²", "ha"), ("a", "dam²"), ("dam²", "a"), ("ca", "m²"),
                   ("m²", "ca")]
AGRAIRE_N2 = [("ha", "ca"), ("ca", "ha"), ("ha", "m²"), ("m²", "ha"), ("a", "m²"), ("m²", "a"),
              ("km²", "ha"), ("ha", "km²"), ("ha", "dam²"), ("a", "hm²"), ("ca", "dm²"), ("ha", "a"),
              ("a", "ca"), ("ca", "a"), ("dam²", "ca")]
RENOMMAGES_N1 = 4  # of the level-1 questions, out of 30
# Level 2 numbers as one writes them in each unit (powers of ten, low and high): a garden of
# 4,5 a, a farm of 85 ha, a city of 12 km², not 0,000 45 km².
ORDRES_AGRAIRES = {"ha": (-1, 3), "hm²": (-1, 2.5), "a": (-1, 3), "dam²": (-1, 2.5), "ca": (0, 4),
                   "m²": (0, 4.5), "km²": (-1, 2), "dm²": (0, 3.5)}


def series_niveaux(rng, paires_n1, renommes, paires_n2, question, n=30):
    """The lines of a file of conversions: n at level 1, RENOMMAGES_N1 of them renames, and n at
    level 2; question(rng, u, t, niv) gives a value and its answer, or None to draw again."""
    lignes, vus = [], set()
    for niv, paires, compte in ((1, renommes, RENOMMAGES_N1), (1, paires_n1, n - RENOMMAGES_N1),
                                (2, paires_n2, n)):
        while compte:
            u, t = rng.choice(paires)
            q = question(rng, u, t, niv)
            if q is None or (q[0], u, t) in vus or not tapable(q[1], 21):
                continue
            vus.add((q[0], u, t))
            lignes.append(f"{francais(q[0])};{u};{t};{niv}")
            compte -= 1
    return lignes


def agraires(rng, n=30):
    def indice(u):
        return AIRES.index(AGRAIRE.get(u, u))

    def question(rng, u, t, niv):
        i, j = indice(u), indice(t)
        if niv == 1:
            # Whole numbers both ways: 2 to 99 in the unit, or as many hundreds of it when the
            # answer is in the larger unit.
            v = Decimal(rng.randint(2, 99)) * (Decimal(100) ** max(i - j, 0))
        else:
            v = mesure_reelle(rng, *ORDRES_AGRAIRES[u])
        r = convertit(v, i, j, 100)
        entiers = v == v.to_integral_value() and r == r.to_integral_value()
        if (niv == 1 and not entiers) or (niv == 2 and entiers and abs(i - j) < 2):
            return None
        return v, r

    return series_niveaux(rng, AGRAIRE_N1, AGRAIRE_RENOMME, AGRAIRE_N2, question, n)


# 1 L = 1 dm3 and 1 mL = 1 cm3: level 1 stays with these four units; the comma moves from
# litres to cubic centimetres, or the unit only takes its twin's name.
VOLCAPA_N1 = [("L", "cm3"), ("cm3", "L"), ("dm3", "mL"), ("mL", "dm3")]
VOLCAPA_RENOMME = [("L", "dm3"), ("dm3", "L"), ("mL", "cm3"), ("cm3", "mL")]
VOLCAPA_N2 = [("m3", "L"), ("L", "m3"), ("hL", "m3"), ("m3", "hL"), ("cL", "cm3"), ("cm3", "cL"),
              ("dm3", "cL"), ("cL", "dm3"), ("cm3", "L"), ("kL", "m3"), ("dL", "cm3"), ("mL", "dm3"),
              ("L", "dm3"), ("dm3", "L"), ("m3", "daL")]
SIMPLES = {"L", "dm3", "mL", "cm3"}
# From a spoonful (1,5 cL) to a swimming pool (400 m3), as one writes them in each unit.
ORDRES_VOLCAPA = {"kL": (-1, 2), "m3": (-1, 2.7), "hL": (-1, 2.5), "daL": (-0.5, 2), "L": (-1, 3),
                  "dm3": (-1, 3), "dL": (0, 2), "cL": (0, 3), "mL": (0, 3.5), "cm3": (0, 4)}


def volumes_capacites(rng, n=30):
    def en_litres(u):  # exponent of ten: the value in u times 10**e is in litres
        if u in CAPAS:
            return 3 - CAPAS.index(u)
        return 3 * (4 - VOLUMES.index(u))

    def question(rng, u, t, niv):
        e = en_litres(u) - en_litres(t)
        if niv == 1:
            v = Decimal(rng.randint(2, 99)) * (Decimal(10) ** max(-e, 0))
        else:
            v = mesure_reelle(rng, *ORDRES_VOLCAPA[u])
        r = v * Decimal(10) ** e
        entiers = v == v.to_integral_value() and r == r.to_integral_value()
        # Level 2: a whole number to a whole answer only when the comma moves two places at
        # least, and never between the twins of level 1.
        if (niv == 1 and not entiers) or (niv == 2 and entiers and ({u, t} <= SIMPLES or abs(e) < 2)):
            return None
        return v, r

    return series_niveaux(rng, VOLCAPA_N1, VOLCAPA_RENOMME, VOLCAPA_N2, question, n)


def ecrit(nom, texte):
    (DATA / nom).write_bytes(texte.encode("utf-8"))


def main():
    DATA.mkdir(exist_ok=True)
    ecrit("longueurs.txt", BOM + phrases(LONGUEURS))
    ecrit("masses.txt", phrases(MASSES) + " ")
    ecrit("capacites.txt", BOM + phrases(CAPACITES))
    fichiers = {
        "aires.txt": lambda rng: conversions(rng, AIRES, 100, TABLE_AIRES, 16, 3),
        "airesComp.txt": lambda rng: comparaisons(rng, AIRES, 100, 3),
        "airesAgraire.txt": agraires,
        "volumes.txt": lambda rng: conversions(rng, VOLUMES, 1000, TABLE_VOLUMES, 16, 2),
        "volumesComp.txt": lambda rng: comparaisons(rng, VOLUMES, 1000, 2),
        "volumeCapacite.txt": volumes_capacites,
    }
    for nom, genere in fichiers.items():
        # One seed a file: mending one file's draws leaves the others as they are.
        lignes = genere(random.Random(f"20240917:{nom}"))
        ecrit(nom, "".join(l + "\n" for l in lignes))


if __name__ == "__main__":
    main()
