import QtQuick
import Convertis.Views

// A lesson page: its title, its text, and beside it a picture; a table
// lesson shows the conversion table of its quantity under the text instead.
// The program writes the page; Previous and Next turn it.
Item {
    id: lecon
    property int categorie: 1
    property bool avecTableau: false
    property alias nbCellules: table.nbCellules
    property alias parColonne: table.parColonne
    property alias premierRang: table.premierRang
    property alias symboles: table.symboles
    property alias positions: table.positions
    property alias teintes: table.teintes
    property alias cube: table.cube
    width: 1280
    height: 800

    Panneau {
        x: 30
        y: 10
        width: parent.width - 60
        height: 664
    }

    Texte {
        objectName: "titre"
        x: 70
        y: 28
        width: lecon.width - 140
        height: 76
        taille: 48
        font.bold: true
        color: Style.teinte(lecon.categorie)
    }

    Texte {
        objectName: "texte"
        x: 80
        y: lecon.avecTableau ? 112 : 132
        width: lecon.avecTableau ? lecon.width - 160 : 700
        height: lecon.avecTableau ? 180 : 500
        taille: lecon.avecTableau ? 34 : 38
        lineHeight: 1.15
        horizontalAlignment: Text.AlignLeft
        // The program's own page, read with its numbers in words and its units in full.
        Accessible.name: Style.enClair(text)
    }

    // The picture of a text page: its own, or the category's.
    Image {
        objectName: "illustration"
        property string nom: ""
        visible: !lecon.avecTableau
        asynchronous: true
        x: 830
        y: 150
        width: 380
        height: 380
        sourceSize.width: Math.round(width)
        sourceSize.height: Math.round(height)
        source: visible ? Style.image(nom !== "" ? nom : Style.pictos[lecon.categorie]) : ""
        Accessible.ignored: true
    }

    TableauConversion {
        id: table
        objectName: lecon.avecTableau ? "tableau" : ""
        visible: lecon.avecTableau
        categorie: lecon.categorie
        scale: Math.min(1, (lecon.width - 100) / width)
        transformOrigin: Item.TopLeft
        x: (lecon.width - width * scale) / 2
        y: 300
    }

    Bouton {
        objectName: "btPrev"
        x: 40
        y: 690
        width: 320
        height: 96
        taille: 34
        teinte: Style.couleur(lecon.categorie)
        accent: Style.teinte(lecon.categorie)
        texte: "Précédent"
        Accessible.role: Accessible.Button
        Accessible.name: "Page précédente"
    }

    Texte {
        objectName: "numeroPage"
        x: (lecon.width - width) / 2
        y: 700
        width: 300
        height: 76
        taille: 36
        font.bold: true
        color: Style.encre
    }

    Bouton {
        objectName: "btNext"
        x: lecon.width - width - 40
        y: 690
        width: 320
        height: 96
        taille: 34
        teinte: Style.couleur(lecon.categorie)
        accent: Style.teinte(lecon.categorie)
        texte: "Suivant"
        Accessible.role: Accessible.Button
        Accessible.name: "Page suivante"
    }
}
