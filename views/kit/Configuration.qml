import QtQuick
import Convertis.Views

// A configuration screen: the exercise's title, the level and the number of questions, then go.
Vue {
    id: config
    property int categorie: 1
    // The levels it offers: 2 or 3.
    property int niveaux: 2
    width: 900
    height: 660

    Panneau {
        anchors.fill: parent
    }
    Rectangle {
        id: bandeau
        width: parent.width
        height: 130
        radius: 25
        color: Style.couleur(config.categorie)
        Rectangle {
            width: parent.width
            height: 25
            anchors.bottom: parent.bottom
            color: parent.color
        }
    }
    BoutonRond {
        objectName: "btBack"
        x: 25
        y: 25
    }
    EnTete {
        x: 110
        width: 700
        height: 130
        categorie: config.categorie
        titre: "Prépare ta série de questions"
    }

    // The title of the exercise it prepares, written by the program.
    Texte {
        objectName: "txtTitre"
        x: 60
        y: 138
        width: parent.width - 120
        height: 48
        taille: 36
        font.bold: true
        wrapMode: Text.NoWrap
        color: Style.teinte(config.categorie)
    }
    Texte {
        x: 60
        y: 190
        width: parent.width - 120
        height: 44
        taille: 34
        font.bold: true
        text: "Choisis ton niveau"
    }
    Loader {
        id: niveaux
        anchors.horizontalCenter: parent.horizontalCenter
        y: 236
        sourceComponent: config.niveaux === 3 ? troisNiveaux : deuxNiveaux
    }
    // A level heard alone says what it is.
    Binding { target: niveaux.item; property: "avantNom"; value: "Niveau " }
    Binding { target: niveaux.item; property: "categorie"; value: config.categorie }
    Component {
        id: deuxNiveaux
        ClipLevel2_9 { objectName: "chooseLevel" }
    }
    Component {
        id: troisNiveaux
        ClipLevel3_12 { objectName: "chooseLevel" }
    }
    Texte {
        x: 60
        y: 348
        width: parent.width - 120
        height: 44
        taille: 34
        font.bold: true
        text: "Combien de questions\u00A0?"
    }
    ClipQuestions_4 {
        objectName: "chooseQuestions"
        apresNom: " questions"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 394
        categorie: config.categorie
    }
    Bouton {
        objectName: "btValider"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 522
        width: 380
        height: 110
        teinte: Style.juste
        taille: 40
        texte: "C'est parti\u00A0!"
    }
}
