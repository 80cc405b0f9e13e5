import QtQuick
import Convertis.Views

// One option of a chooser: filled with the chooser's colour when chosen;
// under the pointer, an option rises and takes a grey wash and edge, so that
// it never looks half chosen.
Bouton {
    property int rang: 1
    readonly property bool choisi: parent && parent.choix === rang
    width: 170
    height: 100
    taille: 44
    teinte: choisi ? parent.teinte : "#FFFFFF"
    accent: choisi ? Qt.darker(parent.teinte, 1.2) : "#8E97A4"
    faceClaire: !choisi
    border.color: choisi || survole ? accent : Style.trait
    border.width: choisi ? 5 : 3

    // One choice among its chooser's, named the way its chooser says ("Niveau 2").
    Accessible.role: Accessible.RadioButton
    Accessible.name: parent ? parent.avantNom + texte + parent.apresNom : texte
    Accessible.checkable: true
    Accessible.checked: choisi
}
