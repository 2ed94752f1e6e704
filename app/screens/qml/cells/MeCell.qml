import QtQuick
import Vesperholm

// One of the player's lines, at the right; a tap on it offers to go back to it.
Item {
    id: cell
    property string text
    property bool interactive: true
    readonly property real textBox: Math.ceil(width * 0.6) - 18
    signal tapped()

    // Under the mouse the line shows it can be clicked, and says what a click does.
    readonly property bool hovered: area.containsMouse && interactive
    readonly property string hint: Strings.text("chat.ownLine.hint", Strings.language)

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: hint
    Accessible.onPressAction: cell.tapped()

    Text {
        id: hintLabel
        objectName: "hint"
        anchors.right: bubble.left
        anchors.rightMargin: 10
        anchors.verticalCenter: bubble.verticalCenter
        // Beside the bubble, on two lines when one is too short for it.
        width: Math.min(implicitWidth, bubble.x - 28)
        visible: cell.hovered && width > 80
        text: "↺ " + cell.hint
        color: Theme.warmWhite
        opacity: 0.45
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.px(11)
    }

    Rectangle {
        id: bubble
        objectName: "bubble"
        color: cell.hovered ? Qt.lighter(Theme.playerBubble, 1.6) : Theme.playerBubble
        border.width: cell.hovered ? 1 : 0
        border.color: Qt.rgba(1, 0.988, 0.949, 0.25)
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
            opacity: cell.hovered ? 0.85 : 0.6
            color: Theme.warmWhite
            font.family: Theme.fontFamily
            font.weight: Font.DemiBold
            font.pixelSize: Theme.px(12)
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: cell.interactive
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: cell.tapped()
    }
}
