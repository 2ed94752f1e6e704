import QtQuick

// One button of an alert's stack: the positive one filled, the others outlined.
Rectangle {
    id: button

    property string title
    property bool positive: false
    property string family
    signal tapped()

    width: parent ? parent.width : 0
    height: Math.max(44, label.implicitHeight + 20)
    radius: 2
    color: positive ? (area.pressed ? "#E6E1D3" : "#FFFCF2")
                    : (area.pressed ? "#2A2926" : "#1B1A18")
    border.width: positive ? 0 : 1
    border.color: Qt.rgba(1, 0.988, 0.949, 0.25)
    // Not in the window's tab chain: the alert moves the focus itself, so that it stays inside.
    activeFocusOnTab: false

    Text {
        id: label
        anchors.centerIn: parent
        width: parent.width - 24
        text: button.title
        color: button.positive ? "#1B1A18" : "#FFFCF2"
        font.family: button.family
        font.pixelSize: 16
        font.weight: button.positive ? Font.DemiBold : Font.Normal
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    // Where the keyboard is.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: 4
        color: "transparent"
        border.width: 2
        border.color: "#E0B25B"
        visible: button.activeFocus
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.tapped()
    }

    // Space presses the button that has the focus; Enter stays the alert's positive button.
    Keys.onSpacePressed: button.tapped()

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.focusable: true
    Accessible.onPressAction: button.tapped()
}
