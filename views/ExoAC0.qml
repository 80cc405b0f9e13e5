import QtQuick

Provisoire { nom: "ExoAC0" }
