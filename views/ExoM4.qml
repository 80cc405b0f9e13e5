import QtQuick

Provisoire { nom: "ExoM4" }
