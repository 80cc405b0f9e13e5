import QtQuick
import Convertis.Views

// A chooser: a row of options, the one of rank `choix` shown as chosen.
// Its states "1", "2" ... are declared by each chooser.
Row {
    property int choix: 1
    property int categorie: 1
    property color teinte: Style.couleur(categorie)
    // How a screen reader names an option, %1 standing for its label.
    property string nomOption: "%1"
    spacing: 30
}
