import QtQuick
import Vesperholm

// Who made the game, where to find them, and a way to write to them.
Rectangle {
    id: screen
    // The AuthorsViewController.
    property var controller
    property string screenName
    property string resources
    signal closed()
    color: Theme.baseDark
    focus: true
    Accessible.role: Accessible.Pane
    Accessible.name: Strings.text("menuItemCreators", Strings.language)

    function appeared() { if (controller) controller.appeared() }
    Keys.onEscapePressed: if (controller) controller.back()

    BarButton {
        objectName: "backButton"
        anchors.left: parent.left
        anchors.leftMargin: 12
        y: 12
        text: Strings.text("menu.back", Strings.language)
        onClicked: if (screen.controller) screen.controller.back()
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: 64
        contentHeight: column.height + 40
        clip: true
        Column {
            id: column
            x: 32
            width: parent.width - 64
            spacing: 10
            readonly property string site: Strings.text("authors.site", Strings.language)
            Name { text: screen.controller ? screen.controller.authorOneName : "" }
            About { text: screen.controller ? screen.controller.authorOneAbout : "" }
            Links { links: [[column.site, "authorOneSite"], ["Instagram", "authorOneInstagram"]] }
            Item { width: 1; height: 18 }
            Name { text: screen.controller ? screen.controller.authorTwoName : "" }
            About { text: screen.controller ? screen.controller.authorTwoAbout : "" }
            About { text: screen.controller ? screen.controller.authorTwoMoreInfo : ""; opacity: 0.6 }
            Links { links: [[column.site, "authorTwoSite"], ["Instagram", "authorTwoInstagram"]] }
            Item { width: 1; height: 18 }
            Links { links: [["Facebook", "gameFacebook"], ["VK", "gameVK"], ["Discord", "gameDiscord"]] }
            Item { width: 1; height: 18 }
            Rectangle {
                objectName: "writeUsButton"
                visible: screen.controller ? screen.controller.canWriteUs : false
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(160, writeUs.implicitWidth + 40)
                height: 44
                radius: 4
                color: "transparent"
                border.color: Theme.answerRed
                Accessible.role: Accessible.Button
                Accessible.name: writeUs.text
                Accessible.onPressAction: if (screen.controller) screen.controller.writeUs()
                Text {
                    id: writeUs
                    anchors.centerIn: parent
                    text: screen.controller ? screen.controller.writeUsTitle : ""
                    color: writeArea.pressed ? Theme.answerRed : Theme.warmWhite
                    font.family: Theme.fontFamily
                    font.weight: Font.DemiBold
                    font.pixelSize: Theme.px(15)
                }
                MouseArea { id: writeArea; anchors.fill: parent; onClicked: if (screen.controller) screen.controller.writeUs() }
            }
        }
    }

    component Name: Text {
        width: parent.width
        color: Theme.warmWhite
        font.family: Theme.fontFamily
        font.weight: Font.DemiBold
        font.pixelSize: Theme.px(20)
        wrapMode: Text.Wrap
    }
    component About: Text {
        width: parent.width
        color: Theme.warmWhite
        opacity: 0.85
        font.family: Theme.fontFamily
        font.pixelSize: Theme.px(14)
        lineHeight: 1.2
        wrapMode: Text.Wrap
    }
    // Pairs of [label, link name]; a link without an address is not shown.
    component Links: Row {
        property var links: []
        readonly property var shown: screen.controller ? links.filter(l => screen.controller.hasLink(l[1])) : []
        visible: shown.length > 0
        spacing: 18
        Repeater {
            model: parent.shown
            delegate: Text {
                required property var modelData
                text: modelData[0]
                color: linkArea.pressed ? Theme.warmWhite : Theme.answerRed
                font.family: Theme.fontFamily
                font.pixelSize: Theme.px(14)
                font.underline: true
                Accessible.role: Accessible.Link
                Accessible.name: text
                Accessible.onPressAction: screen.controller.openLink(modelData[1])
                MouseArea { id: linkArea; anchors.fill: parent; anchors.margins: -6; onClicked: if (screen.controller) screen.controller.openLink(modelData[1]) }
            }
        }
    }
}
