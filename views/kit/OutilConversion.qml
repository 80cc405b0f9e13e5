import QtQuick
import Convertis.Views

// The conversion tool of one quantity: the entry and the two options on top,
// the conversion table, the conversion line under it. The bottom part is
// where the keypad rests while a number is typed; once it is validated, the
// hint and the delete button stand there.
Vue {
    id: outil
    property int categorie: 1
    property alias nbCellules: table.nbCellules
    property alias parColonne: table.parColonne
    property alias premierRang: table.premierRang
    property alias symboles: table.symboles
    property alias positions: table.positions
    property alias teintes: table.teintes
    property bool cube: false
    // Once a measure is placed: the line it reads as, then how to read it in another unit.
    lecture: (ligneLue !== "" ? ligneLue + " "
              : table.repere !== "" ? "La mesure " + saisie.text + leve(cube1) + " est placée dans le tableau. "
              : "") + (information.visible ? information.text : "")
    // The conversion line as a reader says it, its raised 3s included.
    readonly property string ligneLue: conversion2.text === "" ? conversion.text
        : conversion.text + leve(cube2) + " " + conversion2.text + " " + conversion3.text + leve(cube3)
    function leve(l) { return l.visible && l.text === "3" ? "\u00B3" : "" }
    width: 1280
    height: 800

    Panneau {
        id: panneau
        x: 30
        y: 10
        width: parent.width - 60
        height: 536
    }

    // The entry, "?" while empty. The longest entries (21 digits of volumes)
    // shrink to stay inside their box, unit and raised 3 included.
    Rectangle {
        id: boiteSaisie
        x: 60
        y: 26
        width: 560
        height: 96
        radius: 18
        color: "#FFFFFF"
        border.color: Style.teinte(outil.categorie)
        border.width: 4
        Item {
            x: 24
            width: saisie.contentWidth + (cube1.visible ? cube1.contentWidth : 0)
            height: parent.height
            scale: Math.min(1, (boiteSaisie.width - 2 * x) / Math.max(1, width))
            transformOrigin: Item.Left
            Text {
                id: saisie
                objectName: "saisie"
                width: implicitWidth
                height: parent.height
                font.family: Style.police
                font.pixelSize: 56
                font.bold: true
                color: Style.encre
                verticalAlignment: Text.AlignVCenter
                text: "?"
                // What the pupil typed, as the exercises' entry exposes it.
                Accessible.role: Accessible.EditableText
                Accessible.name: "Nombre à convertir"
                Accessible.readOnly: true
            }
            Text {
                id: cube1
                objectName: outil.cube ? "cube1" : ""
                visible: outil.cube
                x: saisie.contentWidth
                y: 14
                font.family: Style.police
                font.pixelSize: 34
                font.bold: true
                color: Style.encre
            }
        }
    }

    OptionOutil {
        objectName: "c1"
        categorie: outil.categorie
        x: 650
        y: 26
        texte: "Afficher la virgule"
    }
    OptionOutil {
        objectName: "c2"
        categorie: outil.categorie
        x: 950
        y: 26
        texte: "Garder les zéros inutiles"
    }

    TableauConversion {
        id: table
        objectName: "tableau"
        categorie: outil.categorie
        cube: outil.cube
        ligne: outil.ligneLue
        // Larger than its own coordinates, so that its digits read well on a small screen.
        scale: Math.min(1.15, (outil.width - 20) / width)
        transformOrigin: Item.TopLeft
        x: (outil.width - width * scale) / 2
        y: 124
    }

    // The conversion line; volumes write it in three parts with two raised 3s.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 474
        height: 56
        spacing: 0
        // The longest lines of volumes shrink to fit the panel.
        scale: Math.min(1, (outil.width - 80) / Math.max(1, width))
        transformOrigin: Item.Top
        // Read as one line, its measures in words and its raised 3s as cubes.
        Accessible.role: Accessible.StaticText
        Accessible.name: Style.enClair(outil.ligneLue)
        Accessible.ignored: outil.ligneLue === ""
        Ligne { id: conversion; objectName: "conversion" }
        Ligne { id: cube2; objectName: outil.cube ? "cube2" : ""; visible: outil.cube; exposant: true }
        Ligne { id: conversion2; objectName: outil.cube ? "conversion2" : ""; visible: outil.cube; leftPadding: 14; rightPadding: 14; font.bold: false }
        Ligne { id: conversion3; objectName: outil.cube ? "conversion3" : ""; visible: outil.cube }
        Ligne { id: cube3; objectName: outil.cube ? "cube3" : ""; visible: outil.cube; exposant: true }
    }

    Texte {
        id: information
        objectName: "information"
        visible: false
        // Narrow enough that its two lines come out even, no word left alone.
        x: (outil.width - width) / 2
        y: 560
        width: 760
        height: 100
        taille: 34
        color: Style.encreDouce
        text: "Fais glisser le repère sur le tableau pour lire ce nombre dans une autre unité."
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Bouton {
        objectName: "btDelete"
        visible: false
        x: (outil.width - width) / 2
        y: 672
        width: 440
        height: 100
        taille: 38
        teinte: Style.couleur(outil.categorie)
        accent: Style.teinte(outil.categorie)
        texte: "Nouveau nombre"
        Accessible.role: Accessible.Button
        Accessible.name: texte
    }

    component Ligne: Text {
        property bool exposant: false
        height: 56
        font.family: Style.police
        font.pixelSize: exposant ? 28 : 42
        font.bold: true
        color: Style.encre
        verticalAlignment: exposant ? Text.AlignTop : Text.AlignVCenter
        Accessible.ignored: true
    }
}
