import QtQuick

// About the program: its name and version, and how to reach its makers.
Item {
    id: infos
    width: 900
    height: 620

    Panneau {
        objectName: "fond"
        anchors.fill: parent
    }
    Image {
        asynchronous: true
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 110
        height: 110
        sourceSize.width: 110
        sourceSize.height: 110
        source: Style.image("ruler")
    }
    Texte {
        y: 160
        width: parent.width
        height: 70
        taille: 56
        font.bold: true
        text: "Convertis"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Texte {
        y: 230
        width: parent.width
        height: 50
        taille: 32
        color: Style.encreDouce
        text: "S'entraîner à convertir les mesures"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    // Written by the program.
    Texte {
        objectName: "version"
        y: 285
        width: parent.width
        height: 44
        taille: 28
        color: Style.encreDouce
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Texte {
        y: 350
        width: parent.width
        height: 50
        taille: 32
        text: "Une question, une idée\u00A0? Écris-nous\u00A0!"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 430
        spacing: 40
        Bouton {
            objectName: "btMail"
            width: 360
            height: 120
            teinte: Style.couleur(1)
            picto: "mail"
            pictoAGauche: true
            taille: 32
            texte: "Écrire un courriel"
            Accessible.role: Accessible.Button
            Accessible.name: texte
        }
        Bouton {
            objectName: "btTwitter"
            width: 360
            height: 120
            teinte: Style.couleur(5)
            picto: "social"
            pictoAGauche: true
            taille: 32
            texte: "Nous suivre"
            Accessible.role: Accessible.Button
            Accessible.name: "Nous suivre sur le réseau social"
        }
    }
    BoutonRond {
        objectName: "btFermer"
        x: parent.width - width - 24
        y: 24
        picto: "fermer"
        Accessible.role: Accessible.Button
        Accessible.name: "Fermer"
    }
}
