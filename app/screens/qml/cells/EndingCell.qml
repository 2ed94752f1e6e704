import QtQuick
import Vesperholm

// One ending of the gallery: its name on a card, dim until found; a new one blinks six times and
// ends fully lit.
Item {
    id: cell
    required property string endingId
    required property string name
    required property bool reached
    required property bool isNew
    required property bool high
    required property real itemHeight
    objectName: "ending" + endingId
    height: itemHeight
    Accessible.role: Accessible.ListItem
    Accessible.name: reached ? name : Strings.text("ending.a11y.unreached", Strings.language)

    Rectangle {
        id: container
        objectName: "container"
        anchors.fill: parent
        radius: 4
        color: cell.high ? Theme.blackThree : Theme.black
        border.color: cell.high ? Theme.reddyBrown : "transparent"
        opacity: cell.isNew ? (Motion.reduced ? 1.0 : 0.2) : cell.reached ? 1.0 : 0.2
        Text {
            id: nameLabel
            objectName: "nameLabel"
            anchors.centerIn: parent
            width: parent.width - 24
            // An ending not found yet keeps its name to itself.
            text: cell.reached || cell.isNew ? cell.name : ""
            color: Theme.warmWhite
            font.family: Theme.fontFamily
            font.weight: cell.high ? Font.DemiBold : Font.Normal
            font.pixelSize: Theme.px(cell.high ? 20 : 15)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: cell.high ? 3 : 1
            elide: Text.ElideRight
        }
        SequentialAnimation {
            id: blink
            objectName: "blink"
            running: cell.isNew && !Motion.reduced
            loops: 6
            NumberAnimation { target: container; property: "opacity"; from: 0.2; to: 1.0; duration: 800 }
            NumberAnimation { target: container; property: "opacity"; from: 1.0; to: 0.2; duration: 800 }
            onFinished: container.opacity = 1.0
        }
    }
}
