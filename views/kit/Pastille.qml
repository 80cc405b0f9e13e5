import QtQuick

// A white rounded box of the top bar with its small label on top.
Rectangle {
    property alias libelle: etiquette.text
    y: 10
    width: 180
    height: 100
    radius: 18
    color: "#FFFFFF"

    Texte {
        id: etiquette
        y: 6
        width: parent.width
        height: 34
        taille: 26
        color: Style.encreDouce
    }
}
