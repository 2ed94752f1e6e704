/*
 * Shows the chat presenter's entries as a list model and turns taps on rows into calls of the
 * entries' handlers. A change found by reloadIfChanged leads to a queued reload, which copies the
 * presenter's items into lastData_, gives them to the model and lets syncCells match controllers
 * and cells to them. Controllers, cells and tap blocks are all stored under the text made by
 * rowKey, so they survive a row's change of position. The object must be owned by a shared_ptr,
 * and viewDidLoad has to run before there is a presenter to take entries from.
 */
#include "screens/ChatViewController.h"

#include "ChatViewCell.h"
#include "screens/ChatSectionControllers.h"

#include <alerts/AlertPresenter.h>
#include <alerts/LossQuestions.h>
#include <async/Futures.h>
#include <async/Scheduler.h>
#include <chat/ChatPresenter.h>
#include <lists/TypedDiffingListModel.h>
#include <utilities/BlockInteraction.h>
#include <utilities/ScreenLength.h>
#include <utilities/StringTables.h>

#include <QHash>

#include <algorithm>
#include <functional>

namespace vesperholm {

using namespace std::chrono_literals;

// Number identities get a "#" in front, so the number 7 becomes "#7" and stays apart from the
// string "7". String identities are used as they are.
QString rowKey(const DiffableObject& entry) {
    const DiffKey id = entry.diffIdentifier();
    if (const auto* number = std::get_if<int>(&id)) return QStringLiteral("#%1").arg(*number);
    return std::get<QString>(id);
}

namespace {

// The fingerprint of a list of entries: only their identities count.
size_t fingerprint(const std::vector<std::shared_ptr<DiffableObject>>& entries) {
    // Starting from the size makes an empty list come out as 0. Each step mixes in the seed so
    // far, so the order of the entries counts as well as their keys.
    size_t seed = entries.size();
    for (const auto& entry : entries) {
        const size_t hash = qHash(rowKey(*entry));
        seed ^= hash + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    }
    return seed;
}

QHash<int, QByteArray> roleNames() {
    using R = ChatViewController::Role;
    // These are the names the QML delegates read the roles by, so a rename has to be made there
    // too. enabledRole is the odd one, exposed as "available".
    return {{R::keyRole, "key"},
            {R::cellRole, "cell"},
            {R::textRole, "text"},
            {R::insetTopRole, "insetTop"},
            {R::insetBottomRole, "insetBottom"},
            {R::itemHeightRole, "itemHeight"},
            {R::toneRole, "tone"},
            {R::indicatorStateRole, "indicatorState"},
            {R::enabledRole, "available"},
            {R::answerNumberRole, "answerNumber"}};
}

} // namespace

std::shared_ptr<ChatViewController> ChatViewController::make(ChatServices services,
                                                             std::shared_ptr<ChatRouter> router) {
    // A shared_ptr has to own the controller, since weak_from_this, used for the presenter, the
    // cells and the timers, gives an empty pointer without one.
    return std::shared_ptr<ChatViewController>(
        new ChatViewController(std::move(services), std::move(router)));
}

ChatViewController::ChatViewController(ChatServices services, std::shared_ptr<ChatRouter> router)
    : services_(std::move(services)), router_(std::move(router)) {
    model_ = std::make_unique<TypedDiffingListModel<DiffableObject>>(
        // The chat's identities are the list's keys.
        [](const DiffableObject& entry) -> DiffKey { return entry.diffIdentifier(); },
        [](const DiffableObject& old, const DiffableObject& next) {
            return old.isEqualToDiffableObject(&next);
        },
        roleNames(),
        [this](const std::shared_ptr<DiffableObject>& entry, int role) {
            // The model belongs to this controller and goes with it, so the lambda can hold a
            // plain this.
            return data(entry, role);
        });
}

ChatViewController::~ChatViewController() = default;

void ChatViewController::viewDidLoad() {
    // The presenter is made here and not in the constructor, because weak_from_this is still empty
    // while the constructor runs.
    presenter_ = ChatPresenter::make(services_, weak_from_this(), router_);
    presenter_->start();
}

void ChatViewController::viewDidAppear() {
    std::weak_ptr<ChatViewController> weak = weak_from_this();
    // The jump to the end comes one second after the screen appears and is not animated. The weak
    // pointer lets the screen go away in the meantime.
    async::Scheduler::shared().after(1s, weak, [weak] {
        if (auto self = weak.lock()) self->scrollToBottom(false);
    });
}

void ChatViewController::setGameDelegate(std::weak_ptr<GameViewControlllerDelegate> delegate) {
    gameDelegate_ = std::move(delegate);
}

std::shared_ptr<GameViewControlllerDelegate> ChatViewController::gameDelegate() const {
    return gameDelegate_.lock();
}

QAbstractItemModel* ChatViewController::model() const {
    return model_.get();
}

std::shared_ptr<DiffableObject> ChatViewController::entryAt(int row) const {
    return model_->itemAt(row);
}

void ChatViewController::setListWidth(qreal width) {
    // A width of zero or less and one that has not really changed are ignored, so no heights are
    // measured for them.
    if (width <= 0 || qFuzzyCompare(width, listWidth_)) return;
    // The width is stored before the rows are refreshed, because itemHeightRole measures with
    // listWidth_.
    listWidth_ = width;
    for (int row = 0; row < model_->rowCount(); ++row)
        model_->refreshRow(row);
    emit listWidthChanged();
}

int ChatViewController::answerCount() const {
    // The count is taken from the entries of the last reload, not from what the presenter holds
    // now, so it agrees with the rows on show.
    return int(std::count_if(lastData_.begin(), lastData_.end(), [](const auto& entry) {
        return std::dynamic_pointer_cast<AnswerCellViewModel>(entry) != nullptr;
    }));
}

ChatSectionController&
ChatViewController::controllerFor(const std::shared_ptr<DiffableObject>& entry) const {
    // Looking the key up leaves an empty slot for a new row, which is filled below. A controller
    // already there is given the entry again on each call, so one reused under the same key never
    // measures or taps an entry that has been replaced. The reference holds until syncCells drops
    // the key.
    auto& controller = controllers_[rowKey(*entry)];
    if (!controller)
        controller = makeSectionController(entry);
    else
        controller->didUpdate(entry);
    return *controller;
}

QVariant ChatViewController::data(const std::shared_ptr<DiffableObject>& entry, int role) const {
    // This is null for entries that are no chat line, such as the indicator, so the cases below
    // check it or the exact kind before using it.
    const auto* chatEntry = dynamic_cast<const ChatCellViewModel*>(entry.get());
    switch (role) {
    case keyRole:
        return rowKey(*entry);
    case cellRole:
        return controllerFor(entry).cellName();
    case textRole:
        // These lines keep their shown text in attributedText, so they are dealt with before the
        // plain text.
        if (const auto* robert = dynamic_cast<const RobertCellViewModel*>(entry.get()))
            return robert->attributedText.text;
        return chatEntry ? QString::fromStdString(chatEntry->text) : QString();
    case insetTopRole:
        return controllerFor(entry).insets().top();
    case insetBottomRole:
        return controllerFor(entry).insets().bottom();
    case itemHeightRole:
        return controllerFor(entry).itemHeight(listWidth_);
    case toneRole:
        // An answer that is not the story's preferred one is drawn green; without a stored
        // message the cell keeps its red.
        if (dynamic_cast<const AnswerCellViewModel*>(entry.get()) && chatEntry->message)
            return chatEntry->message->isCorrectChoice ? QStringLiteral("red")
                                                       : QStringLiteral("green");
        return QString();
    case indicatorStateRole:
        if (const auto* indicator = dynamic_cast<const IndicatorCellViewModel*>(entry.get()))
            return int(indicator->state);
        return 0;
    case enabledRole: {
        const auto until = blockedUntil_.find(rowKey(*entry));
        // The time is compared as well as the key, so a block that has run out counts as over even
        // if its timer has not yet erased it.
        return until == blockedUntil_.end() || async::Scheduler::shared().now() >= until->second;
    }
    case answerNumberRole: {
        if (!dynamic_cast<const AnswerCellViewModel*>(entry.get())) return 0;
        int number = 0;
        // Numbers start at 1 and follow the order of lastData_: with a line, an answer and another
        // answer, the last one gets 2. The entry is matched by pointer, so one that is not in
        // lastData_ gets 0.
        for (const auto& shown : lastData_) {
            if (std::dynamic_pointer_cast<AnswerCellViewModel>(shown)) ++number;
            if (shown == entry) return number;
        }
        return 0;
    }
    default:
        return {};
    }
}

void ChatViewController::languageChanged() {
    if (!presenter_) return;
    // This goes out before the presenter changes its texts, and relabelled follows once reload has
    // run, so a listener can tell rows being rewritten from new ones.
    emit relabelling();
    presenter_->languageChanged();
    // The lines keep their identities, so a reload that looks at them alone would keep their old
    // texts: the list takes the new ones at once, row by row, and keeps those rows. The end
    // entries, whose text is part of their identity, are removed and inserted anew.
    reload();
    emit relabelled();
}

void ChatViewController::reloadIfChanged() {
    if (!presenter_) return;
    // Only identities are compared, so a new text under an old identity starts no reload here.
    if (fingerprint(presenter_->items()) == fingerprint(lastData_)) return;
    if (isUpdating_) {
        // Picked up as soon as the running reload is done, not a poll later.
        reloadRequested_ = true;
        return;
    }
    // The flag stays set until reload has run, so further changes are noted in reloadRequested_
    // and do not queue a second reload.
    isUpdating_ = true;
    std::weak_ptr<ChatViewController> weak = weak_from_this();
    async::dispatch(true, [weak] {
        if (auto self = weak.lock()) self->reload();
    });
}

void ChatViewController::reload() {
    // lastData_ has to be replaced before the model gets the items, because data() counts answer
    // numbers in it while the rows are being read.
    lastData_ = presenter_ ? presenter_->items() : Entries{};
    model_->setItems(lastData_);
    syncCells();
    emit answerCountChanged();
    // This has to be cleared before the call below, or reloadIfChanged would only set
    // reloadRequested_ again and return without queuing anything.
    isUpdating_ = false;
    if (reloadRequested_) {
        reloadRequested_ = false;
        reloadIfChanged();
    }
}

void ChatViewController::syncCells() {
    // New maps are filled with just what lastData_ still needs and then take the place of the old
    // ones, so controllers and cells of entries that are gone are dropped with the old maps.
    std::map<QString, std::shared_ptr<ChatViewCell>> kept;
    std::map<QString, std::unique_ptr<ChatSectionController>> controllers;
    QString newest;
    for (const auto& entry : lastData_) {
        const QString key = rowKey(*entry);
        // Only controllers that exist are carried over. Rows without one get theirs from
        // controllerFor when they are first asked about.
        if (auto found = controllers_.find(key); found != controllers_.end())
            controllers[key] = std::move(found->second);
        // Each such line overwrites the one before, so the last in the list wins. With none at all
        // the text is empty.
        if (auto robert = std::dynamic_pointer_cast<RobertCellViewModel>(entry))
            newest = robert->attributedText.text;
        auto chatEntry = std::dynamic_pointer_cast<ChatCellViewModel>(entry);
        if (!chatEntry) continue;
        // Answers and the player's lines are the entries whose cells the logic talks to.
        if (!std::dynamic_pointer_cast<AnswerCellViewModel>(entry) &&
            !std::dynamic_pointer_cast<MeCellViewModel>(entry))
            continue;
        // A cell is kept only for the entry it was made for: an entry built anew under the same
        // key (after a rewind) gets a cell of its own, else a tap would reach the entry gone.
        auto found = cells_.find(key);
        auto cell = found != cells_.end() && found->second->shows(chatEntry)
                        ? found->second
                        : std::make_shared<ChatViewCell>(weak_from_this(), key, chatEntry);
        // The entry is given its cell here, which is how the logic holding the entry comes to play
        // animations on the row.
        if (auto answer = std::dynamic_pointer_cast<AnswerCellViewModel>(entry))
            answer->cell = cell;
        if (auto me = std::dynamic_pointer_cast<MeCellViewModel>(entry)) me->cell = cell;
        kept[key] = cell;
    }
    // The swap waits until the loop is done, as the loop still looks things up in the old maps.
    cells_ = std::move(kept);
    controllers_ = std::move(controllers);
    // Only chat lines are counted, so the indicator coming or going does not look like a new line.
    const int lines = int(std::count_if(lastData_.begin(), lastData_.end(), [](const auto& entry) {
        return std::dynamic_pointer_cast<ChatCellViewModel>(entry) != nullptr;
    }));
    if (lines != lineCount_) {
        lineCount_ = lines;
        emit lineCountChanged();
    }
    if (newest != latestLine_) {
        latestLine_ = newest;
        emit latestLineChanged();
    }
}

std::shared_ptr<ChatViewCell>
ChatViewController::cellFor(const std::shared_ptr<DiffableObject>& entry) {
    const auto found = cells_.find(rowKey(*entry));
    // Only answers and the player's lines have kept cells. For other entries the result is null,
    // and the didSelect methods here that take a cell ignore a null one.
    return found == cells_.end() ? nullptr : found->second;
}

void ChatViewController::tap(int row) {
    if (!interactive_) return;
    auto entry = model_->itemAt(row);
    if (!entry) return;
    const QString key = rowKey(*entry);
    auto& controller = controllerFor(entry);
    // The controller's type decides the way a tap goes: end buttons are blocked for a while, the
    // player's own lines ask first, and the rest go straight to didSelect.
    if (dynamic_cast<EndCellSectionController*>(&controller)) {
        // One end button cannot be pressed twice in a row.
        const QDateTime now = async::Scheduler::shared().now();
        if (auto until = blockedUntil_.find(key);
            until != blockedUntil_.end() && now < until->second)
            return;
        // The block is entered before the handler runs, so a second tap arriving meanwhile is
        // refused. Refreshing the row makes the list read enabledRole again and show the button as
        // unavailable.
        blockedUntil_[key] = now.addMSecs(qint64(EndCellSectionController::blockSeconds * 1000));
        const int shownRow = row;
        model_->refreshRow(shownRow);
        std::weak_ptr<ChatViewController> weak = weak_from_this();
        async::Scheduler::shared().after(
            detail::secondsToDuration(EndCellSectionController::blockSeconds), weak,
            [weak, key, identity = entry->diffIdentifier()] {
                auto self = weak.lock();
                if (!self) return;
                // The block is erased before the row is refreshed, so that enabledRole reads as
                // true again. The row is found by identity, since its number may have changed
                // during the wait.
                self->blockedUntil_.erase(key);
                if (const int at = self->model_->rowOf(identity); at >= 0)
                    self->model_->refreshRow(at);
            });
        // End entries have no cell in cells_, and their didSelect returns at once on a null one,
        // so a handle without an entry is made for this tap.
        controller.didSelect(std::make_shared<ChatViewCell>(weak_from_this(), key, nullptr));
        return;
    }
    if (dynamic_cast<MeCellSectionController*>(&controller)) return askToRewind(entry);
    controller.didSelect(cellFor(entry));
}

// A click on one of the player's own lines cuts the chat back to it: it is asked first, so that a
// slip of the mouse costs nothing. The line is looked up again once the player agrees, as the
// chat may have moved on meanwhile.
void ChatViewController::askToRewind(const std::shared_ptr<DiffableObject>& entry) {
    const auto line = std::dynamic_pointer_cast<ChatCellViewModel>(entry);
    if (!line) return;
    std::weak_ptr<ChatViewController> weak = weak_from_this();
    auto rewind = [weak, identity = entry->diffIdentifier()] {
        auto self = weak.lock();
        if (!self) return;
        const int row = self->model_->rowOf(identity);
        // The line may have been cut from the chat while the question was open, and then agreeing
        // does nothing.
        if (row < 0) return;
        auto shown = self->model_->itemAt(row);
        // controllerFor passes on the entry now shown under this identity, so its handler is
        // called and not that of the entry first clicked.
        self->controllerFor(shown).didSelect(self->cellFor(shown));
    };
    // With no alert presenter there is nobody to ask, so the rewind happens at once.
    if (!services_.alerts) return rewind();
    const StringTables& strings = *services_.strings;
    services_.alerts->present(
        lossQuestion(strings,
                     strings.localized(QStringLiteral("alert.rewindLine.text"))
                         .arg(QString::fromStdString(line->text).trimmed()),
                     QStringLiteral("alert.rewind.ok"), rewind));
}

// The rewind button ignores taps for 1.5 s after one, so a double click skips one wait only.
void ChatViewController::tapIndicator() {
    if (!interactive_ || !presenter_ || !presenter_->activityIndicatorModel) return;
    const QDateTime now = async::Scheduler::shared().now();
    // The time is invalid until the first tap, which is therefore never refused.
    if (indicatorBlockedUntil_.isValid() && now < indicatorBlockedUntil_) return;
    indicatorBlockedUntil_ =
        now.addMSecs(qint64(IndicatorCellSectionController::blockSeconds * 1000));
    auto indicator = presenter_->activityIndicatorModel;
    if (indicator->tapClosure) indicator->tapClosure(*indicator);
}

// Numbers count from 1, as in answerNumberRole. True means that the tap was passed on, while false
// means that there is no such answer or that touches are off.
bool ChatViewController::chooseAnswer(int number) {
    const int row = answerRow(number);
    if (row < 0 || !interactive_) return false;
    tap(row);
    return true;
}

int ChatViewController::answerRow(int number) const {
    int seen = 0;
    // With answers in rows 4 and 5, number 2 gives row 5. The count is raised before it is
    // compared, so 0 matches nothing and gives -1.
    for (int row = 0; row < model_->rowCount(); ++row)
        if (std::dynamic_pointer_cast<AnswerCellViewModel>(model_->itemAt(row)) && ++seen == number)
            return row;
    return -1;
}

void ChatViewController::follow() {
    setFollowing(true);
}

void ChatViewController::setFollowing(bool following) {
    // followingChanged is sent only when the value really changes, so repeated calls cost the
    // listeners nothing.
    if (following == isScrolling_) return;
    isScrolling_ = following;
    emit followingChanged();
}

void ChatViewController::dragBegan() {
    setFollowing(false);
}

void ChatViewController::dragEnded(qreal contentOffset, qreal contentHeight, qreal frameHeight) {
    // The distance is measured from the top of the visible part, so it includes the frame itself.
    // If the frame is 800 and the extra length 240, the limit is 1040: with 3000 of content, an
    // offset of 2000 leaves 1000 and follows, while 1900 leaves 1100 and does not. Content that
    // fits in the frame never follows.
    const qreal nearEnd =
        frameHeight + ScreenAspect::length(ScreenAspect::HeightOrWidth::height, 0.3);
    setFollowing(contentHeight > frameHeight && contentHeight - contentOffset < nearEnd);
}

void ChatViewController::scrollToBottom(bool animated) {
    emit scrollToEndRequested(animated);
}

void ChatViewController::blockInteraction(double seconds) {
    if (interactive_) {
        interactive_ = false;
        emit interactiveChanged();
    }
    std::weak_ptr<ChatViewController> weak = weak_from_this();
    // The first re-enable that comes switches touches back on, as a later block does not
    // postpone an earlier one.
    async::Scheduler::shared().after(detail::secondsToDuration(seconds), weak, [weak] {
        auto self = weak.lock();
        if (!self) return;
        // A block of 2 s and one of 5 s started a second later end together at 2 s. The later
        // timer finds touches on already and sends no signal.
        if (!self->interactive_) {
            self->interactive_ = true;
            emit self->interactiveChanged();
        }
    });
}

void ChatViewController::animate(const QString& key, const QString& animation, double duration) {
    // The key is sent rather than a row number, so the right cell can be found even after rows
    // have moved.
    emit cellAnimation(key, animation, duration);
}

} // namespace vesperholm
