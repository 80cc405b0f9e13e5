import QtQuick
import Convertis.Views

// A round white button with a picture, which keeps its look at any size
// (the program grows and shrinks some of them). It rises under the pointer
// and sinks and greys while the program's pointer layer holds it pressed;
// with `lueur` it wears the panel glow.
Rectangle {
    id: rond
    property string picto: "back"
    // What it does, said by screen readers in place of its picture; the back arrow says
    // "Retour" wherever it stands.
    property string nom: picto === "back" ? "Retour" : ""
    property bool lueur: false
    property bool enfonce: false
    readonly property alias survole: survol.hovered
    width: 80
    height: 80
    radius: width / 2
    color: enfonce ? "#DDE3EB" : survole ? "#EEF2F7" : "#FFFFFF"
    border.color: Style.trait
    border.width: Math.max(1, width / 30)
    transform: Relief { cible: rond; dessus: rond.survole; enfonce: rond.enfonce }

    Accessible.role: Accessible.Button
    Accessible.name: nom

    HoverHandler { id: survol }
    Lueur {
        visible: rond.lueur
        z: -1
        anchors.fill: parent
        anchors.margins: -rond.width / 4
    }
    Ombre {
        anchors.margins: -rond.width / 4
        anchors.topMargin: -rond.width / 8
        anchors.bottomMargin: -rond.width * 3 / 8
        opacity: rond.survole && !rond.enfonce ? 1 : 0
    }

    Image {
        asynchronous: true
        anchors.fill: parent
        anchors.margins: rond.width * 0.2
        sourceSize.width: 128
        sourceSize.height: 128
        source: Style.image(rond.picto)
    }
}
