import QtQuick

// A one-point line that is brightest in the middle: black, white, black.
Rectangle {
    height: 1
    opacity: 0.5
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: "black" }
        GradientStop { position: 0.5; color: "white" }
        GradientStop { position: 1.0; color: "black" }
    }
}
