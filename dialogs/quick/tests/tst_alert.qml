import QtQuick
import QtTest

Item {
    id: stage
    width: 375
    height: 667

    // Something of the screen under the alerts that takes the keyboard.
    Item {
        id: behind
        activeFocusOnTab: true
    }

    TestCase {
        name: "Alert"
        when: windowShown

        function init() {
            fixture.attach(stage)
        }

        // The alert on screen once its buttons have come in.
        function shownAlert() {
            tryVerify(() => fixture.host.alertView !== null, 5000, "an alert shows")
            const view = fixture.host.alertView
            tryCompare(findChild(view, "buttonStack"), "opacity", 1, 5000)
            return view
        }

        function gone() {
            tryCompare(fixture.host, "alertView", null, 5000)
        }

        function test_okOnlyShowsOneButtonAndClosesWithoutAClosure() {
            fixture.alert("Noted", ["OK"], true)
            const view = shownAlert()
            const ok = findChild(view, "okButton")
            verify(ok.visible)
            verify(!findChild(view, "cancelButton").visible)
            verify(!findChild(view, "cancel2Button").visible)
            compare(findChild(view, "buttonStack").height, ok.height, "hidden buttons take no space")

            mouseClick(ok)
            gone()
            compare(fixture.ran, [])
        }

        function test_theTappedClosureRunsOnceAfterTheViewHasGone() {
            fixture.alert("Start over?", ["Yes", "No"])
            const view = shownAlert()
            mouseClick(findChild(view, "okButton"))
            // The exit has begun: neither a tap nor a key reaches anything now.
            mouseClick(findChild(view, "cancelButton"))
            keyClick(Qt.Key_Escape)
            compare(view.alert.tappedButton, 0, "the exit stays the one of the first tap")
            compare(fixture.ran, [], "nothing runs before the exit has played")
            compare(fixture.host.alertView, view)

            gone()
            compare(fixture.ran, ["ok"], "once, and not while the view was still up")
        }

        function test_keys_data() {
            return [
                {tag: "Escape closes an ok-only alert without its action", titles: ["Restart"],
                 key: Qt.Key_Escape, ran: []},
                {tag: "Escape taps cancel", titles: ["Yes", "No"], key: Qt.Key_Escape,
                 ran: ["cancel"]},
                {tag: "Return taps ok", titles: ["Yes", "No"], key: Qt.Key_Return, ran: ["ok"]},
                {tag: "Enter does nothing without ok", titles: ["", "No"], key: Qt.Key_Enter,
                 ran: null},
            ]
        }

        function test_keys(data) {
            fixture.alert("Start over?", data.titles)
            const view = shownAlert()
            keyClick(data.key)
            if (data.ran === null) {
                verify(!view.alert.leaving)
                return
            }
            gone()
            compare(fixture.ran, data.ran)
        }

        function test_tabCyclesThroughTheShownButtonsThenTheFocusGoesBack() {
            behind.forceActiveFocus()
            fixture.alert("Allow notifications?", ["Allow", "", "Never"])
            const view = shownAlert()
            const ok = findChild(view, "okButton")
            const never = findChild(view, "cancel2Button")
            keyClick(Qt.Key_Tab)
            verify(ok.activeFocus)
            keyClick(Qt.Key_Tab)
            verify(never.activeFocus, "the hidden cancel button is skipped")
            keyClick(Qt.Key_Tab)
            verify(ok.activeFocus, "Tab stays inside the alert")
            keyClick(Qt.Key_Backtab)
            verify(never.activeFocus)

            keyClick(Qt.Key_Space)
            gone()
            compare(fixture.ran, ["cancel2"])
            verify(behind.activeFocus, "the keyboard goes back where it was")
        }

        function test_anAlertAskedForWhileOneShowsComesAfterItHasGone() {
            fixture.alert("Start over?", ["Yes"])
            fixture.alert("Allow notifications?", ["Allow"])
            const first = shownAlert()
            compare(first.alert.text, "Start over?")

            mouseClick(findChild(first, "okButton"))
            tryVerify(() => fixture.host.alertView !== null && fixture.host.alertView !== first,
                      5000, "the second alert shows")
            compare(fixture.host.alertView.alert.text, "Allow notifications?")
            compare(fixture.ran, ["ok"], "the first had gone before the second came")
        }

        function test_accessibility() {
            fixture.alert("Start over?", ["Yes", "No", "Later"])
            const view = shownAlert()
            const panel = findChild(view, "panel")
            compare(panel.Accessible.role, Accessible.AlertMessage)
            compare(panel.Accessible.name, "Start over?")
            const buttons = [["okButton", "Yes"], ["cancelButton", "No"], ["cancel2Button", "Later"]]
            for (const [name, title] of buttons) {
                const button = findChild(view, name)
                compare(button.Accessible.role, Accessible.Button, name)
                compare(button.Accessible.name, title, name)
            }
        }
    }
}
