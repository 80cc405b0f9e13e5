import QtQuick
import Convertis.Views

// The correction of a number placed in the table. State "1": both were right.
// State "2": a box for the placement (`box01`) and one for the value typed
// (`box02`), each in state "1" when wrong and "2" when right, then the right
// conversion in `val` and `val2`; the table above shows the right placement.
// It is laid out to fit under the answer row, which stays in view.
Item {
    id: correction
    width: 1160
    height: 272
    state: "1"
    Accessible.role: Accessible.Pane
    // Out of the reader's tree and of Tab while it is transparent.
    visible: opacity > 0
    // Read whole: the praise, or each verdict and then the lines the panel shows.
    Accessible.name: {
        if (bravo.visible) return bravo.text + " " + felicitations.text
        return box01.lu + ". " + box02.lu + "." + Style.lignesDites([val, val2, diagnostic])
    }

    Panneau {
        anchors.fill: parent
    }

    component Verdict: Row {
        id: boite
        property string libelle
        property bool feminin: false // the verdict agrees with its noun
        property bool juste: state === "2"
        readonly property string lu: libelle + (juste ? "\u00A0: juste" : feminin ? "\u00A0: fausse" : "\u00A0: faux")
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
                sourceSize.width: 64
                sourceSize.height: 64
                source: Style.image(boite.juste ? "coche" : "croix")
            }
        }
        Texte {
            width: implicitWidth
            height: 56
            taille: 32
            fontSizeMode: Text.FixedSize
            text: boite.lu
        }
        states: [State { name: "1" }, State { name: "2" }]
    }

    Rectangle {
        id: marque
        x: 30
        y: 24
        width: 104
        height: 104
        radius: width / 2
        color: Style.juste
        Image {
            id: signe
            anchors.fill: parent
            anchors.margins: 16
            sourceSize.width: 128
            sourceSize.height: 128
            source: Style.image("coche")
        }
    }
    Texte {
        id: bravo
        x: 166
        y: 24
        width: 900
        height: 80
        taille: 60
        font.bold: true
        color: Style.justeTexte
        horizontalAlignment: Text.AlignLeft
        text: "Bravo\u00A0!"
    }
    Texte {
        id: felicitations
        x: 166
        y: 108
        width: 900
        height: 56
        taille: 34
        horizontalAlignment: Text.AlignLeft
        text: "Le nombre est bien placé et la conversion est juste."
    }

    Row {
        x: 166
        y: 16
        spacing: 48
        Verdict {
            id: box01
            objectName: "box01"
            libelle: "Placement dans le tableau"
        }
        Verdict {
            id: box02
            objectName: "box02"
            libelle: "Conversion"
            feminin: true
        }
    }
    TexteRiche {
        id: val
        objectName: "val"
        x: 166
        y: 80
        width: 960
        height: 44
        taille: 30
        color: Style.encreDouce
        horizontalAlignment: Text.AlignLeft
    }
    TexteRiche {
        id: val2
        objectName: "val2"
        x: 166
        y: 124
        width: 960
        height: 56
        taille: 38
        font.bold: true
        horizontalAlignment: Text.AlignLeft
    }

    Texte {
        id: diagnostic
        objectName: "diagnostic"
        visible: text !== ""
        x: 166
        y: 184
        width: 600
        height: 80
        taille: 28
        color: Style.encreDouce
        horizontalAlignment: Text.AlignLeft
    }

    BoutonContinuer {
        x: parent.width - width - 30
        y: parent.height - height - 12
    }

    states: [
        State {
            name: "1"
            PropertyChanges { target: box01; visible: false }
            PropertyChanges { target: box02; visible: false }
            PropertyChanges { target: val; visible: false }
            PropertyChanges { target: val2; visible: false }
            PropertyChanges { target: diagnostic; visible: false }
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
