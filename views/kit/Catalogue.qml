pragma Singleton
import QtQuick

// What each category menu offers, by button name, and the titles shown on
// the top bars. One row per category, in the order 1 lengths .. 5 capacities.
QtObject {
    readonly property var categories: [
        {},
        { nom: "Les longueurs", lettre: "L",
          lecons: { btM1: "Les unités de longueur", btM2: "Convertir des longueurs" },
          exercices: { bt01: "Choisir l'unité adaptée.", bt02: "Associer des longueurs.",
                       bt03: "Convertir (avec tableau).", bt04: "Convertir (sans tableau).",
                       bt05: "Comparer des longueurs." } },
        { nom: "Les masses", lettre: "M",
          lecons: { btM1: "Les unités de masse", btM2: "Convertir des masses" },
          exercices: { bt01: "Choisir l'unité adaptée.", bt02: "Associer des masses.",
                       bt03: "Convertir (avec tableau).", bt04: "Convertir (sans tableau).",
                       bt05: "Comparer des masses." } },
        { nom: "Les aires", lettre: "A",
          lecons: { btM0: "Qu'est-ce qu'une aire ?", btM1: "Les unités d'aire", btM2: "Les unités agraires" },
          exercices: { bt02: "Convertir (unités agraires, sans tableau).",
                       bt03: "Convertir (avec tableau).", bt04: "Convertir (sans tableau).",
                       bt05: "Comparer des aires." } },
        { nom: "Les volumes", lettre: "V",
          lecons: { btM0: "Qu'est-ce qu'un volume ?", btM1: "Les unités de volume", btM2: "Volumes et capacités" },
          exercices: { bt02: "Convertir (volumes et capacités).",
                       bt03: "Convertir (avec tableau).", bt04: "Convertir (sans tableau).",
                       bt05: "Comparer des volumes." } },
        { nom: "Les capacités", lettre: "C",
          lecons: { btM1: "Les unités de capacité", btM2: "Convertir des capacités" },
          exercices: { bt01: "Choisir l'unité adaptée.", bt02: "Associer des capacités.",
                       bt03: "Convertir (avec tableau).", bt04: "Convertir (sans tableau).",
                       bt05: "Comparer des capacités." } }
    ]
    readonly property string outil: "Tableau de conversion"

    // Label of a menu button of a category, or "" when it has no such button.
    function libelle(categorie, bouton) {
        const c = categories[categorie]
        if (bouton === "btOutil")
            return outil
        return c.lecons[bouton] || c.exercices[bouton] || ""
    }

    // Title of exercise "L1" .. "C5".
    function exercice(id) {
        const c = categories["_LMAVC".indexOf(id[0])]
        return c.exercices["bt0" + id[1]]
    }
}
