import QtQuick
import QtQuick.Window
import Vesperholm

// The game's window: one stack of screens, a root and what is presented over it. The session's
// navigator says what to show; each screen is drawn here from its name and its controller.
// Not a StackView: that shows its top item alone and pops in order, where here a sheet (the
// rating) lets the screen under it show, the navigator may dismiss any presented screen, not only
// the top one, and a new root comes in under the old one as everything over it dissolves.
Window {
    id: window
    // The GameSession: the navigator, the game's controllers, the resources.
    required property var session
    width: 375
    height: 667
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    color: Theme.baseDark
    title: "Vesperholm"

    readonly property var navigator: session.navigator
    // The root screen, and what is open over it, newest last.
    property Item root: null
    property var overlays: []
    readonly property Item top: overlays.length > 0 ? overlays[overlays.length - 1] : root
    readonly property Item gameScreen: root && root.objectName === "gameScreen" ? root : null

    readonly property var screens: ({
        "game": gameComponent,
        "startMenu": menuComponent,
        "continueMenu": menuComponent,
        "settingsMenu": menuComponent,
        "languagesMenu": menuComponent,
        "quotation": quotationComponent,
        "intro": introComponent,
        "authors": authorsComponent,
        "endings": endingsComponent,
        "rating": ratingComponent,
        "debugSettings": debugComponent,
        "artefacts": artefactsComponent
    })

    function make(name, controller, parent) {
        const component = screens[name]
        if (!component) {
            console.warn("no screen named", name)
            return null
        }
        const item = component.createObject(parent, { controller: controller, screenName: name,
                                                       resources: window.session.resources })
        if (!item) console.warn(component.errorString())
        return item
    }

    // The new root comes in under the old one, which dissolves with everything over it.
    function replaceRoot(name, controller) {
        const gone = (root ? [root] : []).concat(overlays)
        const item = make(name, controller, rootLayer)
        if (!item) return
        item.anchors.fill = rootLayer
        item.z = -1
        root = item
        overlays = []
        for (const old of gone) old.parent = dissolveLayer
        if (gone.length > 0) {
            const fade = dissolve.createObject(dissolveLayer, { target: dissolveLayer })
            fade.finished.connect(() => {
                for (const old of gone) window.discard(old)
                dissolveLayer.opacity = 1
                item.z = 0
                fade.destroy()
            })
            fade.start()
        } else {
            item.z = 0
        }
        item.forceActiveFocus()
        if (item.appeared) item.appeared()
    }

    // Presented over the top screen with a cross-dissolve.
    function present(name, controller) {
        const item = make(name, controller, layer)
        if (item) show(item)
    }
    function show(item) {
        item.anchors.fill = layer
        item.opacity = 0
        const fade = fadeIn.createObject(item, { target: item })
        fade.finished.connect(() => { if (item.appeared) item.appeared() })
        fade.start()
        overlays = overlays.concat([item])
        item.forceActiveFocus()
        item.closed.connect(() => window.closeOverlay(item))
        return item
    }
    // The screens of QML alone (files, viewers, a hint) open the same way.
    function open(component, properties) {
        const item = component.createObject(layer, properties)
        return show(item)
    }
    function closeOverlay(item) {
        if (overlays.indexOf(item) < 0) return
        overlays = overlays.filter(o => o !== item)
        const fade = fadeOut.createObject(layer, { target: item })
        fade.finished.connect(() => { window.discard(item); fade.destroy() })
        fade.start()
        if (window.top) window.top.forceActiveFocus()
    }
    function discard(item) {
        const controller = item.controller
        if (item.screenGone) item.screenGone()
        item.destroy()
        if (controller) window.navigator.screenClosed(controller)
    }

    Item { id: rootLayer; anchors.fill: parent }
    Item { id: dissolveLayer; anchors.fill: parent }
    Item { id: layer; anchors.fill: parent }

    Connections {
        target: window.navigator
        function onRootRequested(name, controller) { window.replaceRoot(name, controller) }
        function onPresentRequested(name, controller) { window.present(name, controller) }
        function onDismissRequested(controller) {
            for (const item of window.overlays)
                if (item.controller === controller) return window.closeOverlay(item)
        }
    }

    // As every desktop program does; closing the window does the same.
    Shortcut {
        sequences: [StandardKey.Quit]
        context: Qt.ApplicationShortcut
        onActivated: Qt.quit()
    }
    // The developers' settings.
    Shortcut {
        sequences: ["Ctrl+Shift+D"]
        context: Qt.ApplicationShortcut
        onActivated: window.session.openDebugSettings()
    }

    Component {
        id: gameComponent
        GameScreen {
            id: game
            property var controller
            property string screenName
            property string resources
            objectName: "gameScreen"
            signal closed()
            game: window.session.game
            chat: window.session.chat
            focus: true
            onFilesRequested: {
                window.session.files.aboutToAppear()
                window.open(filesScreen, { files: window.session.files })
            }
            // Number keys pick answers in sight (one out of sight comes into view first); Page
            // Up and Page Down scroll the chat, End goes to the newest line.
            Keys.onPressed: (event) => {
                if (event.key >= Qt.Key_1 && event.key <= Qt.Key_9) {
                    game.chatList.chooseByNumber(event.key - Qt.Key_0)
                    event.accepted = true
                } else if (event.key === Qt.Key_End) {
                    game.chatList.followNewest(); event.accepted = true
                } else if (event.key === Qt.Key_PageUp) {
                    game.chatList.page(-1); event.accepted = true
                } else if (event.key === Qt.Key_PageDown) {
                    game.chatList.page(1); event.accepted = true
                } else if (event.key === Qt.Key_Escape && window.overlays.length === 0) {
                    window.session.game.menuTapped(); event.accepted = true
                }
            }
        }
    }
    Component { id: menuComponent; MenuScreen {} }
    Component { id: quotationComponent; QuotationScreen {} }
    Component { id: introComponent; IntroScreen {} }
    Component { id: authorsComponent; AuthorsScreen {} }
    Component { id: endingsComponent; EndingsScreen {} }
    Component { id: ratingComponent; RatingSheet {} }
    Component { id: debugComponent; DebugSettingsScreen {} }
    Component { id: artefactsComponent; ArtefactsScreen {} }

    Component { id: filesScreen; FilesScreen {} }
    Component { id: photoViewer; PhotoViewer {} }
    Component { id: textViewer; TextViewer {} }
    Component { id: fadeIn; NumberAnimation { property: "opacity"; to: 1; duration: 300 } }
    Component { id: fadeOut; NumberAnimation { property: "opacity"; to: 0; duration: 300 } }
    Component { id: dissolve; NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 400 } }

    Connections {
        target: window.session.files
        function onPhotoOpened(name, title, image) {
            window.open(photoViewer, { name: name, title: title, image: image, files: window.session.files })
            window.session.files.viewerAppeared(name, true)
        }
        function onTextOpened(name, title, image, text, recording) {
            window.open(textViewer, { name: name, title: title, image: image, text: text, recording: recording,
                                      files: window.session.files })
            window.session.files.viewerAppeared(name, false)
        }
    }
    Connections {
        target: window.session
        // The hint is a paper of its own: shown as a file is, and counted as one once it shows.
        function onHintRequested(name, titleKey, imageAsset, textKey) {
            window.open(textViewer, { name: name, titleKey: titleKey, imageAsset: imageAsset, textKey: textKey,
                                      files: window.session.files })
            window.session.files.viewerAppeared(name, false)
        }
    }
}
