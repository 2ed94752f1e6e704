import QtQuick
import Panekit

// A waiting screen over the whole window: a dark cover, a turning ring of dots and, when asked
// for, a close button. A DialogHost makes it and takes it away once it has faded out.
FocusScope {
    id: root
    objectName: "spinnerView"

    required property SpinnerItem spinner
    // Every dialog takes the host's font; this one has no text to set it on yet.
    property string fontFamily

    anchors.fill: parent
    focus: true

    // The same cover as an alert's.
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0.078, 0.075, 0.067, 0.72)
    }

    // Modal: nothing under the spinner takes the mouse or the wheel.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    Item {
        id: indicator
        objectName: "indicator"
        anchors.centerIn: parent
        width: 56
        height: 56

        Accessible.role: Accessible.Animation
        Accessible.name: qsTr("Please wait")

        Repeater {
            model: 8
            Rectangle {
                required property int index
                readonly property real angle: index * Math.PI / 4
                width: 10
                height: 10
                radius: width / 2
                color: "#FFFCF2"
                // A tail that fades behind the leading dot.
                opacity: 1 - index * 0.1
                x: parent.width / 2 - width / 2 + 23 * Math.cos(angle)
                y: parent.height / 2 - height / 2 + 23 * Math.sin(angle)
            }
        }

        // The ring turns against its fading tail, so the brightest dot leads.
        RotationAnimator on rotation {
            from: 360
            to: 0
            duration: 1000
            loops: Animation.Infinite
            running: root.visible
        }
    }

    Item {
        id: closeButton
        objectName: "closeButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        width: 44
        height: 44
        visible: root.spinner.closeShown
        enabled: !root.spinner.leaving

        // An X of two thin bars.
        Item {
            anchors.fill: parent
            opacity: closeArea.pressed ? 0.6 : 1

            Repeater {
                model: [45, -45]
                Rectangle {
                    required property int modelData
                    anchors.centerIn: parent
                    width: 22
                    height: 2
                    radius: 1
                    color: "#FFFCF2"
                    rotation: modelData
                }
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: 4
            color: "transparent"
            border.width: 2
            border.color: "#E0B25B"
            visible: closeButton.activeFocus
        }

        MouseArea {
            id: closeArea
            anchors.fill: parent
            onClicked: root.spinner.close()
        }

        Keys.onSpacePressed: root.spinner.close()
        Keys.onReturnPressed: root.spinner.close()
        Keys.onEnterPressed: root.spinner.close()

        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Close")
        Accessible.focusable: true
        Accessible.onPressAction: root.spinner.close()
    }

    Keys.onEscapePressed: root.spinner.close()
    Keys.onTabPressed: if (closeButton.visible) closeButton.forceActiveFocus(Qt.TabFocusReason)
    Keys.onBacktabPressed: if (closeButton.visible) closeButton.forceActiveFocus(Qt.BacktabFocusReason)

    // Cross-dissolves in and out.
    NumberAnimation on opacity {
        id: entrance
        from: 0
        to: 1
        duration: 300
        easing.type: Easing.InOutQuad
    }

    NumberAnimation {
        id: exit
        target: root
        property: "opacity"
        to: 0
        duration: 300
        easing.type: Easing.InOutQuad
        onFinished: root.spinner.dismissed()
    }

    Connections {
        target: root.spinner
        function onLeavingChanged() {
            if (!root.spinner.leaving)
                return
            entrance.stop()
            exit.start()
        }
    }
}
