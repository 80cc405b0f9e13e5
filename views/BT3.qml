import QtQuick

BoutonCategorie { categorie: 3 }
