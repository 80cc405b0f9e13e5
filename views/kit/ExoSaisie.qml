import QtQuick
import Convertis.Views

// The view of an exercise answered on the numeric keypad: the instruction, then
// on a white panel the measure given, the answer field that the keypad fills and
// the target unit; below, the correction panel. The keypad covers the bottom of
// the screen while the pupil types, where the correction comes afterwards.
Vue {
    id: exo
    width: 1280
    height: 640
    lecture: consigne.text + " " + valeur.text + " = ? " + unite.text

    TexteRiche {
        id: consigne
        objectName: "consigne"
        x: 60
        y: 12
        width: parent.width - 120
        height: 76
        taille: 42
        font.bold: true
    }

    Panneau {
        id: panneau
        x: 60
        y: 100
        width: parent.width - 120
        height: 170

        Row {
            id: ligne
            anchors.centerIn: parent
            spacing: 20
            // The longest measures still fit the panel.
            scale: Math.min(1, (panneau.width - 60) / Math.max(1, width))

            TexteRiche {
                id: valeur
                objectName: "valeur"
                anchors.verticalCenter: parent.verticalCenter
                taille: 60
                font.bold: true
                wrapMode: Text.NoWrap
            }
            Texte {
                anchors.verticalCenter: parent.verticalCenter
                width: implicitWidth
                height: 80
                taille: 60
                font.bold: true
                text: "="
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(170, saisie.implicitWidth + 50)
                height: 110
                radius: 20
                color: Style.fond
                border.color: Style.trait
                border.width: 3
                Text {
                    id: saisie
                    objectName: "saisie"
                    anchors.centerIn: parent
                    font.family: Style.police
                    font.pixelSize: 64
                    font.bold: true
                    color: Style.neutre
                    textFormat: Text.PlainText
                    // What the pupil typed: the entry's text, "?" while empty.
                    Accessible.role: Accessible.EditableText
                    Accessible.name: "Ta réponse"
                    Accessible.readOnly: true
                }
            }
            TexteRiche {
                id: unite
                objectName: "text_unite"
                anchors.verticalCenter: parent.verticalCenter
                taille: 60
                font.bold: true
                wrapMode: Text.NoWrap
            }
        }
    }

    CorrectionSaisie {
        objectName: "correction"
        x: 90
        y: 290
    }
}
