import QtQuick
import Convertis.Views

// A drawn button: rounded face, optional picture above or beside a label.
// It only lightens under the pointer; the program attaches its own handler.
Rectangle {
    id: bouton
    property alias texte: etiquette.text
    property alias taille: etiquette.taille
    property string picto: ""
    // Name of the label, for labels that the program writes.
    property string nomTexte: ""
    property bool pictoAGauche: false
    property alias alignement: etiquette.horizontalAlignment
    property color couleurTexte: "#FFFFFF"
    property color teinte: Style.couleur(1)

    width: 240
    height: 100
    radius: 20
    color: survol.hovered ? Qt.lighter(teinte, 1.12) : teinte
    border.color: Qt.darker(teinte, 1.15)
    border.width: 3

    HoverHandler { id: survol }

    Image {
        asynchronous: true
        id: image
        visible: bouton.picto !== ""
        source: visible ? Style.image(bouton.picto) : ""
        sourceSize: Qt.size(width, height)
        width: bouton.pictoAGauche ? Math.min(bouton.height - 24, 64) : Math.min(bouton.height * 0.4, bouton.width * 0.5)
        height: width
        x: bouton.pictoAGauche ? 16 : (bouton.width - width) / 2
        y: bouton.pictoAGauche ? (bouton.height - height) / 2 : 12
    }

    Texte {
        id: etiquette
        objectName: bouton.nomTexte
        color: bouton.couleurTexte
        font.bold: true
        taille: 30
        x: image.visible && bouton.pictoAGauche ? image.x + image.width + 10 : 12
        y: image.visible && !bouton.pictoAGauche ? image.y + image.height + 4 : 8
        width: bouton.width - x - 12
        height: bouton.height - y - 8
    }
}
