import QtQuick
import Convertis.Views

// White rounded panel with the soft grey glow. The glow is a stretched
// picture so that it also shows with the software renderer.
Rectangle {
    id: panneau
    property bool lueur: true
    color: Style.panneau
    radius: 25

    BorderImage {
        asynchronous: true
        visible: panneau.lueur
        z: -1
        anchors.fill: parent
        anchors.margins: -25
        source: "../images/glow.png"
        border { left: 50; top: 50; right: 50; bottom: 50 }
    }
}
