import QtQuick
import Vesperholm

// The endings gallery: the three great endings first and tall, then the rest; the ones found lit,
// how much of the story has been seen, and a newly found ending blinking into place.
Rectangle {
    id: screen
    // The EndingsViewController.
    property var controller
    property string screenName
    property string resources
    signal closed()
    color: Theme.baseDark
    focus: true
    Accessible.role: Accessible.Pane
    Accessible.name: controller ? controller.title : ""
    readonly property alias list: list

    Component.onCompleted: if (controller) controller.loaded()
    function appeared() { if (controller) controller.appeared() }
    Keys.onEscapePressed: if (controller) controller.close()
    Keys.onUpPressed: list.flick(0, 800)
    Keys.onDownPressed: list.flick(0, -800)

    Connections {
        target: screen.controller
        function onScrollToRow(row) { list.centreOn(row) }
    }

    Text {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        text: screen.controller ? screen.controller.title : ""
        color: Theme.warmWhite
        opacity: 0.8
        font.family: Theme.fontFamily
        font.weight: Font.DemiBold
        font.pixelSize: Theme.px(13)
        font.letterSpacing: 1.5
    }
    BarButton {
        objectName: "closeButton"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: title.verticalCenter
        text: "✕"
        accessibleName: Strings.text("viewer.close", Strings.language)
        onClicked: if (screen.controller) screen.controller.close()
    }
    Text {
        id: percentLabel
        objectName: "percentLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.topMargin: 14
        text: screen.controller ? screen.controller.percentText : ""
        color: Theme.answerRed
        font.family: Theme.fontFamily
        font.weight: Font.DemiBold
        font.pixelSize: Theme.px(28)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    ListView {
        id: list
        objectName: "endingsList"
        anchors.top: percentLabel.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        model: screen.controller ? screen.controller.endings : null
        // Each card has 12 points above and below it: 24 between two.
        spacing: 24
        topMargin: 12
        bottomMargin: 12
        Accessible.role: Accessible.List

        // Animated, so that the row sits in the middle.
        function centreOn(row) {
            const from = contentY
            positionViewAtIndex(row, ListView.Center)
            const to = contentY
            contentY = from
            scroll.to = to
            scroll.restart()
        }
        NumberAnimation { id: scroll; target: list; property: "contentY"; duration: 400; easing.type: Easing.InOutQuad }

        delegate: EndingCell {
            required property int index
            x: 30
            width: ListView.view.width - 60
        }
    }
}
