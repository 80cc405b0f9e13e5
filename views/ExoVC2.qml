import QtQuick

Provisoire { nom: "ExoVC2" }
