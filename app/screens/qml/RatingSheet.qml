import QtQuick
import Qt5Compat.GraphicalEffects
import Vesperholm

// The rating sheet: a small card over a darkened screen, five faces from sad to glad and a
// "later". Any tap answers and closes it.
Item {
    id: screen
    // The StarFeedbackViewController.
    property var controller
    property string screenName
    property string resources
    signal closed()
    focus: true
    Accessible.role: Accessible.Dialog
    Accessible.name: controller ? controller.title : ""

    function appeared() {}
    function choose(rating) { if (controller) controller.choose(rating) }
    Keys.onPressed: (event) => {
        if (event.key >= Qt.Key_1 && event.key <= Qt.Key_5) { choose(event.key - Qt.Key_0); event.accepted = true }
        else if (event.key === Qt.Key_Escape) { choose(0); event.accepted = true }
    }

    Rectangle { anchors.fill: parent; color: "#0A0908"; opacity: 0.8 }
    MouseArea { anchors.fill: parent }

    Item {
        id: card
        objectName: "card"
        anchors.centerIn: parent
        width: 250
        height: 300
        RectangularGlow {
            anchors.fill: background
            anchors.topMargin: 10
            glowRadius: 30
            spread: 0
            color: Qt.rgba(0, 0, 0, 0.5)
            cornerRadius: background.radius + glowRadius
        }
        RectangularGlow {
            anchors.fill: background
            anchors.topMargin: 1
            glowRadius: 3
            spread: 0
            color: Qt.rgba(0, 0, 0, 0.2)
            cornerRadius: background.radius + glowRadius
        }
        Rectangle { id: background; anchors.fill: parent; radius: 10; color: "#2B2E2F" }

        Column {
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            anchors.topMargin: 50
            anchors.bottomMargin: 50
            readonly property real gap: Math.max(0, (height - titleText.height - description.height
                                                    - faces.height - later.height) / 3)
            spacing: gap
            Item {
                id: titleText
                width: parent.width
                height: titleLabel.height
                // A soft dark shadow under the title, two points down.
                Text {
                    y: 2
                    width: parent.width
                    text: titleLabel.text
                    font: titleLabel.font
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: Qt.rgba(0, 0, 0, 0.7)
                    layer.enabled: true
                    layer.effect: FastBlur { radius: 10 }
                }
                Text {
                    id: titleLabel
                    objectName: "title"
                    width: parent.width
                    text: screen.controller ? screen.controller.title : ""
                    color: "white"
                    font.family: Theme.fontFamily
                    font.bold: true
                    font.pixelSize: Theme.px(18)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }
            Text {
                id: description
                objectName: "description"
                width: parent.width
                text: screen.controller ? screen.controller.description : ""
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.px(14)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Row {
                id: faces
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 15
                Repeater {
                    model: 5
                    delegate: Image {
                        required property int index
                        objectName: "emoji" + (index + 1)
                        width: 30
                        height: 30
                        source: screen.resources ? screen.resources + "/images/Emoji" + (index + 1) + ".png" : ""
                        fillMode: Image.PreserveAspectCrop
                        smooth: true
                        Accessible.role: Accessible.Button
                        Accessible.name: Strings.text("a11y.rating.face", Strings.language).arg(index + 1)
                        Accessible.onPressAction: screen.choose(index + 1)
                        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: screen.choose(index + 1) }
                    }
                }
            }
            Text {
                id: later
                objectName: "laterButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: screen.controller ? screen.controller.later : ""
                color: "white"
                opacity: laterArea.pressed ? 0.6 : 1
                font.family: Theme.fontFamily
                font.pixelSize: Theme.px(14)
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: screen.choose(0)
                MouseArea { id: laterArea; anchors.fill: parent; anchors.margins: -8; onClicked: screen.choose(0) }
            }
        }
    }
}
