import QtQuick
import QtTest
import Vesperholm

// Each cell draws with its colours and sizes.
Item {
    id: stage
    width: 375
    height: 667

    TestCase {
        id: test
        name: "Cells"
        when: windowShown

        Component { id: system; SystemCell { width: 375; height: 21 } }
        Component { id: robert; RobertCell { width: 375; height: 44 } }
        Component { id: me; MeCell { width: 375; height: 46 } }
        Component { id: answer; AnswerCell { width: 375; height: 50 } }
        Component { id: end; EndCell { width: 375; height: 55 } }
        Component { id: indicator; IndicatorCell { width: 375; height: 50 } }


        function sameColour(actual, expected, what) {
            verify(Math.abs(actual.r - expected.r) < 0.01 && Math.abs(actual.g - expected.g) < 0.01
                   && Math.abs(actual.b - expected.b) < 0.01 && Math.abs(actual.a - expected.a) < 0.01,
                   (what || "colour") + ": " + actual + " is not " + expected)
        }

        function test_lines() {
            const s = createTemporaryObject(system, stage, { text: "Robert is online" })
            const sLabel = findChild(s, "label")
            sameColour(sLabel.color, Qt.rgba(1, 1, 1, 0.3))
            compare(sLabel.font.pixelSize, 12)
            compare(sLabel.horizontalAlignment, Text.AlignHCenter)
            verify(sLabel.width <= Math.ceil(375 * 0.7) - 60)

            const r = createTemporaryObject(robert, stage, { text: "hello?" })
            const bubble = findChild(r, "bubble")
            compare(bubble.x, 18)
            compare(bubble.y, 3)
            compare(findChild(r, "label").color, Theme.warmWhite)
            compare(findChild(r, "label").font.pixelSize, 14)
            compare(findChild(r, "label").lineHeight, 1.22)
            verify(bubble.width <= Math.ceil(375 * 0.65))

            const m = createTemporaryObject(me, stage, { text: "who is this?" })
            const mBubble = findChild(m, "bubble")
            sameColour(mBubble.color, Theme.playerBubble)
            compare(mBubble.x + mBubble.width, 375 - 23)
            compare(findChild(m, "label").opacity, 0.6)
            compare(findChild(m, "label").horizontalAlignment, Text.AlignRight)
        }

        // An own line shows that it can be clicked, and what a click does, under the mouse.
        function test_ownLineUnderTheMouse() {
            const m = createTemporaryObject(me, stage, { text: "who is this?" })
            const hint = findChild(m, "hint")
            verify(!hint.visible, "no hint while the mouse is elsewhere")
            mouseMove(m, 360 - 30, 23)
            tryVerify(() => m.hovered, 1000)
            verify(hint.visible, "the hint shows")
            compare(m.hint, Strings.text("chat.ownLine.hint", Strings.language))
            verify(hint.x + hint.width <= findChild(m, "bubble").x, "beside the bubble, not over it")
            verify(findChild(m, "bubble").color !== Theme.playerBubble, "the bubble lights up")
            compare(m.Accessible.description, m.hint)
            mouseMove(stage, 5, 600)
            tryVerify(() => !m.hovered, 1000)
            verify(!hint.visible)
        }

        function test_answerColours() {
            const preferred = createTemporaryObject(answer, stage, { text: "Go", tone: "red" })
            compare(findChild(preferred, "container").color, Theme.baseDark)
            compare(findChild(preferred, "label").color, Theme.answerRed)
            compare(findChild(preferred, "label").font.pixelSize, 13)
            compare(findChild(preferred, "topLine").opacity, 0.5)
            const other = createTemporaryObject(answer, stage, { text: "Stay", tone: "green" })
            sameColour(findChild(other, "label").color, Qt.rgba(0.204, 0.78, 0.349, 0.3))
            const unknown = createTemporaryObject(answer, stage, { text: "Wait", tone: "" })
            compare(findChild(unknown, "label").color, Theme.answerRed)
        }

        function test_answerChosenAndNotChosen() {
            const chosen = createTemporaryObject(answer, stage, { text: "Go", tone: "red" })
            const other = createTemporaryObject(answer, stage, { text: "Stay", tone: "red" })
            chosen.run("chosen", 0.5)
            other.run("notChosen", 0.8)
            verify(chosen.chosen)
            verify(other.notChosen)
            tryCompare(other, "opacity", 0.1, 3000)
            compare(findChild(other, "label").color, Theme.platformGrey)
            tryCompare(findChild(chosen, "topLine"), "opacity", 0, 3000)
            chosen.run("fade", 0.3)
            tryCompare(chosen, "opacity", 0.1, 3000)
        }

        function test_tapsReachTheHandler() {
            const a = createTemporaryObject(answer, stage, { text: "Go" })
            const spy = createTemporaryObject(spyComponent, stage, { target: a, signalName: "tapped" })
            mouseClick(a)
            compare(spy.count, 1)
            a.interactive = false
            mouseClick(a)
            compare(spy.count, 1, "a blocked list takes no taps")
        }
        Component { id: spyComponent; SignalSpy {} }

        function test_endButton() {
            const e = createTemporaryObject(end, stage, { text: "Start again" })
            compare(e.height, 55)
            const spy = createTemporaryObject(spyComponent, stage, { target: e, signalName: "tapped" })
            mouseClick(e)
            compare(spy.count, 1)
            e.interactive = false
            mouseClick(e)
            compare(spy.count, 1)
        }

        // Calm asked for while things move: the answers' drift on screen stops where they rest,
        // the rewind button stops pulsing, the dots stop pulsing and stay lit.
        function test_calmStopsEveryLoopingMotionOnScreen() {
            const a = createTemporaryObject(answer, stage, { text: "Go", tone: "red" })
            const idle = findChild(a, "idle")
            tryVerify(() => idle.running, 1000, "the answer breathes")
            a.reduceMotion = true
            verify(!idle.running, "and stands still at once")
            compare(findChild(a, "container").opacity, 1)
            a.run("dim", 0.05)
            verify(!findChild(a, "dimAnimation").running, "no flicker before an answer makes itself")
            a.reduceMotion = false
            tryVerify(() => idle.running, 1000, "it breathes again")

            const rewind = createTemporaryObject(indicator, stage, { status: IndicatorStatus.Rewind })
            verify(findChild(rewind, "pulse").running)
            rewind.reduceMotion = true
            verify(!findChild(rewind, "pulse").running)
            verify(rewind.rewindShown, "the button stays")
            const replay = createTemporaryObject(indicator, stage, { status: IndicatorStatus.RewindBlinking, reduceMotion: true })
            verify(!findChild(replay, "blink").running)

            const typing = createTemporaryObject(indicator, stage, { status: IndicatorStatus.Typing, reduceMotion: true })
            tryVerify(() => typing.dotsShown, 3000)
            const dots = findChild(typing, "dots")
            verify(dots.still)
        }

        function test_indicator() {
            const typing = createTemporaryObject(indicator, stage, { status: IndicatorStatus.Typing })
            verify(!typing.dotsShown, "the dots wait a moment first")
            tryVerify(() => typing.dotsShown, 3000)

            const stopped = createTemporaryObject(indicator, stage, { status: IndicatorStatus.Typing })
            stopped.status = IndicatorStatus.Clear
            wait(1800)
            verify(!stopped.dotsShown, "typing that stops within the wait never shows the dots")

            const rewind = createTemporaryObject(indicator, stage, { status: IndicatorStatus.Rewind })
            verify(rewind.rewindShown)
            verify(!rewind.dotsShown)
            rewind.status = IndicatorStatus.Clear
            verify(!rewind.rewindShown)
        }
    }
}
