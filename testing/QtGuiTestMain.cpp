#include <QGuiApplication>

#include <gtest/gtest.h>

// As QtTestMain.cpp, inside a QGuiApplication, for tests that need fonts or Qt Quick. Without a
// platform named, the offscreen one: the tests never show a window, and listing them at build time
// must not need a display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
