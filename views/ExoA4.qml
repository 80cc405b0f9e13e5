import QtQuick

Provisoire { nom: "ExoA4" }
