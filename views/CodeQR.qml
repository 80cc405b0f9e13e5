pragma ComponentBehavior: Bound
import QtQuick

// The window of the teacher's QR code. Page "1": the pupil types a name and
// a first name. Page "2": the code, drawn by the program over `cibleQR`,
// with the names beside it.
Item {
    id: fenetre
    readonly property bool code: state === "2"
    width: 1024
    height: 391
    state: "1"
    states: [State { name: "1" }, State { name: "2" }]

    Texte {
        x: fenetre.code ? 420 : 50
        y: 22
        width: fenetre.code ? 480 : 740
        height: 60
        taille: 38
        font.bold: true
        horizontalAlignment: Text.AlignLeft
        text: "Mon code QR pour l'enseignant"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    // Where the program puts the code: a square on the left of page 2.
    Rectangle {
        objectName: "cibleQR"
        visible: fenetre.code
        x: 40
        y: 25
        width: 341
        height: 341
        color: "#FFFFFF"
        // Takes the focus once drawn: a reader says that the code is there.
        Accessible.role: Accessible.Graphic
        Accessible.name: "Ton code QR pour l'enseignant"
        Accessible.ignored: !fenetre.code
    }

    component Etiquette: Texte {
        x: fenetre.code ? 420 : 50
        width: 180
        height: 76
        taille: 32
        color: Style.encreDouce
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.NoWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Etiquette { y: 100; text: "Nom" }
    Etiquette { y: 190; text: "Prénom" }
    Champ {
        nom: "ch_Nom"
        etiquette: "Nom"
        lecture: fenetre.code
        x: fenetre.code ? 590 : 220
        y: 100
        width: fenetre.code ? 400 : 540
    }
    Champ {
        nom: "ch_Prenom"
        etiquette: "Prénom"
        lecture: fenetre.code
        x: fenetre.code ? 590 : 220
        y: 190
        width: fenetre.code ? 400 : 540
    }

    Texte {
        objectName: "alerte"
        visible: !fenetre.code
        x: 50
        y: 282
        width: 710
        height: 90
        taille: 28
        font.bold: true
        horizontalAlignment: Text.AlignLeft
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    // Page 1: make the code, or close.
    Bouton {
        objectName: "btValider"
        visible: !fenetre.code
        x: 790
        y: 110
        width: 200
        height: 180
        teinte: Style.couleur(1)
        picto: "qr"
        taille: 30
        texte: "Créer le code"
        Accessible.role: Accessible.Button
        Accessible.name: texte
    }
    BoutonRond {
        objectName: "btFermer"
        visible: !fenetre.code
        x: fenetre.width - width - 24
        y: 14
        picto: "fermer"
        Accessible.role: Accessible.Button
        Accessible.name: "Fermer"
    }

    // Page 2: back to the names, or close.
    Bouton {
        objectName: "btModifier"
        visible: fenetre.code
        x: 420
        y: 286
        width: 280
        height: 90
        teinte: Style.couleur(5)
        picto: "pencil"
        pictoAGauche: true
        taille: 32
        texte: "Modifier"
        Accessible.role: Accessible.Button
        Accessible.name: texte
    }
    BoutonRond {
        objectName: "btQuitter"
        visible: fenetre.code
        x: fenetre.width - width - 24
        y: 14
        picto: "fermer"
        Accessible.role: Accessible.Button
        Accessible.name: "Fermer"
    }
}
