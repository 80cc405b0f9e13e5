import QtQuick

Provisoire { nom: "ExoCC2" }
