import QtQuick

Configuration {
    categorie: 2
    ClipLevel3_12 { objectName: "chooseLevel"; categorie: 2 }
}
