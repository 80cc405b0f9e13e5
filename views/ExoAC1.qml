import QtQuick

Provisoire { nom: "ExoAC1" }
