import QtQuick

Provisoire { nom: "ExoL5" }
