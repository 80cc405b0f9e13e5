import QtQuick

BarreSimple { categorie: 3; titre: Catalogue.libelle(3, "btM1") }
