pragma ComponentBehavior: Bound
import QtQuick
import QtMultimedia
import Convertis.Views

// The teacher's window, 1280 by 800 design units: what to read the codes from on the left, how far
// the reading is, and the photos and codes set aside below (or the camera's picture while it
// reads); the class on the right, its lines, and below what each pupil and each exercise comes
// to; the class's name, for its paper, in the band. The program gives the lists their rows; the
// list views draw those in sight.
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
            width: 700
            height: parent.height
            taille: 38
            font.bold: true
            horizontalAlignment: Text.AlignLeft
            color: Style.encreSur(classe.bande)
            text: "Convertis\u00A0: les résultats de la classe"
        }
        Texte {
            x: 760
            width: 130
            height: parent.height
            taille: 24
            horizontalAlignment: Text.AlignRight
            color: Style.encreSur(classe.bande)
            text: "Classe\u00A0:"
        }
        Champ {
            nom: "ch_Classe"
            etiquette: "Nom de la classe"
            x: 900
            y: 14
            width: 356
            height: 56
        }
    }

    // What the codes are read from, and what is done with the table.
    Column {
        x: 24
        y: 100
        spacing: 4
        Repeater {
            model: [["btPhotos", "Ouvrir des photos", 1], ["btDossier", "Ouvrir un dossier", 1],
                    ["btCamera", "Lire avec la caméra", 3], ["btExporter", "Exporter en CSV", 4],
                    ["btImprimer", "Imprimer", 2], ["btPdf", "Enregistrer en PDF", 2],
                    ["btFiches", "Fiches d'exercices", 5]]
            Bouton {
                required property var modelData
                objectName: modelData[0]
                nomTexte: "texte_" + modelData[0]
                width: 352
                height: 42
                taille: 22
                texte: modelData[1]
                teinte: Style.couleur(modelData[2])
            }
        }
    }
    // How far the reading is: photos read out of those to read.
    Rectangle {
        objectName: "progression"
        property real valeur: 0
        x: 24
        y: 424
        width: 240
        height: 40
        radius: 12
        color: Style.panneau
        border.color: Style.trait
        border.width: 2
        visible: false
        Accessible.role: Accessible.ProgressBar
        Accessible.name: texteProgression.text
        Rectangle {
            x: 2
            y: 2
            width: (parent.width - 4) * Math.max(0, Math.min(1, parent.valeur))
            height: parent.height - 4
            radius: 10
            color: Style.couleur(1)
        }
        Texte {
            id: texteProgression
            objectName: "texteProgression"
            anchors.fill: parent
            taille: 18
            font.bold: true
            wrapMode: Text.NoWrap
            Accessible.ignored: true
        }
    }
    Bouton {
        objectName: "btArreter"
        x: 272
        y: 424
        width: 104
        height: 40
        radius: 12
        taille: 20
        texte: "Arrêter"
        teinte: Style.couleur(4)
        visible: false
        Accessible.name: "Arrêter la lecture des photos"
    }
    Texte {
        objectName: "etat"
        x: 24
        y: 470
        width: 352
        height: 70
        taille: 18
        color: Style.encreDouce
        horizontalAlignment: Text.AlignLeft
        fontSizeMode: Text.FixedSize
        maximumLineCount: 3
        elide: Text.ElideRight
    }

    // What the class holds, and the way back after a line taken out.
    Texte {
        objectName: "compte"
        x: 404
        y: 96
        width: 620
        height: 44
        taille: 20
        color: Style.encreDouce
        horizontalAlignment: Text.AlignLeft
        fontSizeMode: Text.FixedSize
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Bouton {
        objectName: "btAnnuler"
        x: 1036
        y: 96
        width: 220
        height: 44
        radius: 12
        taille: 20
        texte: "Annuler le retrait"
        teinte: Style.couleur(5)
        visible: false
    }

    // The class.
    Panneau {
        x: 400
        y: 148
        width: 856
        height: 376
        Item {
            objectName: "entete"
            x: 20
            y: 10
            width: parent.width - 40
            height: 44
        }
        ListView {
            objectName: "lignes"
            x: 20
            y: 56
            width: parent.width - 40
            height: parent.height - 68
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            delegate: LigneClasse {
                required property var model
                required property int index
                champs: model.champs
                nomRetirer: model.nom
                ligne: index
                impaire: index % 2 === 1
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
        model: [["Photos et codes écartés", "ecartes", 24, 352], ["Par élève", "eleves", 400, 422],
                ["Par exercice", "exercices", 834, 422]]
        Panneau {
            id: panneau
            required property var modelData
            readonly property bool ecartes: modelData[1] === "ecartes"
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
            ListView {
                objectName: panneau.modelData[1]
                x: 20
                y: 48
                width: parent.width - 40
                height: parent.height - 56
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                delegate: panneau.ecartes ? ligneEcartee : ligneBilan
            }
        }
    }

    Component {
        id: ligneBilan
        LigneTexte {
            required property var model
            text: model.texte
        }
    }
    Component {
        id: ligneEcartee
        LigneRefus {
            required property var model
            champs: model.champs
        }
    }

    // The camera's picture while it reads, over the photos and codes set aside.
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
