#pragma once

#include <dataroot/DataRoot.h>

#include <QTemporaryDir>

// Fresh temporary data and keychain roots for the life of the object, so no test touches the
// user's home; what ships comes from the source tree. Handed to whatever a test builds.
class TemporaryRoots {
public:
    TemporaryRoots() = default;
    TemporaryRoots(const TemporaryRoots&) = delete;
    TemporaryRoots& operator=(const TemporaryRoots&) = delete;

    vesperholm::dataroot::Roots roots() const {
        return vesperholm::dataroot::Roots::standard().overriddenBy(
            {data.path(), keychain.path(), {}});
    }
    QString dataFolder() const { return data.path(); }
    QString keychainFolder() const { return keychain.path(); }

    QTemporaryDir data;
    QTemporaryDir keychain;
};
