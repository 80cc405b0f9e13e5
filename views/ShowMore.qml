pragma ComponentBehavior: Bound
import QtQuick

// Our other applications: one card each, which opens its page on our site.
// Under the pointer a card's highlight `effet` grows from the pointer (the
// program moves it).
Item {
    id: plus
    width: 1200
    height: 780
    readonly property var applis: [
        "Tables de multiplication", "Calcul mental", "Fractions", "Nombres décimaux",
        "Lire l'heure", "Durées", "Monnaie", "Géométrie", "Convertis en ligne",
        "Angles", "Symétrie", "Périmètres et aires", "Problèmes"
    ]
    readonly property int colonnes: 5
    readonly property real largeurCarte: 220
    readonly property real hauteurCarte: 170
    readonly property real ecart: 16

    Panneau {
        objectName: "fond"
        anchors.fill: parent
    }
    Texte {
        x: 40
        y: 30
        width: parent.width - 200
        height: 70
        taille: 50
        font.bold: true
        horizontalAlignment: Text.AlignLeft
        text: "Nos autres applications"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    BoutonRond {
        objectName: "btFermer"
        x: parent.width - width - 24
        y: 24
        picto: "fermer"
        Accessible.role: Accessible.Button
        Accessible.name: "Fermer"
    }

    Repeater {
        model: plus.applis.length
        Carte {
            required property int index
            readonly property int rang: index % plus.colonnes
            readonly property int ligne: Math.floor(index / plus.colonnes)
            // The last row, shorter, is centred.
            readonly property int dansLigne: Math.min(plus.colonnes, plus.applis.length - ligne * plus.colonnes)
            objectName: "card" + (index + 1)
            x: (plus.width - dansLigne * plus.largeurCarte - (dansLigne - 1) * plus.ecart) / 2
               + rang * (plus.largeurCarte + plus.ecart)
            y: 130 + ligne * (plus.hauteurCarte + plus.ecart)
            width: plus.largeurCarte
            height: plus.hauteurCarte
            teinte: Style.couleur(index % 5 + 1)
            titre: plus.applis[index]
        }
    }
}
