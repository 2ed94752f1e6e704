import QtQuick
import QtQuick.Window
import Vesperholm

// The game's window: the game screen, and the screens that open over it with a cross-dissolve.
Window {
    id: window
    // The GameWindow: the game screen's, chat's and files' controllers.
    required property var session
    width: 375
    height: 667
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    color: Theme.baseDark
    title: "Vesperholm"

    // Whatever is open over the game screen, newest last.
    property var overlays: []
    readonly property Item top: overlays.length > 0 ? overlays[overlays.length - 1] : game

    function open(component, properties) {
        const item = component.createObject(layer, properties)
        item.anchors.fill = layer
        item.opacity = 0
        fadeIn.createObject(item, { target: item }).start()
        overlays = overlays.concat([item])
        item.forceActiveFocus()
        item.closed.connect(() => window.closeOverlay(item))
        return item
    }
    function closeOverlay(item) {
        overlays = overlays.filter(o => o !== item)
        const fade = fadeOut.createObject(layer, { target: item })
        fade.finished.connect(() => { item.destroy(); fade.destroy() })
        fade.start()
        window.top.forceActiveFocus()
    }

    GameScreen {
        id: game
        objectName: "gameScreen"
        anchors.fill: parent
        game: window.session.game
        chat: window.session.chat
        focus: true
        onFilesRequested: {
            window.session.files.aboutToAppear()
            window.open(filesScreen, { files: window.session.files })
        }
        onMenuRequested: window.open(gameMenu, { game: window.session.game })

        // Number keys pick answers; Page Up and Page Down scroll the chat.
        Keys.onPressed: (event) => {
            if (event.key >= Qt.Key_1 && event.key <= Qt.Key_9) {
                window.session.chat.chooseAnswer(event.key - Qt.Key_0)
                event.accepted = true
            } else if (event.key === Qt.Key_PageUp) {
                game.chatList.page(-1); event.accepted = true
            } else if (event.key === Qt.Key_PageDown) {
                game.chatList.page(1); event.accepted = true
            } else if (event.key === Qt.Key_Escape && window.overlays.length === 0) {
                window.session.game.menuTapped(); event.accepted = true
            }
        }
    }
    Item { id: layer; anchors.fill: parent }

    Component { id: filesScreen; FilesScreen {} }
    Component { id: photoViewer; PhotoViewer {} }
    Component { id: textViewer; TextViewer {} }
    Component {
        id: gameMenu
        GameMenu { onQuitRequested: Qt.quit() }
    }
    Component { id: fadeIn; NumberAnimation { property: "opacity"; to: 1; duration: 300 } }
    Component { id: fadeOut; NumberAnimation { property: "opacity"; to: 0; duration: 300 } }

    Connections {
        target: window.session.files
        function onPhotoOpened(name, title, image) {
            window.open(photoViewer, { name: name, title: title, image: image })
            window.session.files.viewerAppeared(name, true)
        }
        function onTextOpened(name, title, image, text, recording) {
            window.open(textViewer, { name: name, title: title, image: image, text: text, recording: recording })
            window.session.files.viewerAppeared(name, false)
        }
    }
    Connections {
        target: window.session
        function onHintRequested(title, image, text) {
            window.open(textViewer, { name: "hint", title: title, image: image, text: text })
        }
    }
}
