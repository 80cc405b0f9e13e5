pragma ComponentBehavior: Bound
import QtQuick
import Convertis.Views

// A row of dots, the first `plein` of them filled: how hard a level is. A filled
// dot is edged in `bord`, a deeper shade where its colour is pale on white.
Row {
    id: points
    property int nombre: 3
    property int plein: 1
    property int taille: 22
    property color teinte: Style.couleur(1)
    property color bord: teinte
    spacing: taille / 3

    Repeater {
        model: points.nombre
        Rectangle {
            required property int index
            width: points.taille
            height: points.taille
            radius: width / 2
            color: index < points.plein ? points.teinte : "transparent"
            border.color: index < points.plein ? points.bord : Style.neutre
            border.width: 3
        }
    }
}
