import QtQuick
import Vesperholm

// The menu over the game: back to the chat, calm effects, leave.
Rectangle {
    id: menu
    property var game
    signal closed()
    signal quitRequested()
    color: Qt.rgba(0.02, 0.02, 0.02, 0.97)
    focus: true
    Keys.onEscapePressed: menu.closed()
    Accessible.role: Accessible.Dialog
    Accessible.name: Strings.text("game.menu", Strings.language)

    MouseArea { anchors.fill: parent }

    Column {
        anchors.centerIn: parent
        spacing: 18
        width: Math.min(parent.width - 60, 300)
        MenuItem {
            objectName: "continueItem"
            text: Strings.text("game.continue", Strings.language)
            onClicked: menu.closed()
        }
        MenuItem {
            objectName: "reduceFlashingItem"
            text: Strings.text("game.reduceFlashing", Strings.language) + ": "
                  + Strings.text(menu.game && menu.game.reduceFlashing ? "game.on" : "game.off", Strings.language)
            onClicked: if (menu.game) menu.game.reduceFlashing = !menu.game.reduceFlashing
        }
        MenuItem {
            objectName: "quitItem"
            text: Strings.text("game.quit", Strings.language)
            onClicked: menu.quitRequested()
        }
    }

    component MenuItem: Item {
        id: item
        property alias text: label.text
        signal clicked()
        width: parent.width
        height: 44
        Accessible.role: Accessible.MenuItem
        Accessible.name: text
        Accessible.onPressAction: item.clicked()
        Text {
            id: label
            anchors.centerIn: parent
            width: parent.width
            color: area.pressed ? Theme.answerRed : Theme.warmWhite
            font.family: Theme.fontFamily
            font.weight: Font.DemiBold
            font.pixelSize: Theme.px(16)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        MouseArea { id: area; anchors.fill: parent; onClicked: item.clicked() }
    }
}
