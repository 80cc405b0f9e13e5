import QtQuick

Provisoire { nom: "ExoA3" }
