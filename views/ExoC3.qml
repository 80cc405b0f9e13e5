import QtQuick

Provisoire { nom: "ExoC3" }
