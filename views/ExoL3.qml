import QtQuick

Provisoire { nom: "ExoL3" }
