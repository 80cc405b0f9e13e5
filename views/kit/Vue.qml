import QtQuick

// A view that fades as one picture: while it is partly transparent its drawing is made once into
// a layer, so that its overlapping parts do not show through one another, and the view's opacity
// applies to that picture. `debord` is how far its drawing (a glow) reaches outside its box.
// While `enMouvement` (set by the program for a slide, and by the scene while the view comes in),
// the picture is made once and moved, instead of the whole drawing being made again at each step.
// While `figee` (set by the scene as the view fades out), it leaves as the picture made at the
// start of its leave, made once: a live picture is made again at the frame after it is first
// made, and at each change of what it shows.
Item {
    id: vue
    property real debord: 25
    property bool enMouvement: false
    property bool figee: false
    default property alias contenu: dessin.data
    // Where the program puts what it creates inside the view, so that it fades with the view.
    readonly property Item surface: dessin
    // What a screen reader says first when the view comes in, read together (the instruction
    // and the question): the program gives it the focus, and Tab goes on from there.
    property string lecture: ""

    Item {
        objectName: "lecture"
        width: vue.width
        height: vue.height
        Accessible.role: Accessible.StaticText
        Accessible.name: Style.enClair(vue.lecture)
        Accessible.ignored: vue.lecture === ""
    }

    // The layer covers what the view shows and its glow: a layer is drawn over its own item's
    // box, so the glow must lie inside that item, not outside it (a wider source rectangle would
    // be squeezed into the box).
    Item {
        id: cadre
        readonly property bool enveloppe: true // no level for the program's search of parts
        readonly property bool image: (vue.opacity > 0 && vue.opacity < 1) || vue.enMouvement
                                      || vue.figee
        // The part of the box that the shown parts cover. A part waiting out of sight, hidden or
        // transparent, takes no room in the picture, which is cleared, copied and blended whole
        // at each frame where the view's drawing changes.
        readonly property rect montre: {
            if (!image) return Qt.rect(0, 0, vue.width, vue.height)
            let x0 = vue.width, y0 = vue.height, x1 = 0, y1 = 0
            for (let i = 0; i < dessin.children.length; ++i) {
                const e = dessin.children[i]
                if (!e.visible || e.opacity <= 0 || e.scale <= 0) continue
                // Its box as drawn, grown by its scale.
                const k = e.transformOrigin === Item.TopLeft ? 0 : (1 - e.scale) / 2
                x0 = Math.min(x0, e.x + k * e.width)
                y0 = Math.min(y0, e.y + k * e.height)
                x1 = Math.max(x1, e.x + (k + e.scale) * e.width)
                y1 = Math.max(y1, e.y + (k + e.scale) * e.height)
            }
            // Whole pixels from the box's corner, so that the picture lies where it did.
            x0 = Math.floor(Math.max(0, x0) * echelle) / echelle
            y0 = Math.floor(Math.max(0, y0) * echelle) / echelle
            x1 = Math.min(vue.width, x1)
            y1 = Math.min(vue.height, y1)
            return x1 > x0 && y1 > y0 ? Qt.rect(x0, y0, x1 - x0, y1 - y0)
                                      : Qt.rect(0, 0, vue.width, vue.height)
        }
        // A whole number of pixels on the screen, and a picture of that many: the picture is then
        // copied as it is, not filtered again at each frame.
        readonly property real echelle: vue.scale > 0 ? vue.scale : 1
        x: montre.x - vue.debord
        y: montre.y - vue.debord
        width: Math.ceil((montre.width + 2 * vue.debord) * echelle) / echelle
        height: Math.ceil((montre.height + 2 * vue.debord) * echelle) / echelle
        layer.enabled: image && !vue.figee
        layer.smooth: true
        layer.textureSize.width: Math.round(width * echelle)
        layer.textureSize.height: Math.round(height * echelle)

        Item {
            id: dessin
            readonly property bool enveloppe: true
            x: -cadre.x
            y: -cadre.y
            width: vue.width
            height: vue.height
        }
    }
    ShaderEffectSource {
        id: photo
        visible: vue.figee
        live: false
        hideSource: visible
        sourceItem: cadre
        smooth: true
        x: cadre.x
        y: cadre.y
        width: cadre.width
        height: cadre.height
        textureSize: cadre.layer.textureSize
    }
    // A picture kept from an earlier leave is made again if the drawing has changed since.
    onFigeeChanged: if (figee) photo.scheduleUpdate()
}
