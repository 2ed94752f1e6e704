import QtQuick
import Vesperholm

// The screen the player plays on: the chat under a top bar with the menu and files buttons, the
// white noise of the story's noise periods, and the white flash that covers rewinds and restarts.
Item {
    id: screen
    // The GameScreenController and the ChatViewController.
    property var game
    property var chat
    property bool reduceFlashing: game ? game.reduceFlashing : false
    // "normal" or "noise".
    property string currentState: "normal"
    // How many times the white-out into noise has run (for tests and pictures).
    property int noiseTransitions: 0
    readonly property alias chatList: chatList
    readonly property bool transitionRunning: toNoise.running || toNormal.running
    signal filesRequested()
    signal menuRequested()

    Rectangle { anchors.fill: parent; color: Theme.baseDark }

    AnimatedImage {
        id: noiseView
        objectName: "noiseView"
        anchors.fill: parent
        source: screen.game ? screen.game.noiseImage : ""
        fillMode: Image.PreserveAspectCrop
        playing: false
        // Calm: the noise stands still and faint.
        opacity: screen.reduceFlashing ? 0.35 : 1
    }

    Rectangle {
        id: tableContainer
        objectName: "tableContainer"
        anchors.fill: parent
        color: Theme.baseDark
        ChatView {
            id: chatList
            objectName: "chatList"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            // The note of when Robert is back has a strip of its own under the list, so it never
            // lies over a line, wherever the chat is scrolled.
            anchors.bottomMargin: backAtBanner.visible ? backAtBanner.height + 28 : 0
            chat: screen.chat
            noise: screen.currentState === "noise"
            reduceMotion: screen.reduceFlashing
        }
    }

    // New lines came while the player read further up: one click (or End) takes them there.
    Rectangle {
        id: newMessages
        objectName: "newMessages"
        visible: chatList.unseenLines
        anchors.bottom: tableContainer.bottom
        anchors.bottomMargin: chatList.anchors.bottomMargin + 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: newMessagesText.implicitWidth + 28
        height: newMessagesText.implicitHeight + 14
        radius: height / 2
        color: Qt.rgba(0.13, 0.129, 0.122, 0.96)
        border.width: 1
        border.color: Qt.rgba(1, 0.369, 0.357, 0.6)
        Accessible.role: Accessible.Button
        Accessible.name: newMessagesText.text
        Accessible.onPressAction: chatList.followNewest()
        Text {
            id: newMessagesText
            anchors.centerIn: parent
            text: Strings.text("chat.newMessages", Strings.language) + "  ↓"
            color: Theme.warmWhite
            font.family: Theme.fontFamily
            font.weight: Font.DemiBold
            font.pixelSize: Theme.px(12)
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: chatList.followNewest()
        }
    }

    Rectangle {
        id: upView
        objectName: "upView"
        width: parent.width
        height: 44
        color: Theme.topBar
        transform: Translate { id: upShift }

        Rectangle {
            // The menu button's gradient strip.
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            opacity: 0.2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.1; color: "black" }
                GradientStop { position: 0.5; color: "white" }
                GradientStop { position: 0.9; color: "black" }
            }
        }
        BarButton {
            id: menuButton
            objectName: "menuButton"
            // The bar's buttons stand at the edges of the chat's column.
            anchors.left: parent.left
            anchors.leftMargin: chatList.columnX + 8
            anchors.verticalCenter: parent.verticalCenter
            text: "≡"
            accessibleName: Strings.text("game.menu", Strings.language)
            onClicked: if (screen.game) screen.game.menuTapped()
        }
        BarButton {
            id: filesButton
            objectName: "filesButton"
            anchors.right: parent.right
            anchors.rightMargin: chatList.columnX + 22
            anchors.verticalCenter: parent.verticalCenter
            text: Strings.text("files.title", Strings.language)
            accessibleName: Strings.text("game.files", Strings.language)
            onClicked: screen.filesRequested()
        }
        Rectangle {
            id: dotLabel
            objectName: "dotLabel"
            width: 7; height: 7; radius: 3.5
            color: Theme.answerRed
            anchors.left: filesButton.right
            anchors.leftMargin: 3
            anchors.top: filesButton.top
            opacity: 0
            // Half a second, then a slow blink: up in 0.5 s and back in 0.5 s, over and over.
            SequentialAnimation {
                id: dotBlink
                objectName: "dotBlink"
                PauseAnimation { duration: 500 }
                SequentialAnimation {
                    loops: Animation.Infinite
                    ParallelAnimation {
                        NumberAnimation { target: dotLabel; property: "opacity"; to: 1; duration: 500 }
                        NumberAnimation { target: dotLabel; property: "scale"; to: 1.05; duration: 500 }
                    }
                    ParallelAnimation {
                        NumberAnimation { target: dotLabel; property: "opacity"; to: 0; duration: 500 }
                        NumberAnimation { target: dotLabel; property: "scale"; to: 1; duration: 500 }
                    }
                }
            }
            NumberAnimation { id: dotFade; target: dotLabel; property: "opacity"; to: 0; duration: 150 }
        }
    }

    // While saving waits on the storage: one quiet line under the top bar, gone when it goes on.
    Rectangle {
        id: storageBanner
        objectName: "storageBanner"
        visible: opacity > 0
        opacity: screen.game && screen.game.storageStatus ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
        anchors.top: upView.bottom
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 40, storageText.implicitWidth + 24)
        height: storageText.implicitHeight + 12
        radius: 2
        color: Qt.rgba(0.09, 0.086, 0.078, 0.92)
        Text {
            id: storageText
            anchors.centerIn: parent
            width: parent.width - 24
            text: screen.game && screen.game.storageStatus ? screen.game.storageStatus : ""
            color: Theme.warmWhite
            opacity: 0.75
            font.family: Theme.fontFamily
            font.pixelSize: Theme.px(12)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    // While Robert is away: when he is back, so the player never wonders whether the game stopped.
    Rectangle {
        id: backAtBanner
        objectName: "backAtBanner"
        visible: opacity > 0
        opacity: screen.game && screen.game.backAt !== "" ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 40, backAtText.implicitWidth + 24)
        height: backAtText.implicitHeight + 12
        radius: 2
        color: Qt.rgba(0.09, 0.086, 0.078, 0.92)
        Text {
            id: backAtText
            anchors.centerIn: parent
            width: parent.width - 24
            text: screen.game ? screen.game.backAt : ""
            color: Theme.warmWhite
            opacity: 0.75
            font.family: Theme.fontFamily
            font.pixelSize: Theme.px(12)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    Timer {
        interval: 1000
        repeat: true
        running: screen.game !== null && screen.game !== undefined
        onTriggered: screen.game.refreshBackAt()
    }

    Rectangle {
        id: whiteView
        objectName: "whiteView"
        anchors.fill: parent
        // Calm: the flash is a fade to the dark.
        color: screen.reduceFlashing ? Theme.baseDark : "white"
        opacity: 0
        visible: opacity > 0
    }

    // Into noise: white out, the bar slides away and the noise moves, the white clears, the chat
    // comes back over the noise.
    SequentialAnimation {
        id: toNoise
        NumberAnimation { target: whiteView; property: "opacity"; to: screen.reduceFlashing ? 0 : 1; duration: 500; easing.type: Easing.OutQuad }
        ScriptAction {
            script: {
                noiseView.playing = !screen.reduceFlashing
                tableContainer.color = "transparent"
                screen.currentState = "noise"
            }
        }
        ParallelAnimation {
            NumberAnimation { target: upShift; property: "y"; to: -upView.height; duration: 700; easing.type: Easing.InOutQuad }
            NumberAnimation { target: tableContainer; property: "opacity"; to: 0; duration: 700; easing.type: Easing.InOutQuad }
        }
        NumberAnimation { target: whiteView; property: "opacity"; to: 0; duration: 800; easing.type: Easing.OutQuad }
        NumberAnimation { target: tableContainer; property: "opacity"; to: 1; duration: 800; easing.type: Easing.OutQuad }
    }
    ParallelAnimation {
        id: toNormal
        NumberAnimation { target: upShift; property: "y"; to: 0; duration: 500; easing.type: Easing.InOutQuad }
        NumberAnimation { target: tableContainer; property: "opacity"; to: 1; duration: 500; easing.type: Easing.InOutQuad }
        ColorAnimation { target: tableContainer; property: "color"; to: Theme.baseDark; duration: 500 }
    }

    // The files button's dot: a slow blink, or, calm, a dot that is simply there.
    function showDot() {
        dotFade.stop()
        dotLabel.scale = 1
        if (reduceFlashing) {
            dotBlink.stop()
            dotLabel.opacity = 1
        } else {
            dotLabel.opacity = 0
            dotBlink.restart()
        }
    }
    onReduceFlashingChanged: {
        if (dotBlink.running || dotLabel.opacity === 1) showDot()
        if (currentState === "noise") noiseView.playing = !reduceFlashing
    }

    function noiseOn() {
        // Once in noise, or on the way there, a second call does nothing.
        if (currentState === "noise" || toNoise.running) return
        noiseTransitions += 1
        toNormal.stop()
        toNoise.start()
    }
    function noiseOff() {
        // Only a white-out into noise is cut short: the flash of a rewind or a restart holds and
        // fades on its own, whatever the noise flag says meanwhile.
        if (toNoise.running) {
            toNoise.stop()
            if (!flash.running) whiteView.opacity = 0
        }
        noiseView.playing = false
        currentState = "normal"
        toNormal.start()
    }

    // The flash: two seconds to white, the action, then clear again after a pause.
    property int pendingFlash: 0
    SequentialAnimation {
        id: flash
        objectName: "flash"
        NumberAnimation { target: whiteView; property: "opacity"; from: 0; to: 1; duration: 2000; easing.type: Easing.OutQuad }
        ScriptAction { script: if (screen.game) screen.game.flashCovered(screen.pendingFlash, true) }
        PauseAnimation { objectName: "flashHold"; duration: 1500 }
        NumberAnimation { objectName: "flashFade"; target: whiteView; property: "opacity"; to: 0; duration: 1000; easing.type: Easing.InOutQuad }
    }
    readonly property bool flashRunning: flash.running

    Connections {
        target: screen.game ? screen.game : null
        ignoreUnknownSignals: true
        function onNoiseRequested(on) { if (on) screen.noiseOn(); else screen.noiseOff() }
        function onDotBlinkRequested() { screen.showDot() }
        function onDotFadeRequested() {
            dotBlink.stop()
            dotFade.restart()
        }
        function onFlashRequested(number) {
            if (flash.running) screen.game.flashCovered(screen.pendingFlash, false)
            screen.pendingFlash = number
            flash.restart()
        }
        function onMenuRequested() { screen.menuRequested() }
    }
}
