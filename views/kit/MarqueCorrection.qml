import QtQuick
import Convertis.Views

// The round mark of a correction: a tick on green when right, a cross on red
// when wrong, so that the answer is not told by its colour alone.
Rectangle {
    property bool juste: true
    width: 120
    height: 120
    radius: width / 2
    color: juste ? Style.juste : Style.faux
    Image {
        asynchronous: true
        anchors.fill: parent
        anchors.margins: parent.width * 0.14
        sourceSize.width: 128
        sourceSize.height: 128
        source: Style.image(parent.juste ? "coche" : "croix")
    }
}
