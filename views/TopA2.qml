import QtQuick

BarreExo { categorie: 3; titre: Catalogue.exercice("A2") }
