import QtQuick

// Three dots that pulse one after another while Robert types.
Row {
    id: dots
    property color colour: Qt.rgba(0.204, 0.78, 0.349, 0.6)
    property bool running: false
    // Calm: the dots stand, lit, instead of pulsing.
    property bool still: false
    spacing: 6
    Repeater {
        model: 3
        Rectangle {
            id: dot
            required property int index
            width: 8; height: 8; radius: 4
            color: dots.colour
            opacity: dots.still ? 0.8 : 0.3
            SequentialAnimation on opacity {
                running: dots.running && !dots.still
                loops: Animation.Infinite
                PauseAnimation { duration: dot.index * 200 }
                NumberAnimation { to: 1; duration: 300 }
                NumberAnimation { to: 0.3; duration: 300 }
                PauseAnimation { duration: (2 - dot.index) * 200 }
            }
        }
    }
}
