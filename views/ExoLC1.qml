import QtQuick

Provisoire { nom: "ExoLC1" }
