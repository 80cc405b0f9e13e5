import QtQuick

Provisoire { nom: "ExoC2" }
