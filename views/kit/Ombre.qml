import QtQuick

// The shadow of a button lifted under the pointer: the soft grey glow, a
// stretched picture so that it also shows with the software renderer, a
// little below the button's box.
BorderImage {
    asynchronous: true
    z: -1
    anchors.fill: parent
    anchors.margins: -25
    anchors.topMargin: -15
    anchors.bottomMargin: -35
    source: "../images/glow.png"
    border { left: 50; top: 50; right: 50; bottom: 50 }
    Behavior on opacity { NumberAnimation { duration: 200 } }
}
