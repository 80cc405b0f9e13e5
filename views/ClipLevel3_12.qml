import QtQuick

// Level chooser of three levels.
Choix {
    id: clip
    Option { objectName: "bt01"; rang: 1; texte: "1" }
    Option { objectName: "bt02"; rang: 2; texte: "2" }
    Option { objectName: "bt03"; rang: 3; texte: "3" }
    states: [
        State { name: "1"; PropertyChanges { target: clip; choix: 1 } },
        State { name: "2"; PropertyChanges { target: clip; choix: 2 } },
        State { name: "3"; PropertyChanges { target: clip; choix: 3 } }
    ]
}
