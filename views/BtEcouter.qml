import QtQuick
import Convertis.Views

// The listen button of the top bars: a speaker on a white rounded square, and the key that does
// the same under it. While the voice speaks (`parle`), the square takes the category's deep
// colour and the speaker sends out its waves; pressing it again then stops the voice.
Rectangle {
    id: bouton
    property int categorie: 1
    property bool parle: false
    property bool enfonce: false
    // The keyboard's key that listens too, written by the program.
    property string touche: ""
    readonly property alias survole: survol.hovered
    width: 100
    height: 100
    radius: width / 5
    color: parle ? Style.teinte(categorie) : enfonce ? "#DDE3EB" : survole ? "#EEF2F7" : "#FFFFFF"
    border.color: parle ? "#FFFFFF" : Style.trait
    border.width: width / 25
    transform: Relief { cible: bouton; dessus: bouton.survole; enfonce: bouton.enfonce }

    Accessible.role: Accessible.Button
    Accessible.name: "Écouter"
    Accessible.description: touche === "" ? "" : "Touche " + touche
    Accessible.checkable: true
    Accessible.checked: parle

    HoverHandler { id: survol }

    Image {
        asynchronous: true
        x: bouton.width * 0.18
        y: bouton.height * 0.03
        width: bouton.width * 0.64
        height: width
        sourceSize.width: 128
        sourceSize.height: 128
        source: Style.image(bouton.parle ? "ecoute-ondes" : "ecoute")
    }
    Texte {
        Accessible.ignored: true
        y: bouton.height * 0.63
        width: bouton.width
        height: bouton.height * 0.34
        taille: 32
        font.bold: true
        color: bouton.parle ? "#FFFFFF" : Style.encreDouce
        text: bouton.touche
    }
}
