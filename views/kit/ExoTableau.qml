pragma ComponentBehavior: Bound
import QtQuick
import Convertis.Views

// Place a number in the table: the number to drag and its fixed copy on the
// start row, the conversion table, then the conversion to type. The keypad
// covers the bottom of the screen while the pupil types; the correction comes
// there afterwards, leaving the table in view for the right placement.
Vue {
    id: exo
    width: 1280
    height: 860

    property int categorie: 1
    property int nbTuiles: 8
    property real largeurTuile: 62
    property real pasTuile: 78
    property alias nbCellules: tab.nbCellules
    property alias parColonne: tab.parColonne
    property alias premierRang: tab.premierRang
    property alias symboles: tab.symboles
    property alias positions: tab.positions
    property alias teintes: tab.teintes
    property alias cube: tab.cube

    // The x of the table's centre, from which the drop positions count, and
    // the number's y when its tiles stand over the table's cells.
    readonly property real centre: tab.x + tab.origine.x
    readonly property real hautTuiles: 84
    readonly property real ligneTableau: tab.y + (tab.hautCellules + tab.basCellules - hautTuiles) / 2
    readonly property real yDepart: 60
    // A release counts as a drop on the table only with the tiles' middle over
    // its columns; higher up, the number goes back to its start.
    readonly property real yPose: tab.y + tab.hautColonnes - hautTuiles / 2
    readonly property real xDepart: centre - 150 - (largeurTuile + pasTuile * (nbTuiles - 1)) / 2
    lecture: consigne.text + " " + depart.valeur + " " + unite1.lu
    // Where the number stands, written by the program after each move ("" at its start).
    property string placeNombre: ""

    Texte {
        id: consigne
        x: 40
        y: 4
        width: parent.width - 80
        height: 52
        taille: 34
        font.bold: true
        horizontalAlignment: Text.AlignLeft
        text: "1. Place ce nombre dans le tableau."
    }

    // A unit and, for volumes, its raised 3 right against it, as in print; the
    // texts are centred on the row, their line a little taller than it.
    component Unite: Row {
        id: u
        property alias nom: symbole.objectName
        property alias nomExposant: exposant.objectName
        property alias suite: apres.text
        // The unit as a reader says it, with its raised 3 and what follows it.
        readonly property string lu: symbole.text + (exo.cube ? "\u00B3" : "")
                                     + (apres.visible ? apres.text : "")
        height: parent.height
        Texte {
            id: symbole
            width: implicitWidth
            height: implicitHeight
            anchors.verticalCenter: parent.verticalCenter
            taille: 56
            font.bold: true
            fontSizeMode: Text.FixedSize
            wrapMode: Text.NoWrap
        }
        Texte {
            id: exposant
            visible: exo.cube
            width: implicitWidth
            height: implicitHeight
            anchors.verticalCenter: parent.verticalCenter
            taille: 56
            font.bold: true
            fontSizeMode: Text.FixedSize
            text: "³"
            Accessible.name: "cube"
        }
        Texte {
            id: apres
            visible: exo.cube && text !== ""
            width: implicitWidth
            height: implicitHeight
            anchors.verticalCenter: parent.verticalCenter
            taille: 56
            font.bold: true
            fontSizeMode: Text.FixedSize
        }
    }

    component Tuiles: Item {
        id: rangee
        property bool fixe: true
        // The number its tiles show, read as one.
        readonly property string valeur: {
            let s = ""
            for (let i = 0; i < children.length; ++i)
                if (children[i].texte !== undefined) s += children[i].texte
            return s
        }
        width: exo.largeurTuile + exo.pasTuile * (exo.nbTuiles - 1)
        height: exo.hautTuiles
        // The tiles that show, right-aligned in the row: what the focus ring goes round.
        readonly property int pleines: {
            let n = 0
            for (let i = 0; i < children.length; ++i)
                if (children[i].texte !== undefined && children[i].texte !== "") ++n
            return n
        }
        readonly property rect cadreFocus: Qt.rect((exo.nbTuiles - Math.max(1, pleines)) * exo.pasTuile, 0,
                                                   width - (exo.nbTuiles - Math.max(1, pleines)) * exo.pasTuile,
                                                   height)
        Repeater {
            model: exo.nbTuiles
            Rectangle {
                id: tuile
                required property int index
                x: index * exo.pasTuile
                width: exo.largeurTuile
                height: rangee.height
                readonly property string texte: chiffre.text
                radius: 10
                visible: chiffre.text !== ""
                color: rangee.fixe ? "#EEF0F3" : "#FFFFFF"
                border.color: rangee.fixe ? "#B7BEC8" : Style.teinte(exo.categorie)
                border.width: 3
                Text {
                    id: chiffre
                    objectName: "txt_" + tuile.index
                    anchors.fill: parent
                    font.family: Style.police
                    // A digit and its comma fit the narrow tiles of areas and volumes.
                    font.pixelSize: Math.min(64, exo.largeurTuile)
                    font.bold: true
                    color: rangee.fixe ? Style.encreDouce : Style.encre
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    // The number that moves says its value whole, in its own name.
                    Accessible.ignored: !rangee.fixe
                }
            }
        }
    }

    Tuiles {
        id: depart
        objectName: "nombre2"
        x: exo.xDepart
        y: exo.yDepart
    }
    Unite {
        id: unite1
        x: exo.xDepart + exo.largeurTuile + exo.pasTuile * (exo.nbTuiles - 1) + 14
        y: exo.yDepart
        height: exo.hautTuiles
        nom: "uniteText1"
        nomExposant: "exposant1"
    }

    TableauConversion {
        id: tab
        objectName: "tableau"
        x: (exo.width - width) / 2
        // The marker's tag, above the columns, clears the number's start row.
        y: exo.yDepart + exo.hautTuiles + 6
        categorie: exo.categorie
    }

    // The second step as a reader says it when the keypad comes in: its instruction, then the
    // conversion to type.
    Item {
        objectName: "lectureConversion"
        y: consigne01.y
        width: exo.width
        height: reponse.y + reponse.height - y
        Accessible.role: Accessible.StaticText
        Accessible.name: Style.enClair(consigne01.text.trim() + " " + nombreText.lu + " ? " + unite2.lu)
    }
    TexteRiche {
        id: consigne01
        objectName: "consigne01"
        x: 40
        y: tab.y + tab.basCellules + 6
        width: parent.width - 80
        height: 48
        taille: 34
        font.bold: true
        horizontalAlignment: Text.AlignLeft
    }
    // Above the keypad, which covers the bottom of the view once it has come in,
    // and above the correction, which comes there afterwards.
    Row {
        id: reponse
        anchors.horizontalCenter: parent.horizontalCenter
        y: tab.y + tab.basCellules + 56
        height: 80
        spacing: 16
        Unite {
            id: nombreText
            nom: "nombreText"
            suite: "\u00a0="
        }
        Rectangle {
            width: Math.max(170, saisie.implicitWidth + 50)
            height: parent.height
            radius: 20
            color: Style.fond
            border.color: Style.trait
            border.width: 3
            Text {
                id: saisie
                objectName: "saisie"
                anchors.centerIn: parent
                font.family: Style.police
                font.pixelSize: 60
                font.bold: true
                color: Style.neutre
                textFormat: Text.PlainText
                // What the pupil typed: the entry's text, "?" while empty.
                Accessible.role: Accessible.EditableText
                Accessible.name: "Ta réponse"
                Accessible.readOnly: true
            }
        }
        Unite {
            id: unite2
            nom: "uniteText2"
            nomExposant: "exposant3"
        }
    }

    // Above everything else, so that it passes over the table while dragged.
    Tuiles {
        objectName: "nombre"
        fixe: false
        x: exo.xDepart
        y: exo.yDepart
        Accessible.role: Accessible.Button
        Accessible.name: Style.enClair("Nombre à placer dans le tableau\u00A0: " + depart.valeur + " "
                                       + unite1.lu)
                         + (exo.placeNombre === "" ? "" : ". " + exo.placeNombre)
        Accessible.description: "Déplace-le avec les flèches gauche et droite, puis pose-le avec Entrée."
    }

    CorrectionTableau {
        objectName: "correction"
        x: (exo.width - width) / 2
        y: reponse.y + reponse.height + 8
        height: exo.height - y - 16 // its glow shows below it
    }
}
