import QtQuick

Configuration {
    categorie: 4
    ClipLevel2_9 { objectName: "chooseLevel"; categorie: 4 }
}
