import QtQuick

Provisoire { nom: "ExoC1" }
