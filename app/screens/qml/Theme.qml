pragma Singleton
import QtQuick
import Vesperholm

// Colours and type of every screen, in one place.
QtObject {
    readonly property color baseDark: "#0A0908"
    readonly property color answerRed: "#FF5E5B"
    readonly property color warmWhite: "#FFFCF2"
    readonly property color playerBubble: "#22211F"
    readonly property color robertLabel: "#F2F2F2"
    // Named colours of the asset catalogue.
    readonly property color blackThree: "#171614"
    readonly property color black: "#121110"
    readonly property color reddyBrown: "#A04A3A"
    readonly property color topBar: "#070707"
    // The platform colours the cells name.
    readonly property color platformGreen: "#34C759"
    readonly property color platformGrey: "#8E8E93"

    readonly property string fontFamily: Typeface.family
    // Sizes in points follow the desktop's font scaling.
    function px(points) { return Math.round(points * Typeface.scale) }
}
