import QtQuick
import QtTest
import Vesperholm

// The chat list over a stand-in for its controller: a tap on an answer goes to the controller,
// and the animations the controller asks for run on the right rows.
Item {
    id: stage
    width: 375
    height: 667

    TestCase {
        id: test
        name: "ChatView"
        when: windowShown

        QtObject {
            id: controller
            property var model: rows
            property real topInset: 44
            property bool interactive: true
            property real listWidth: 0
            property string latestLine: ""
            property var taps: []
            signal scrollToEndRequested(bool animated)
            signal cellAnimation(string key, string animation, real duration)
            function tap(row) {
                taps = taps.concat([row])
                // What the presenter does with a tapped answer.
                cellAnimation(rows.get(row).key, "chosen", 0.5)
                for (let i = 0; i < rows.count; ++i)
                    if (i !== row && rows.get(i).cell === "AnswerCell") cellAnimation(rows.get(i).key, "notChosen", 0.8)
            }
            function tapIndicator() {}
            function dragBegan() {}
            function dragEnded(offset, content, frame) {}
        }
        ListModel {
            id: rows
            ListElement { key: "r1Robert"; cell: "RobertCell"; text: "left or right?"; insetTop: 3; insetBottom: 3; itemHeight: 44; tone: ""; indicatorState: 0; available: true; answerNumber: 0 }
            ListElement { key: "a1Answer"; cell: "AnswerCell"; text: "Left"; insetTop: 8; insetBottom: 8; itemHeight: 50; tone: "red"; indicatorState: 0; available: true; answerNumber: 1 }
            ListElement { key: "a2Answer"; cell: "AnswerCell"; text: "Right"; insetTop: 8; insetBottom: 8; itemHeight: 50; tone: "red"; indicatorState: 0; available: true; answerNumber: 2 }
        }
        Component { id: view; ChatView { width: 375; height: 667; chat: controller } }

        function test_anAnswerTapRunsTheAnimationsAndReachesTheController() {
            const list = createTemporaryObject(view, stage)
            tryCompare(list, "count", 3)
            compare(controller.listWidth, 375, "the list tells its width, for the heights")
            const left = list.itemAtIndex(1)
            compare(left.height, 8 + 50 + 8)
            mouseClick(left)
            compare(controller.taps, [1])
            const right = list.itemAtIndex(2).cellItem
            verify(left.cellItem.chosen)
            verify(right.notChosen)
            tryCompare(right, "opacity", 0.1, 3000)
        }
    }
}
