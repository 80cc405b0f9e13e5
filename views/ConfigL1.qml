import QtQuick

Configuration {
    categorie: 1
    ClipLevel2_9 { objectName: "chooseLevel"; categorie: 1 }
}
