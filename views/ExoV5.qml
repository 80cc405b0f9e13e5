import QtQuick

Provisoire { nom: "ExoV5" }
