import QtQuick

Provisoire { nom: "ExoV2" }
