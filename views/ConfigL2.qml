import QtQuick

Configuration {
    categorie: 1
    ClipLevel3_12 { objectName: "chooseLevel"; categorie: 1 }
}
