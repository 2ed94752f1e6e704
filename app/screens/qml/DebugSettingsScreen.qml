import QtQuick
import Vesperholm

// The developers' settings: fast mode, a fresh look at the story file, the stored artefacts.
Rectangle {
    id: screen
    // The DebugSettingsViewController.
    property var controller
    property string screenName
    property string resources
    signal closed()
    color: Theme.black
    focus: true
    Accessible.role: Accessible.Pane
    Accessible.name: Strings.text("a11y.screen.debugSettings", Strings.language)

    function appeared() {}
    Keys.onEscapePressed: if (controller) controller.closeAction()

    BarButton {
        objectName: "closeButton"
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: 12
        text: "✕"
        accessibleName: Strings.text("viewer.close", Strings.language)
        onClicked: if (screen.controller) screen.controller.closeAction()
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 60
        spacing: 22
        Row {
            spacing: 16
            Text {
                text: Strings.text("debug.fastMode", Strings.language)
                width: Math.min(implicitWidth, screen.width - 60 - 68)
                wrapMode: Text.Wrap
                color: Theme.warmWhite
                font.family: Theme.fontFamily
                font.pixelSize: Theme.px(16)
                anchors.verticalCenter: parent.verticalCenter
            }
            Rectangle {
                id: fastModeSwitch
                objectName: "fastModeSwitch"
                readonly property bool on: screen.controller ? screen.controller.fastMode : false
                width: 52; height: 30; radius: 15
                color: on ? Theme.platformGreen : Theme.platformGrey
                Accessible.role: Accessible.CheckBox
                Accessible.checked: on
                Accessible.name: Strings.text("debug.fastMode", Strings.language)
                Rectangle {
                    width: 26; height: 26; radius: 13; y: 2
                    x: fastModeSwitch.on ? parent.width - width - 2 : 2
                    color: "white"
                }
                MouseArea { anchors.fill: parent; onClicked: if (screen.controller) screen.controller.switchAction(!fastModeSwitch.on) }
            }
        }
        DebugButton {
            objectName: "refreshButton"
            text: screen.controller ? screen.controller.refreshTitle : ""
            enabled: screen.controller ? screen.controller.refreshEnabled : false
            onClicked: screen.controller.refreshAction()
        }
        DebugButton {
            objectName: "artefactsButton"
            text: Strings.text("debug.artefacts", Strings.language)
            onClicked: screen.controller.showFilesArtefats()
        }
    }

    component DebugButton: Rectangle {
        id: button
        property alias text: label.text
        signal clicked()
        width: parent.width
        height: 44
        radius: 4
        color: "transparent"
        border.color: Theme.platformGrey
        opacity: enabled ? 1 : 0.5
        Accessible.role: Accessible.Button
        Accessible.name: text
        Text {
            id: label
            anchors.centerIn: parent
            color: Theme.warmWhite
            font.family: Theme.fontFamily
            font.pixelSize: Theme.px(15)
        }
        MouseArea { anchors.fill: parent; onClicked: button.clicked() }
    }
}
