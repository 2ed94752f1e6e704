/*
 * Feeds the QML game screen: the noise effect, the storage status, the dot for unseen files, the
 * time of being back online, and white flashes that cover an action. viewDidLoad subscribes to the
 * services' flags, and their changes then reach QML as signals emitted on the main queue. The dot,
 * the storage status and the back-at text are kept here and compared first, so that their signals
 * go out only on a real change.
 */
#include "screens/GameScreenController.h"

#include "screens/Motion.h"

#include <alerts/StorageProblems.h>

#include <async/Futures.h>
#include <async/Scheduler.h>
#include <audio/Audio.h>
#include <audio/AudioPlayerProtocol.h>
#include <chat/ChatPresenter.h>
#include <gameplay/GameplayService.h>
#include <preferences/DefaultsSettings.h>
#include <utilities/StringTables.h>

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace vesperholm {

namespace {

QLocale localeOf(Language language) {
    return language == Language::russian ? QLocale(QLocale::Russian, QLocale::Russia)
                                         : QLocale(QLocale::English, QLocale::UnitedKingdom);
}

} // namespace

// Moves the story's moment onto the player's clock, then drops the date and keeps the local time
// of day, in the short format of the game's language rather than the system's.
QString backAtTime(const QDateTime& storyBack, const QDateTime& storyNow, double timeScale,
                   Language language) {
    return localeOf(language).toString(
        onPlayersClock(storyBack, storyNow, timeScale).toLocalTime().time(), QLocale::ShortFormat);
}

std::shared_ptr<GameScreenController> GameScreenController::make(Parts parts) {
    return std::shared_ptr<GameScreenController>(new GameScreenController(std::move(parts)));
}

GameScreenController::GameScreenController(Parts parts) : parts_(std::move(parts)) {}

void GameScreenController::viewDidLoad() {
    Motion::instance()->setReduced(reduceFlashing());
    // The subscriptions hold a weak pointer, so they neither keep the controller alive nor touch
    // it once it is gone. A shared_ptr must already own the object here, or the callbacks would
    // find nothing.
    std::weak_ptr<GameScreenController> weak = weak_from_this();
    // The flags may change on any thread: QML hears of them on the main queue.
    parts_.gameplay->isNoise->bindAndFire([weak](bool on) {
        async::dispatch(true, [weak, on] {
            if (auto self = weak.lock()) emit self->noiseRequested(on);
        });
    });
    // Set on the main queue already.
    if (parts_.storageProblems)
        parts_.storageProblems->waiting->bindAndFire([weak](const std::optional<QString>& status) {
            auto self = weak.lock();
            // No status and an empty status count as the same, so going from one to the other
            // sends no signal.
            if (!self || self->storageStatus_ == status.value_or(QString())) return;
            self->storageStatus_ = status.value_or(QString());
            emit self->storageStatusChanged();
        });
    // The dot shows exactly while some file is unseen; the flag is written every second, and the
    // blink starts only when the mark comes, so its rhythm is never cut short.
    parts_.gameplay->isHasNewArtifact->bindAndFire([weak](bool on) {
        async::dispatch(true, [weak, on] {
            auto self = weak.lock();
            if (!self || on == self->dotShown_) return;
            self->dotShown_ = on;
            emit self->newFilesChanged();
            if (on)
                emit self->dotBlinkRequested();
            else
                emit self->dotFadeRequested();
        });
    });
}

void GameScreenController::setChat(std::weak_ptr<ChatPresenter> chat) {
    chat_ = std::move(chat);
    refreshBackAt();
}

bool GameScreenController::reduceFlashing() const {
    return parts_.settings && parts_.settings->reduceFlashing();
}

void GameScreenController::setReduceFlashing(bool on) {
    if (!parts_.settings || on == reduceFlashing()) return;
    parts_.settings->setReduceFlashing(on);
    // Motion keeps its own copy of the setting, so it has to be told here as well as at load.
    Motion::instance()->setReduced(on);
    emit reduceFlashingChanged();
}

bool GameScreenController::newFiles() const {
    return dotShown_;
}

// An empty URL stands for no image: the resources folder is unset or the file does not exist.
QUrl GameScreenController::noiseImage() const {
    const QString path =
        QDir(parts_.resourcesFolder).filePath(QStringLiteral("media/white_noise.gif"));
    return !parts_.resourcesFolder.isEmpty() && QFileInfo::exists(path) ? QUrl::fromLocalFile(path)
                                                                        : QUrl();
}

void GameScreenController::menuTapped() {
    if (parts_.audio) parts_.audio->playSound(menuClickSound());
    emit menuRequested();
}

void GameScreenController::refreshBackAt() {
    QString text;
    if (auto chat = chat_.lock()) {
        const QDateTime back = chat->backOnline();
        const QDateTime now = async::Scheduler::shared().now();
        // An invalid or past time, like a chat that has gone, leaves the text empty, and the
        // comparison below then clears what was shown before.
        if (back.isValid() && back > now)
            text = parts_.strings->localized(QStringLiteral("game.backAt"))
                       .arg(backAtTime(back, now, parts_.timeScale, parts_.strings->current()));
    }
    if (text != backAt_) {
        backAt_ = text;
        emit backAtChanged();
    }
}

void GameScreenController::flashWhite(std::function<void(bool)> action) {
    std::weak_ptr<GameScreenController> weak = weak_from_this();
    async::dispatch(true, [weak, action = std::move(action)]() mutable {
        auto self = weak.lock();
        if (!self) return;
        // The action waits under a fresh number until QML hands that number back to flashCovered.
        const int flash = self->nextFlash_++;
        self->flashes_[flash] = std::move(action);
        emit self->flashRequested(flash);
    });
}

void GameScreenController::flashCovered(int flash, bool finished) {
    auto found = flashes_.find(flash);
    if (found == flashes_.end()) return;
    // Taken out of the map before it runs, so a second report of the same flash finds nothing and
    // the action may itself ask for another flash.
    auto action = std::move(found->second);
    flashes_.erase(found);
    if (action) action(finished);
}

} // namespace vesperholm
