import QtQuick
import QtTest

// The dialogs fit a phone-shaped window and a wide one; with PANEKIT_SHOTS_DIR set, the cases
// also save a picture of themselves there.
Item {
    id: root
    width: 1024
    height: 768

    Item {
        id: stage

        // Something chat-like underneath, so that the pictures show what the cover does to it.
        Rectangle {
            anchors.fill: parent
            color: "#F3EEE3"

            Column {
                anchors.fill: parent
                anchors.margins: 16
                spacing: 10

                Repeater {
                    model: ["Are you there?", "I found the door in the cellar.", "Should I go in?",
                            "Hello?", "It is getting dark.", "I can hear something below.",
                            "Write back."]
                    Rectangle {
                        required property string modelData
                        required property int index
                        x: index % 3 === 1 ? parent.width - width : 0
                        width: Math.min(line.implicitWidth + 24, parent.width * 0.75)
                        height: line.implicitHeight + 16
                        radius: 12
                        color: index % 3 === 1 ? "#3D6B8C" : "#FFFFFF"

                        Text {
                            id: line
                            anchors.centerIn: parent
                            text: modelData
                            font.pixelSize: 15
                            color: index % 3 === 1 ? "#FFFFFF" : "#1B1A18"
                        }
                    }
                }
            }
        }
    }

    TestCase {
        name: "Look"
        when: windowShown

        readonly property string message: "Robert has gone quiet. Start the story over from the beginning? Everything you found stays found."

        function within(item) {
            const r = item.mapToItem(stage, 0, 0, item.width, item.height)
            return r.x >= 0 && r.y >= 0 && r.x + r.width <= stage.width
                    && r.y + r.height <= stage.height
        }

        function test_alertFits_data() {
            return [
                {tag: "phone", width: 375, height: 667, text: message, shot: "alert.png"},
                {tag: "phone, a text longer than the window", width: 375, height: 667,
                 text: message.repeat(12), shot: "alert-long.png"},
                {tag: "wide", width: 1024, height: 768, text: message, shot: "alert-wide.png"},
            ]
        }

        function test_alertFits(data) {
            stage.width = data.width
            stage.height = data.height
            fixture.attach(stage)
            fixture.alert(data.text, ["Start over", "Not now", "Never ask again"])
            tryVerify(() => fixture.host.alertView !== null, 5000)
            const view = fixture.host.alertView
            tryCompare(findChild(view, "buttonStack"), "opacity", 1, 5000)
            const panel = findChild(view, "panel")
            verify(panel.width <= 300)
            for (const name of ["panel", "okButton", "cancelButton", "cancel2Button"])
                verify(within(findChild(view, name)), name + " lies inside the window")
            if (data.shot && fixture.shotsDir)
                grabImage(stage).save(fixture.shotsDir + "/" + data.shot)
        }

        function test_spinnerFits() {
            stage.width = 375
            stage.height = 667
            fixture.attach(stage)
            fixture.spinner(false, true)
            const view = fixture.host.spinnerView
            tryCompare(view, "opacity", 1, 5000)
            for (const name of ["indicator", "closeButton"])
                verify(within(findChild(view, name)), name + " lies inside the window")
            if (fixture.shotsDir)
                grabImage(stage).save(fixture.shotsDir + "/spinner.png")
        }
    }
}
