import QtQuick
import Convertis.Views

// One option of a chooser: filled with the chooser's colour and edged with the
// category's deep tint when chosen, white with a grey edge that stands out on
// white when not; under the pointer, an option rises and takes a grey wash and
// a darker edge, so that it never looks half chosen.
Bouton {
    property int rang: 1
    readonly property Choix groupe: parent as Choix // the chooser it is one option of
    readonly property bool choisi: groupe && groupe.choix === rang
    width: 170
    height: 100
    taille: 44
    teinte: choisi ? groupe.teinte : Style.panneau
    accent: choisi ? Style.teinte(groupe.categorie) : Style.bord
    faceClaire: !choisi
    border.color: survole && !choisi ? Style.encreDouce : accent
    border.width: choisi ? 5 : 3

    // One choice among its chooser's, named the way its chooser says ("Niveau 2").
    Accessible.role: Accessible.RadioButton
    Accessible.name: groupe ? groupe.avantNom + texte + groupe.apresNom : texte
    Accessible.checkable: true
    Accessible.checked: choisi
}
