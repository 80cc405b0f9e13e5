import QtQuick

BarreSimple { categorie: 4; titre: Catalogue.libelle(4, "btM0") }
