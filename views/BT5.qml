import QtQuick

BoutonCategorie { categorie: 5 }
