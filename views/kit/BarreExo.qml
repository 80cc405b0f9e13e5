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
            Accessible.role: Accessible.StaticText
            Accessible.name: "Réussite\u00A0: " + (jauge.reponses > 0
                                                   ? jauge.justes + " sur " + jauge.reponses
                                                   : "pas encore de réponse")
            x: piste.x
            y: piste.y
            width: piste.width
            height: piste.height
            Rectangle {
                width: Math.max(0, Math.min(1, jauge.echelle)) * parent.width
                height: parent.height
                radius: height / 2
                color: jauge.color
            }
        }
    }
}
