import QtQuick
import Vesperholm

// A text button of the top bar.
Item {
    id: button
    property alias text: label.text
    property string accessibleName: label.text
    signal clicked()
    width: Math.max(44, label.implicitWidth + 16)
    height: 44
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: button.clicked()
    Text {
        id: label
        anchors.centerIn: parent
        color: area.pressed ? Theme.answerRed : Theme.warmWhite
        opacity: 0.8
        font.family: Theme.fontFamily
        font.weight: Font.DemiBold
        font.pixelSize: Theme.px(13)
        font.letterSpacing: 1.5
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: button.clicked() }
}
