import QtQuick
import QtTest
import Vesperholm

// The menus' look, the rating sheet and the gallery's cells over stand-ins for their controllers:
// what a tap or a key reaches, and what each draws.
Item {
    id: stage
    width: 375
    height: 667

    // A menu controller: a list of titles, what was tapped, a back button or not.
    ListModel {
        id: fakeMenu
        property bool showBackButton: true
        property bool showLogo: true
        property bool showTableView: true
        property bool enabled: true
        property var tapped: []
        property int backs: 0
        property int loads: 0
        signal closeRequested()
        function loaded() { loads += 1 }
        function aboutToAppear() {}
        function appeared() {}
        function tap(row) { tapped = tapped.concat([row]) }
        function back() { backs += 1 }
        ListElement { title: "Language" }
        ListElement { title: "Music on" }
        ListElement { title: "Sounds off" }
    }
    QtObject {
        id: fakeSheet
        property string title: "Enjoying the story?"
        property string description: "Tell us."
        property string later: "Maybe later"
        property var chosen: []
        function choose(rating) { chosen = chosen.concat([rating]) }
    }
    Component { id: menuComponent; MenuScreen { width: 375; height: 667; controller: fakeMenu; screenName: "settingsMenu" } }
    Component { id: sheetComponent; RatingSheet { width: 375; height: 667; controller: fakeSheet } }
    Component {
        id: cellComponent
        EndingCell {
            width: 300
            endingId: "15"
            name: "The Blue House in Skarvik"
            reached: true
            isNew: false
            high: true
            itemHeight: 130
        }
    }

    Component {
        id: textViewerComponent
        TextViewer {
            title: "notebook page 1"
            text: "14 August 1979\n\nThe Health Board's letter came on the Tuesday boat."
            image: Qt.resolvedUrl("../../../../resources/images/notebook1.png")
        }
    }

    TestCase {
        name: "SideScreens"
        when: windowShown

        // A page's writing keeps to the picture's upper 40 %: whatever the window, the text begins
        // under it and still has more than half the height.
        function test_textViewerBeginsTheTextUnderThePicturesWriting() {
            for (const [width, height] of [[375, 667], [320, 480], [800, 600], [1024, 1366]]) {
                const viewer = createTemporaryObject(textViewerComponent, stage, { width: width, height: height })
                const picture = findChild(viewer, "picture")
                tryCompare(picture, "status", Image.Ready)
                const text = findChild(viewer, "textFlick")
                const writingBottom = picture.y + 0.4 * picture.height
                verify(writingBottom <= text.y + 0.5, width + "x" + height + ": the writing ends above the text")
                verify(writingBottom > text.y - 1, width + "x" + height + ": and the text begins right under it")
                verify(text.height >= 0.55 * height - 1, width + "x" + height + ": room for the text")
                compare(picture.x, (width - picture.width) / 2, "centred")
                verify(picture.width >= Math.min(width, 0.45 * height / 0.4 * 0.75) - 1, "as wide as it may be")
            }
            // A desktop's wide window: the text beside the whole picture, never over it.
            for (const [width, height] of [[1280, 800], [1920, 1080]]) {
                const viewer = createTemporaryObject(textViewerComponent, stage, { width: width, height: height })
                const picture = findChild(viewer, "picture")
                tryCompare(picture, "status", Image.Ready)
                const body = findChild(viewer, "body")
                const left = body.mapToItem(viewer, 0, 0).x
                verify(left + body.width <= picture.x, width + "x" + height + ": the text ends left of the picture")
                verify(picture.y >= 0 && picture.y + picture.height <= height, "the whole picture shows")
                verify(body.width >= 300, "with room to read")
            }
        }

        function test_menuDrawsItsItemsAndTapsReachTheController() {
            fakeMenu.tapped = []
            fakeMenu.backs = 0
            const menu = createTemporaryObject(menuComponent, stage)
            compare(fakeMenu.loads > 0, true, "loaded on creation")
            tryVerify(() => findChild(menu, "menuList").count === 3)
            verify(findChild(menu, "backButton").visible)
            menu.forceActiveFocus()
            keyClick(Qt.Key_2)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            compare(fakeMenu.tapped, [1, 0], "a number picks its line; Down then Enter the first")
            keyClick(Qt.Key_Escape)
            compare(fakeMenu.backs, 1, "Escape is the back button where there is one")
            mouseClick(findChild(menu, "backButton"))
            compare(fakeMenu.backs, 2)
        }

        function test_ratingSheetReportsEachChoice() {
            const cases = [["emoji1", 1], ["emoji5", 5], ["laterButton", 0]]
            for (const [name, rating] of cases) {
                fakeSheet.chosen = []
                const sheet = createTemporaryObject(sheetComponent, stage)
                const target = findChild(sheet, name)
                verify(target, name)
                mouseClick(target)
                compare(fakeSheet.chosen, [rating], name)
            }
            const sheet = createTemporaryObject(sheetComponent, stage)
            compare(findChild(sheet, "card").width, 250)
            compare(findChild(sheet, "card").height, 300)
            compare(findChild(sheet, "title").text, "Enjoying the story?")
            fakeSheet.chosen = []
            sheet.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            keyClick(Qt.Key_4)
            compare(fakeSheet.chosen, [0, 4], "Escape is later; the keys 1 to 5 the faces")
        }

        function test_endingCellsShowWhetherFoundAndBlinkWhenNew() {
            const found = createTemporaryObject(cellComponent, stage)
            compare(found.height, 130)
            compare(findChild(found, "container").opacity, 1)
            const hidden = createTemporaryObject(cellComponent, stage, { reached: false, high: false, itemHeight: 45 })
            compare(hidden.height, 45)
            compare(findChild(hidden, "container").opacity, 0.2)
            const fresh = createTemporaryObject(cellComponent, stage, { isNew: true })
            const blink = findChild(fresh, "blink")
            verify(blink.running)
            compare(blink.loops, 6)
        }
    }
}
