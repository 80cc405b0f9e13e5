import QtQuick

// A view that fades as one picture: while it is partly transparent its drawing is made once into
// a layer, so that its overlapping parts do not show through one another, and the view's opacity
// applies to that picture. `debord` is how far its drawing (a glow) reaches outside its box.
// While `enMouvement` (set by the program for a slide), the picture is made once and moved,
// instead of the whole drawing being made again at each step.
Item {
    id: vue
    property real debord: 25
    property bool enMouvement: false
    default property alias contenu: dessin.data

    // The layer covers the box and its glow: a layer is drawn over its own item's box, so the
    // glow must lie inside that item, not outside it (a wider source rectangle would be squeezed
    // into the box).
    Item {
        id: cadre
        readonly property bool enveloppe: true // no level for the program's search of parts
        x: -vue.debord
        y: -vue.debord
        width: vue.width + 2 * vue.debord
        height: vue.height + 2 * vue.debord
        layer.enabled: (vue.opacity > 0 && vue.opacity < 1) || vue.enMouvement
        layer.smooth: true
        // At its size on the screen, so that it stays sharp while it fades.
        layer.textureSize: Qt.size(Math.ceil(width * vue.scale), Math.ceil(height * vue.scale))

        Item {
            id: dessin
            readonly property bool enveloppe: true
            x: vue.debord
            y: vue.debord
            width: vue.width
            height: vue.height
        }
    }
}
