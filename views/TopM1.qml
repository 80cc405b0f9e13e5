import QtQuick

BarreExo { categorie: 2; titre: Catalogue.exercice("M1") }
