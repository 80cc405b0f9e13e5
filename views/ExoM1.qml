import QtQuick

Provisoire { nom: "ExoM1" }
