import QtQuick

Provisoire { nom: "ExoL_outils" }
