import QtQuick

Provisoire { nom: "ExoMC2" }
