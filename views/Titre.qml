import QtQuick

// Title of the main menu: the name in the five category colours.
Item {
    width: 1000
    height: 230

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        Repeater {
            model: ["C", "o", "n", "v", "e", "r", "t", "i", "s"]
            Texte {
                required property int index
                required property string modelData
                fontSizeMode: Text.FixedSize
                wrapMode: Text.NoWrap
                taille: 140
                font.bold: true
                color: Style.couleur(1 + index % 5)
                text: modelData
            }
        }
    }
    Texte {
        y: 178
        width: parent.width
        height: 56
        taille: 42
        color: Style.encreDouce
        text: "J'apprends à convertir les mesures"
    }
}
