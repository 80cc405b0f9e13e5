import QtQuick

// Back button of the category menu; it keeps its look as it grows.
Item {
    width: 100
    height: 100

    BorderImage {
        asynchronous: true
        anchors.fill: parent
        anchors.margins: -parent.width / 4
        source: "images/glow.png"
        border { left: 50; top: 50; right: 50; bottom: 50 }
    }
    BoutonRond {
        anchors.fill: parent
        picto: "back"
    }
}
