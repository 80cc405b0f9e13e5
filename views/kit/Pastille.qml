import QtQuick
import Convertis.Views

// A white rounded box of the top bar with its small label on top.
Rectangle {
    property alias libelle: etiquette.text
    y: 10
    width: 170
    height: 100
    radius: 18
    color: "#FFFFFF"

    Texte {
        id: etiquette
        y: 4
        width: parent.width
        height: 42
        taille: 26
        color: Style.encreDouce
    }
}
