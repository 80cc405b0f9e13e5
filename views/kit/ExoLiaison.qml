pragma ComponentBehavior: Bound
import QtQuick
import Convertis.Views

// The view of a "link equal measures" exercise. The program builds the dots
// of each question in `zoneDots`; validate shows once every dot is linked.
// After a wrong answer the pupil's links and the right ones stand side by side
// at half size, under the captions of `sousRep`.
Vue {
    id: exo
    property int categorie: 1
    width: 1280
    height: 720
    lecture: consigne.text

    Texte {
        id: consigne
        x: 60
        y: 10
        width: parent.width - 120
        height: 60
        taille: 38
        font.bold: true
        color: Style.teinte(exo.categorie)
        text: "Relie chaque mesure à la mesure qui lui est égale\u00A0:"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Item {
        objectName: "zoneDots"
        x: 0
        y: 80
        width: parent.width
        height: 460
    }

    Item {
        objectName: "sousRep"
        // Out of the reader's tree and of Tab while it is transparent.
        visible: opacity > 0
        x: 0
        y: 76
        width: parent.width
        height: 50
        Repeater {
            model: ["Tes réponses", "La correction"]
            Texte {
                required property int index
                required property string modelData
                x: index * exo.width / 2
                width: exo.width / 2
                height: 50
                taille: 36
                font.bold: true
                color: Style.encreDouce
                text: modelData
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    Bouton {
        objectName: "btValider"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 590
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
        y: 560
        width: 1100
        height: 150
        state: "1"
        // The right links, one line each, written by the program after a wrong answer:
        // a reader hears them after the message, as the drawing beside shows them.
        property var lignes: []
        Accessible.role: Accessible.Pane
        // Out of the reader's tree and of Tab while it is transparent.
        visible: opacity > 0
        Accessible.name: state === "2" && lignes.length > 0
                         ? Style.enClair("Correction\u00A0: " + lignes.join(". ") + ".")
                         : message.text

        Panneau {
            anchors.fill: parent
        }
        MarqueCorrection {
            x: 24
            y: 20
            width: 110
            height: 110
            juste: correction.state !== "2"
        }
        Texte {
            id: message
            x: 160
            y: 15
            width: 520
            height: 120
            taille: 38
            font.bold: true
            color: correction.state === "2" ? Style.encre : Style.justeTexte
            horizontalAlignment: Text.AlignLeft
            text: correction.state === "2" ? "La correction est à droite."
                                           : "Bravo\u00A0! Toutes tes liaisons sont justes."
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        BoutonContinuer {
            x: parent.width - width - 30
            y: (parent.height - height) / 2
        }
    }
}
