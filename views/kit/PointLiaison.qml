import QtQuick
import Convertis.Views

// A dot of the linking exercise with its measure: on the left the measure
// stands before the dot, on the right after it. The program tints `color` and
// joins the dots' centres; `choisi` rings the dot that waits for its partner
// (chosen with a tap or from the keyboard); `lien` is the measure it is linked
// to, which a reader says after its own.
Item {
    id: point
    property bool droite: false
    property color color: Style.neutre
    property bool choisi: false
    property string lien: ""
    // A button while it answers a press; once the links are frozen, and in the
    // correction, a text that says its link.
    property bool repond: true
    width: 420
    height: 84
    Accessible.role: repond ? Accessible.Button : Accessible.StaticText
    Accessible.name: Style.enClair((droite ? "Mesure de droite\u00A0: " : "Mesure de gauche\u00A0: ")
                                   + val.text
                                   + (lien !== "" ? ", reliée à " + lien : ", pas encore reliée"))
    // Picked, it waits for its partner in the other column.
    Accessible.checkable: repond
    Accessible.checked: choisi

    Rectangle {
        objectName: "dot"
        x: point.droite ? 0 : point.width - width
        anchors.verticalCenter: parent.verticalCenter
        width: 68
        height: 68
        radius: width / 2
        color: point.color
        border.color: point.choisi ? Style.encre : "#FFFFFF"
        border.width: point.choisi ? 6 : 4
    }
    Texte {
        id: val
        objectName: "val"
        x: point.droite ? 84 : 0
        width: point.width - 84
        height: point.height
        // At half size beside the correction it still reads at 18 px on a
        // 768 px high screen: it does not shrink.
        taille: 48
        minimumPixelSize: taille
        font.bold: true
        horizontalAlignment: point.droite ? Text.AlignLeft : Text.AlignRight
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        Accessible.ignored: true // the dot's name says it
    }
}
