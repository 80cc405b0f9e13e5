pragma ComponentBehavior: Bound
import QtQuick

// Quit button of the top bars: a white cross on a tinted square.
Item {
    id: bouton
    width: 100
    height: 100

    Accessible.role: Accessible.Button
    // Named for where it is: the program says what it quits.
    property string nom: "Quitter l'exercice"
    Accessible.name: nom

    Rectangle {
        objectName: "fond"
        anchors.fill: parent
        radius: width / 5
        color: Style.teinte(1)
        border.color: "#FFFFFF"
        border.width: width / 25
    }
    Repeater {
        model: [45, -45]
        Rectangle {
            required property real modelData
            anchors.centerIn: parent
            width: bouton.width * 0.56
            height: bouton.width * 0.12
            radius: height / 2
            rotation: modelData
            color: "#FFFFFF"
        }
    }
}
