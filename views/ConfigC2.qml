import QtQuick

Configuration {
    categorie: 5
    ClipLevel3_12 { objectName: "chooseLevel"; categorie: 5 }
}
