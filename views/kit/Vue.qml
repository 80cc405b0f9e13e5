import QtQuick

// A view that fades as one picture: while it is partly transparent it is drawn
// once into a layer, so that its overlapping parts do not show through one
// another. `debord` is how far its drawing (a glow) reaches outside its box.
Item {
    id: vue
    property real debord: 25
    layer.enabled: opacity > 0 && opacity < 1
    layer.smooth: true
    layer.sourceRect: Qt.rect(-debord, -debord, width + 2 * debord, height + 2 * debord)
    // At its size on the screen, so that it stays sharp while it fades.
    layer.textureSize: Qt.size(Math.ceil(layer.sourceRect.width * scale),
                               Math.ceil(layer.sourceRect.height * scale))
}
