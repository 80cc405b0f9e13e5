import QtQuick

BarreSimple { categorie: 5; titre: Catalogue.libelle(5, "btM1") }
