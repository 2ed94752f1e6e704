/*
 * Watches the story file on disk and tells its handlers when a different version can be played.
 * Events from the watcher lead through a short delay to check, which compares the file's
 * fingerprint with the accepted one and then tests whether the story is playable. A check can also
 * be asked for directly, and then finding nothing new is reported too.
 */
#include "StoryReload.h"

#include <async/Scheduler.h>
#include <locator/Launch.h>
#include <story/XMLDataProvider.h>
#include <utilities/StringTables.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace vesperholm {

using namespace std::chrono_literals;

namespace {

QByteArray fingerprint(const QByteArray& data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

} // namespace

StoryReload::StoryReload(QString storyPath, std::shared_ptr<const StringTables> strings,
                         Handlers handlers, QObject* parent)
    : QObject(parent), path_(std::move(storyPath)), strings_(std::move(strings)),
      handlers_(std::move(handlers)), watcher_(new QFileSystemWatcher(this)) {
    acceptCurrent();
    // Editors save by writing a new file and renaming it over the old, which drops a watch on the
    // file: the folder is watched too, and the file again whenever it reappears.
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &StoryReload::changedOnDisk);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &StoryReload::changedOnDisk);
    watch();
}

// Can be repeated freely: paths already watched are skipped, and missing ones are left for a later
// call.
void StoryReload::watch() {
    const QFileInfo file(path_);
    if (file.dir().exists() && !watcher_->directories().contains(file.absolutePath()))
        watcher_->addPath(file.absolutePath());
    if (file.exists() && !watcher_->files().contains(file.absoluteFilePath()))
        watcher_->addPath(file.absoluteFilePath());
}

void StoryReload::acceptCurrent() {
    auto read = XMLDataProvider::readStoryFile(path_);
    // An unreadable file leaves an empty fingerprint, which no hash equals, so the first readable
    // version counts as changed.
    running_ = read ? fingerprint(*read) : QByteArray();
}

void StoryReload::changedOnDisk() {
    watch();
    // A save comes as several events and a half-written file; look once it has settled.
    if (pending_) return;
    pending_ = true;
    // Later events do not extend the wait: saves at 0 and 200 ms give one check at 500 ms.
    async::Scheduler::shared().after(500ms, this, [this] {
        pending_ = false;
        check(false);
    });
}

void StoryReload::check(bool asked) {
    if (!QFileInfo::exists(path_)) {
        if (asked && handlers_.unchanged)
            handlers_.unchanged(
                strings_->localized(QStringLiteral("story.reload.none")).arg(path_));
        return;
    }
    auto read = XMLDataProvider::readStoryFile(path_);
    if (!read) {
        // A broken file is reported even when nobody asked.
        if (handlers_.broken) handlers_.broken(QString::fromStdString(read.error().message()));
        return;
    }
    const QByteArray& data = *read;
    if (fingerprint(data) == running_) {
        if (asked && handlers_.unchanged)
            handlers_.unchanged(strings_->localized(QStringLiteral("story.reload.same")));
        return;
    }
    auto checked = playableStory(data, path_, playBroken_);
    if (!checked) {
        if (handlers_.broken) handlers_.broken(QString::fromStdString(checked.error().message()));
        return;
    }
    // The accepted fingerprint stays as it was, so the same version is offered again at the next
    // check unless acceptCurrent is called.
    if (handlers_.changed) handlers_.changed();
}

} // namespace vesperholm
