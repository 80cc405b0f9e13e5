import QtQuick
import Convertis.Views

// Picture of the quantity in a white disc, with the category name above a
// title, in the category's deep ink over its colour.
Item {
    id: entete
    property int categorie: 1
    property string titre
    height: 120

    Rectangle {
        id: disque
        x: 20
        y: 14
        width: 92
        height: 92
        radius: 46
        color: "#FFFFFF"
        Image {
            asynchronous: true
            anchors.centerIn: parent
            width: 70
            height: 70
            sourceSize.width: 70
            sourceSize.height: 70
            source: Style.image(Style.pictos[entete.categorie])
        }
    }
    Texte {
        id: nom
        x: disque.x + disque.width + 18
        y: 4
        width: entete.width - x
        height: 42
        taille: 28
        color: Style.encreSur(Style.couleur(entete.categorie))
        horizontalAlignment: Text.AlignLeft
        text: Catalogue.nom(entete.categorie)
    }
    Texte {
        x: nom.x
        y: 40
        width: nom.width
        height: 80
        // One size for every title, at which all but the longest take one line;
        // that one takes two at the same size rather than shrinking.
        taille: 27
        minimumPixelSize: taille
        lineHeight: 0.82
        font.bold: true
        color: Style.encreSur(Style.couleur(entete.categorie))
        horizontalAlignment: Text.AlignLeft
        maximumLineCount: 2
        text: entete.titre
    }
}
