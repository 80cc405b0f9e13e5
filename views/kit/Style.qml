pragma Singleton
import QtQuick

// Colours and font shared by every drawing. Colours that carry meaning are
// named by their meaning; the category colours are indexed by category 1..5.
QtObject {
    readonly property color fond: "#F4F7FB"
    readonly property color panneau: "#FFFFFF"
    readonly property color encre: "#3A3B3C"
    readonly property color encreDouce: "#6B6C6D"
    readonly property color trait: "#D9DEE5"
    readonly property color juste: "#7BCA88"
    readonly property color faux: "#FB6A7B"
    readonly property color neutre: "#818384"
    readonly property color jaune: "#FED772"

    // Index 0 is the neutral colour, used before any category is chosen.
    readonly property var categories: ["#818384", "#C465A0", "#FB6A7B", "#3BC0D1", "#7BCA88", "#5698E2"]
    readonly property var teintes: ["#4A4B4C", "#6D3859", "#9D424D", "#23737D", "#4B7B53", "#2D4F75"]
    readonly property var pictos: ["", "ruler", "weight", "area", "cube", "jug"]
    readonly property var noms: ["", "Longueurs", "Masses", "Aires", "Volumes", "Capacités"]

    function couleur(categorie) { return categories[categorie] }
    function teinte(categorie) { return teintes[categorie] }
    function image(nom) { return Qt.resolvedUrl("../images/" + nom + ".svg") }

    // Registered by the program before the first view, so that no text is laid out twice.
    // (Pictures load asynchronously everywhere: the first frame does not wait for them.)
    readonly property string police: "Andika"
}
