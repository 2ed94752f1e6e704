import QtQuick
import Vesperholm

// The four menus' one look: slow static behind, the pulsing logo, the list of items, and a back
// button where the menu has one.
Rectangle {
    id: screen
    // A menu controller: a list model of items ("title") with tap(row), back() and its flags.
    property var controller
    property string screenName
    property string resources
    signal closed()
    color: Theme.baseDark
    focus: true
    enabled: controller ? controller.enabled : true
    Accessible.role: Accessible.Pane
    Accessible.name: Strings.text("a11y.screen." + screenName, Strings.language)

    Component.onCompleted: {
        if (controller) {
            controller.loaded()
            controller.aboutToAppear()
        }
    }
    function appeared() { if (controller) controller.appeared() }

    function activate(row) { if (controller && row >= 0 && row < list.count) controller.tap(row) }
    Keys.onPressed: (event) => {
        if (event.key >= Qt.Key_1 && event.key <= Qt.Key_9) {
            activate(event.key - Qt.Key_1); event.accepted = true
        } else if (event.key === Qt.Key_Up) {
            list.currentIndex = Math.max(0, list.currentIndex - 1); event.accepted = true
        } else if (event.key === Qt.Key_Down) {
            list.currentIndex = Math.min(list.count - 1, list.currentIndex + 1); event.accepted = true
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            activate(list.currentIndex); event.accepted = true
        } else if (event.key === Qt.Key_Escape) {
            if (controller && controller.showBackButton) controller.back()
            else if (screenName === "continueMenu") activate(0)
            event.accepted = true
        }
    }

    MouseArea { anchors.fill: parent }

    AnimatedImage {
        id: noiseView
        objectName: "noiseView"
        anchors.fill: parent
        source: screen.resources ? screen.resources + "/media/menuAnimation.gif" : ""
        fillMode: Image.PreserveAspectCrop
        opacity: 0.2
        playing: !Motion.reduced
    }

    Image {
        id: logo
        objectName: "logo"
        visible: screen.controller ? screen.controller.showLogo : true
        source: screen.resources ? screen.resources + "/images/logo.png" : ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(parent.height * 0.14)
        width: Math.min(parent.width * 0.62, 240)
        height: width * (implicitWidth > 0 ? implicitHeight / implicitWidth : 0.5)
        fillMode: Image.PreserveAspectFit
        smooth: true
        // Calm: the logo stays lit.
        Connections { target: Motion; function onReducedChanged() { if (Motion.reduced) logo.opacity = 1 } }
        SequentialAnimation on opacity {
            running: logo.visible && !Motion.reduced
            PauseAnimation { duration: 2000 }
            SequentialAnimation {
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 0.4; duration: 3000; easing.type: Easing.InOutQuad }
                NumberAnimation { from: 0.4; to: 1; duration: 3000; easing.type: Easing.InOutQuad }
            }
        }
    }

    ListView {
        id: list
        objectName: "menuList"
        visible: screen.controller ? screen.controller.showTableView : true
        model: screen.controller
        interactive: contentHeight > height
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Math.round(parent.height * 0.08)
        height: Math.min(contentHeight, parent.height * 0.52)
        currentIndex: -1
        keyNavigationEnabled: false
        Accessible.role: Accessible.List
        delegate: Item {
            id: cell
            objectName: "menuItem" + index
            required property int index
            required property string title
            required property bool marked
            width: ListView.view.width
            height: 56
            Accessible.role: Accessible.MenuItem
            Accessible.name: marked ? Strings.text("menu.a11y.inUse", Strings.language).arg(title) : title
            Accessible.checkable: marked
            Accessible.checked: marked
            Accessible.onPressAction: screen.activate(index)
            // The choice in force: a mark before it, and the line in the answers' red.
            Text {
                objectName: "mark"
                visible: cell.marked
                anchors.right: label.right
                anchors.rightMargin: (label.width + label.contentWidth) / 2 + 12
                anchors.verticalCenter: label.verticalCenter
                text: "✓"
                color: Theme.answerRed
                font.family: Theme.fontFamily
                font.pixelSize: Theme.px(18)
            }
            Text {
                id: label
                anchors.centerIn: parent
                width: parent.width - 40
                text: cell.title
                color: area.pressed || cell.ListView.isCurrentItem || cell.marked ? Theme.answerRed : Theme.warmWhite
                font.family: Theme.fontFamily
                font.weight: Font.DemiBold
                font.pixelSize: Theme.px(18)
                font.letterSpacing: 1.2
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            MouseArea { id: area; anchors.fill: parent; onClicked: screen.activate(cell.index) }
        }
    }

    BarButton {
        id: backButton
        objectName: "backButton"
        visible: screen.controller ? screen.controller.showBackButton : false
        anchors.left: parent.left
        anchors.leftMargin: 12
        y: 12
        text: Strings.text("menu.back", Strings.language)
        onClicked: if (screen.controller) screen.controller.back()
    }
}
