import QtQuick
import Convertis.Views

// A unit button of the "choose the unit" exercises: the unit in big letters
// on the category colour. `lueur` is the strength of the grey glow that the
// program raises under the pointer; it is a picture so that it also shows
// with the software renderer.
Item {
    id: bouton
    property string unite
    // Its unit's long name and symbol, for a reader.
    property string nom
    property int categorie: 1
    property real lueur: 0
    width: 200
    height: 140

    Accessible.role: Accessible.Button
    Accessible.name: nom !== "" ? nom : unite

    Lueur {
        anchors.fill: parent
        anchors.margins: -30
        opacity: bouton.lueur
    }
    Rectangle {
        anchors.fill: parent
        radius: 28
        color: survol.hovered ? Qt.lighter(Style.couleur(bouton.categorie), 1.1) : Style.couleur(bouton.categorie)
        border.color: Style.teinte(bouton.categorie)
        border.width: 4

        HoverHandler { id: survol }

        Texte {
            Accessible.ignored: true
            anchors.fill: parent
            anchors.margins: 10
            taille: 72
            font.bold: true
            color: Style.encreSur(Style.couleur(bouton.categorie))
            text: bouton.unite
        }
    }
}
