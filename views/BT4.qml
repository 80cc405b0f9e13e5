import QtQuick

BoutonCategorie { categorie: 4 }
