import QtQuick
import Vesperholm

// The status line under the chat: Robert typing, or the rewind button (pulsing while Robert is
// away, blinking while the story replays), or nothing.
Item {
    id: cell
    property int status: IndicatorStatus.Clear
    property bool interactive: true
    property bool reduceMotion: false
    signal tapped()

    readonly property bool dotsShown: dots.running
    readonly property bool rewindShown: rewind.visible

    Accessible.role: status === IndicatorStatus.Rewind || status === IndicatorStatus.RewindBlinking ? Accessible.Button : Accessible.StaticText
    Accessible.name: status === IndicatorStatus.Typing ? Strings.text("chat.a11y.typing", Strings.language)
                   : status === IndicatorStatus.Rewind ? Strings.text("chat.a11y.rewind", Strings.language)
                   : status === IndicatorStatus.RewindBlinking ? Strings.text("chat.a11y.replay", Strings.language) : ""

    Rectangle {
        color: Theme.baseDark
        x: 18; y: 8
        width: 60; height: 30; radius: 2
        visible: dots.running
        TypingDots {
            id: dots
            objectName: "dots"
            anchors.centerIn: parent
            still: cell.reduceMotion
        }
    }
    // The dots start after a short random wait, and only if Robert is still typing then.
    Timer {
        id: dotsDelay
        onTriggered: if (cell.status === IndicatorStatus.Typing) dots.running = true
    }

    Item {
        id: rewind
        objectName: "rewind"
        width: 44; height: 44
        anchors.centerIn: parent
        visible: false
        Canvas {
            id: icon
            anchors.centerIn: parent
            width: 28; height: 20
            property color tint: Theme.reddyBrown
            onTintChanged: requestPaint()
            onPaint: {
                const g = getContext("2d")
                g.reset()
                g.fillStyle = tint
                g.beginPath(); g.moveTo(14, 0); g.lineTo(0, 10); g.lineTo(14, 20); g.closePath(); g.fill()
                g.beginPath(); g.moveTo(28, 0); g.lineTo(14, 10); g.lineTo(28, 20); g.closePath(); g.fill()
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: cell.interactive
            onClicked: cell.tapped()
        }
        SequentialAnimation {
            id: pulse
            objectName: "pulse"
            loops: Animation.Infinite
            ParallelAnimation {
                NumberAnimation { target: rewind; property: "scale"; to: 1.15; duration: 800 }
                NumberAnimation { target: icon; property: "scale"; to: 1.1; duration: 800 }
            }
            ParallelAnimation {
                NumberAnimation { target: rewind; property: "scale"; to: 1; duration: 800 }
                NumberAnimation { target: icon; property: "scale"; to: 1; duration: 800 }
            }
        }
        SequentialAnimation {
            id: blink
            objectName: "blink"
            loops: Animation.Infinite
            NumberAnimation { target: rewind; property: "opacity"; to: 0; duration: 1000 }
            NumberAnimation { target: rewind; property: "opacity"; to: 1; duration: 1000 }
        }
        ParallelAnimation {
            id: pressed
            NumberAnimation { target: rewind; property: "scale"; to: 0.1; duration: 500; easing.type: Easing.OutQuad }
            NumberAnimation { target: rewind; property: "opacity"; to: 0.1; duration: 500; easing.type: Easing.OutQuad }
        }
    }

    function stopRewind() {
        pulse.stop(); blink.stop(); pressed.stop()
        rewind.scale = 1; icon.scale = 1; rewind.opacity = 1
        rewind.visible = false
    }
    function stopDots() {
        dotsDelay.stop()
        dots.running = false
    }
    function apply() {
        if (status === IndicatorStatus.Typing) {
            stopRewind()
            if (!dots.running && !dotsDelay.running) {
                dotsDelay.interval = 500 + 1200 * Math.random()
                dotsDelay.start()
            }
        } else if (status === IndicatorStatus.Rewind) {
            stopDots(); stopRewind()
            icon.tint = Theme.reddyBrown
            rewind.visible = true
            if (!reduceMotion) pulse.start()
        } else if (status === IndicatorStatus.RewindBlinking) {
            icon.tint = "white"
            rewind.opacity = 1
            rewind.visible = true
            if (!reduceMotion) blink.start()
            stopDots()
        } else {
            stopRewind(); stopDots()
        }
    }
    onStatusChanged: apply()
    onReduceMotionChanged: { stopRewind(); apply() }
    Component.onCompleted: apply()

    Connections {
        target: cell
        function onTapped() { pulse.stop(); blink.stop(); pressed.start() }
    }
}
