import QtQuick
import Vesperholm

// The files Robert has handed over: a list of pictures and papers; new ones blink until opened.
Rectangle {
    id: screen
    // The FilesScreenController.
    property var files
    signal closed()
    color: Theme.baseDark
    focus: true
    Accessible.role: Accessible.Pane
    Accessible.name: Strings.text("files.title", Strings.language)

    Keys.onEscapePressed: screen.closed()

    Text {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        text: Strings.text("files.title", Strings.language)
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
        accessibleName: Strings.text("files.close", Strings.language)
        onClicked: screen.closed()
    }

    ListView {
        id: list
        objectName: "filesList"
        anchors.fill: parent
        anchors.topMargin: 44
        clip: true
        model: screen.files ? screen.files.model : null
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        delegate: Item {
            id: row
            required property int index
            required property string name
            required property string kind
            required property url image
            required property string text
            required property bool isNew
            required property string title
            width: ListView.view.width
            height: 12 + 100 + (kind === "photo" ? 23 : 12)

            Item {
                id: tile
                x: 30; y: 12
                width: row.width - 60
                height: 100
                clip: true
                Accessible.role: Accessible.Button
                Accessible.name: row.title
                Accessible.onPressAction: screen.files.tap(row.index)
                Image {
                    anchors.fill: parent
                    source: row.image
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    sourceSize.width: 700
                }
                // The paper's text fades into the dark at the bottom.
                Rectangle {
                    anchors.fill: parent
                    visible: row.kind === "text"
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.4) }
                        GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.95) }
                    }
                }
                Text {
                    anchors.fill: parent
                    anchors.margins: 10
                    visible: row.kind === "text"
                    text: row.text
                    color: Theme.warmWhite
                    opacity: 0.8
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.px(11)
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    clip: true
                }
                Rectangle {
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    width: caption.implicitWidth + 12
                    height: caption.implicitHeight + 6
                    color: Qt.rgba(0, 0, 0, 0.7)
                    Text {
                        id: caption
                        anchors.centerIn: parent
                        text: row.title
                        color: Theme.warmWhite
                        font.family: Theme.fontFamily
                        font.weight: Font.DemiBold
                        font.pixelSize: Theme.px(11)
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: screen.files.tap(row.index) }
                // A file not yet opened blinks; calm, a red edge marks it instead.
                Rectangle {
                    objectName: "newMark"
                    anchors.fill: parent
                    visible: row.isNew && Motion.reduced
                    color: "transparent"
                    border.color: Theme.answerRed
                    border.width: 2
                }
                SequentialAnimation on opacity {
                    running: row.isNew && !Motion.reduced
                    loops: Animation.Infinite
                    NumberAnimation { to: 0.2; duration: 1000 }
                    NumberAnimation { to: 1; duration: 1000 }
                }
            }
        }
    }

    Text {
        objectName: "emptyText"
        anchors.centerIn: parent
        width: parent.width - 60
        visible: screen.files ? screen.files.empty : true
        text: screen.files ? screen.files.emptyText : ""
        color: Qt.rgba(1, 1, 1, 0.5)
        font.family: Theme.fontFamily
        font.pixelSize: Theme.px(13)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
