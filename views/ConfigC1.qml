import QtQuick

Configuration {
    categorie: 5
    ClipLevel2_9 { objectName: "chooseLevel"; categorie: 5 }
}
