import QtQuick

// The shadow of a button lifted under the pointer: the soft grey glow a little below the
// button's box.
Lueur {
    z: -1
    anchors.fill: parent
    anchors.margins: -25
    anchors.topMargin: -15
    anchors.bottomMargin: -35
    Behavior on opacity { NumberAnimation { duration: 200 } }
}
