import QtQuick

// Asked when the pupil quits a running exercise.
Dialogue {
    titre: "Veux-tu vraiment arrêter l'exercice\u00A0?"
    message: "Si tu arrêtes, les réponses de cette série seront perdues."
    Bouton {
        objectName: "btContinuer"
        width: 360
        height: 110
        teinte: Style.juste
        texte: "Je continue"
        taille: 36
    }
    Bouton {
        objectName: "btAnnuler"
        width: 360
        height: 110
        teinte: Style.faux
        texte: "J'arrête"
        taille: 36
    }
}
