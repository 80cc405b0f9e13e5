import QtQuick
import Convertis.Views

// An option of the conversion tool: a box that is ticked in state "2" (on)
// and empty in state "1" (off), and its label.
Rectangle {
    id: option
    property alias texte: etiquette.text
    property int categorie: 1
    readonly property bool coche: state === "2"
    width: 280
    height: 96
    radius: 18
    // Under the pointer a grey wash, never the colour of a ticked option.
    color: survol.hovered ? Style.lavis : Style.panneau
    border.color: coche ? Style.teinte(categorie) : survol.hovered ? Style.encreDouce : Style.bord
    border.width: coche ? 5 : 3
    state: "1"
    states: [State { name: "1" }, State { name: "2" }]

    Accessible.role: Accessible.CheckBox
    Accessible.name: texte
    Accessible.checkable: true
    Accessible.checked: coche

    HoverHandler { id: survol }

    Rectangle {
        id: boite
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        radius: 10
        color: option.coche ? Style.teinte(option.categorie) : Style.panneau
        border.color: Style.teinte(option.categorie)
        border.width: 4
        Image {
            asynchronous: true
            anchors.fill: parent
            anchors.margins: 6
            visible: option.coche
            sourceSize.width: 72
            sourceSize.height: 72
            source: Style.image("coche")
        }
    }
    Texte {
        id: etiquette
        x: boite.x + boite.width + 12
        width: option.width - x - 12
        height: option.height - 8
        y: 4
        taille: 28
        horizontalAlignment: Text.AlignLeft
    }
}
