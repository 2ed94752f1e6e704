#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

// Points the data root and the keychain root at fresh temporary folders for the life of the
// object, so no test touches the user's home.
class TemporaryRoots {
public:
    TemporaryRoots() {
        qputenv("VESPERHOLM_HOME", data.path().toUtf8());
        qputenv("VESPERHOLM_KEYCHAIN", keychain.path().toUtf8());
    }
    ~TemporaryRoots() {
        qunsetenv("VESPERHOLM_HOME");
        qunsetenv("VESPERHOLM_KEYCHAIN");
    }
    TemporaryRoots(const TemporaryRoots&) = delete;
    TemporaryRoots& operator=(const TemporaryRoots&) = delete;

    QTemporaryDir data;
    QTemporaryDir keychain;
};
