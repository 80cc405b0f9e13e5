import QtQuick
import Convertis.Views

// A text field that the pupil types into, with a physical keyboard or the
// system's own on-screen one. Read-only, it shows its text plainly on the
// page (a text field never reads markup). The field itself carries the name
// the program looks it up by.
Rectangle {
    id: champ
    property alias nom: saisie.objectName
    property alias text: saisie.text
    property alias lecture: saisie.readOnly
    property string etiquette: ""
    width: 520
    height: 76
    radius: 16
    color: lecture ? "transparent" : Style.fond
    border.color: saisie.activeFocus ? Style.encre : Style.trait
    border.width: lecture ? 0 : 3

    TextInput {
        id: saisie
        // Read-only, the text below shows it whole instead: a field scrolls a
        // long text and would cut its beginning off.
        opacity: champ.lecture ? 0 : 1
        x: champ.lecture ? 0 : 18
        width: champ.width - 2 * x
        height: champ.height
        verticalAlignment: TextInput.AlignVCenter
        font.family: Style.police
        font.pixelSize: 36
        font.bold: champ.lecture
        color: Style.encre
        clip: true
        activeFocusOnTab: !readOnly
        selectByMouse: !readOnly
        persistentSelection: false
        inputMethodHints: Qt.ImhNoPredictiveText
        Accessible.role: Accessible.EditableText
        Accessible.name: champ.etiquette
        Accessible.readOnly: readOnly
    }
    // A long name shrinks, then wraps onto a second line, and is never cut.
    Texte {
        visible: champ.lecture
        anchors.fill: parent
        taille: 36
        minimumPixelSize: 16
        font.bold: true
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        text: saisie.text
        Accessible.ignored: true
    }
}
