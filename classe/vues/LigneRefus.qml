import QtQuick
import Convertis.Views

// A photo or a code set aside: its name or what it said, and why it gave no result.
Column {
    id: ecarte
    property var champs: []
    width: 312
    bottomPadding: 8
    Texte {
        objectName: "code"
        text: ecarte.champs[0] ?? ""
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
        text: ecarte.champs[1] ?? ""
        width: parent.width
        height: 50
        taille: 18
        color: Style.fauxTexte
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignTop
        fontSizeMode: Text.FixedSize
    }
}
