import QtQuick

BoutonCategorie { categorie: 2 }
