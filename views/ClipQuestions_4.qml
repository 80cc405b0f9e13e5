import QtQuick

// Chooser of the number of questions; the program writes the three counts.
Choix {
    id: clip
    Option { objectName: "bt01"; rang: 1; nomTexte: "val1" }
    Option { objectName: "bt02"; rang: 2; nomTexte: "val2" }
    Option { objectName: "bt03"; rang: 3; nomTexte: "val3" }
    states: [
        State { name: "1"; PropertyChanges { target: clip; choix: 1 } },
        State { name: "2"; PropertyChanges { target: clip; choix: 2 } },
        State { name: "3"; PropertyChanges { target: clip; choix: 3 } }
    ]
}
