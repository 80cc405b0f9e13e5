import QtQuick

Configuration {
    categorie: 3
    ClipLevel2_9 { objectName: "chooseLevel"; categorie: 3 }
}
