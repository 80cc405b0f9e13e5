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
    border.color: saisie.activeFocus ? Style.encre : Style.bord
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
    // Read-only, the name is shown whole: on one line at its size when it
    // fits, otherwise on two lines at the largest size at which its longest
    // word still fits a line; never cut.
    Text {
        id: montre
        readonly property real taille: 36
        readonly property string motLePlusLong: saisie.text.replace(/-/g, "- ").split(/\s+/)
            .reduce((a, b) => b.length > a.length ? b : a, "")
        visible: champ.lecture
        anchors.fill: parent
        font.family: Style.police
        font.bold: true
        font.pixelSize: Math.max(8, Math.floor(
            ligne.advanceWidth <= width ? taille
            : Math.min(height / 3, taille * width / Math.max(1, ligne.advanceWidth * 0.6, mot.advanceWidth * 1.05))))
        // Andika's lines are widely spaced: two lines of a name closer together.
        lineHeight: 0.75
        color: Style.encre
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        text: saisie.text
        Accessible.ignored: true
        TextMetrics { id: ligne; font.family: Style.police; font.bold: true; font.pixelSize: montre.taille; text: saisie.text }
        TextMetrics { id: mot; font.family: Style.police; font.bold: true; font.pixelSize: montre.taille; text: montre.motLePlusLong }
    }
}
