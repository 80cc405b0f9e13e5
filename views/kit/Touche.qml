import QtQuick
import Convertis.Views

// A key of the conversion tool's keypad: its face `fond`, whose colour the
// program sets, and its label `val`; a unit key of volumes also has the
// raised 3 `cube` just after its label.
Item {
    id: touche
    property bool cube: false
    property string libelle: ""
    property int taille: 44
    // The name a screen reader says; the label when empty.
    property string nom: ""
    property bool enfonce: false
    // The validate key answers only once a unit is chosen.
    property bool actif: true
    width: 80
    height: 96

    Accessible.role: Accessible.Button
    Accessible.name: nom !== "" ? nom : val.text

    transform: Relief { cible: touche; dessus: survol.hovered; enfonce: touche.enfonce }
    HoverHandler { id: survol }

    Rectangle {
        id: face
        objectName: "fond"
        anchors.fill: parent
        radius: 14
        color: "#FFFFFF"
        border.color: survol.hovered ? Style.encreDouce : Qt.rgba(0, 0, 0, 0.18)
        border.width: survol.hovered ? 4 : 2
    }
    Text {
        id: val
        objectName: "val"
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: touche.cube ? -8 : 0
        font.family: Style.police
        font.pixelSize: touche.taille
        font.bold: true
        color: Style.encreSur(face.color) // readable on whatever tint the program gives
        text: touche.libelle
    }
    Text {
        objectName: touche.cube ? "cube" : ""
        visible: touche.cube
        x: val.x + val.contentWidth
        y: val.y - 4
        font.family: Style.police
        font.pixelSize: touche.taille * 0.6
        font.bold: true
        color: val.color
    }
}
