import QtQuick
import Vesperholm

// The words the game opens with, once per installation: first a note on the game's flashing light,
// with the switch that calms it; then the quotation settles in, its author after it, and a while
// later the button on.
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
    Accessible.name: noteShown ? Strings.text("first.note.title", Strings.language) : quotationLabel.text

    Component.onCompleted: if (controller) controller.loaded()
    function appeared() {}
    // The note first: Enter goes on to the quotation, Space (or a click) turns the switch.
    property bool noteShown: true
    readonly property bool quotationStarted: !noteShown
    function next() {
        if (noteShown) { noteShown = false; return }
        if (controller && nextButton.enabled) controller.tapNext()
    }
    function toggleCalm() { if (controller) controller.setReduceFlashing(!controller.reduceFlashing) }
    Keys.onReturnPressed: next()
    Keys.onEnterPressed: next()
    Keys.onSpacePressed: noteShown ? toggleCalm() : next()

    // The note on flashing light, once, before anything flashes.
    Column {
        id: note
        objectName: "photosensitivityNote"
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 420)
        spacing: 26
        visible: opacity > 0
        opacity: screen.noteShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 400 } }
        Text {
            width: parent.width
            text: Strings.text("first.note.title", Strings.language)
            color: Theme.warmWhite
            font.family: Theme.fontFamily
            font.weight: Font.DemiBold
            font.pixelSize: Theme.px(18)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            text: Strings.text("first.note.text", Strings.language)
            color: Theme.warmWhite
            opacity: 0.85
            font.family: Theme.fontFamily
            font.pixelSize: Theme.px(15)
            lineHeight: 1.25
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            id: calmSwitch
            objectName: "reduceFlashingSwitch"
            width: parent.width
            readonly property bool on: screen.controller ? screen.controller.reduceFlashing : false
            text: Strings.text("menuSettings.state", Strings.language)
                      .arg(Strings.text("game.reduceFlashing", Strings.language))
                      .arg(Strings.text(on ? "on" : "off", Strings.language))
            color: calmArea.pressed || on ? Theme.answerRed : Theme.warmWhite
            font.family: Theme.fontFamily
            font.weight: Font.DemiBold
            font.pixelSize: Theme.px(17)
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.CheckBox
            Accessible.name: Strings.text("game.reduceFlashing", Strings.language)
            Accessible.checkable: true
            Accessible.checked: on
            Accessible.onPressAction: screen.toggleCalm()
            MouseArea { id: calmArea; anchors.fill: parent; anchors.margins: -10; onClicked: screen.toggleCalm() }
        }
        Text {
            objectName: "noteContinue"
            width: parent.width
            text: Strings.text("first.note.continue", Strings.language)
            color: goArea.pressed ? Theme.answerRed : Theme.warmWhite
            opacity: 0.8
            font.family: Theme.fontFamily
            font.weight: Font.DemiBold
            font.pixelSize: Theme.px(16)
            font.letterSpacing: 1.5
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: screen.next()
            MouseArea { id: goArea; anchors.fill: parent; anchors.margins: -10; onClicked: screen.next() }
        }
    }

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
        visible: !screen.noteShown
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
                running: screen.quotationStarted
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
                running: screen.quotationStarted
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
        MouseArea { id: nextArea; anchors.fill: parent; enabled: !screen.noteShown; onClicked: screen.next() }
        SequentialAnimation {
            running: screen.quotationStarted
            PauseAnimation { duration: 4000 }
            ParallelAnimation {
                NumberAnimation { target: nextButton; property: "opacity"; to: 1; duration: 1500 }
                NumberAnimation { target: nextShift; property: "y"; to: 0; duration: 1500 }
            }
        }
    }
}
