import QtQuick
import QtTest

Item {
    id: stage
    width: 375
    height: 667

    TestCase {
        name: "Spinner"
        when: windowShown

        function init() {
            fixture.attach(stage)
        }

        function test_aConditionThatHoldsShowsNothingAndFollowsUpAtOnce() {
            fixture.spinner(true, false)
            compare(fixture.ran, ["closure"])
            compare(fixture.host.spinnerView, null)
        }

        function test_goesThenFollowsUpOnceTheConditionHolds_data() {
            return [{tag: "set on the GUI thread", onWorker: false},
                    {tag: "set on another thread", onWorker: true}]
        }

        function test_goesThenFollowsUpOnceTheConditionHolds(data) {
            fixture.spinner(false, false)
            const view = fixture.host.spinnerView
            verify(view !== null)
            compare(fixture.ran, ["completion while shown"])
            fixture.setCondition(false, data.onWorker)
            fixture.setCondition(true, data.onWorker)
            // From another thread the view is left to its own thread to take down.
            compare(view.spinner.leaving, !data.onWorker)
            tryCompare(fixture.host, "spinnerView", null, 5000)
            compare(fixture.ran, ["completion while shown", "closure"])
        }

        function test_closeButton_data() {
            return [
                {tag: "asked for, clicked", closeShown: true, key: 0},
                {tag: "asked for, Escape", closeShown: true, key: Qt.Key_Escape},
                {tag: "not asked for, Escape stays", closeShown: false, key: Qt.Key_Escape},
            ]
        }

        function test_closeButton(data) {
            fixture.spinner(false, data.closeShown)
            const view = fixture.host.spinnerView
            const close = findChild(view, "closeButton")
            compare(close.visible, data.closeShown)
            if (data.key)
                keyClick(data.key)
            else
                mouseClick(close)
            if (!data.closeShown) {
                verify(!view.spinner.leaving)
                return
            }
            tryCompare(fixture.host, "spinnerView", null, 5000)
            fixture.setCondition(true)
            compare(fixture.ran, ["completion while shown"], "closing runs no follow-up")
        }
    }
}
