import QtQuick

Provisoire { nom: "ExoLC2" }
