import QtQuick
import Convertis.Views

// The correction of a typed answer, inside its exercise view. State "1": the
// answer was right, a word of praise. State "2": it was wrong, the program
// writes the right conversion line by line in `val`, `val2`, `val3`, and shows
// the explanations `blocTexte1` and `blocTexte2` beside lines 2 and 3 when the
// conversion goes through litres and cubic decimetres; `diagnostic` says,
// beside continue, what went wrong when the answer shows it.
Item {
    id: correction
    width: 1100
    height: 330
    state: "1"
    Accessible.role: Accessible.Pane
    // Out of the reader's tree and of Tab while it is transparent.
    visible: opacity > 0
    // Read whole when it takes the focus: the praise, or the correction line by line, each
    // measure said in words, and what went wrong.
    Accessible.name: {
        if (bravo.visible) return bravo.text + " " + felicitations.text
        return "Correction\u00A0:"
               + Style.lignesDites([val, blocTexte1, val2, blocTexte2, val3, diagnostic])
    }

    Panneau {
        anchors.fill: parent
    }

    Rectangle {
        id: marque
        x: 36
        y: 36
        width: 130
        height: 130
        radius: width / 2
        color: Style.juste
        Image {
            asynchronous: true
            id: signe
            anchors.fill: parent
            anchors.margins: 18
            sourceSize.width: 128
            sourceSize.height: 128
            source: Style.image("coche")
        }
    }

    Texte {
        id: bravo
        x: 200
        y: 40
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
        id: felicitations
        x: 200
        y: 134
        width: 860
        height: 60
        taille: 38
        horizontalAlignment: Text.AlignLeft
        text: "C'est la bonne réponse."
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    TexteRiche {
        id: val
        objectName: "val"
        x: 200
        y: 20
        width: 860
        height: 66
        taille: 34
        color: Style.encreDouce
        horizontalAlignment: Text.AlignLeft
    }
    TexteRiche {
        id: blocTexte1
        objectName: "blocTexte1"
        visible: false
        x: 200
        y: val2.y
        width: 270
        height: 70
        taille: 28
        color: Style.encreDouce
        horizontalAlignment: Text.AlignLeft
        text: "Comme 1\u00A0L = 1\u00A0dm³\u00A0:"
    }
    // The lines beside the explanations start just after the longer of them;
    // a line beside its explanation keeps its height, level with it.
    readonly property real apresBlocs: 200 + Math.max(blocTexte1.contentWidth, blocTexte2.contentWidth) + 18
    TexteRiche {
        id: val2
        objectName: "val2"
        x: blocTexte1.visible ? correction.apresBlocs : 200
        y: 92
        width: 1060 - x
        height: val3.text === "" && !blocTexte1.visible ? 140 : 70
        taille: 38
        font.bold: true
        horizontalAlignment: Text.AlignLeft
    }
    TexteRiche {
        id: blocTexte2
        objectName: "blocTexte2"
        visible: false
        x: 200
        y: val3.y
        width: 270
        height: 70
        taille: 28
        color: Style.encreDouce
        horizontalAlignment: Text.AlignLeft
        text: "Puis on convertit\u00A0:"
    }
    TexteRiche {
        id: val3
        objectName: "val3"
        x: blocTexte2.visible ? correction.apresBlocs : 200
        y: 166
        width: 1060 - x
        height: 70
        taille: 38
        font.bold: true
        horizontalAlignment: Text.AlignLeft
    }

    Texte {
        id: diagnostic
        objectName: "diagnostic"
        visible: text !== ""
        x: 200
        y: 240
        width: 520
        height: 80
        taille: 28
        color: Style.encreDouce
        horizontalAlignment: Text.AlignLeft
    }

    BoutonContinuer {
        x: parent.width - width - 36
        y: 244
        width: 320
        height: 70
    }

    states: [
        State {
            name: "1"
            PropertyChanges { target: val; visible: false }
            PropertyChanges { target: val2; visible: false }
            PropertyChanges { target: val3; visible: false }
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
