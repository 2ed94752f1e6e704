import QtQuick
import Vesperholm

// A button line under the ending: rewind, change the last events, start again, a hint.
Item {
    id: cell
    property string text
    property bool interactive: true
    signal tapped()

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (cell.interactive) cell.tapped()

    Rectangle {
        id: frame
        anchors.fill: parent
        anchors.leftMargin: 30
        anchors.rightMargin: 30
        color: area.pressed ? Qt.rgba(1, 0.369, 0.357, 0.12) : "transparent"
        border.color: Qt.rgba(1, 0.988, 0.949, 0.25)
        border.width: 1
        radius: 2
        opacity: cell.interactive ? 1 : 0.4
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Text {
            objectName: "label"
            anchors.fill: parent
            anchors.margins: 6
            text: cell.text
            color: Theme.warmWhite
            font.family: Theme.fontFamily
            font.weight: Font.DemiBold
            font.pixelSize: Theme.px(13)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.px(10)
        }
    }
    MouseArea {
        id: area
        anchors.fill: frame
        enabled: cell.interactive
        onClicked: cell.tapped()
    }
}
