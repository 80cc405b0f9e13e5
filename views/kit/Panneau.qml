import QtQuick
import Convertis.Views

// White rounded panel with the soft grey glow. The glow is a stretched
// picture so that it also shows with the software renderer.
Vue {
    id: panneau
    property bool lueur: true

    Lueur {
        visible: panneau.lueur
        anchors.fill: parent
        anchors.margins: -25
    }
    Rectangle {
        anchors.fill: parent
        color: Style.panneau
        radius: 25
    }
}
