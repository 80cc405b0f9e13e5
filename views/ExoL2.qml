import QtQuick

Provisoire { nom: "ExoL2" }
