import QtQuick
import Qt5Compat.GraphicalEffects
import Vesperholm

// An offered answer: glowing red text on a dark strip between two thin lines. While it waits it
// drifts and breathes; once the player chooses, the chosen one grows and the others fade.
Item {
    id: cell
    property string text
    // "red" for the story's preferred answers, "green" for the others, "" keeps the colour.
    property string tone
    property int number: 0
    property bool noise: false
    property bool interactive: true
    // Calm: no drifting.
    property bool reduceMotion: false
    signal tapped()

    Accessible.role: Accessible.Button
    Accessible.name: number > 0 ? number + ". " + text : text
    Accessible.onPressAction: cell.tapped()

    readonly property color labelColour: tone === "green" ? Qt.rgba(0.204, 0.78, 0.349, 0.3)
                                                          : Theme.answerRed
    property bool chosen: false
    property bool notChosen: false

    function run(animation, duration) {
        const ms = Math.max(0, duration * 1000)
        if (animation === "chosen") {
            idle.stop(); chosen = true
            chosenAnimation.duration = ms; chosenAnimation.restart()
        } else if (animation === "notChosen") {
            idle.stop(); notChosen = true
            notChosenAnimation.duration = ms; notChosenAnimation.restart()
        } else if (animation === "dim") {
            // Calm: a steady dimming says the choice is about to make itself, without a flicker.
            if (reduceMotion) { container.opacity = 0.5; return }
            dimAnimation.duration = Math.max(50, ms); dimAnimation.restart()
        } else if (animation === "undim") {
            dimAnimation.stop(); container.opacity = 1
        } else if (animation === "fade") {
            fadeAnimation.duration = ms; fadeAnimation.restart()
        }
    }

    Item {
        id: body
        width: cell.width
        height: cell.height
        transform: [
            Scale { id: bodyScale; origin.x: body.width / 2; origin.y: body.height / 2 },
            Translate { id: bodyShift }
        ]

        Rectangle {
            id: container
            objectName: "container"
            color: Theme.baseDark
            x: 30; y: 2
            width: parent.width - 60
            height: parent.height - 4
        }
        Text {
            id: label
            objectName: "label"
            x: 35; y: 17
            width: parent.width - 70
            height: parent.height - 34
            text: cell.text
            color: cell.notChosen ? Theme.platformGrey : cell.labelColour
            font.family: Theme.fontFamily
            font.weight: Font.DemiBold
            font.pixelSize: Theme.px(13)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            transform: Translate { id: labelShift }
            visible: false
        }
        // The text and its red glow, the same on every answer (radius 20, fully opaque), drawn
        // once into a layer of their own with room for the glow: the drift moves the layer, and
        // nothing is blurred again until the text changes.
        Item {
            id: glowing
            objectName: "glowing"
            readonly property real room: 24
            x: label.x - room
            y: label.y - room
            width: label.width + 2 * room
            height: label.height + 2 * room
            layer.enabled: true
            transform: Translate { x: labelShift.x; y: labelShift.y }
            Glow {
                objectName: "glow"
                x: glowing.room
                y: glowing.room
                width: label.width
                height: label.height
                source: label
                radius: 20
                samples: 41
                color: Theme.answerRed
            }
            Text {
                x: glowing.room
                y: glowing.room
                width: label.width
                height: label.height
                text: label.text
                color: label.color
                font: label.font
                horizontalAlignment: label.horizontalAlignment
                verticalAlignment: label.verticalAlignment
                wrapMode: label.wrapMode
            }
        }
        // Its number key, faint, in the margin beside the strip.
        Text {
            objectName: "number"
            x: 8
            width: 18
            anchors.verticalCenter: container.verticalCenter
            visible: cell.number > 0 && cell.number <= 9
            text: cell.number
            color: Theme.warmWhite
            opacity: 0.35
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.px(11)
        }
        AnswerLine { id: topLine; objectName: "topLine"; anchors.top: parent.top; width: parent.width }
        AnswerLine { id: bottomLine; objectName: "bottomLine"; anchors.bottom: parent.bottom; width: parent.width }
    }

    MouseArea {
        anchors.fill: parent
        enabled: cell.interactive && !cell.chosen && !cell.notChosen
        onClicked: cell.tapped()
    }

    // Idle: a period of u + 1 s in noise, 3u + 4 s otherwise; the strip breathes and drifts out
    // and back, easing in and out. The motion is a few points over seconds, so it is drawn ten
    // times a second: the window then draws a frame ten times a second while the player thinks,
    // not sixty.
    Timer {
        id: idle
        objectName: "idle"
        property real period: 4000
        property real dy: 0
        property real dx: 0
        property real breath: 0.92
        property real began: 0
        interval: 100
        repeat: true
        onTriggered: cell.drift((Date.now() - began) / period)
    }
    // Periods since the drift began: out over the first, back over the second.
    function drift(phase) {
        const p = phase % 2
        const k = (1 - Math.cos(Math.PI * (p <= 1 ? p : 2 - p))) / 2
        container.opacity = 1 - (1 - idle.breath) * k
        bodyShift.y = idle.dy * k
        labelShift.x = idle.dx * k
        labelShift.y = idle.dy * k
    }
    function startIdle() {
        const u = Math.random()
        idle.period = (noise ? u + 1 : 3 * u + 4) * 1000
        idle.dy = 6 * Math.random() - 3
        idle.dx = 10 * Math.random() - 5
        idle.breath = 0.9 + 0.05 * Math.random()
        idle.began = Date.now()
        if (!reduceMotion) idle.restart()
    }
    Component.onCompleted: startIdle()
    onNoiseChanged: if (!chosen && !notChosen) startIdle()
    // Calm asked for while the answers are on screen: their drift stops where they rest.
    onReduceMotionChanged: {
        if (chosen || notChosen) return
        if (reduceMotion) {
            idle.stop(); dimAnimation.stop()
            container.opacity = 1; bodyShift.y = 0; labelShift.x = 0; labelShift.y = 0
        } else {
            startIdle()
        }
    }

    ParallelAnimation {
        id: chosenAnimation
        objectName: "chosenAnimation"
        property int duration: 500
        NumberAnimation { target: bodyScale; properties: "xScale,yScale"; to: 1.06; duration: chosenAnimation.duration }
        NumberAnimation { target: container; property: "opacity"; to: 1; duration: chosenAnimation.duration }
        NumberAnimation { targets: [topLine, bottomLine]; property: "opacity"; to: 0; duration: chosenAnimation.duration }
    }
    ParallelAnimation {
        id: notChosenAnimation
        objectName: "notChosenAnimation"
        property int duration: 800
        NumberAnimation { target: cell; property: "opacity"; to: 0.1; duration: notChosenAnimation.duration }
        NumberAnimation { target: bodyScale; properties: "xScale,yScale"; to: 0.9; duration: notChosenAnimation.duration }
    }
    // The answers blink just before the choice makes itself.
    SequentialAnimation {
        id: dimAnimation
        objectName: "dimAnimation"
        property int duration: 50
        loops: Animation.Infinite
        NumberAnimation { target: container; property: "opacity"; to: 0.1; duration: dimAnimation.duration }
        NumberAnimation { target: container; property: "opacity"; to: 1; duration: dimAnimation.duration }
    }
    NumberAnimation {
        id: fadeAnimation
        objectName: "fadeAnimation"
        target: cell; property: "opacity"; to: 0.1; duration: 300; easing.type: Easing.InQuad
    }
}
