pragma ComponentBehavior: Bound
import QtQuick
import Convertis.Views

// The category menu: lessons and tool on the left, exercises on the right. One state per
// category; each state shows only the buttons its category offers.
Vue {
    id: menu
    property int categorie: 1
    readonly property color teinte: Style.couleur(categorie)
    width: 1100
    height: 800

    states: [
        State { name: "1"; PropertyChanges { target: menu; categorie: 1 } },
        State { name: "2"; PropertyChanges { target: menu; categorie: 2 } },
        State { name: "3"; PropertyChanges { target: menu; categorie: 3 } },
        State { name: "4"; PropertyChanges { target: menu; categorie: 4 } },
        State { name: "5"; PropertyChanges { target: menu; categorie: 5 } }
    ]

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        spacing: 24
        Image {
            asynchronous: true
            width: 100
            height: 100
            sourceSize.width: 100
            sourceSize.height: 100
            source: Style.image(Style.pictos[menu.categorie])
        }
        Texte {
            width: implicitWidth
            height: implicitHeight
            anchors.verticalCenter: parent.verticalCenter
            taille: 64
            fontSizeMode: Text.FixedSize
            wrapMode: Text.NoWrap
            font.bold: true
            color: Style.teinte(menu.categorie)
            horizontalAlignment: Text.AlignLeft
            text: Catalogue.titreMenu(menu.categorie)
        }
    }

    // Lessons and tool on the left, exercises on the right: one size of button
    // and of label for all, long labels on two lines.
    component Entree: Bouton {
        visible: Catalogue.offre(menu.categorie, objectName)
        texte: Catalogue.libelle(menu.categorie, objectName)
        width: 510
        height: 108
        taille: 28
        pictoAGauche: true
        alignement: Text.AlignLeft
    }
    component Lecon: Entree {
        picto: "book"
        teinte: menu.teinte
    }
    component Exercice: Entree {
        picto: "pencil"
        teinte: "#FFFFFF"
        faceClaire: true
        accent: menu.teinte
        couleurTexte: Style.encre
        border.width: 5
    }
    component Intertitre: Texte {
        y: 132
        width: 510
        height: 44
        taille: 34
        font.bold: true
        color: Style.encreDouce
        horizontalAlignment: Text.AlignLeft
    }

    Intertitre { x: lecons.x; text: "J'apprends" }
    Column {
        id: lecons
        x: 25
        y: 184
        spacing: 12
        Lecon { objectName: "btM0" }
        Lecon { objectName: "btM1" }
        Lecon { objectName: "btM2" }
        Lecon {
            objectName: "btOutil"
            picto: "table"
            teinte: Style.jaune
            couleurTexte: Style.encre
        }
    }

    Intertitre { x: exercices.x; text: "Je m'entraîne" }
    Column {
        id: exercices
        x: menu.width - 25 - width
        y: 184
        spacing: 12
        Exercice { objectName: "bt01" }
        Exercice { objectName: "bt02" }
        Exercice { objectName: "bt03" }
        Exercice { objectName: "bt04" }
        Exercice { objectName: "bt05" }
    }
}
