import QtQuick
import Convertis.Views

// A configuration screen: the exercise's title, the level and the number of questions, then go.
Vue {
    id: config
    property int categorie: 1
    // The levels it offers: 2 or 3.
    property int niveaux: 2
    // The run has a voice that reads aloud: the pupil may make it slower (`lent`).
    property bool voix: false
    property bool lent: false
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
    // Beside go, only where there is a voice: the rest does not move for it.
    Bouton {
        objectName: "btVoixLente"
        visible: config.voix
        x: 660
        y: 537
        width: 210
        height: 80
        radius: 18
        taille: 28
        picto: "ecoute"
        pictoAGauche: true
        texte: "Voix lente"
        teinte: config.lent ? Style.couleur(config.categorie) : "#FFFFFF"
        accent: config.lent ? Style.teinte(config.categorie) : Style.bord
        faceClaire: !config.lent
        border.color: config.lent ? accent : survole ? Style.encreDouce : Style.bord
        border.width: config.lent ? 5 : 3
        Accessible.role: Accessible.CheckBox
        Accessible.name: "Voix lente"
        Accessible.checkable: true
        Accessible.checked: config.lent
    }
}
