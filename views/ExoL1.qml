import QtQuick

Provisoire { nom: "ExoL1" }
