import QtQuick

Provisoire { nom: "ExoA2" }
