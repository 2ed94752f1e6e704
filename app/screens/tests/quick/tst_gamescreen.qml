import QtQuick
import QtTest
import Vesperholm

// The game screen's transitions over a stand-in for its controller.
Item {
    id: stage
    width: 375
    height: 667

    TestCase {
        id: test
        name: "GameScreen"
        when: windowShown

        QtObject {
            id: fakeGame
            property bool reduceFlashing: false
            property string backAt: ""
            property bool newFiles: false
            property url noiseImage: ""
            property var covered: []
            signal noiseRequested(bool on)
            signal dotBlinkRequested()
            signal dotFadeRequested()
            signal flashRequested(int flash)
            signal menuRequested()
            function menuTapped() {}
            function refreshBackAt() {}
            function flashCovered(flash, finished) { covered = covered.concat([[flash, finished]]) }
        }
        Component { id: screenComponent; GameScreen { width: 375; height: 667; game: fakeGame } }


        function test_noiseRunsOnceForTwoTrues() {
            const screen = createTemporaryObject(screenComponent, stage)
            fakeGame.noiseRequested(true)
            fakeGame.noiseRequested(true)
            tryCompare(screen, "currentState", "noise", 3000)
            tryVerify(() => !screen.transitionRunning, 5000)
            fakeGame.noiseRequested(true)
            compare(screen.noiseTransitions, 1)
            const white = findChild(screen, "whiteView")
            compare(white.opacity, 0, "the noise shows through at the end")
            compare(findChild(screen, "tableContainer").opacity, 1)
        }

        function test_normalAgainWithoutAFlash() {
            const screen = createTemporaryObject(screenComponent, stage)
            fakeGame.noiseRequested(false)
            verify(!findChild(screen, "whiteView").visible, "no white on the way back")
            tryVerify(() => !screen.transitionRunning, 3000)
            compare(screen.currentState, "normal")
            compare(findChild(screen, "tableContainer").color, Theme.baseDark)
        }

        function test_flashCallsItsActionOnceWhenWhite() {
            fakeGame.covered = []
            const screen = createTemporaryObject(screenComponent, stage)
            fakeGame.flashRequested(7)
            wait(300)
            compare(fakeGame.covered.length, 0, "not before the screen is white")
            tryVerify(() => fakeGame.covered.length === 1, 3000)
            compare(fakeGame.covered[0], [7, true])
            compare(findChild(screen, "whiteView").opacity, 1)
            tryCompare(findChild(screen, "whiteView"), "opacity", 0, 5000)
            compare(fakeGame.covered.length, 1)
        }

        // A rewind writes the noise flag (off) once the screen is white: the flash still holds,
        // then fades as it should.
        function test_theFlashHoldsThroughTheNoiseFlagsWrite() {
            fakeGame.covered = []
            const screen = createTemporaryObject(screenComponent, stage)
            const white = findChild(screen, "whiteView")
            fakeGame.flashRequested(3)
            tryVerify(() => fakeGame.covered.length === 1, 3000)
            fakeGame.noiseRequested(false)
            fakeGame.noiseRequested(false)
            compare(white.opacity, 1, "still white after the noise flag's write")
            verify(screen.flashRunning, "the flash goes on")
            compare(findChild(screen, "flashHold").duration, 1500)
            compare(findChild(screen, "flashFade").duration, 1000)
            tryCompare(white, "opacity", 0, 5000)
            compare(screen.currentState, "normal")
        }

        function test_reduceFlashingFlashesDark() {
            fakeGame.reduceFlashing = true
            const screen = createTemporaryObject(screenComponent, stage)
            compare(findChild(screen, "whiteView").color, Theme.baseDark)
            fakeGame.noiseRequested(true)
            tryCompare(screen, "currentState", "noise", 3000)
            verify(!findChild(screen, "noiseView").playing, "the noise stands still")
            fakeGame.reduceFlashing = false
        }

        function test_backAtShowsWhileRobertIsAway() {
            const screen = createTemporaryObject(screenComponent, stage)
            const banner = findChild(screen, "backAtBanner")
            verify(!banner.visible)
            fakeGame.backAt = "Robert is away. He will be back at 21:40."
            tryVerify(() => banner.visible && banner.opacity === 1, 2000)
            fakeGame.backAt = ""
        }
    }
}
