import QtQuick

// The white band behind the QR window, across the top of the screen; the
// program gives it its size.
Panneau {
    width: 1024
    height: 420
}
