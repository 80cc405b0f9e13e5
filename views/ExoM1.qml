import Convertis.Views

ExoChoixUnite {
    categorie: 2
    BoutonUnite { objectName: "bt01"; unite: "t" }
    BoutonUnite { objectName: "bt02"; unite: "kg" }
    BoutonUnite { objectName: "bt03"; unite: "g" }
    BoutonUnite { objectName: "bt04"; unite: "mg" }
}
