pragma ComponentBehavior: Bound
import QtQuick
import Convertis.Views

// The worksheets, 1280 by 800 design units: on the left what the sheets ask (the quantity, the
// exercise, the level, the questions, how many sheets, the title) and what is done with them; on
// the right the first sheet as it will be printed. The program writes the options' labels, marks
// the chosen ones and draws the preview.
Item {
    id: fiches
    width: 1280
    height: 800
    readonly property color bande: Style.couleur(3)
    // The chosen option of each row, from 1; 0 for none.
    property int grandeur: 1
    property int exercice: 1
    property int niveau: 1
    property int niveaux: 3
    property var exercices: []
    property string apercu: ""

    Rectangle {
        anchors.fill: parent
        color: Style.fond
    }
    Rectangle {
        width: parent.width
        height: 84
        color: fiches.bande
        Texte {
            x: 30
            width: 800
            height: parent.height
            taille: 38
            font.bold: true
            horizontalAlignment: Text.AlignLeft
            color: Style.encreSur(fiches.bande)
            text: "Convertis\u00A0: fiches d'exercices"
        }
        Bouton {
            objectName: "btRetour"
            x: 930
            y: 14
            width: 326
            height: 56
            taille: 22
            texte: "Retour aux résultats"
            teinte: Style.couleur(1)
        }
    }

    component Etiquette: Texte {
        x: 24
        width: 150
        height: 44
        taille: 20
        font.bold: true
        horizontalAlignment: Text.AlignLeft
        color: Style.encreDouce
    }
    component Choix1: Bouton {
        property bool choisi: false
        height: 44
        taille: 18
        radius: 12
        teinte: choisi ? Style.couleur(3) : "#FFFFFF"
        faceClaire: !choisi
        accent: Qt.darker(Style.couleur(3), 1.2)
        border.color: choisi || survole ? accent : Style.trait
        Accessible.role: Accessible.RadioButton
        Accessible.checkable: true
        Accessible.checked: choisi
    }
    component Compteur: Row {
        id: compteur
        property string nom
        property string quoi
        property int valeur
        spacing: 8
        Bouton {
            objectName: "btMoins" + compteur.nom
            width: 44
            height: 44
            radius: 12
            taille: 26
            texte: "−"
            teinte: Style.couleur(3)
            Accessible.name: "Une " + compteur.quoi + " de moins"
        }
        Texte {
            objectName: "nb" + compteur.nom
            width: 60
            height: 44
            taille: 24
            font.bold: true
            text: compteur.valeur
            Accessible.name: compteur.quoi + "\u00A0: " + compteur.valeur
        }
        Bouton {
            objectName: "btPlus" + compteur.nom
            width: 44
            height: 44
            radius: 12
            taille: 26
            texte: "+"
            teinte: Style.couleur(3)
            Accessible.name: "Une " + compteur.quoi + " de plus"
        }
    }

    Etiquette { y: 100; text: "Grandeur" }
    Row {
        x: 180
        y: 100
        spacing: 8
        Repeater {
            model: ["Longueurs", "Masses", "Aires", "Volumes", "Capacités"]
            Choix1 {
                required property int index
                required property string modelData
                objectName: "grandeur_" + (index + 1)
                width: 112
                texte: modelData
                choisi: fiches.grandeur === index + 1
            }
        }
    }
    Etiquette { y: 156; text: "Exercice" }
    Column {
        x: 180
        y: 156
        spacing: 6
        Repeater {
            model: 5
            Choix1 {
                required property int index
                objectName: "exercice_" + (index + 1)
                width: 592
                alignement: Text.AlignLeft
                texte: index < fiches.exercices.length ? fiches.exercices[index] : ""
                visible: index < fiches.exercices.length
                choisi: fiches.exercice === index + 1
            }
        }
    }
    Etiquette { y: 410; text: "Niveau" }
    Row {
        x: 180
        y: 410
        spacing: 8
        Repeater {
            model: 3
            Choix1 {
                required property int index
                objectName: "niveau_" + (index + 1)
                width: 120
                texte: "Niveau " + (index + 1)
                visible: index < fiches.niveaux
                choisi: fiches.niveau === index + 1
            }
        }
    }
    Etiquette { y: 466; text: "Questions" }
    Compteur { objectName: "questions"; x: 180; y: 466; nom: "Questions"; quoi: "question" }
    Etiquette { x: 400; y: 466; text: "Fiches" }
    Compteur { objectName: "fichesDifferentes"; x: 540; y: 466; nom: "Fiches"; quoi: "fiche" }
    Etiquette { y: 522; text: "Titre" }
    Champ {
        nom: "ch_Titre"
        etiquette: "Titre des fiches"
        x: 180
        y: 518
        width: 592
        height: 52
    }
    Etiquette { y: 586; text: "Code" }
    Champ {
        nom: "ch_Code"
        etiquette: "Code d'une fiche à refaire"
        x: 180
        y: 582
        width: 300
        height: 52
    }
    Bouton {
        objectName: "btCode"
        x: 492
        y: 586
        width: 280
        height: 44
        radius: 12
        taille: 20
        texte: "Refaire cette fiche"
        teinte: Style.couleur(5)
    }
    Row {
        x: 24
        y: 650
        spacing: 12
        Bouton {
            objectName: "btPdfFiches"
            width: 368
            height: 48
            taille: 22
            texte: "Enregistrer en PDF"
            teinte: Style.couleur(2)
        }
        Bouton {
            objectName: "btImprimerFiches"
            width: 368
            height: 48
            taille: 22
            texte: "Imprimer"
            teinte: Style.couleur(2)
        }
    }
    Texte {
        objectName: "etatFiches"
        x: 24
        y: 708
        width: 748
        height: 76
        taille: 18
        color: Style.encreDouce
        horizontalAlignment: Text.AlignLeft
        fontSizeMode: Text.FixedSize
        maximumLineCount: 3
        elide: Text.ElideRight
    }

    // The first sheet, as printed.
    Rectangle {
        x: 800
        y: 100
        width: 456
        height: 646
        color: "#FFFFFF"
        border.color: Style.trait
        border.width: 2
        Image {
            objectName: "apercu"
            anchors.fill: parent
            anchors.margins: 2
            fillMode: Image.PreserveAspectFit
            smooth: true
            cache: false
            source: fiches.apercu
            Accessible.role: Accessible.Graphic
            Accessible.name: "Aperçu de la première fiche"
        }
    }
    Texte {
        objectName: "legendeApercu"
        x: 800
        y: 752
        width: 456
        height: 36
        taille: 18
        color: Style.encreDouce
        text: "Aperçu de la première fiche"
    }
}
