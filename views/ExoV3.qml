import QtQuick

Provisoire { nom: "ExoV3" }
