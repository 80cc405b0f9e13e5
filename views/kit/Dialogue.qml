import QtQuick
import Convertis.Views

// A dialog over the screen: a question or a message and its buttons.
Vue {
    id: dialogue
    property string picto: "info"
    property alias titre: titre.text
    property alias message: message.text
    default property alias boutons: rangee.data
    width: 860
    height: 520
    lecture: titre.text + " " + message.text

    Panneau {
        anchors.fill: parent
    }
    Image {
        asynchronous: true
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        width: 100
        height: 100
        sourceSize.width: 100
        sourceSize.height: 100
        source: Style.image(dialogue.picto)
    }
    Texte {
        id: titre
        x: 50
        y: 145
        width: parent.width - 100
        height: 110
        taille: 44
        font.bold: true
    }
    Texte {
        id: message
        x: 50
        y: 255
        width: parent.width - 100
        height: 90
        taille: 32
        color: Style.encreDouce
    }
    Row {
        id: rangee
        anchors.horizontalCenter: parent.horizontalCenter
        y: 375
        spacing: 40
    }
}
