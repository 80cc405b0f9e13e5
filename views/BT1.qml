import QtQuick

BoutonCategorie { categorie: 1 }
