#pragma once

#include "terminal/Output.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vesperholm {
class ServiceLocator;
}

namespace vesperholm::terminal {

// What the player looks up beside the chat: help, files, endings found, settings. Main thread.
class Menus final : public std::enable_shared_from_this<Menus> {
public:
    Menus(std::shared_ptr<ServiceLocator> locator, Output out);

    void showHelp() const;
    // The list of files, or with `open` (a number from the list or a name) that file.
    void showFiles(const QString& open);
    void showEndings();
    void showSettings() const;
    // `set <what> <value>`; false, with a word on what it takes, when it cannot.
    bool changeSetting(const QStringList& words);

private:
    std::shared_ptr<ServiceLocator> locator_;
    Output out_;
};

} // namespace vesperholm::terminal
