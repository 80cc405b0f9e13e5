import QtQuick

Provisoire { nom: "ExoAC2" }
