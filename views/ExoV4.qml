import QtQuick

Provisoire { nom: "ExoV4" }
