import QtQuick

Configuration {
    categorie: 2
    ClipLevel2_9 { objectName: "chooseLevel"; categorie: 2 }
}
