import Convertis.Views

ExoChoixUnite {
    categorie: 1
    BoutonUnite { objectName: "bt01"; unite: "km" }
    BoutonUnite { objectName: "bt02"; unite: "m" }
    BoutonUnite { objectName: "bt03"; unite: "cm" }
    BoutonUnite { objectName: "bt04"; unite: "mm" }
}
