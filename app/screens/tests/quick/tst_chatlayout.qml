import QtQuick
import QtTest
import Vesperholm

// How the chat reads at any size: a column of readable width, the note of Robert's return in a
// strip of its own, a marker for lines that came while the player read further up, and number
// keys that choose only what the player can see.
Item {
    id: stage
    width: 1280
    height: 800

    QtObject {
        id: fakeGame
        property bool reduceFlashing: false
        property string backAt: ""
        property string storageStatus: ""
        property bool newFiles: false
        property url noiseImage: ""
        signal noiseRequested(bool on)
        signal dotBlinkRequested()
        signal dotFadeRequested()
        signal flashRequested(int flash)
        signal menuRequested()
        function menuTapped() {}
        function refreshBackAt() {}
        function flashCovered(flash, finished) {}
    }
    FakeChat { id: fakeChat }
    Component { id: screenComponent; GameScreen { game: fakeGame; chat: fakeChat } }

    TestCase {
        name: "ChatLayout"
        when: windowShown

        function init() {
            fakeChat.following = true
            fakeChat.chosen = []
            fakeGame.backAt = ""
        }

        function showScreen(width, height) {
            const screen = createTemporaryObject(screenComponent, stage, { width: width, height: height })
            tryVerify(() => screen.chatList.count === fakeChat.model.count, 2000)
            return screen
        }

        // The rows drawn inside the list's own area, as rectangles of the screen.
        function drawnRows(screen) {
            const list = screen.chatList
            const rows = []
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i)
                if (!row) continue
                const top = row.mapToItem(screen, 0, 0).y
                if (top + row.height <= list.mapToItem(screen, 0, 0).y + list.topMargin) continue
                if (top >= list.mapToItem(screen, 0, 0).y + list.height) continue
                rows.push({ top: top, bottom: top + row.height, x: row.mapToItem(screen, 0, 0).x, width: row.width })
            }
            return rows
        }

        function test_aReadableColumnAtEverySize() {
            fakeChat.fill(12, 2)
            let previous = 0
            for (const size of [[320, 480], [375, 667], [1280, 800], [2560, 1440]]) {
                const screen = showScreen(size[0], size[1])
                const list = screen.chatList
                verify(list.columnWidth <= size[0], "never wider than the window")
                // Robert's widest line in the column: 0.65 of it less his bubble's margins.
                const robertBox = Math.ceil(list.columnWidth * 0.65) - 38
                verify(robertBox <= 72 * list.robertCharacterWidth,
                       size + ": Robert's lines hold at most about 70 characters (" + robertBox + " points)")
                compare(fakeChat.listWidth, list.columnWidth, "the rows are measured at the column's width")
                for (const row of drawnRows(screen)) {
                    compare(row.width, list.columnWidth)
                    verify(Math.abs(row.x + row.width / 2 - size[0] / 2) <= 1, "centred")
                }
                verify(list.columnWidth >= previous, "the column grows up to its measure, then stays")
                previous = list.columnWidth
            }
        }

        function test_theAwayNoteNeverLiesOverALine() {
            fakeChat.fill(30, 0)
            const screen = showScreen(375, 667)
            fakeGame.backAt = "Robert is away. He will be back at 21:40."
            const banner = findChild(screen, "backAtBanner")
            tryVerify(() => banner.visible && banner.opacity === 1, 2000)
            const list = screen.chatList
            // At the end, in the middle and at the top of the fakeChat.
            for (const place of ["end", "middle", "top"]) {
                if (place === "end") list.positionViewAtEnd()
                else if (place === "middle") list.positionViewAtIndex(15, ListView.Center)
                else list.positionViewAtBeginning()
                wait(50)
                const noteTop = banner.mapToItem(screen, 0, 0).y
                const rows = drawnRows(screen)
                verify(rows.length > 3, place)
                for (const row of rows)
                    verify(Math.min(row.bottom, list.mapToItem(screen, 0, 0).y + list.height) <= noteTop,
                           place + ": a line reaches " + row.bottom + ", the note begins at " + noteTop)
            }
        }

        function test_newLinesWhileReadingAboveShowAMarker() {
            fakeChat.fill(30, 0)
            const screen = showScreen(375, 667)
            const marker = findChild(screen, "newMessages")
            const list = screen.chatList
            list.positionViewAtEnd()
            verify(!marker.visible, "nothing new")
            // The player scrolls up; two lines come.
            fakeChat.dragBegan()
            list.positionViewAtBeginning()
            fakeChat.model.append({ key: "r30", cell: "RobertCell", text: "new", insetTop: 3, insetBottom: 3,
                                itemHeight: 44, tone: "", indicatorState: 0, available: true, answerNumber: 0 })
            fakeChat.lineCount += 1
            verify(marker.visible, "the marker says lines came")
            const y = list.contentY
            mouseClick(marker)
            verify(fakeChat.following, "a click follows the newest line again")
            verify(!marker.visible)
            tryVerify(() => list.contentY > y + 100, 2000, "and takes the player there")
            tryVerify(() => Math.abs(list.contentY - (list.originY + list.contentHeight - list.height)) < 2, 2000)
        }

        function test_aNumberKeyChoosesOnlyAnAnswerInSight() {
            fakeChat.fill(30, 2)
            const screen = showScreen(375, 667)
            const list = screen.chatList
            fakeChat.dragBegan()
            list.positionViewAtBeginning()
            wait(50)
            compare(list.visibleAnswerRow(1), -1, "the answers are out of sight")
            verify(!list.chooseByNumber(1))
            compare(fakeChat.chosen, [], "nothing chosen unseen")
            tryVerify(() => list.visibleAnswerRow(1) >= 0, 2000, "the key brought it into view")
            verify(list.chooseByNumber(1))
            compare(fakeChat.chosen, [1])
            // Each answer shows its number, faintly.
            const answer = list.itemAtIndex(fakeChat.answerRow(2)).cellItem
            const number = findChild(answer, "number")
            verify(number.visible)
            compare(number.text, "2")
            verify(number.opacity < 0.5)
        }
    }
}
