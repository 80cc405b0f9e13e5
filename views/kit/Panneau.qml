import QtQuick
import Convertis.Views

// White rounded panel with the soft grey glow. The glow is a stretched
// picture so that it also shows with the software renderer.
Vue {
    id: panneau
    property bool lueur: true

    BorderImage {
        asynchronous: true
        visible: panneau.lueur
        anchors.fill: parent
        anchors.margins: -25
        source: "../images/glow.png"
        border { left: 50; top: 50; right: 50; bottom: 50 }
    }
    Rectangle {
        anchors.fill: parent
        color: Style.panneau
        radius: 25
    }
}
