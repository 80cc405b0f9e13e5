import QtQuick
import Convertis.Views

// The top bar of a lesson or of the conversion tool: only its title.
Item {
    id: barre
    property int categorie: 1
    property string titre
    width: 1280
    height: 120

    EnTete {
        categorie: barre.categorie
        titre: barre.titre
        width: 1130
    }
}
