pragma ComponentBehavior: Bound
import QtQuick
import Convertis.Views

// One result of the class and the button that takes it out; as a heading, the columns' names.
Item {
    id: rang
    property bool entete: false
    property bool impaire: false
    property var champs: []
    property int ligne: -1 // its place in the table
    property string nomRetirer: ""
    width: 816
    height: 44
    Rectangle {
        anchors.fill: parent
        color: Style.fond
        visible: rang.impaire
    }
    Row {
        spacing: 6
        Repeater {
            model: 8
            Texte {
                required property int index
                objectName: "c" + index
                text: rang.champs[index] ?? ""
                width: [128, 106, 200, 52, 78, 58, 58, 52][index]
                height: 44
                taille: 18
                font.bold: rang.entete
                color: rang.entete ? Style.teinte(5) : Style.encre
                horizontalAlignment: index >= 3 ? Text.AlignHCenter : Text.AlignLeft
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
            }
        }
    }
    Bouton {
        objectName: "btRetirer"
        visible: !rang.entete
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
        Accessible.name: rang.nomRetirer
    }
}
