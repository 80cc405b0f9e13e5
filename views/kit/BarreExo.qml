import QtQuick
import Convertis.Views

// The top bar of an exercise, drawn over the band of the category colour:
// title, level, question counter and gauge. The right end stays free for
// the quit button.
Vue {
    id: barre
    property int categorie: 1
    property string titre
    // The levels the exercise offers: one dot each.
    property int niveaux: 3
    // Room left free at the right end, left of the quit button (the listen button's).
    property real reserve: 0
    width: 1280
    height: 120

    EnTete {
        categorie: barre.categorie
        titre: barre.titre
        width: 590 - barre.reserve
    }

    Pastille {
        x: 610 - barre.reserve
        libelle: "Niveau"
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 44
            spacing: 12
            Texte {
                objectName: "txt_level"
                width: 40
                height: 56
                taille: 44
                font.bold: true
                text: "1"
            }
            Points {
                id: infoLevel
                objectName: "infoLevel"
                anchors.verticalCenter: parent.verticalCenter
                nombre: barre.niveaux
                teinte: Style.couleur(barre.categorie)
                bord: Style.teinte(barre.categorie)
                states: [
                    State { name: "1"; PropertyChanges { target: infoLevel; plein: 1 } },
                    State { name: "2"; PropertyChanges { target: infoLevel; plein: 2 } },
                    State { name: "3"; PropertyChanges { target: infoLevel; plein: 3 } }
                ]
            }
        }
    }

    Pastille {
        x: 790 - barre.reserve
        libelle: "Question"
        Texte {
            objectName: "txt_questions"
            x: 5
            y: 44
            width: 70
            height: 56
            taille: 44
            font.bold: true
            horizontalAlignment: Text.AlignRight
            text: "0"
        }
        Texte {
            x: 75
            y: 44
            width: 20
            height: 56
            taille: 36
            color: Style.encreDouce
            text: "/"
        }
        Texte {
            objectName: "txt_questions2"
            x: 95
            y: 44
            width: 70
            height: 56
            taille: 44
            font.bold: true
            horizontalAlignment: Text.AlignLeft
            text: "0"
        }
    }

    Pastille {
        x: 970 - barre.reserve
        libelle: "Réussite"
        // The track, and on it the fill, cut where the share of right answers ends. The fills
        // are light and dark, so no track stands out from them all: the gauge is outlined in
        // the ink, and the fill's end is an ink line across the track, as high as the track
        // is there.
        Rectangle {
            id: piste
            x: 16
            y: 58
            width: parent.width - 32
            height: 30
            radius: height / 2
            color: Style.trait
        }
        Item {
            id: jauge
            objectName: "jauge"
            property real echelle: 1
            property color color: Style.juste
            property int justes: 0
            property int reponses: 0
            readonly property real plein: Math.max(0, Math.min(1, echelle)) * width
            readonly property real epaisseur: 3
            Accessible.role: Accessible.StaticText
            Accessible.name: "Réussite\u00A0: " + (jauge.reponses > 0
                                                   ? jauge.justes + " sur " + jauge.reponses
                                                   : "pas encore de réponse")
            x: piste.x
            y: piste.y
            width: piste.width
            height: piste.height
            Item {
                width: jauge.plein
                height: parent.height
                clip: true
                Rectangle {
                    width: jauge.width
                    height: jauge.height
                    radius: height / 2
                    color: jauge.color
                    // A soft light along its top.
                    Rectangle {
                        x: parent.radius
                        y: jauge.epaisseur + 3
                        width: parent.width - 2 * x
                        height: 6
                        radius: height / 2
                        color: Style.panneau
                        opacity: 0.4
                    }
                }
            }
            Rectangle {
                // Half the height of the track at the fill's end, on its rounded ends too.
                readonly property real r: jauge.height / 2
                readonly property real d: Math.max(0, r - Math.min(jauge.plein, jauge.width - jauge.plein))
                readonly property real demi: Math.sqrt(Math.max(0, r * r - d * d))
                visible: jauge.plein > 0 && jauge.plein < jauge.width
                x: jauge.plein - width / 2
                y: r - demi
                width: jauge.epaisseur
                height: 2 * demi
                color: Style.encre
            }
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: "transparent"
                border.color: Style.encre
                border.width: jauge.epaisseur
            }
        }
    }
}
