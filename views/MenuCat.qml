import QtQuick
import Convertis.Views

// The category menu: lessons and tool on top, exercises below. One state per
// category; each state shows only the buttons its category offers.
Item {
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
            sourceSize: Qt.size(100, 100)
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
            color: Qt.darker(menu.teinte, 1.25)
            horizontalAlignment: Text.AlignLeft
            text: Catalogue.titreMenu(menu.categorie)
        }
    }

    component Lecon: Bouton {
        visible: Catalogue.offre(menu.categorie, objectName)
        texte: Catalogue.libelle(menu.categorie, objectName)
        width: 240
        height: 200
        taille: 28
        picto: "book"
        teinte: menu.teinte
    }
    Intertitre { y: 140; text: "J'apprends" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 190
        spacing: 24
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

    Intertitre { y: 410; text: "Je m'entraîne" }
    component Exercice: Bouton {
        visible: Catalogue.offre(menu.categorie, objectName)
        texte: Catalogue.libelle(menu.categorie, objectName)
        width: 330
        height: 140
        taille: 28
        picto: "pencil"
        pictoAGauche: true
        alignement: Text.AlignLeft
        teinte: "#FFFFFF"
        couleurTexte: Style.encre
        border.color: menu.teinte
        border.width: 5
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 460
        spacing: 24
        Exercice { objectName: "bt01" }
        Exercice { objectName: "bt02" }
        Exercice { objectName: "bt03" }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 624
        spacing: 24
        Exercice { objectName: "bt04" }
        Exercice { objectName: "bt05" }
    }

    component Intertitre: Texte {
        x: 50
        width: 600
        height: 44
        taille: 34
        font.bold: true
        color: Style.encreDouce
        horizontalAlignment: Text.AlignLeft
    }
}
