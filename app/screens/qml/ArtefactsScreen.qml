import QtQuick
import Vesperholm

// The stored artefact records, one line each: the name and whether it is given.
Rectangle {
    id: screen
    // The ArtifactsTableViewController.
    property var controller
    property string screenName
    property string resources
    signal closed()
    color: Theme.black
    focus: true
    Accessible.role: Accessible.Pane
    Accessible.name: Strings.text("a11y.screen.artefacts", Strings.language)

    Component.onCompleted: if (controller) controller.loaded()
    function appeared() {}
    Keys.onEscapePressed: if (controller) controller.back()

    BarButton {
        objectName: "closeButton"
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: 12
        text: "✕"
        accessibleName: Strings.text("viewer.close", Strings.language)
        onClicked: if (screen.controller) screen.controller.back()
    }
    Text {
        anchors.centerIn: parent
        visible: artefacts.count === 0
        text: Strings.text("debug.noArtefacts", Strings.language)
        color: Theme.platformGrey
        font.family: "monospace"
        font.pixelSize: Theme.px(13)
    }
    ListView {
        id: artefacts
        objectName: "artefactsList"
        anchors.fill: parent
        anchors.topMargin: 60
        clip: true
        model: screen.controller
        delegate: Text {
            x: 20
            width: ListView.view.width - 40
            height: 32
            verticalAlignment: Text.AlignVCenter
            text: model.text
            color: Theme.warmWhite
            font.family: "monospace"
            font.pixelSize: Theme.px(13)
            elide: Text.ElideRight
        }
    }
}
