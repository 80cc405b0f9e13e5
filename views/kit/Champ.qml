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
}
