pragma Singleton
import QtQuick
import Convertis.Views

// The look shared by every drawing: background, ink, lines, pictures and font. The colours that
// carry meaning (answers, categories) and the colour of every text are the program's, read from
// the Catalogue, whose table pairs each text with the fills it may be written on.
QtObject {
    readonly property color fond: Catalogue.fond
    readonly property color panneau: Catalogue.panneau
    readonly property color encre: Catalogue.encre
    readonly property color encreDouce: Catalogue.encreDouce
    readonly property color trait: Catalogue.trait
    readonly property color bord: Catalogue.bord
    readonly property color lavis: Catalogue.lavis

    readonly property color juste: Catalogue.juste
    readonly property color faux: Catalogue.faux
    readonly property color neutre: Catalogue.neutre
    readonly property color jaune: Catalogue.jaune
    readonly property color justeTexte: Catalogue.justeTexte
    readonly property color fauxTexte: Catalogue.fauxTexte
    readonly property color neutreTexte: Catalogue.neutreTexte
    function couleur(categorie) { return Catalogue.couleur(categorie) }
    function teinte(categorie) { return Catalogue.teinte(categorie) }
    function vive(categorie) { return Catalogue.vive(categorie) }
    // The ink of the labels on a fill: on a category colour, a deep shade of it.
    function encreSur(fond) { return Catalogue.encreSur(fond) }

    // The picture of each quantity, by category 1..5.
    readonly property var pictos: ["", "ruler", "weight", "area", "cube", "jug"]
    function image(nom) { return Qt.resolvedUrl("../images/" + nom + ".svg") }

    // Registered by the program before the first view, so that no text is laid out twice.
    // (Pictures load asynchronously everywhere: the first frame does not wait for them.)
    readonly property string police: "Andika"

    // A text as screen readers say it: its tags dropped, its entities decoded, its numbers in
    // words and its units in full ("dam³": "décamètre cube").
    function enClair(texte) { return Catalogue.parle(texte) }
    // The shown, written lines of a panel as a reader says them, one sentence each, each after a
    // space: in words, ended by a full stop unless they end with their own punctuation.
    function lignesDites(lignes) {
        let mots = ""
        for (const ligne of lignes)
            if (ligne.visible && ligne.text !== "") {
                const dite = enClair(ligne.text)
                mots += " " + dite + (/[.:!?]$/.test(dite) ? "" : ".")
            }
        return mots
    }
}
