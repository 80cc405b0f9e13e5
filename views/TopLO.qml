import QtQuick

BarreSimple { categorie: 1; titre: Catalogue.libelle(1, "btOutil") }
