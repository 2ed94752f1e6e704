#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QFileSystemWatcher;

namespace vesperholm {

class StringTables;

// Watches the story file an author keeps in the documents folder. When it changes and still
// checks (its layout, and the story check as at a launch), `changed` is told; when it no longer
// checks, `broken` gets the checker's message and the running story is left as it is.
class StoryReload final : public QObject {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void()> changed;
        std::function<void(const QString& message)> broken;
        // A look asked for (not a change seen) that found nothing new.
        std::function<void(const QString& message)> unchanged;
    };
    // The messages come from `strings`.
    StoryReload(QString storyPath, std::shared_ptr<const StringTables> strings, Handlers handlers,
                QObject* parent = nullptr);

    // Looks now, as after a change; `asked` reports "nothing new" too.
    void check(bool asked);
    // What the running story was read from: a change back to it is no change.
    void acceptCurrent();
    // A change that the story check finds broken is offered all the same (the author launched
    // the game asking for that); else it is reported as broken.
    void setPlayBroken(bool playBroken) { playBroken_ = playBroken; }

private:
    void watch();
    void changedOnDisk();

    QString path_;
    std::shared_ptr<const StringTables> strings_;
    Handlers handlers_;
    QFileSystemWatcher* watcher_;
    QByteArray running_;
    bool pending_ = false;
    bool playBroken_ = false;
};

} // namespace vesperholm
