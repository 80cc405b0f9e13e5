import QtQuick
import Convertis.Views

// A drawn button: rounded face, optional picture above or beside a label.
// Under the pointer it rises over a shadow and its face lightens; while the
// program's pointer layer holds it pressed (`enfonce`) it sinks and darkens.
// A white face takes a wash of its accent instead. The program attaches its
// own handler.
Rectangle {
    id: bouton
    property alias texte: etiquette.text
    property alias taille: etiquette.taille
    property string picto: ""
    // Name of the label, for labels that the program writes.
    property string nomTexte: ""
    property bool pictoAGauche: false
    property alias alignement: etiquette.horizontalAlignment
    property color couleurTexte: Style.encreSur(teinte)
    property color teinte: Style.couleur(1)
    property color accent: Qt.darker(teinte, 1.15)
    property bool faceClaire: false
    property bool enfonce: false
    readonly property alias survole: survol.hovered

    function lavis(force) { return Qt.tint(teinte, Qt.rgba(accent.r, accent.g, accent.b, force)) }

    width: 240
    height: 100
    radius: 20
    color: enfonce ? (faceClaire ? lavis(0.3) : Qt.darker(teinte, 1.15))
                   : survole ? (faceClaire ? lavis(0.12) : Qt.lighter(teinte, 1.1)) : teinte
    border.color: accent
    border.width: 3
    z: survole ? 1 : 0 // its shadow over its neighbours
    transform: Relief { cible: bouton; dessus: bouton.survole; enfonce: bouton.enfonce }

    Accessible.role: Accessible.Button
    Accessible.name: texte

    HoverHandler { id: survol }
    Ombre { opacity: bouton.survole && !bouton.enfonce ? 1 : 0 }

    Image {
        asynchronous: true
        id: image
        visible: bouton.picto !== ""
        source: visible ? Style.image(bouton.picto) : ""
        sourceSize.width: Math.round(width)
        sourceSize.height: Math.round(height)
        width: bouton.pictoAGauche ? Math.min(bouton.height - 24, 64) : Math.min(bouton.height * 0.4, bouton.width * 0.5)
        height: width
        x: bouton.pictoAGauche ? 16 : (bouton.width - width) / 2
        y: bouton.pictoAGauche ? (bouton.height - height) / 2 : 12
    }

    Texte {
        id: etiquette
        objectName: bouton.nomTexte
        Accessible.ignored: true
        color: bouton.couleurTexte
        font.bold: true
        taille: 30
        x: image.visible && bouton.pictoAGauche ? image.x + image.width + 10 : 12
        y: image.visible && !bouton.pictoAGauche ? image.y + image.height + 4 : 8
        width: bouton.width - x - 12
        height: bouton.height - y - 8
    }
}
