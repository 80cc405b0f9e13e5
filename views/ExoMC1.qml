import QtQuick

Provisoire { nom: "ExoMC1" }
