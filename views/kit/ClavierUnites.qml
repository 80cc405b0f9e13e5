pragma ComponentBehavior: Bound
import QtQuick
import Convertis.Views

// The conversion tool's keypad: the unit keys t10 ... on top, coloured by
// the program by unit group; below, the digits t0 to t9, the comma, delete
// and validate. As wide as the tool panel, resting on the screen's bottom.
Rectangle {
    id: clavier
    property int nbUnites: 7
    property bool cube: false
    readonly property real marge: 10
    readonly property real ecart: 8
    width: 1024
    height: cube ? 255.25 : 222.25
    color: "#E4E8EE"

    Rectangle {
        width: parent.width
        height: 3
        color: Style.trait
    }

    Repeater {
        model: clavier.nbUnites
        Touche {
            required property int index
            objectName: "t" + (10 + index)
            cube: clavier.cube
            taille: 42
            x: clavier.marge + index * (width + clavier.ecart)
            y: 12
            width: (clavier.width - 2 * clavier.marge - (clavier.nbUnites - 1) * clavier.ecart) / clavier.nbUnites
            height: clavier.cube ? 120 : 94
        }
    }

    // Digits 1 to 9, 0, the comma, then the two wider keys.
    readonly property real largeurChiffre: (width - 2 * marge - 12 * ecart - 2 * largeurLarge) / 11
    readonly property real largeurLarge: 118
    readonly property real yChiffres: cube ? 144 : 118
    Repeater {
        model: 10
        Touche {
            required property int index
            objectName: "t" + ((index + 1) % 10)
            x: clavier.marge + index * (width + clavier.ecart)
            y: clavier.yChiffres
            width: clavier.largeurChiffre
            height: 94
        }
    }
    Touche {
        objectName: "tVirgule"
        nom: "virgule"
        libelle: ","
        x: clavier.marge + 10 * (width + clavier.ecart)
        y: clavier.yChiffres
        width: clavier.largeurChiffre
        height: 94
    }
    Touche {
        objectName: "tDelete"
        nom: "Effacer"
        libelle: "Effacer"
        taille: 28
        x: clavier.marge + 11 * (clavier.largeurChiffre + clavier.ecart)
        y: clavier.yChiffres
        width: clavier.largeurLarge
        height: 94
    }
    Touche {
        objectName: "tValide"
        nom: "Valider"
        libelle: "Valider"
        taille: 28
        x: clavier.width - clavier.marge - width
        y: clavier.yChiffres
        width: clavier.largeurLarge
        height: 94
    }
}
