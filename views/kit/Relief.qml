import QtQuick

// How a button answers the pointer: it grows a little about its centre while
// the pointer is over it and sinks back while it is pressed. A transform of
// its own, so that it adds to the scale the program gives.
Scale {
    property Item cible
    property bool dessus: false
    property bool enfonce: false
    origin.x: cible ? cible.width / 2 : 0
    origin.y: cible ? cible.height / 2 : 0
    xScale: enfonce ? 0.97 : dessus ? 1.05 : 1
    yScale: xScale
    Behavior on xScale { NumberAnimation { duration: 200; easing.type: Easing.OutBack } }
}
