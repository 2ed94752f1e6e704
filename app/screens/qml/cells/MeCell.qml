import QtQuick
import Vesperholm

// One of the player's lines, at the right; a tap on it offers to go back to it.
Item {
    id: cell
    property string text
    property bool interactive: true
    readonly property real textBox: Math.ceil(width * 0.6) - 18
    signal tapped()

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: cell.tapped()

    Rectangle {
        id: bubble
        objectName: "bubble"
        color: Theme.playerBubble
        radius: 2
        anchors.right: parent.right
        anchors.rightMargin: 23
        y: 9
        width: label.width + 23
        // The bubble is as tall as the item and hangs 9 below it, into the section's inset.
        height: cell.height
        Text {
            id: label
            objectName: "label"
            x: 15
            y: 7
            height: parent.height - 14
            verticalAlignment: Text.AlignVCenter
            width: Math.min(implicitWidth, cell.textBox)
            text: cell.text
            opacity: 0.6
            color: Theme.warmWhite
            font.family: Theme.fontFamily
            font.weight: Font.DemiBold
            font.pixelSize: Theme.px(12)
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: cell.interactive
        onClicked: cell.tapped()
    }
}
