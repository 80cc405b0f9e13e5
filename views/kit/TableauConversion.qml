pragma ComponentBehavior: Bound
import QtQuick
import Convertis.Views

// The conversion table: one column per unit, largest on the left, one cell
// per digit (two per column for areas, three for volumes), the unit
// symbols above, and the marker that names the unit the digits are read in.
// Its own coordinates have their origin at `origine`: the marker stands at
// origine.x plus the place of its unit.
Item {
    id: tableau
    property int nbCellules: 12
    property int parColonne: 1
    property int premierRang: 0
    property var symboles: []   // by unit, largest first; "" for a column without a symbol
    property var positions: []  // the marker's place over each unit
    property var teintes: []    // the wash of each unit's column, by its group
    property bool cube: false
    property int categorie: 1
    // What a reader says of the marker where the program lets the keyboard move it: its column,
    // written by the program, then the line the number reads as there. "" elsewhere.
    property string repere: ""
    property string ligne: ""

    readonly property int nbColonnes: nbCellules / parColonne
    readonly property real pas: positions.length > 1
        ? (positions[positions.length - 1] - positions[0]) / (positions.length - 1) : 100
    readonly property real centre0: positions.length > 0 ? positions[0] - premierRang * pas : 0
    readonly property real marge: 150
    readonly property real largeurCellule: pas / parColonne
    readonly property point origine: Qt.point(marge - (centre0 - pas / 2), 150)
    readonly property real gauche: marge
    readonly property real hautColonnes: 92
    readonly property real hautCellules: 168
    readonly property real basCellules: 290

    width: nbColonnes * pas + 2 * marge
    height: 300

    // Columns: a wash by unit group, a symbol on top, a firm line between units
    // and a light one between the cells of a unit.
    Repeater {
        model: tableau.nbColonnes
        Rectangle {
            id: colonne
            required property int index
            readonly property int unite: index - tableau.premierRang
            readonly property string symbole: unite >= 0 && unite < tableau.symboles.length
                                              ? tableau.symboles[unite] : ""
            x: tableau.gauche + index * tableau.pas
            y: tableau.hautColonnes
            width: tableau.pas
            height: tableau.basCellules - y
            color: symbole !== "" ? tableau.teintes[unite] : Catalogue.lavisSansUnite
            border.color: "#8E97A4"
            border.width: 2

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                height: tableau.hautCellules - tableau.hautColonnes - 8
                // A long symbol (dam, dag, daL) keeps a margin inside its narrow column.
                scale: Math.min(1, (parent.width - 18) / Math.max(1, width))
                visible: parent.symbole !== ""
                Text {
                    height: parent.height
                    font.family: Style.police
                    font.pixelSize: tableau.cube ? 34 : 36
                    font.bold: true
                    color: Style.encre
                    verticalAlignment: Text.AlignVCenter
                    text: colonne.symbole
                    Accessible.role: Accessible.StaticText
                    Accessible.name: Style.enClair(tableau.cube ? text + "\u00B3" : text)
                }
                Text {
                    visible: tableau.cube
                    y: 10
                    font.family: Style.police
                    font.pixelSize: 24
                    font.bold: true
                    color: Style.encre
                    text: "3"
                }
            }
            Rectangle {
                y: tableau.hautCellules - tableau.hautColonnes
                width: parent.width
                height: 2
                color: "#8E97A4"
            }
            Repeater {
                model: tableau.parColonne - 1
                Rectangle {
                    required property int index
                    x: (index + 1) * tableau.largeurCellule - 1
                    y: tableau.hautCellules - tableau.hautColonnes + 10
                    width: 2
                    height: tableau.basCellules - tableau.hautCellules - 20
                    color: "#B7BEC8"
                }
            }
        }
    }

    Repeater {
        model: tableau.nbCellules
        Text {
            required property int index
            objectName: "txt_" + index
            x: tableau.gauche + index * tableau.largeurCellule
            y: tableau.hautCellules
            width: tableau.largeurCellule
            height: tableau.basCellules - tableau.hautCellules
            font.family: Style.police
            font.pixelSize: Math.min(84, tableau.largeurCellule * 1.05)
            font.bold: true
            color: Catalogue.chiffre
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    // The marker: a tag with the unit over a frame around its column, and the
    // decimal comma at the column's right edge.
    Item {
        id: marque
        objectName: "marque"
        visible: false
        x: tableau.origine.x
        y: 0

        // The marker as one control: its frame and the tag above it.
        Item {
            objectName: "repere"
            x: cadre.x
            width: cadre.width
            height: cadre.y + cadre.height
            Accessible.role: Accessible.Button
            Accessible.ignored: tableau.repere === ""
            Accessible.name: tableau.repere + (tableau.ligne === "" ? "" : "\u00A0: " + Style.enClair(tableau.ligne))
            Accessible.description: "Déplace-le avec les flèches gauche et droite pour lire ce nombre dans une autre unité."
        }
        Rectangle {
            id: cadre
            x: -tableau.pas / 2 - 3
            y: tableau.hautColonnes - 6
            width: tableau.pas + 6
            height: tableau.basCellules - y + 6
            color: "transparent"
            border.color: Style.teinte(tableau.categorie)
            border.width: 6
            radius: 6
        }
        // The tag: the unit's symbol in a box centred over its column, and the
        // long name, when there is one, as a flag on the side of the table that
        // has room (rightwards from the left half, leftwards from the right half),
        // so that the symbol never stands over a neighbouring column.
        Rectangle {
            id: etiquette
            readonly property real largeurUnite: unite.contentWidth
                                                 + (cube.text !== "" ? cube.contentWidth + 2 : 0)
            readonly property real largeurSymbole: Math.max(tableau.pas + 6, largeurUnite + 28)
            readonly property real largeurNom: nomLong.text === "" ? 0 : nomLong.implicitWidth + 26
            readonly property bool versGauche: marque.x > tableau.width / 2
            readonly property real xSymbole: versGauche ? largeurNom : 0
            x: -largeurSymbole / 2 - xSymbole
            y: 0
            width: largeurSymbole + largeurNom
            height: 82
            radius: 16
            color: Style.teinte(tableau.categorie)
            Text {
                id: unite
                objectName: "unite"
                x: etiquette.xSymbole + (etiquette.largeurSymbole - etiquette.largeurUnite) / 2
                width: implicitWidth
                height: parent.height
                font.family: Style.police
                font.pixelSize: 42
                font.bold: true
                color: "#FFFFFF"
                verticalAlignment: Text.AlignVCenter
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                id: cube
                objectName: tableau.cube ? "cube" : ""
                x: unite.x + unite.contentWidth + 2
                y: 8
                font.family: Style.police
                font.pixelSize: 26
                font.bold: true
                color: "#FFFFFF"
                text: tableau.cube ? "3" : ""
            }
            // A thin line between the symbol and the long name.
            Rectangle {
                visible: etiquette.largeurNom > 0
                x: etiquette.versGauche ? etiquette.largeurNom - 1 : etiquette.largeurSymbole - 1
                y: 14
                width: 2
                height: parent.height - 28
                color: "#FFFFFF"
                opacity: 0.5
            }
            Text {
                id: nomLong
                objectName: "uniteL"
                x: etiquette.versGauche ? 12 : etiquette.largeurSymbole + 14
                width: implicitWidth
                height: parent.height
                font.family: Style.police
                font.pixelSize: 26
                color: "#FFFFFF"
                lineHeight: 0.9
                verticalAlignment: Text.AlignVCenter
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        // The comma, large and in ink, edged in white so that it reads over the
        // frame's line at the column's right edge.
        Text {
            objectName: "virgule"
            visible: false
            x: tableau.pas / 2 - width / 2 + 2
            y: tableau.hautCellules + 6
            width: 40
            height: tableau.basCellules - tableau.hautCellules
            font.family: Style.police
            font.pixelSize: 120
            font.bold: true
            color: Style.encre
            style: Text.Outline
            styleColor: "#FFFFFF"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: ","
            Accessible.role: Accessible.StaticText
            Accessible.name: "virgule"
        }
    }
}
