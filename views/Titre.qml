import QtQuick

// Title of the main menu: the name in the five category colours.
Vue {
    debord: 0
    width: 1000
    height: 250

    Row {
        id: mot
        readonly property var lettres: ["C", "o", "n", "v", "e", "r", "t", "i", "s"]
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        // Read as one word, not letter by letter.
        Accessible.role: Accessible.StaticText
        Accessible.name: lettres.join("")
        Repeater {
            model: mot.lettres
            Text {
                required property int index
                required property string modelData
                font.family: Style.police
                font.pixelSize: 140
                font.bold: true
                color: Style.vive(1 + index % 5)
                text: modelData
            }
        }
    }
    Texte {
        y: 178
        width: parent.width
        height: 70
        taille: 42
        fontSizeMode: Text.FixedSize // a fixed label, laid out once
        color: Style.encreDouce
        text: "J'apprends à convertir les mesures"
    }
}
