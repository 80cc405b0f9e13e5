pragma ComponentBehavior: Bound
import QtQuick
import Convertis.Views

// The view of a "compare two measures" exercise: the two measures with the
// sign still to be chosen between them, the three sign buttons, validate, and
// the correction panel that slides up over the buttons. With `exposants`
// (volumes) every measure is followed by a field for its raised 3.
Vue {
    id: exo
    property int categorie: 1
    property bool exposants: false
    width: 1280
    height: 640
    // The sign still to be chosen is asked in words; once chosen, it is said.
    lecture: consigne.text + " " + gauche.lu + (motsDuSigne(ordre.text) !== ""
             ? " " + motsDuSigne(ordre.text) + " " : ", quel signe\u00A0? ") + droite.lu
    // The signs of the buttons, and the words a reader says for each.
    readonly property var signes: Catalogue.signesComparaison()
    function motsDuSigne(symbole) {
        for (const s of signes)
            if (s[0] === symbole) return s[1]
        return ""
    }

    Texte {
        id: consigne
        x: 60
        y: 10
        width: parent.width - 120
        height: 60
        taille: 38
        font.bold: true
        color: Style.teinte(exo.categorie)
        text: "Compare les deux mesures\u00A0:"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Panneau {
        x: 60
        y: 80
        width: parent.width - 120
        height: 190
        Row {
            anchors.centerIn: parent
            spacing: 0
            Mesure { id: gauche; nom: "valG"; exposant: exposantG }
            Exposant { id: exposantG; nom: exo.exposants ? "exposantG" : "" }
            Text {
                id: ordre
                objectName: "valOrdre"
                width: 170
                font.family: Style.police
                font.pixelSize: 64
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                color: Style.neutreTexte
                text: "..."
                // The sign chosen, in words; the dots until then.
                Accessible.role: Accessible.StaticText
                Accessible.name: exo.motsDuSigne(text) || "Signe à choisir"
            }
            Mesure { id: droite; nom: "valD"; exposant: exposantD }
            Exposant { id: exposantD; nom: exo.exposants ? "exposantD" : "" }
        }
    }

    Row {
        objectName: "selecteur"
        // Out of the reader's tree and of Tab while it is transparent.
        visible: opacity > 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: 330
        spacing: 60
        Repeater {
            model: exo.signes
            Bouton {
                required property int index
                required property var modelData
                objectName: "bt" + (index + 1)
                width: 170
                height: 140
                radius: 28
                teinte: Style.couleur(exo.categorie)
                accent: Style.teinte(exo.categorie)
                taille: 90
                texte: modelData[0]
                // One sign among three, the one chosen checked.
                Accessible.role: Accessible.RadioButton
                Accessible.name: "La première mesure est " + modelData[1] + " la seconde"
                Accessible.checkable: true
                Accessible.checked: ordre.text === modelData[0]
            }
        }
    }

    Bouton {
        objectName: "btValider"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 510
        width: 320
        height: 100
        teinte: Style.juste
        taille: 44
        texte: "Valider"
        Accessible.role: Accessible.Button
        Accessible.name: "Valider"
    }

    Item {
        id: correction
        objectName: "correction"
        x: 90
        y: 300
        width: 1100
        height: 320
        state: "1"
        Accessible.role: Accessible.Pane
        // Out of the reader's tree and of Tab while it is transparent.
        visible: opacity > 0
        // Read whole when it takes the focus: the verdict, or the correction line by line and
        // what went wrong.
        Accessible.name: {
            if (state !== "2") return bravo.text + " " + bonSigne.text
            let mots = "Correction\u00A0:"
            for (let i = 0; i < lignes.count; ++i)
                if (lignes.itemAt(i)) mots += " " + lignes.itemAt(i).lu + "."
            return Style.enClair(diagnostic.visible ? mots + " " + diagnostic.text : mots)
        }

        Panneau {
            anchors.fill: parent
        }
        MarqueCorrection {
            id: marque
            x: 40
            y: 40
            juste: correction.state !== "2"
        }
        Column {
            visible: correction.state === "1"
            x: 200
            y: 40
            Texte {
                id: bravo
                width: 860
                height: 90
                taille: 64
                font.bold: true
                color: Style.justeTexte
                horizontalAlignment: Text.AlignLeft
                text: "Bravo\u00A0!"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Texte {
                id: bonSigne
                width: 860
                height: 60
                taille: 38
                horizontalAlignment: Text.AlignLeft
                text: "Tu as choisi le bon signe."
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Column {
            visible: correction.state === "2"
            x: 190
            y: 20
            spacing: 0
            Repeater {
                id: lignes
                model: 3
                // Line i: without raised 3s one field; with them a measure, its 3,
                // the sign and the other measure, its 3.
                Row {
                    id: rang
                    required property int index
                    readonly property int ligne: index + 1
                    function nomVal(k) { return k === 1 ? "val" : "val" + k }
                    // The line as a reader says it, its raised 3s as cubes.
                    readonly property string lu: debut.lu + fin.lu
                    Mesure {
                        id: debut
                        nom: exo.exposants ? rang.nomVal(2 * rang.ligne - 1) : rang.nomVal(rang.ligne)
                        exposant: exposantDebut
                        taille: 40
                        font.bold: rang.ligne === 3
                    }
                    Exposant { id: exposantDebut; nom: exo.exposants ? "exposant0" + rang.ligne : ""; taille: 40; gras: rang.ligne === 3 }
                    Mesure {
                        id: fin
                        nom: exo.exposants ? rang.nomVal(2 * rang.ligne) : ""
                        exposant: exposantFin
                        taille: 40
                        font.bold: rang.ligne === 3
                    }
                    Exposant { id: exposantFin; nom: exo.exposants ? "exposant0" + (rang.ligne + 3) : ""; taille: 40; gras: rang.ligne === 3 }
                }
            }
        }
        Texte {
            id: diagnostic
            objectName: "diagnostic"
            visible: text !== "" && correction.state === "2"
            x: 190
            y: 224
            width: 560
            height: 80
            taille: 28
            color: Style.encreDouce
            horizontalAlignment: Text.AlignLeft
        }

        BoutonContinuer {
            x: parent.width - width - 40
            y: parent.height - height - 24
        }
    }

    // A measure of the line: its text as wide as it is.
    component Mesure: Text {
        property string nom
        property int taille: 64
        // Its raised 3, when it has one, and the measure as a reader says it.
        property Exposant exposant: null
        readonly property string lu: text + (exposant && exposant.visible
                                             && exposant.text === "3" ? "\u00B3" : "")
        objectName: nom
        font.family: Style.police
        font.pixelSize: taille
        color: Style.encre
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: Style.enClair(lu)
    }
    // The raised 3 of a volume unit, right after its measure.
    component Exposant: Item {
        id: exposant
        // The program writes "3"; it is drawn as the font's own ³, at the size
        // and weight of its measure, as the other volume exercises draw it.
        property string nom
        property string text
        property int taille: 64
        property bool gras: false
        objectName: nom
        visible: nom !== ""
        width: signe.implicitWidth
        height: signe.implicitHeight
        Accessible.ignored: true
        Text {
            id: signe
            font.family: Style.police
            font.pixelSize: exposant.taille
            font.bold: exposant.gras
            color: Style.encre
            textFormat: Text.PlainText
            text: exposant.text === "3" ? "\u00B3" : exposant.text
        }
    }
}
