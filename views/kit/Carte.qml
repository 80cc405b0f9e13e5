import QtQuick
import Convertis.Views

// A card of the more-apps panel: its application's name under a band of its
// colour. It rises over a shadow under the pointer; its highlight `effet` is
// moved by the program and never spills over the card.
Rectangle {
    id: carte
    property color teinte: Style.couleur(1)
    property alias titre: nom.text
    readonly property alias survole: survol.hovered
    radius: 20
    color: "#FFFFFF"
    border.color: teinte
    border.width: 4
    z: survole ? 1 : 0
    Accessible.role: Accessible.Button
    Accessible.name: titre

    HoverHandler { id: survol }
    Ombre { opacity: carte.survole ? 1 : 0 }
    Item {
        anchors.fill: parent
        anchors.margins: carte.border.width
        clip: true
        Rectangle {
            objectName: "effet"
            x: -width
            width: 40
            height: 40
            radius: width / 2
            color: carte.teinte
            opacity: 0
        }
    }
    Rectangle {
        x: 16
        y: 16
        width: 44
        height: 10
        radius: 5
        color: carte.teinte
    }
    Texte {
        id: nom
        x: 12
        y: 34
        width: carte.width - 24
        height: carte.height - 46
        // Every card at one size, the longest word of all ("multiplication") included.
        taille: 28
        minimumPixelSize: taille
        font.bold: true
    }
}
