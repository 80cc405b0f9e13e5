import QtQuick

Provisoire { nom: "ExoVC1" }
