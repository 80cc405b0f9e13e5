import QtQuick
import Convertis.Views

// A code refused: what it said, and why it was not taken.
Column {
    width: 312
    Texte {
        objectName: "code"
        width: parent.width
        height: 28
        taille: 18
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideMiddle
        wrapMode: Text.NoWrap
        fontSizeMode: Text.FixedSize
    }
    Texte {
        objectName: "raison"
        width: parent.width
        height: 50
        taille: 18
        color: Style.fauxTexte
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignTop
        fontSizeMode: Text.FixedSize
    }
}
