import Convertis.Views

ExoChoixUnite {
    categorie: 5
    BoutonUnite { objectName: "bt01"; unite: "hL" }
    BoutonUnite { objectName: "bt02"; unite: "L" }
    BoutonUnite { objectName: "bt03"; unite: "cL" }
}
