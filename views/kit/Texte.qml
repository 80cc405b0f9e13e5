import QtQuick
import Convertis.Views

// A text in the pupil's font. Texts that the program fills shrink to fit
// their box rather than overflow it. Plain text unless the program says it is
// rich (Scene::setTexteRiche): what comes from a code, a file or a pupil is
// never read as markup.
Text {
    property int taille: 32
    font.family: Style.police
    font.pixelSize: taille
    color: Style.encre
    textFormat: Text.PlainText
    fontSizeMode: Text.Fit
    minimumPixelSize: Math.round(taille * 0.6)
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap

    // Read by screen readers; a text drawn inside a button ignores this, the button says it.
    Accessible.role: Accessible.StaticText
    Accessible.name: textFormat === Text.RichText || textFormat === Text.StyledText
                     ? Style.enClair(text) : text
}
