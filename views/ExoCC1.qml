import QtQuick

Provisoire { nom: "ExoCC1" }
