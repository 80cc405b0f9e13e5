import QtQuick

// Back button of the category menu, with the panel glow; it keeps its look as it grows.
BoutonRond {
    width: 100
    height: 100
    picto: "back"
    lueur: true
}
