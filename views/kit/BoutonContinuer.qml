import QtQuick
import Convertis.Views

// The continue button of the correction panels: the word and an arrow on the
// colour of a right answer.
Bouton {
    objectName: "btContinuer"
    width: 340
    height: 80
    teinte: Style.juste
    taille: 40
    texte: "Continuer"
    Accessible.role: Accessible.Button
    Accessible.name: "Continuer"
}
