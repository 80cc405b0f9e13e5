import QtQuick
import Convertis.Views

// A category button of the main menu: a coloured card with the picture of
// its quantity. `ombre` is the strength of its shadow, which the program
// deepens under the pointer; its pointer layer marks it `enfonce` while it is
// held pressed, and the card darkens.
Vue {
    id: carte
    property int categorie: 1
    property alias ombre: lueur.opacity
    property bool enfonce: false
    width: 300
    height: 300

    Accessible.role: Accessible.Button
    Accessible.name: Catalogue.nom(carte.categorie)

    Lueur {
        id: lueur
        anchors.fill: parent
        anchors.margins: -25
    }
    Rectangle {
        anchors.fill: parent
        radius: 40
        color: carte.enfonce ? Qt.darker(Style.couleur(carte.categorie), 1.15) : Style.couleur(carte.categorie)
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 28
            width: 170
            height: 170
            radius: 85
            color: "#FFFFFF"
            Image {
                asynchronous: true
                anchors.centerIn: parent
                width: 124
                height: 124
                sourceSize.width: 124
                sourceSize.height: 124
                source: Style.image(Style.pictos[carte.categorie])
            }
        }
        Texte {
            Accessible.ignored: true
            y: 206
            x: 10
            width: parent.width - 20
            height: 84
            taille: 50
            fontSizeMode: Text.FixedSize // a fixed label, laid out once
            font.bold: true
            color: Style.encreSur(Style.couleur(carte.categorie))
            text: Catalogue.nom(carte.categorie)
        }
    }
}
