import QtQuick

Provisoire { nom: "ExoM2" }
