import QtQuick

Provisoire { nom: "ExoVC0" }
