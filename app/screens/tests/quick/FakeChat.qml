import QtQuick

// A stand-in for the chat's controller: a list of rows the test fills, and a note of what the
// list asked of it.
QtObject {
    id: chat
    property var model: ListModel {}
    property real topInset: 44
    property bool interactive: true
    property real listWidth: 0
    property string latestLine: ""
    property bool following: true
    property int lineCount: 0
    property var taps: []
    property var chosen: []
    signal scrollToEndRequested(bool animated)
    signal cellAnimation(string key, string animation, real duration)
    signal relabelling()
    signal relabelled()

    function tap(row) { taps = taps.concat([row]) }
    function tapIndicator() {}
    function dragBegan() { following = false }
    function dragEnded(offset, content, frame) { following = content > frame && content - offset < frame + 200 }
    function follow() { following = true }
    function answerRow(number) {
        let seen = 0
        for (let row = 0; row < model.count; ++row)
            if (model.get(row).cell === "AnswerCell" && ++seen === number) return row
        return -1
    }
    function chooseAnswer(number) {
        if (answerRow(number) < 0) return false
        chosen = chosen.concat([number])
        return true
    }

    // Robert's lines, then the answers, 50 points each.
    function fill(lines, answers) {
        model.clear()
        for (let i = 0; i < lines; ++i)
            model.append({ key: "r" + i, cell: "RobertCell", text: "line " + i, insetTop: 3, insetBottom: 3,
                           itemHeight: 44, tone: "", indicatorState: 0, available: true, answerNumber: 0 })
        for (let a = 1; a <= answers; ++a)
            model.append({ key: "a" + a, cell: "AnswerCell", text: "answer " + a, insetTop: 8, insetBottom: 8,
                           itemHeight: 50, tone: "red", indicatorState: 0, available: true, answerNumber: a })
        lineCount = lines + answers
    }
}
