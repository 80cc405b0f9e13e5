import QtQuick

// Icon bar across the top of the main menu: about, and our other apps.
Item {
    width: 1280
    height: 100

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
        Rectangle {
            width: parent.width
            height: 3
            anchors.bottom: parent.bottom
            color: Style.trait
        }
    }
    BoutonRond {
        objectName: "btPub"
        x: parent.width - 2 * (width + 20)
        y: 10
        picto: "apps"
        nom: "Autres applications"
    }
    BoutonRond {
        objectName: "btInfos"
        x: parent.width - width - 20
        y: 10
        picto: "info"
        nom: "Informations"
    }
}
