pragma ComponentBehavior: Bound
import QtQuick
import QtMultimedia
import Convertis.Views

// The teacher's window, 1280 by 800 design units: what to read the codes from on the left, with
// the codes refused below (or the camera's picture while it reads); the class on the right, its
// lines, and below what each pupil and each exercise comes to. The program fills the headings and
// the lists with rows of their own.
Item {
    id: classe
    width: 1280
    height: 800
    readonly property color bande: Style.couleur(5)

    Rectangle {
        anchors.fill: parent
        color: Style.fond
    }
    Rectangle {
        width: parent.width
        height: 84
        color: classe.bande
        Texte {
            x: 30
            width: 900
            height: parent.height
            taille: 38
            font.bold: true
            horizontalAlignment: Text.AlignLeft
            color: Style.encreSur(classe.bande)
            text: "Convertis : les résultats de la classe"
        }
    }

    // What the codes are read from, and what is done with the table.
    Column {
        x: 24
        y: 104
        spacing: 10
        Repeater {
            model: [["btPhotos", "Ouvrir des photos", 1], ["btDossier", "Ouvrir un dossier", 1],
                    ["btCamera", "Lire avec la caméra", 3], ["btExporter", "Exporter en CSV", 4],
                    ["btImprimer", "Imprimer", 2], ["btPdf", "Enregistrer en PDF", 2]]
            Bouton {
                required property var modelData
                objectName: modelData[0]
                nomTexte: "texte_" + modelData[0]
                width: 352
                height: 50
                taille: 24
                texte: modelData[1]
                teinte: Style.couleur(modelData[2])
            }
        }
    }
    Texte {
        objectName: "etat"
        x: 24
        y: 462
        width: 352
        height: 70
        taille: 20
        color: Style.encreDouce
    }

    // The class.
    Panneau {
        x: 400
        y: 104
        width: 856
        height: 420
        Item {
            objectName: "entete"
            x: 20
            y: 10
            width: parent.width - 40
            height: 44
        }
        Flickable {
            objectName: "defilement"
            x: 20
            y: 56
            width: parent.width - 40
            height: parent.height - 68
            clip: true
            contentHeight: lignes.height
            Column {
                id: lignes
                objectName: "lignes"
                width: parent.width
            }
        }
        Texte {
            objectName: "vide"
            anchors.centerIn: parent
            width: parent.width - 80
            height: 80
            taille: 24
            color: Style.encreDouce
            text: "Aucun résultat pour l'instant."
        }
    }

    // The codes refused, what each pupil and each exercise comes to.
    Repeater {
        model: [["Codes refusés", "refuses", 24, 352], ["Par élève", "eleves", 400, 422],
                ["Par exercice", "exercices", 834, 422]]
        Panneau {
            id: panneau
            required property var modelData
            objectName: "panneau_" + modelData[1]
            x: modelData[2]
            y: 544
            width: modelData[3]
            height: 236
            Texte {
                x: 20
                y: 8
                width: parent.width - 40
                height: 36
                taille: 20
                font.bold: true
                color: Style.teinte(5)
                horizontalAlignment: Text.AlignLeft
                text: panneau.modelData[0]
            }
            Flickable {
                x: 20
                y: 48
                width: parent.width - 40
                height: parent.height - 56
                clip: true
                contentHeight: liste.height
                Column {
                    id: liste
                    objectName: panneau.modelData[1]
                    width: parent.width
                }
            }
        }
    }

    // The camera's picture while it reads, over the codes refused.
    Rectangle {
        objectName: "cadreCamera"
        x: 24
        y: 544
        width: 352
        height: 236
        radius: 25
        color: Style.encre
        visible: false
        VideoOutput {
            objectName: "camera"
            anchors.fill: parent
            anchors.margins: 8
            fillMode: VideoOutput.PreserveAspectFit
            Accessible.role: Accessible.Graphic
            Accessible.name: "Image de la caméra"
        }
    }

    // A code read: a short flash over the window.
    Rectangle {
        objectName: "eclair"
        anchors.fill: parent
        color: Style.juste
        opacity: 0
        visible: opacity > 0
        Accessible.ignored: true
    }
}
