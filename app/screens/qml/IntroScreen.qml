import QtQuick
import QtMultimedia
import Vesperholm

// The film before a new game. A phone is turned sideways for it; a desktop window cannot be, so the
// film stands upright, as wide as the window. A tap shows or hides the skip button. A video that
// cannot play counts as finished, so a new game always begins.
Rectangle {
    id: screen
    // The VideoIntroViewController.
    property var controller
    property string screenName
    property string resources
    signal closed()
    color: "black"
    focus: true
    enabled: controller ? controller.enabled : true
    Accessible.role: Accessible.Animation
    Accessible.name: Strings.text("a11y.screen.intro", Strings.language)

    readonly property bool started: player.source != ""
    function seconds() { return started ? player.position / 1000 : -1 }
    function appeared() { if (controller) controller.appeared() }
    function screenGone() { if (controller) controller.dismissed() }
    function finish(type) { if (controller) controller.close(type, seconds()) }

    Keys.onEscapePressed: finish("skip")
    Keys.onSpacePressed: if (controller) controller.showSkipButton(seconds())

    Connections {
        target: screen.controller
        function onStartVideo() {
            player.source = screen.resources + "/media/intro.mov"
            player.play()
            watchdog.start()
        }
    }
    // Without a working video back end a player may neither play nor fail: after a moment
    // without playing, and in any case once the film would long be over, it counts as finished.
    Timer {
        id: watchdog
        interval: 2500
        property bool playing: false
        onTriggered: {
            if (playing || player.playbackState !== MediaPlayer.PlayingState) return screen.finish("finished")
            playing = true
            interval = Math.max(5000, player.duration - player.position + 5000)
            restart()
        }
    }

    MediaPlayer {
        id: player
        videoOutput: video
        onMediaStatusChanged: {
            if (mediaStatus === MediaPlayer.EndOfMedia) screen.finish("finished")
            else if (mediaStatus === MediaPlayer.InvalidMedia) screen.finish("finished")
        }
        onErrorOccurred: screen.finish("finished")
    }
    VideoOutput {
        id: video
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
    }

    MouseArea {
        objectName: "showSkipArea"
        anchors.fill: parent
        enabled: screen.started
        onClicked: if (screen.controller) screen.controller.showSkipButton(screen.seconds())
    }

    Rectangle {
        id: skipButton
        objectName: "skipButton"
        width: 120
        height: 40
        radius: 2
        color: Qt.rgba(0, 0, 0, 0.5)
        // Seen on the black above and below the film too.
        border.color: Qt.rgba(1, 1, 1, 0.25)
        x: 10
        y: parent.height - 140 - height
        opacity: screen.controller && screen.controller.skipShown ? 0.8 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 100 } }
        Accessible.role: Accessible.Button
        Accessible.name: skipText.text
        Accessible.onPressAction: screen.finish("skip")
        Text {
            id: skipText
            anchors.centerIn: parent
            text: screen.controller ? screen.controller.skipTitle : ""
            color: "white"
            font.family: Theme.fontFamily
            font.weight: Font.DemiBold
            font.pixelSize: Theme.px(15)
        }
        MouseArea { anchors.fill: parent; onClicked: screen.finish("skip") }
    }
}
