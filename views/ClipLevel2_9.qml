import QtQuick

// Level chooser of two levels.
Choix {
    id: clip
    Option { objectName: "bt01"; rang: 1; texte: "1" }
    Option { objectName: "bt02"; rang: 2; texte: "2" }
    states: [
        State { name: "1"; PropertyChanges { target: clip; choix: 1 } },
        State { name: "2"; PropertyChanges { target: clip; choix: 2 } }
    ]
}
