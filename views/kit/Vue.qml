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
    // Where the program puts what it creates inside the view, so that it fades with the view.
    readonly property Item surface: dessin

    // The layer covers the box and its glow: a layer is drawn over its own item's box, so the
    // glow must lie inside that item, not outside it (a wider source rectangle would be squeezed
    // into the box).
    Item {
        id: cadre
        readonly property bool enveloppe: true // no level for the program's search of parts
        // A whole number of pixels on the screen, and a picture of that many: the picture is then
        // copied as it is, not filtered again at each frame.
        readonly property real echelle: vue.scale > 0 ? vue.scale : 1
        x: -vue.debord
        y: -vue.debord
        width: Math.ceil((vue.width + 2 * vue.debord) * echelle) / echelle
        height: Math.ceil((vue.height + 2 * vue.debord) * echelle) / echelle
        layer.enabled: (vue.opacity > 0 && vue.opacity < 1) || vue.enMouvement
        layer.smooth: true
        layer.textureSize: Qt.size(Math.round(width * echelle), Math.round(height * echelle))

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
