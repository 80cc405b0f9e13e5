import QtQuick

BarreExo { categorie: 1; titre: Catalogue.exercice("L1") }
