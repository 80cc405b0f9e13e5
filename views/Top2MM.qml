import QtQuick

BarreSimple { categorie: 2; titre: Catalogue.libelle(2, "btM2") }
