/*
 * Holds what the menus share: the list model over their lines, the running of a tapped line, and
 * the common actions. A derived menu supplies its lines through makeItems(), and reloadItems()
 * puts them in place; until that first call the list is empty. A tap runs the line's action, which
 * may rebuild the list or leave the screen, so callbacks that can outlive the menu hold it through
 * a QPointer.
 */
#include "menus/MenuBasicViewController.h"

#include "menus/MenuRouter.h"

#include <audio/Audio.h>
#include <audio/AudioPlayerProtocol.h>
#include <gameplay/GameplayService.h>
#include <tallykit/Tracker.h>
#include <utilities/BlockInteraction.h>
#include <utilities/StringTables.h>

namespace vesperholm {

namespace {
// Long enough for the intro to cover the menu before a second tap can land.
constexpr double startBlockSeconds = 1.5;
} // namespace

MenuBasicViewController::MenuBasicViewController(MenuServices services,
                                                 std::shared_ptr<MenuRouter> router,
                                                 QObject* parent)
    : QAbstractListModel(parent), services_(std::move(services)), router_(std::move(router)) {}

// The list is flat: only the invalid root index has rows, and a line has no children.
int MenuBasicViewController::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(items_.size());
}

QVariant MenuBasicViewController::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= items_.size()) return {};
    if (role == titleRole) return items_[index.row()]->title;
    if (role == markedRole) return items_[index.row()]->marked;
    return {};
}

QHash<int, QByteArray> MenuBasicViewController::roleNames() const {
    return {{titleRole, QByteArrayLiteral("title")}, {markedRole, QByteArrayLiteral("marked")}};
}

void MenuBasicViewController::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    emit enabledChanged();
}

void MenuBasicViewController::tap(int row) {
    if (!enabled_ || row < 0 || row >= items_.size()) return;
    // Held here: the action may rebuild the list and drop the line it belongs to.
    const auto line = items_[row];
    if (line->action) line->action();
}

// makeItems() is virtual, so this must not be called from this class's constructor, where the
// derived menu's lines are not reachable yet.
void MenuBasicViewController::reloadItems() {
    beginResetModel();
    items_ = makeItems();
    endResetModel();
}

void MenuBasicViewController::languageChanged() {
    reloadItems();
}

std::shared_ptr<MenuViewModel> MenuBasicViewController::item(const QString& key,
                                                             std::function<void()> action) const {
    // The text is looked up now and stored in the line, so a change of language needs the lines
    // built again.
    return std::make_shared<MenuViewModel>(services_.strings->localized(key), std::move(action));
}

void MenuBasicViewController::click() const {
    services_.audioPlayer->playSound(menuClickSound());
}

// Pass false for `clicks` when the tap has already sounded, as when a question was asked in
// between.
void MenuBasicViewController::startNewStory(const QString& event, bool clicks) {
    blockInteraction(this, startBlockSeconds);
    if (clicks) click();
    services_.tracker->recordEvent(event);
    QPointer<MenuBasicViewController> self = this;
    auto gameplay = services_.gameplay;
    // The intro and the restart finish later, and the menu may be gone by then. The service is
    // captured by itself so that the story restarts even so; only the block and storyRestarted()
    // depend on the menu.
    router_->openIntro([self, gameplay] {
        if (self) blockInteraction(self.data(), startBlockSeconds);
        gameplay->restart([self] {
            if (self) self->storyRestarted();
        });
    });
}

void MenuBasicViewController::showEndings() {
    click();
    services_.tracker->recordEvent(QStringLiteral("selectEnds"));
    router_->openEndings();
}

void MenuBasicViewController::showSettings() {
    click();
    services_.tracker->recordEvent(QStringLiteral("selectSettings"));
    router_->openSettings();
}

void MenuBasicViewController::showAuthors() {
    click();
    services_.tracker->recordEvent(QStringLiteral("selectCreators"));
    router_->openAuthors();
}

} // namespace vesperholm
