import QtQuick
import Panekit

// A message box over the whole window: a text and up to three buttons, drawn by hand.
// A DialogHost makes it; it plays its exit after a tap, then hands back to `alert.dismissed()`.
FocusScope {
    id: root
    objectName: "alertView"

    required property AlertItem alert
    // The host hands it the family to use, the platform's unless the program chose one.
    property string fontFamily
    readonly property var buttons: [okButton, cancelButton, cancel2Button]

    anchors.fill: parent
    focus: true

    // Qt 6.4 has no cheap blur: a dark cover stands in for one, dense enough that the chat under
    // it does not read as clearly as the alert.
    Rectangle {
        id: blur
        anchors.fill: parent
        color: Qt.rgba(0.078, 0.075, 0.067, 0.72)
        opacity: 0
    }

    // Modal: nothing under the alert takes the mouse or the wheel.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    Column {
        id: content
        anchors.centerIn: parent
        width: Math.min(300, root.width - 48)
        spacing: 16

        Rectangle {
            id: panel
            objectName: "panel"
            width: parent.width
            height: Math.min(message.implicitHeight + 40,
                             Math.max(80, root.height - 48 - content.spacing - buttonStack.height))
            radius: 2
            color: "#1B1A18"
            // A faint edge keeps the panel apart from the dark cover.
            border.width: 1
            border.color: Qt.rgba(1, 0.988, 0.949, 0.12)
            opacity: 0
            transform: Translate { id: panelShift; y: 50 }

            Accessible.role: Accessible.AlertMessage
            Accessible.name: root.alert.text

            // A text longer than the window scrolls inside the panel.
            Flickable {
                id: scroller
                anchors.fill: parent
                anchors.margins: 20
                contentHeight: message.implicitHeight
                clip: contentHeight > height
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds

                Text {
                    id: message
                    width: parent.width
                    text: root.alert.text
                    color: "#FFFCF2"
                    font.family: root.fontFamily
                    font.pixelSize: 16
                    lineHeight: 1.15
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }

            // More text below: the panel's foot fades it out.
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 1
                height: 40
                visible: scroller.contentY + scroller.height < scroller.contentHeight - 1
                gradient: Gradient {
                    GradientStop { position: 0; color: "#001B1A18" }
                    GradientStop { position: 0.6; color: "#1B1A18" }
                }
            }
        }

        Column {
            id: buttonStack
            objectName: "buttonStack"
            width: parent.width
            spacing: 8
            opacity: 0
            transform: Translate { id: buttonShift; y: 50 }

            AlertButton {
                id: okButton
                objectName: "okButton"
                title: root.alert.okText
                positive: true
                family: root.fontFamily
                visible: root.alert.okShown
                enabled: !root.alert.leaving
                onTapped: root.alert.tap(0)
            }
            AlertButton {
                id: cancelButton
                objectName: "cancelButton"
                title: root.alert.cancelText
                family: root.fontFamily
                visible: root.alert.cancelShown
                enabled: !root.alert.leaving
                onTapped: root.alert.tap(1)
            }
            AlertButton {
                id: cancel2Button
                objectName: "cancel2Button"
                title: root.alert.cancel2Text
                family: root.fontFamily
                visible: root.alert.cancel2Shown
                enabled: !root.alert.leaving
                onTapped: root.alert.tap(2)
            }
        }
    }

    // Tab cycles through the shown buttons and never leaves the alert.
    function moveFocus(step) {
        const shown = buttons.filter(b => b.visible)
        if (shown.length === 0)
            return
        let at = shown.findIndex(b => b.activeFocus)
        at = at < 0 ? (step > 0 ? 0 : shown.length - 1) : (at + step + shown.length) % shown.length
        shown[at].forceActiveFocus(step > 0 ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    Keys.onTabPressed: moveFocus(1)
    Keys.onBacktabPressed: moveFocus(-1)
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (root.alert.okShown)
                root.alert.tap(0)
            event.accepted = true
        } else if (event.key === Qt.Key_Escape) {
            // Escape never runs the positive action: it cancels, or just closes.
            if (root.alert.cancelShown)
                root.alert.tap(1)
            else
                root.alert.closeRequested()
            event.accepted = true
        }
    }

    ParallelAnimation {
        id: entrance
        running: true

        NumberAnimation {
            target: blur; property: "opacity"; to: 1
            duration: 300; easing.type: Easing.OutCubic
        }
        SequentialAnimation {
            PauseAnimation { duration: 200 }
            ParallelAnimation {
                NumberAnimation {
                    target: panel; property: "opacity"; to: 1
                    duration: 300; easing.type: Easing.OutCubic
                }
                NumberAnimation {
                    target: panelShift; property: "y"; to: 0
                    duration: 300; easing.type: Easing.OutCubic
                }
            }
        }
        SequentialAnimation {
            PauseAnimation { duration: 400 }
            ParallelAnimation {
                NumberAnimation {
                    target: buttonStack; property: "opacity"; to: 1
                    duration: 200; easing.type: Easing.OutCubic
                }
                NumberAnimation {
                    target: buttonShift; property: "y"; to: 0
                    duration: 200; easing.type: Easing.OutCubic
                }
            }
        }
    }

    ParallelAnimation {
        id: exit

        NumberAnimation {
            target: panel; property: "opacity"; to: 0
            duration: 300; easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: panelShift; property: "y"; to: 50
            duration: 300; easing.type: Easing.OutCubic
        }
        // The tapped button swells a little, the others fade.
        NumberAnimation {
            target: okButton; property: "scale"; to: root.alert.tappedButton === 0 ? 1.05 : 1
            duration: 300; easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: okButton; property: "opacity"; to: root.alert.tappedButton === 0 ? 1 : 0
            duration: 300; easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: cancelButton; property: "scale"; to: root.alert.tappedButton === 1 ? 1.05 : 1
            duration: 300; easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: cancelButton; property: "opacity"; to: root.alert.tappedButton === 1 ? 1 : 0
            duration: 300; easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: cancel2Button; property: "scale"; to: root.alert.tappedButton === 2 ? 1.05 : 1
            duration: 300; easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: cancel2Button; property: "opacity"; to: root.alert.tappedButton === 2 ? 1 : 0
            duration: 300; easing.type: Easing.OutCubic
        }
        SequentialAnimation {
            PauseAnimation { duration: 200 }
            NumberAnimation {
                target: blur; property: "opacity"; to: 0
                duration: 300; easing.type: Easing.OutCubic
            }
        }
        SequentialAnimation {
            PauseAnimation { duration: 400 }
            NumberAnimation {
                target: root; property: "opacity"; to: 0
                duration: 200; easing.type: Easing.OutCubic
            }
        }

        onFinished: root.alert.dismissed()
    }

    Connections {
        target: root.alert
        function onLeavingChanged() {
            if (!root.alert.leaving)
                return
            entrance.stop()
            exit.start()
        }
    }
}
