import QtQuick

Provisoire { nom: "ExoM_outils" }
