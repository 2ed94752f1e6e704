#pragma once

#include "terminal/Output.h"

#include <files/FilesInteractor.h>

#include <QString>
#include <QStringList>

#include <functional>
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
    // The list of files with their titles, or with `open` (a number from the list, a name or a
    // title) that file: a text in full, a picture or a recording with the path of its file so the
    // player can open it. `shown` runs once it is out.
    void showFiles(const QString& open, std::function<void()> shown = {});
    void showEndings();
    void showSettings() const;
    // `set <what> <value>`; false, with a word on what it takes, when it cannot.
    bool changeSetting(const QStringList& words);

private:
    void listOrOpen(const FileViewModels& files, const QString& open, const QString& images);
    // The client's words under the key, in the language in force; `aside` as a line of the menus,
    // under the chat's own.
    QString text(const char* key) const;
    QString aside(const char* key) const;
    std::shared_ptr<ServiceLocator> locator_;
    Output out_;
};

} // namespace vesperholm::terminal
