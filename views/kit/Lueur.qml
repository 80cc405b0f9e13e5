pragma ComponentBehavior: Bound
import QtQuick

// The soft grey glow around a panel or a button, drawn where it shows: the corners and edges of
// the glow picture stretched round the box, without its centre, which the box covers. (A
// stretched picture, so that it also shows with the software renderer.)
Item {
    id: lueur
    readonly property int bord: 50 // the picture's border, where its glow fades out
    readonly property int milieu: 2 // its centre, between the borders

    component Morceau: Image {
        source: "../images/glow.png"
        asynchronous: true
        smooth: true
    }
    component Ligne: Item {
        property int rangee: 0 // 0 top, 1 middle, 2 bottom
        readonly property int sy: [0, lueur.bord, lueur.bord + lueur.milieu][rangee]
        readonly property int sh: rangee === 1 ? lueur.milieu : lueur.bord
        width: lueur.width
        height: rangee === 1 ? lueur.height - 2 * lueur.bord : lueur.bord
        y: [0, lueur.bord, lueur.height - lueur.bord][rangee]
        Morceau {
            width: lueur.bord
            height: parent.height
            sourceClipRect: Qt.rect(0, parent.sy, lueur.bord, parent.sh)
        }
        Morceau {
            visible: parent.rangee !== 1
            x: lueur.bord
            width: lueur.width - 2 * lueur.bord
            height: parent.height
            sourceClipRect: Qt.rect(lueur.bord, parent.sy, lueur.milieu, parent.sh)
        }
        Morceau {
            x: lueur.width - lueur.bord
            width: lueur.bord
            height: parent.height
            sourceClipRect: Qt.rect(lueur.bord + lueur.milieu, parent.sy, lueur.bord, parent.sh)
        }
    }
    Ligne { rangee: 0 }
    Ligne { rangee: 1 }
    Ligne { rangee: 2 }
}
