import QtQuick

Provisoire { nom: "ExoL4" }
