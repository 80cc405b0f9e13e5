import QtQuick

Provisoire { nom: "ExoV_outils" }
