import QtQuick
import Vesperholm

// A system line: dim, centred, on a small dark bubble.
Item {
    id: cell
    property string text
    // The width the text is measured in, so that it wraps as it was measured.
    readonly property real textBox: Math.ceil(width * 0.7) - 60

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Rectangle {
        color: Theme.blackThree
        radius: 2
        x: label.x - 5
        y: label.y
        width: label.width + 10
        height: label.height + 3
    }
    Text {
        id: label
        objectName: "label"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, cell.textBox)
        text: cell.text
        color: Qt.rgba(1, 1, 1, 0.3)
        font.family: Theme.fontFamily
        font.weight: Font.DemiBold
        font.pixelSize: Theme.px(12)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
