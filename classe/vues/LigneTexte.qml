import QtQuick
import Convertis.Views

// A line of a summary.
Texte {
    width: 380
    height: 30
    taille: 18
    horizontalAlignment: Text.AlignLeft
    elide: Text.ElideRight
    wrapMode: Text.NoWrap
    fontSizeMode: Text.FixedSize
}
