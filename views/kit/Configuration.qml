import QtQuick
import Convertis.Views

// A configuration screen: the level and the number of questions, then go.
Vue {
    id: config
    property int categorie: 1
    default property alias chooser: emplacement.data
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

    Texte {
        x: 60
        y: 150
        width: parent.width - 120
        height: 44
        taille: 34
        font.bold: true
        text: "Choisis ton niveau"
    }
    // The level chooser, given by each screen.
    Row {
        id: emplacement
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
    }
    Texte {
        x: 60
        y: 320
        width: parent.width - 120
        height: 44
        taille: 34
        font.bold: true
        text: "Combien de questions ?"
    }
    ClipQuestions_4 {
        objectName: "chooseQuestions"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 370
        categorie: config.categorie
    }
    Bouton {
        objectName: "btValider"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 520
        width: 380
        height: 110
        teinte: Style.juste
        taille: 40
        texte: "C'est parti !"
    }
}
