import QtQuick
import Vesperholm

// The words the game opens with, once per installation: the quotation settles in, its author after
// it, and a while later the button on.
Rectangle {
    id: screen
    // The QuotationViewController.
    property var controller
    property string screenName
    property string resources
    signal closed()
    color: Theme.baseDark
    focus: true
    Accessible.role: Accessible.Pane
    Accessible.name: quotationLabel.text

    Component.onCompleted: if (controller) controller.loaded()
    function appeared() {}
    function next() { if (controller && nextButton.enabled) controller.tapNext() }
    Keys.onReturnPressed: next()
    Keys.onEnterPressed: next()
    Keys.onSpacePressed: next()

    Connections {
        target: screen.controller
        function onHideNext() {
            nextButton.enabled = false
            hideNext.start()
        }
    }
    NumberAnimation {
        id: hideNext
        target: nextButton; property: "opacity"; to: 0; duration: 200
        onFinished: if (screen.controller) screen.controller.proceed()
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: 22
        Text {
            id: quotationLabel
            objectName: "quotationLabel"
            width: parent.width
            text: screen.controller ? screen.controller.quotation : ""
            color: Theme.warmWhite
            font.family: Theme.fontFamily
            font.pixelSize: Theme.px(20)
            lineHeight: 1.25
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            opacity: 0
            transform: [
                Scale { id: quoteScale; origin.x: quotationLabel.width / 2; origin.y: quotationLabel.height / 2; xScale: 0.97; yScale: 0.97 },
                Translate { id: quoteShift; y: 20 }
            ]
            SequentialAnimation {
                running: true
                NumberAnimation { target: quotationLabel; property: "opacity"; to: 1; duration: 1000; easing.type: Easing.OutQuad }
                ParallelAnimation {
                    NumberAnimation { target: quoteScale; properties: "xScale,yScale"; to: 1; duration: 15000 }
                    NumberAnimation { target: quoteShift; property: "y"; to: 0; duration: 15000 }
                }
            }
        }
        Text {
            id: authorLabel
            objectName: "authorLabel"
            width: parent.width
            text: screen.controller ? screen.controller.author : ""
            color: Theme.warmWhite
            font.family: Theme.fontFamily
            font.pixelSize: Theme.px(15)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            opacity: 0
            transform: Translate { id: authorShift; y: 20 }
            SequentialAnimation {
                running: true
                PauseAnimation { duration: 1000 }
                NumberAnimation { target: authorLabel; property: "opacity"; to: 0.2; duration: 1000; easing.type: Easing.OutQuad }
                NumberAnimation { target: authorShift; property: "y"; to: 0; duration: 20000 }
            }
        }
    }

    Item {
        id: nextButton
        objectName: "nextButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 56
        width: Math.max(140, nextText.implicitWidth + 40)
        height: 48
        opacity: 0
        transform: Translate { id: nextShift; y: 20 }
        Accessible.role: Accessible.Button
        Accessible.name: nextText.text
        Accessible.onPressAction: screen.next()
        Text {
            id: nextText
            anchors.centerIn: parent
            text: screen.controller ? screen.controller.next : ""
            color: nextArea.pressed ? Theme.answerRed : Theme.warmWhite
            font.family: Theme.fontFamily
            font.weight: Font.DemiBold
            font.pixelSize: Theme.px(16)
            font.letterSpacing: 1.5
        }
        MouseArea { id: nextArea; anchors.fill: parent; onClicked: screen.next() }
        SequentialAnimation {
            running: true
            PauseAnimation { duration: 4000 }
            ParallelAnimation {
                NumberAnimation { target: nextButton; property: "opacity"; to: 1; duration: 1500 }
                NumberAnimation { target: nextShift; property: "y"; to: 0; duration: 1500 }
            }
        }
    }
}
