import QtQuick

// Shown instead of an exercise whose data could not be read.
Dialogue {
    titre: "Oups\u00A0! Les données de cet exercice sont introuvables."
    message: "Demande de l'aide à un adulte."
    Bouton {
        objectName: "btAnnuler"
        width: 400
        height: 110
        teinte: Style.couleur(5)
        texte: "Retour au menu"
        taille: 36
    }
}
