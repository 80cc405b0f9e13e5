import QtQuick

Provisoire { nom: "ExoC_outils" }
