import QtQuick

BarreExo { categorie: 5; titre: Catalogue.exercice("C2") }
