import QtQuick
import Convertis.Views

// The correction of a "choose the adapted unit" answer. State "1": the
// answer was right, a word of praise. State "2": it was wrong, the program
// writes the adapted unit in `val` and the completed sentence in `val2`, and
// in `diagnostic` what went wrong when the choice shows it.
Item {
    id: correction
    width: 1100
    height: 300
    state: "1"
    // Out of the reader's tree and of Tab while it is transparent.
    visible: opacity > 0

    // Read as a whole by screen readers: the verdict, then the lines it shows.
    Accessible.role: Accessible.Grouping
    Accessible.name: {
        let mots = marque.nom
        for (const ligne of [bravo, felicitations, val, val2, diagnostic])
            if (ligne.visible && ligne.text !== "")
                mots += (mots === "" ? "" : " ") + ligne.text
        return Style.enClair(mots)
    }

    Panneau {
        anchors.fill: parent
    }

    Rectangle {
        id: marque
        x: 40
        y: 40
        width: 150
        height: 150
        radius: width / 2
        color: Style.juste
        // What the cross says to a pupil who cannot see it.
        property string nom
        Image {
            asynchronous: true
            id: signe
            anchors.fill: parent
            anchors.margins: 20
            sourceSize.width: 128
            sourceSize.height: 128
            source: Style.image("coche")
        }
    }

    Texte {
        id: bravo
        x: 230
        y: 34
        width: 830
        height: 90
        taille: 64
        font.bold: true
        color: Style.justeTexte
        horizontalAlignment: Text.AlignLeft
        text: "Bravo\u00A0!"
    }
    Texte {
        id: felicitations
        x: 230
        y: 124
        width: 830
        height: 60
        taille: 38
        horizontalAlignment: Text.AlignLeft
        text: "Tu as choisi la bonne unité."
    }

    Texte {
        id: val
        objectName: "val"
        x: 230
        y: 24
        width: 830
        height: 64
        taille: 36
        minimumPixelSize: 30
        color: Style.encreDouce
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
        // The unit said in full, as the panel reads it.
        Accessible.name: Style.enClair(text)
    }
    Texte {
        id: val2
        objectName: "val2"
        x: 230
        y: 90
        width: 830
        height: 104
        taille: 38
        minimumPixelSize: 30
        font.bold: true
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
        Accessible.name: Style.enClair(text)
    }

    Texte {
        id: diagnostic
        objectName: "diagnostic"
        visible: text !== ""
        x: 230
        y: 200
        width: 470
        height: 90
        taille: 28
        color: Style.encreDouce
        horizontalAlignment: Text.AlignLeft
    }

    BoutonContinuer {
        x: parent.width - width - 40
        y: 206
        width: 340
        height: 74
    }

    states: [
        State {
            name: "1"
            PropertyChanges { target: val; visible: false }
            PropertyChanges { target: val2; visible: false }
            PropertyChanges { target: diagnostic; visible: false }
        },
        State {
            name: "2"
            PropertyChanges { target: marque; color: Style.faux; nom: "Ce n'est pas la bonne unité." }
            PropertyChanges { target: signe; source: Style.image("croix") }
            PropertyChanges { target: bravo; visible: false }
            PropertyChanges { target: felicitations; visible: false }
        }
    ]
}
