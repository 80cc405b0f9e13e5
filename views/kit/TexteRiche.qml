import QtQuick
import Convertis.Views

// A text that the program writes as rich text (coloured spans, raised 3s). Rich
// text does not shrink to fit: its box is laid out for the longest text. It is
// read out as a reader says it (Style.enClair).
Text {
    property int taille: 40
    font.family: Style.police
    font.pixelSize: taille
    color: Style.encre
    textFormat: Text.RichText
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    Accessible.role: Accessible.StaticText
    Accessible.name: Style.enClair(text)
}
