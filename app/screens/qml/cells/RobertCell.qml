import QtQuick
import Vesperholm

// One of Robert's lines, on a dark bubble at the left.
Item {
    id: cell
    property string text
    readonly property real textBox: Math.ceil(width * 0.65) - 38

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Rectangle {
        id: bubble
        objectName: "bubble"
        color: Theme.black
        radius: 2
        x: 18
        y: 3
        width: label.width + 20
        height: cell.height
        Text {
            id: label
            objectName: "label"
            x: 5
            y: 9
            height: parent.height - 21
            verticalAlignment: Text.AlignVCenter
            width: Math.min(implicitWidth, cell.textBox)
            text: cell.text
            color: Theme.warmWhite
            font.family: Theme.fontFamily
            font.pixelSize: Theme.px(14)
            lineHeightMode: Text.ProportionalHeight
            lineHeight: 1.22
            wrapMode: Text.Wrap
        }
    }
}
