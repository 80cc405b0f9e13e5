import QtQuick
import Convertis.Views

// The continue button of the correction panels: the word and an arrow on the
// colour of a right answer; a screen reader hears it once, as a button.
Rectangle {
    id: bouton
    objectName: "btContinuer"
    width: 340
    height: 74
    radius: 22
    color: survol.hovered ? Qt.lighter(Style.juste, 1.08) : Style.juste
    border.color: Qt.darker(Style.juste, 1.15)
    border.width: 3

    Accessible.role: Accessible.Button
    Accessible.name: continuer.text

    HoverHandler { id: survol }

    Row {
        anchors.centerIn: parent
        spacing: 16
        Texte {
            id: continuer
            Accessible.ignored: true
            width: implicitWidth
            height: 60
            taille: 40
            font.bold: true
            color: Style.encreSur(Style.juste)
            text: "Continuer"
        }
        Image {
            asynchronous: true
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            sourceSize.width: 96
            sourceSize.height: 96
            source: Style.image("suivant")
        }
    }
}
