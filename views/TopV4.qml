import QtQuick

BarreExo { categorie: 4; titre: Catalogue.exercice("V4") }
