import QtQuick
import Convertis.Views

// The top bar of a lesson or of the conversion tool: only its title.
Item {
    id: barre
    property int categorie: 1
    property string titre
    // Room left free at the right end, left of the quit button (the listen button's).
    property real reserve: 0
    width: 1280
    height: 120

    EnTete {
        categorie: barre.categorie
        titre: barre.titre
        width: 1130 - barre.reserve
    }
}
