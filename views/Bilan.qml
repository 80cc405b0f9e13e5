pragma ComponentBehavior: Bound
import QtQuick

// Results of a series: the exercise, its level and length, the score on a
// scale of 350 units from 0 % to 100 %, the verdict and what to do next;
// below, what caught the pupil out in the series, the most frequent first
// (`erreurs`: a sentence and a count each, set by the program), and the way to
// practise them (`retravail`). A practice series (`entrainement`) is no result
// for the teacher: no QR code, and the results say so.
Vue {
    id: bilan
    readonly property real debutEchelle: 325
    readonly property real longueurEchelle: 350
    property var erreurs: []
    property bool retravail: false
    property bool entrainement: false
    width: 1000
    height: erreurs.length > 0 || retravail
            ? 770 + (erreurs.length > 0 ? 76 + 96 * erreurs.length : 0) + (retravail ? 96 : 0)
            : 760
    // Once the count has ended and the verdict is written.
    lecture: verdict.text === "" ? ""
             : titre.text + "\u00A0: " + exercice.text + (exercice.text.endsWith(".") ? " " : ". ")
               + valeurNiveau.lu + " " + valeurNiveau.texte + ", "
               + questions.lu + " " + questions.texte + ". Réussite\u00A0: " + pourcentage.text
               + ". " + verdict.text

    Panneau {
        anchors.fill: parent
    }
    Texte {
        y: 30
        width: parent.width
        height: 70
        taille: 56
        font.bold: true
        id: titre
        text: "Mes résultats"
    }
    BoutonRond {
        objectName: "btQuitter"
        x: parent.width - 75 - 30
        y: 30
        width: 75
        height: 75
        picto: "back"
    }

    Rectangle {
        x: 50
        y: 115
        width: parent.width - 100
        height: 130
        radius: 20
        color: Style.fond
        Texte {
            id: exercice
            objectName: "txtExercice"
            x: 24
            y: 10
            width: parent.width - 48
            height: parent.height - 20
            taille: 38
            font.bold: true
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 262
        spacing: 16
        component Etiquette: Texte {
            height: 64
            taille: 32
            color: Style.encreDouce
            wrapMode: Text.NoWrap
            fontSizeMode: Text.FixedSize
        }
        component Valeur: Rectangle {
            property alias champ: valeur.objectName
            property string lu // its label, as read with it
            readonly property alias texte: valeur.text
            width: 90
            height: 64
            radius: 16
            color: Style.fond
            Texte {
                id: valeur
                anchors.fill: parent
                taille: 40
                font.bold: true
            }
        }
        Etiquette { text: "Niveau" }
        Valeur { id: valeurNiveau; champ: "txtLevel"; lu: "Niveau" }
        Item { width: 40; height: 1 }
        Etiquette { text: "Questions" }
        Valeur { id: questions; champ: "txtQuestions"; lu: "Questions" }
    }

    // The drawn scale, coloured by the verdict bands: 40 %, 60 %, 80 %.
    Item {
        id: echelle
        objectName: "echelle"
        x: bilan.debutEchelle
        y: 420
        width: bilan.longueurEchelle
        height: 28
        Repeater {
            model: [[0, 0.4, Style.faux], [0.4, 0.6, Style.jaune], [0.6, 0.8, "#B4E0BB"], [0.8, 1, Style.juste]]
            Rectangle {
                required property var modelData
                x: modelData[0] * echelle.width
                width: (modelData[1] - modelData[0]) * echelle.width
                height: echelle.height
                color: modelData[2]
            }
        }
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            radius: 6
            border.color: Style.encreDouce
            border.width: 3
        }
    }
    Texte {
        x: echelle.x - 120
        y: echelle.y + echelle.height / 2 - 25
        width: 100
        height: 50
        taille: 30
        horizontalAlignment: Text.AlignRight
        text: "0%"
    }
    Texte {
        x: echelle.x + echelle.width + 20
        y: echelle.y + echelle.height / 2 - 25
        width: 100
        height: 50
        taille: 30
        horizontalAlignment: Text.AlignLeft
        text: "100%"
    }
    // Its tip stands on the 0 % end; the program moves it along the scale.
    Item {
        id: niveau
        objectName: "niveau"
        x: bilan.debutEchelle - width / 2
        y: echelle.y - height - 4
        width: 130
        height: 100
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 62
            width: 30
            height: 30
            rotation: 45
            color: Style.encre
        }
        Rectangle {
            width: parent.width
            height: 76
            radius: 18
            color: Style.encre
            Texte {
                id: pourcentage
                objectName: "val"
                anchors.fill: parent
                anchors.margins: 6
                taille: 46
                font.bold: true
                color: Style.encreSur(Style.encre)
                text: "0%"
            }
        }
    }

    Texte {
        id: verdict
        objectName: "bilanT"
        x: 50
        y: 475
        width: parent.width - 100
        height: 110
        taille: 34
    }
    Bouton {
        objectName: "btDownload"
        x: 50
        y: 610
        width: 430
        height: 110
        teinte: Style.couleur(5)
        picto: "web"
        pictoAGauche: true
        taille: 32
        texte: "Exercices en ligne"
    }
    Texte {
        objectName: "txtEntrainement"
        visible: bilan.entrainement
        x: parent.width - 50 - width
        y: 610
        width: 430
        height: 110
        taille: 28
        color: Style.encreDouce
        text: "Cette série d'entraînement n'est pas un résultat pour l'enseignant."
    }
    Bouton {
        objectName: "btGenereQR"
        visible: !bilan.entrainement
        x: parent.width - 50 - width
        y: 610
        width: 430
        height: 110
        teinte: Style.couleur(1)
        picto: "qr"
        pictoAGauche: true
        taille: 32
        texte: "Mon code QR pour l'enseignant"
        Accessible.role: Accessible.Button
        Accessible.name: texte
    }

    Column {
        objectName: "erreurs"
        visible: bilan.erreurs.length > 0 || bilan.retravail
        x: 50
        y: 750
        width: parent.width - 100
        spacing: 12
        Texte {
            visible: bilan.erreurs.length > 0
            width: parent.width
            height: 64
            taille: 34
            font.bold: true
            horizontalAlignment: Text.AlignLeft
            text: "Ce qui t'a piégé dans cette série\u00A0:"
        }
        Repeater {
            model: bilan.erreurs
            Rectangle {
                id: erreur
                required property var modelData
                required property int index
                width: parent.width
                height: 84
                radius: 20
                color: Style.fond
                Accessible.role: Accessible.StaticText
                Accessible.name: erreur.modelData.fois + "\u00A0: " + erreur.modelData.phrase
                Texte {
                    x: 16
                    width: 120
                    height: parent.height
                    taille: 30
                    font.bold: true
                    color: Style.encreDouce
                    text: erreur.modelData.fois
                    Accessible.ignored: true
                }
                Texte {
                    x: 150
                    width: parent.width - 170 - 250
                    height: parent.height
                    taille: 28
                    horizontalAlignment: Text.AlignLeft
                    text: erreur.modelData.phrase
                    Accessible.ignored: true
                }
                Bouton {
                    objectName: "btLecon" + (erreur.index + 1)
                    x: parent.width - width - 10
                    y: 10
                    width: 240
                    height: parent.height - 20
                    teinte: Style.couleur(5)
                    picto: "book"
                    pictoAGauche: true
                    taille: 26
                    texte: "Revoir la leçon"
                }
            }
        }
        Bouton {
            objectName: "btRetravaille"
            visible: bilan.retravail
            width: parent.width
            height: 84
            teinte: Style.couleur(4)
            picto: "pencil"
            pictoAGauche: true
            taille: 30
            texte: "Je retravaille mes erreurs"
        }
    }
}
