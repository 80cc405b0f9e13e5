import QtQuick

Provisoire { nom: "ExoA_outils" }
