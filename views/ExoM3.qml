import QtQuick

Provisoire { nom: "ExoM3" }
