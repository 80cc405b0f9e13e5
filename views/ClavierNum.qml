import QtQuick
import Convertis.Views

// The numeric keypad of the typed answers, along the bottom of the screen: ten
// digit keys, the comma, delete and validate. Each key is a part t0 … t9,
// tVirgule, tDelete, tValide with its face `fond` (the program tints it) and,
// for the digits, the label `val` that the program writes.
Vue {
    id: clavier
    width: 1024
    height: 222.25

    component Touche: Item {
        id: touche
        property string nom
        property alias etiquette: label.text
        property alias taille: label.taille
        property bool enfonce: false
        width: 112
        height: 91
        Accessible.role: Accessible.Button
        Accessible.name: touche.nom !== "" ? touche.nom : label.text
        transform: Relief { cible: touche; enfonce: touche.enfonce }
        Rectangle {
            id: face
            objectName: "fond"
            anchors.fill: parent
            radius: 18
            color: Style.panneau
            border.color: Style.trait
            border.width: 3
        }
        Texte {
            id: label
            objectName: "val"
            anchors.fill: parent
            anchors.margins: 6
            taille: 56
            font.bold: true
            textFormat: Text.PlainText
            color: Style.encreSur(face.color) // readable on whatever tint the program gives
        }
    }

    Lueur {
        anchors.fill: parent
        anchors.margins: -25
        anchors.bottomMargin: 0
    }
    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: -30 // square bottom corners, off the screen
        radius: 28
        color: Style.fond
    }

    // Two rows of five digits, each followed by the key beside it, so that Tab reads the
    // keys as they lie: 1 to 5 and the comma, then 6 to 0 and delete.
    Repeater {
        model: 5
        Touche {
            required property int index
            objectName: "t" + (index + 1)
            x: 16 + index * 122
            y: 14
        }
    }
    Touche {
        objectName: "tVirgule"
        nom: "Virgule"
        etiquette: ","
        taille: 72
        x: 628
        y: 14
        width: 160
    }
    Repeater {
        model: 5
        Touche {
            required property int index
            objectName: "t" + ((index + 6) % 10)
            x: 16 + index * 122
            y: 117
        }
    }
    Touche {
        objectName: "tDelete"
        nom: "Effacer"
        etiquette: "Effacer"
        taille: 34
        x: 628
        y: 117
        width: 160
    }
    Touche {
        objectName: "tValide"
        nom: "Valider"
        etiquette: "Valider"
        taille: 42
        x: 800
        y: 14
        width: 208
        height: 194
    }
}
