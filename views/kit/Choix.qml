import QtQuick
import Convertis.Views

// A chooser: a row of options, the one of rank `choix` shown as chosen.
// Its states "1", "2" ... are declared by each chooser.
Row {
    property int choix: 1
    property int categorie: 1
    property color teinte: Style.couleur(categorie)
    // How a screen reader names an option: its label between these ("Niveau 2", "5 questions").
    property string avantNom
    property string apresNom
    spacing: 30
}
