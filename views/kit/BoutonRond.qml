import QtQuick
import Convertis.Views

// A round white button with a picture, which keeps its look at any size
// (the program grows and shrinks some of them).
Rectangle {
    id: rond
    property string picto: "back"
    width: 80
    height: 80
    radius: width / 2
    color: survol.hovered ? "#EEF2F7" : "#FFFFFF"
    border.color: Style.trait
    border.width: Math.max(1, width / 30)

    HoverHandler { id: survol }

    Image {
        asynchronous: true
        anchors.fill: parent
        anchors.margins: rond.width * 0.2
        sourceSize: Qt.size(128, 128)
        source: Style.image(rond.picto)
    }
}
