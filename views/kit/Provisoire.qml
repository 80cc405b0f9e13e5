import QtQuick
import Convertis.Views

// Stands for a view that is still to be drawn: a tidy panel with its name.
Item {
    id: provisoire
    property string nom
    width: 1280
    height: 680

    Panneau {
        anchors.fill: parent
        anchors.margins: 40
        Texte {
            anchors.fill: parent
            anchors.margins: 40
            text: provisoire.nom
            taille: 64
            color: Style.neutreTexte
        }
    }
}
