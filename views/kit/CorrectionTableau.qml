import QtQuick
import Convertis.Views

// The correction of a number placed in the table. State "1": both were right.
// State "2": a box for the placement (`box01`) and one for the value typed
// (`box02`), each in state "1" when wrong and "2" when right, then the right
// conversion in `val` and `val2`; the table above shows the right placement.
Item {
    id: correction
    width: 1160
    height: 360
    state: "1"
    Accessible.role: Accessible.Pane
    Accessible.name: bravo.visible ? bravo.text : "Correction"

    Panneau {
        anchors.fill: parent
    }

    component Verdict: Row {
        id: boite
        property string libelle
        property bool juste: state === "2"
        state: "1"
        height: 60
        spacing: 14
        Rectangle {
            width: 56
            height: 56
            radius: 28
            color: boite.juste ? Style.juste : Style.faux
            Image {
                anchors.fill: parent
                anchors.margins: 9
                sourceSize: Qt.size(64, 64)
                source: Style.image(boite.juste ? "coche" : "croix")
            }
        }
        Texte {
            width: implicitWidth
            height: 56
            taille: 32
            fontSizeMode: Text.FixedSize
            text: boite.libelle + (boite.juste ? " : juste" : " : faux")
        }
        states: [State { name: "1" }, State { name: "2" }]
    }

    Rectangle {
        id: marque
        x: 36
        y: 36
        width: 120
        height: 120
        radius: width / 2
        color: Style.juste
        Image {
            id: signe
            anchors.fill: parent
            anchors.margins: 18
            sourceSize: Qt.size(128, 128)
            source: Style.image("coche")
        }
    }
    Texte {
        id: bravo
        x: 190
        y: 40
        width: 900
        height: 90
        taille: 64
        font.bold: true
        color: Style.justeTexte
        horizontalAlignment: Text.AlignLeft
        text: "Bravo !"
    }
    Texte {
        id: felicitations
        x: 190
        y: 134
        width: 900
        height: 60
        taille: 36
        horizontalAlignment: Text.AlignLeft
        text: "Le nombre est bien placé et la conversion est juste."
    }

    Verdict {
        id: box01
        objectName: "box01"
        x: 190
        y: 24
        libelle: "Placement dans le tableau"
    }
    Verdict {
        id: box02
        objectName: "box02"
        x: 190
        y: 90
        libelle: "Conversion"
    }
    TexteRiche {
        id: val
        objectName: "val"
        x: 190
        y: 160
        width: 930
        height: 56
        taille: 32
        color: Style.encreDouce
        horizontalAlignment: Text.AlignLeft
    }
    TexteRiche {
        id: val2
        objectName: "val2"
        x: 190
        y: 214
        width: 930
        height: 60
        taille: 38
        font.bold: true
        horizontalAlignment: Text.AlignLeft
    }

    BoutonContinuer {
        x: parent.width - width - 36
        y: parent.height - height - 24
        width: 320
        height: 70
    }

    states: [
        State {
            name: "1"
            PropertyChanges { target: box01; visible: false }
            PropertyChanges { target: box02; visible: false }
            PropertyChanges { target: val; visible: false }
            PropertyChanges { target: val2; visible: false }
        },
        State {
            name: "2"
            PropertyChanges { target: marque; color: Style.faux }
            PropertyChanges { target: signe; source: Style.image("croix") }
            PropertyChanges { target: bravo; visible: false }
            PropertyChanges { target: felicitations; visible: false }
        }
    ]
}
