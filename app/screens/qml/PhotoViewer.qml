import QtQuick
import Vesperholm

// A picture full screen: pinch, wheel or double-click to zoom, drag to look around.
Rectangle {
    id: viewer
    property string name
    property string title
    property url image
    // The files controller: the picture and its title are looked up by name, in the language in
    // force (a plan's lettering comes in each language).
    property var files
    readonly property var lookedUp: { Strings.language; return files && name ? files.shown(name) : null }
    readonly property bool found: lookedUp !== null && lookedUp.title !== undefined
    readonly property string shownTitle: found ? lookedUp.title : title
    readonly property url shownImage: found ? lookedUp.image : image
    signal closed()
    color: "black"
    focus: true
    Keys.onEscapePressed: viewer.closed()
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Plus || event.key === Qt.Key_Equal) { zoom(1.25); event.accepted = true }
        else if (event.key === Qt.Key_Minus) { zoom(0.8); event.accepted = true }
    }
    Accessible.role: Accessible.Graphic
    Accessible.name: shownTitle

    function zoom(factor) {
        picture.scale = Math.max(1, Math.min(4, picture.scale * factor))
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: Math.max(width, picture.width * picture.scale)
        contentHeight: Math.max(height, picture.height * picture.scale)
        clip: true
        // Indicators flash once, so the player knows the picture can move.
        Image {
            id: picture
            objectName: "picture"
            width: flick.width
            height: flick.height
            source: viewer.shownImage
            fillMode: Image.PreserveAspectFit
            transformOrigin: Item.TopLeft
            smooth: true
            mipmap: true
        }
        PinchArea {
            anchors.fill: parent
            pinch.target: picture
            pinch.minimumScale: 1
            pinch.maximumScale: 4
            MouseArea {
                anchors.fill: parent
                onDoubleClicked: picture.scale = picture.scale > 1 ? 1 : 2
                onWheel: (wheel) => viewer.zoom(wheel.angleDelta.y > 0 ? 1.1 : 0.9)
            }
        }
    }
    BarButton {
        objectName: "closeButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        text: "✕"
        accessibleName: Strings.text("viewer.close", Strings.language)
        onClicked: viewer.closed()
    }
}
