pragma ComponentBehavior: Bound
import QtQuick
import Convertis.Views

// The view of a "choose the adapted unit" exercise: the sentence on a white
// panel, then one button per unit. The correction panel that the program
// creates goes in `zoneCorrection`, over the buttons, which are hidden then.
Vue {
    id: exo
    property int categorie: 1
    // The units of its buttons bt01, bt02 ..., in their order.
    property var unites: []
    // What a reader says for each: "tonne (t)".
    property var noms: []
    width: 1280
    height: 640
    lecture: consigne.text + " " + phrase.text

    Texte {
        id: consigne
        x: 60
        y: 10
        width: parent.width - 120
        height: 60
        taille: 38
        font.bold: true
        color: Style.teinte(exo.categorie)
        text: "Choisis l'unité qui convient\u00A0:"
    }

    Panneau {
        id: panneau
        x: 60
        y: 80
        width: parent.width - 120
        // Grows with a sentence that needs more than its lines, down towards the buttons.
        height: Math.max(230, phrase.height + 32)
        // The program writes rich text with coloured spans here (and sets the
        // format itself), so it is a plain Text: rich text does not shrink to fit.
        Text {
            id: phrase
            objectName: "val"
            // Centred on the panel, never over the instruction above it.
            x: 16
            y: Math.max(16, (parent.height - height) / 2)
            width: parent.width - 32
            height: Math.max(implicitHeight, 1)
            font.family: Style.police
            font.pixelSize: 46
            // Three lines still fit, for the longest sentences.
            lineHeight: 0.9
            color: Style.encre
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: Style.enClair(text)
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 400
        spacing: 60
        Repeater {
            model: exo.unites
            BoutonUnite {
                required property int index
                required property string modelData
                objectName: "bt0" + (index + 1)
                categorie: exo.categorie
                unite: modelData
                nom: exo.noms[index] ?? ""
            }
        }
    }

    Item {
        objectName: "zoneCorrection"
        x: 90
        y: 326
        width: 1100
        height: 290
    }
}
