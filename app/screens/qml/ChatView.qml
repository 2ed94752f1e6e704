import QtQuick
import Vesperholm

// The chat list: one row per entry of the chat controller's model, each drawn by its cell. It
// follows the newest entry unless the player has scrolled away.
ListView {
    id: list
    // The ChatViewController.
    property var chat
    property bool noise: false
    property bool reduceMotion: false
    // A readable column however wide the window: Robert's lines at most about 70 characters
    // (his bubble is 0.65 of the column, less its margins), centred; the rows keep their
    // proportions inside it.
    // The width of a character of running text (a sentence of Robert's own kind, not the font's
    // average over every glyph, which capitals and wide letters make larger).
    readonly property string sampleLine: "the door has stuck. on an island, in a storm, and the phone is dead"
    readonly property real robertCharacterWidth: robertFont.advanceWidth(sampleLine) / sampleLine.length
    readonly property real columnWidth: Math.min(width, Math.ceil((70 * robertCharacterWidth + 38) / 0.65))
    readonly property real columnX: Math.round((width - columnWidth) / 2)
    FontMetrics { id: robertFont; font.family: Theme.fontFamily; font.pixelSize: Theme.px(14) }

    model: chat ? chat.model : null
    topMargin: chat ? chat.topInset : 44
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: true
    cacheBuffer: 2000
    Accessible.role: Accessible.List
    Accessible.name: Strings.text("chat.a11y.list", Strings.language)

    onColumnWidthChanged: if (chat && columnWidth > 0) chat.listWidth = columnWidth
    // A lower list (the note of Robert's return takes its strip) still shows the newest line.
    onHeightChanged: if (chat && chat.following) scrollToEnd(false)
    Component.onCompleted: if (chat && columnWidth > 0) chat.listWidth = columnWidth

    // A drag, the wheel or the keys: the list stops following while the player moves it, and
    // follows again when it comes to rest near the newest line.
    onMovementStarted: if (chat) chat.dragBegan()
    onMovementEnded: if (chat) chat.dragEnded(contentY - originY, contentHeight, height)

    // New lines while the player reads further up: a marker says so, and takes them down.
    property int linesSeen: 0
    readonly property bool unseenLines: chat !== null && chat !== undefined && !chat.following && chat.lineCount > linesSeen
    Connections {
        target: list.chat ? list.chat : null
        ignoreUnknownSignals: true
        function onLineCountChanged() { if (list.chat.following) list.linesSeen = list.chat.lineCount }
        function onFollowingChanged() { if (list.chat.following) list.linesSeen = list.chat.lineCount }
    }
    function followNewest() {
        if (chat) chat.follow()
        scrollToEnd(true)
    }

    // The row of the answer with this number, drawn and wholly inside the list; -1 when not.
    function visibleAnswerRow(number) {
        const row = chat ? chat.answerRow(number) : -1
        if (row < 0) return -1
        var item = itemAtIndex(row)
        if (item === null || item === undefined) return -1
        const top = contentY + topMargin
        const bottom = contentY + height
        return item.y >= top - 1 && item.y + item.height <= bottom + 1 ? row : -1
    }
    // A number key: an answer out of sight is brought into view first; one in view is chosen.
    function chooseByNumber(number) {
        if (!chat) return false
        const row = chat.answerRow(number)
        if (row < 0) return false
        if (visibleAnswerRow(number) >= 0) return chat.chooseAnswer(number)
        positionViewAtIndex(row, ListView.Contain)
        if (contentY + height >= originY + contentHeight - 1 && chat) chat.dragEnded(contentY - originY, contentHeight, height)
        return false
    }

    function endY() { return originY + contentHeight - height + bottomMargin }
    function scrollToEnd(animated) {
        // Rows inserted just now are laid out first, so that the end is where they end.
        forceLayout()
        if (contentHeight + topMargin + bottomMargin <= height) return
        if (animated) {
            scroller.to = endY()
            settleAtEnd = true
            scroller.restart()
        } else {
            scroller.stop()
            positionViewAtEnd()
        }
    }
    // Rows not yet drawn are only estimated: the end is found again once the scroll has run.
    property bool settleAtEnd: false
    // Page Up and Page Down: a screen less a line.
    function page(direction) {
        const target = Math.max(originY - topMargin, Math.min(endY(), contentY + direction * (height - 40)))
        scroller.to = target
        settleAtEnd = false
        scroller.restart()
        if (chat && direction < 0) chat.dragBegan()
        if (chat && direction > 0) chat.dragEnded(target - originY, contentHeight, height)
    }
    NumberAnimation {
        id: scroller
        target: list; property: "contentY"; duration: 300; easing.type: Easing.OutCubic
        onFinished: if (list.settleAtEnd) { list.settleAtEnd = false; list.positionViewAtEnd() }
    }

    // A change of language rewrites every line (and so their heights): the line at the top of the
    // list stays where it was, or the list stays at its end.
    property int anchorRow: -1
    property real anchorOffset: 0
    function rememberPlace() {
        anchorRow = indexAt(width / 2, contentY + topMargin + 1)
        anchorOffset = 0
        if (anchorRow < 0) return
        var item = itemAtIndex(anchorRow)
        if (item !== null && item !== undefined) anchorOffset = item.y - contentY
    }
    function restorePlace() {
        forceLayout()
        if (chat && chat.following) {
            positionViewAtEnd()
            return
        }
        if (anchorRow < 0) return
        positionViewAtIndex(anchorRow, ListView.Beginning)
        var item = itemAtIndex(anchorRow)
        if (item !== null && item !== undefined) contentY = item.y - anchorOffset
    }

    Connections {
        target: list.chat ? list.chat : null
        ignoreUnknownSignals: true
        function onRelabelling() { list.rememberPlace() }
        function onRelabelled() { list.restorePlace() }
        function onScrollToEndRequested(animated) { list.scrollToEnd(animated) }
        function onCellAnimation(key, animation, duration) {
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i)
                if (row && row.key === key && row.cellItem && row.cellItem.run)
                    row.cellItem.run(animation, duration)
            }
        }
    }

    delegate: Item {
        id: row
        required property int index
        required property string key
        required property string cell
        required property string text
        required property real insetTop
        required property real insetBottom
        required property real itemHeight
        required property string tone
        required property int indicatorState
        required property bool available
        required property int answerNumber
        readonly property Item cellItem: loader.item

        x: list.columnX
        width: list.columnWidth
        height: insetTop + itemHeight + insetBottom

        Loader {
            id: loader
            y: row.insetTop
            width: row.width
            height: row.itemHeight
            sourceComponent: row.cell === "RobertCell" ? robert
                           : row.cell === "MeCell" ? me
                           : row.cell === "AnswerCell" ? answer
                           : row.cell === "SystemCell" ? system
                           : row.cell === "EndCell" ? end
                           : row.cell === "IndicatorCell" ? indicator : null
        }
        Component { id: robert; RobertCell { text: row.text } }
        Component { id: system; SystemCell { text: row.text } }
        Component {
            id: me
            MeCell {
                text: row.text
                interactive: list.chat.interactive
                onTapped: list.chat.tap(row.index)
            }
        }
        Component {
            id: answer
            AnswerCell {
                text: row.text
                tone: row.tone
                number: row.answerNumber
                noise: list.noise
                reduceMotion: list.reduceMotion
                interactive: list.chat.interactive
                onTapped: list.chat.tap(row.index)
            }
        }
        Component {
            id: end
            EndCell {
                text: row.text
                interactive: row.available && list.chat.interactive
                onTapped: list.chat.tap(row.index)
            }
        }
        Component {
            id: indicator
            IndicatorCell {
                status: row.indicatorState
                reduceMotion: list.reduceMotion
                interactive: list.chat.interactive
                onTapped: list.chat.tapIndicator()
            }
        }
    }

    // Screen readers hear Robert's lines as they arrive, once each: a plain item named by the
    // line (a Text would name itself from its text as well, and a screen reader would hear it
    // twice).
    Item {
        objectName: "announcer"
        visible: false
        Accessible.role: Accessible.StaticText
        Accessible.name: list.chat ? list.chat.latestLine : ""
        Accessible.description: Strings.text("chat.a11y.robert", Strings.language)
    }
}
