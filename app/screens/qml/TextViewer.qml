import QtQuick
import QtMultimedia
import Vesperholm

// A paper, a notebook page or a tape: its picture behind, its text to read, and the tape to play
// when there is one.
Rectangle {
    id: viewer
    property string name
    property string title
    property url image
    property string text
    property url recording
    // A file of the collection is looked up by its name through the files controller, and a hint
    // by its keys, so that a change of language reaches the viewer open at the time.
    property var files
    property string titleKey
    property string textKey
    property string imageAsset
    readonly property var lookedUp: { Strings.language; return files && name ? files.shown(name) : null }
    readonly property bool found: lookedUp !== null && lookedUp.title !== undefined
    readonly property string shownTitle: found ? lookedUp.title
                                       : titleKey ? Strings.text(titleKey, Strings.language) : title
    readonly property string shownText: found ? lookedUp.text
                                      : textKey ? Strings.text(textKey, Strings.language) : text
    readonly property url shownImage: { Strings.language
        return found ? lookedUp.image : imageAsset && files ? files.imageUrl(imageAsset) : image }
    readonly property url shownRecording: found ? lookedUp.recording : recording
    signal closed()
    color: "black"
    focus: true
    Keys.onEscapePressed: viewer.closed()
    Keys.onSpacePressed: if (viewer.shownRecording != "") toggle()
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_PageDown) { textFlick.flick(0, -1500); event.accepted = true }
        else if (event.key === Qt.Key_PageUp) { textFlick.flick(0, 1500); event.accepted = true }
    }
    Accessible.role: Accessible.Document
    Accessible.name: shownTitle

    function toggle() {
        if (player.playbackState === MediaPlayer.PlayingState) player.pause(); else player.play()
    }

    // A picture keeps its writing (the hand on a page, a tape's label, a typed heading) to its
    // upper part. That part is shown clear and the text begins under it, so the file's text never
    // lies over the writing. The picture fills the width, unless its writing would then take more
    // than 45 % of the height: then it is smaller, and centred.
    // A wide window has room for both side by side: the whole picture on the right, the text on
    // the plain dark at the left, where nothing lies under it.
    readonly property bool beside: width >= 1000 && width >= 1.5 * height
    readonly property real writingPart: 0.4
    readonly property real pictureScale: picture.implicitHeight <= 0 ? 0
        : beside ? Math.min((height - 56) / picture.implicitHeight, 0.5 * width / picture.implicitWidth)
        : Math.min(Math.max(width / picture.implicitWidth, height / picture.implicitHeight),
                   0.45 * height / (writingPart * picture.implicitHeight))
    readonly property real writingBottom: beside ? 56 : Math.max(56, pictureScale * writingPart * picture.implicitHeight)

    Image {
        id: picture
        objectName: "picture"
        x: viewer.beside ? viewer.width - width - 24 : (viewer.width - width) / 2
        y: viewer.beside ? 48 : 0
        width: implicitWidth * viewer.pictureScale
        height: implicitHeight * viewer.pictureScale
        source: viewer.shownImage
        smooth: true
        mipmap: true
    }
    // Dark behind the title, clear over the writing, and behind the text so dark that the
    // picture's own lines under it are a faint texture only (the text keeps well over 4.5:1).
    Rectangle {
        anchors.fill: parent
        visible: !viewer.beside
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.7) }
            GradientStop { position: 56 / viewer.height; color: Qt.rgba(0, 0, 0, 0) }
            GradientStop { position: Math.max(56, viewer.writingBottom - 36) / viewer.height; color: Qt.rgba(0, 0, 0, 0) }
            GradientStop { position: viewer.writingBottom / viewer.height; color: Qt.rgba(0, 0, 0, 0.86) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.86) }
        }
    }
    Flickable {
        id: textFlick
        objectName: "textFlick"
        anchors.fill: parent
        anchors.topMargin: viewer.writingBottom
        anchors.bottomMargin: viewer.shownRecording != "" ? 64 : 0
        anchors.rightMargin: viewer.beside ? viewer.width - picture.x + 24 : 0
        contentHeight: body.y + body.implicitHeight + 40
        clip: true
        Text {
            id: body
            objectName: "body"
            // A readable measure however wide the window.
            readonly property real measure: Math.ceil(70 * bodyFont.advanceWidth("the tunnel runs under the island to the gate below the pier") / 59)
            x: Math.max(24, (textFlick.width - width) / 2)
            y: 12
            width: Math.min(textFlick.width - 48, measure)
            text: viewer.shownText
            color: Theme.warmWhite
            font.family: Theme.fontFamily
            font.pixelSize: Theme.px(15)
            lineHeight: 1.3
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    Text {
        anchors.left: parent.left
        anchors.leftMargin: 24
        anchors.verticalCenter: close.verticalCenter
        text: viewer.shownTitle
        color: Theme.warmWhite
        opacity: 0.6
        font.family: Theme.fontFamily
        font.weight: Font.DemiBold
        font.pixelSize: Theme.px(13)
    }
    BarButton {
        id: close
        objectName: "closeButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        text: "✕"
        accessibleName: Strings.text("viewer.close", Strings.language)
        onClicked: viewer.closed()
    }

    FontMetrics { id: bodyFont; font.family: Theme.fontFamily; font.pixelSize: Theme.px(15) }

    MediaPlayer {
        id: player
        source: viewer.shownRecording
        audioOutput: AudioOutput {}
    }
    Rectangle {
        id: tapeBar
        objectName: "tapeBar"
        visible: viewer.shownRecording != ""
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 64
        color: Qt.rgba(0.04, 0.035, 0.03, 0.95)
        BarButton {
            id: playButton
            objectName: "playButton"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: player.playbackState === MediaPlayer.PlayingState ? "❚❚" : "▶"
            accessibleName: player.playbackState === MediaPlayer.PlayingState
                            ? Strings.text("viewer.pause", Strings.language)
                            : Strings.text("viewer.play", Strings.language)
            onClicked: viewer.toggle()
        }
        Rectangle {
            anchors.left: playButton.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            height: 2
            color: Qt.rgba(1, 1, 1, 0.2)
            Rectangle {
                height: parent.height
                width: player.duration > 0 ? parent.width * player.position / player.duration : 0
                color: Theme.answerRed
            }
        }
    }
    Component.onDestruction: player.stop()
}
