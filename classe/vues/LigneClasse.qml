pragma ComponentBehavior: Bound
import QtQuick
import Convertis.Views

// One result of the class and the button that takes it out; as a heading, the columns' names.
Item {
    id: ligne
    property bool entete: false
    property bool impaire: false
    property string nomRetirer: ""
    width: 816
    height: 44
    Rectangle {
        anchors.fill: parent
        color: Style.fond
        visible: ligne.impaire
    }
    Row {
        spacing: 6
        Repeater {
            model: 7
            Texte {
                required property int index
                objectName: "c" + index
                width: [146, 124, 204, 62, 88, 60, 60][index]
                height: 44
                taille: 18
                font.bold: ligne.entete
                color: ligne.entete ? Style.teinte(5) : Style.encre
                horizontalAlignment: index >= 3 ? Text.AlignHCenter : Text.AlignLeft
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
            }
        }
    }
    Bouton {
        objectName: "btRetirer"
        visible: !ligne.entete
        x: parent.width - width
        y: 4
        width: 36
        height: 36
        radius: 10
        taille: 20
        texte: "✕"
        faceClaire: true
        teinte: Style.panneau
        accent: Style.fauxTexte
        Accessible.name: ligne.nomRetirer
    }
}
