/*
 * Prints the chat by comparing the presenter's entries with a snapshot of what was last printed,
 * and passes the player's numbers on to the select handlers of the matching view models. A reload
 * reports what went, completes lines that grew, replaces the snapshot, prints new entries and
 * choices, then updates the status and the timed choice before its callback runs. The printed
 * numbers are positions among the presenter's current entries, counted afresh at each tap. The
 * presenter is held weakly and has to be attached first; without it a reload does nothing.
 */
#include "terminal/ChatLines.h"

#include "terminal/TerminalCell.h"

#include <async/Scheduler.h>
#include <chat/ChatPresenter.h>
#include <gameplay/GameplayService.h>
#include <gameplay/OfflineService.h>
#include <records/ArtifactsService.h>
#include <utilities/StringTables.h>

#include <cmath>

namespace vesperholm::terminal {

using namespace std::chrono_literals;
using State = ChatPresenter::State;
using Status = IndicatorCellViewModel::State;

namespace {

// Picks the entries of one kind in chat order, so an entry's index plus one is the number the
// player sees. A presenter that has gone gives an empty list, which lets callers pass the result
// of lock() unchecked.
template <class Model>
std::vector<std::shared_ptr<Model>> entriesOf(const std::shared_ptr<ChatPresenter>& presenter) {
    std::vector<std::shared_ptr<Model>> found;
    if (!presenter) return found;
    for (const auto& entry : presenter->data->value())
        if (auto model = std::dynamic_pointer_cast<Model>(entry)) found.push_back(model);
    return found;
}

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// When Robert is back, on the player's own clock.
QString offlineUntil(const ChatPresenter& presenter, double timeScale) {
    return onPlayersClock(presenter.backOnline(), async::Scheduler::shared().now(), timeScale)
        .toLocalTime()
        .toString(QStringLiteral("HH:mm"));
}

} // namespace

ChatLines::ChatLines(Output out, std::shared_ptr<const StringTables> strings)
    : out_(out), strings_(std::move(strings)) {}

ChatLines::~ChatLines() = default;

QString ChatLines::text(const char* key) const {
    return strings_->localized(QString::fromLatin1(key));
}

void ChatLines::attach(std::weak_ptr<ChatPresenter> presenter) {
    presenter_ = std::move(presenter);
}

void ChatLines::onReload(std::function<void()> reloaded) {
    reloaded_ = std::move(reloaded);
}

std::vector<std::shared_ptr<AnswerCellViewModel>> ChatLines::answers() const {
    return entriesOf<AnswerCellViewModel>(presenter_.lock());
}

std::vector<std::shared_ptr<MeCellViewModel>> ChatLines::ownLines() const {
    return entriesOf<MeCellViewModel>(presenter_.lock());
}

void ChatLines::reloadIfChanged() {
    auto presenter = presenter_.lock();
    if (!presenter) return;
    const ChatPresenter::Entries entries = presenter->data->value();

    // Length of the unchanged start, compared by id. With a question and two answers shown, and
    // now the question and the player's line, it is 1: both answers went and one line is new.
    std::size_t common = 0;
    while (common < shown_.size() && common < entries.size() &&
           shown_[common].id == entries[common]->diffIdentifier())
        ++common;
    if (common < shown_.size()) {
        // Offered answers go once one is chosen; anything else going means a rewind or restart.
        bool onlyAnswers = true;
        // Looks at what was shown past the common start. A single entry there that was no answer
        // makes this a jump back, not a choice.
        for (std::size_t i = common; i < shown_.size(); ++i)
            onlyAnswers = onlyAnswers && shown_[i].answer;
        // Answers that went without a new line of the player's mean that the choice passed in
        // silence, which is said below.
        bool ownLineAdded = false;
        for (std::size_t i = common; i < entries.size(); ++i)
            ownLineAdded = ownLineAdded || std::dynamic_pointer_cast<MeCellViewModel>(entries[i]);
        if (!onlyAnswers)
            out_.say(entries.empty() ? QLatin1Char('\n') + text("terminal.startsOver")
                                     : QLatin1Char('\n') + text("terminal.backInTime"));
        else if (!ownLineAdded)
            out_.say(QStringLiteral("   ") + text("terminal.saidNothing"));
    }
    // A line delivered again after a stop may now hold more than was shown of it.
    for (std::size_t i = 0; i < common; ++i) {
        // Same id but other text. Robert's lines alone are completed here; a change in another
        // kind of entry goes into the snapshot without being printed.
        const auto& now = entries[i]->text;
        const auto& before = shown_[i].text;
        if (now == before || !std::dynamic_pointer_cast<RobertCellViewModel>(entries[i])) continue;
        QString rest = q(now.rfind(before, 0) == 0 ? now.substr(before.size()) : now).trimmed();
        if (!rest.isEmpty())
            out_.say(text("terminal.robert") + QLatin1Char(' ') + Output::indented(rest, 8));
    }
    // Replaced after the comparisons above, which need the old texts, and before anything runs a
    // callback, so a reload started from one finds these entries already recorded.
    shown_.clear();
    for (const auto& entry : entries)
        shown_.push_back({entry->diffIdentifier(),
                          std::dynamic_pointer_cast<AnswerCellViewModel>(entry) != nullptr,
                          entry->text});
    bool newAnswers = false;
    for (std::size_t i = common; i < entries.size(); ++i) {
        // Answers are held back and printed together after the other new entries, so the numbered
        // choices stand below the lines they reply to.
        if (std::dynamic_pointer_cast<AnswerCellViewModel>(entries[i])) {
            newAnswers = true;
            continue;
        }
        showEntry(*entries[i]);
    }
    if (newAnswers) showChoices();

    // The status starts out empty, so the first indicator differs from it and is shown whatever
    // its state.
    if (auto indicator = presenter->activityIndicatorModel;
        indicator && indicator->state != status_)
        showStatus(indicator->state);
    announceTimedChoice(*presenter);
    if (reloaded_) reloaded_();
}

void ChatLines::showEntry(const ChatCellViewModel& entry) {
    if (dynamic_cast<const RobertCellViewModel*>(&entry)) {
        out_.say(text("terminal.robert") + QLatin1Char(' ') + Output::indented(q(entry.text), 8));
    } else if (dynamic_cast<const MeCellViewModel*>(&entry)) {
        // Counts up to this line among the player's own, giving the same number that rewindTo
        // takes.
        int n = 0;
        for (const auto& own : ownLines()) {
            ++n;
            if (own->id == entry.id) break;
        }
        // The label is padded on the left to 8 columns, the same width by which continuation lines
        // are indented, so the text lines up.
        out_.say((text("terminal.you") + QLatin1Char(' ')).rightJustified(8) +
                 Output::indented(q(entry.text), 8) + QStringLiteral("   [r%1]").arg(n));
    } else if (dynamic_cast<const SystemCellViewModel*>(&entry)) {
        out_.say(QStringLiteral("      · ") + q(entry.text) + QStringLiteral(" ·"));
    } else if (dynamic_cast<const EndCellViewModel*>(&entry)) {
        int n = 0;
        for (const auto& end : entriesOf<EndCellViewModel>(presenter_.lock())) {
            ++n;
            if (end.get() == &entry) break;
        }
        out_.say(QStringLiteral("   [e%1] ").arg(n) + q(entry.text));
    }
}

void ChatLines::showPendingChoices() {
    // Offered answers leave the chat once one is chosen: any still there wait for the player.
    if (!answers().empty()) showChoices();
}

void ChatLines::showChoices() {
    int n = 0;
    for (const auto& answer : answers())
        out_.say(QStringLiteral("   [%1] ").arg(++n) + q(answer->text));
    if (choicesShown_) choicesShown_();
}

void ChatLines::announceTimedChoice(ChatPresenter& presenter) {
    auto& options = *presenter.services.gameplay->autoAnswerOptions;
    const auto pending = options.value();
    if (!pending) {
        // Forgotten once nothing is pending, so the same message is announced again if it comes
        // back after a rewind.
        announcedAutoAnswer_.reset();
        return;
    }
    // With no answers on show this returns before the id is recorded, and a later reload can still
    // make the announcement.
    if (answers().empty() || announcedAutoAnswer_ == pending->message.id) return;
    // Recorded before the date is changed below, so a reload brought on by that change does not
    // announce the choice twice.
    announcedAutoAnswer_ = pending->message.id;
    const QDateTime now = async::Scheduler::shared().now();
    // A sped-up clock would leave a fraction of a second to read and choose.
    const qint64 least = qint64(minimumRealSeconds * 1000 * timeScale_);
    QDateTime due = pending->date;
    // Dates here are on the story clock. At a scale of 60 the least wait is 300 story seconds; a
    // choice due in 120 would leave 2 real seconds, so it is moved to 300 and announced as 5. The
    // later date is stored back, so that the announced time and the stored one agree.
    if (now.msecsTo(due) < least) {
        due = now.addMSecs(least);
        options.setValue(AutoAnswerOptions{pending->message, due});
    }
    const int seconds = int(std::ceil(double(now.msecsTo(due)) / 1000.0 / timeScale_));
    out_.say(text("terminal.timedChoice").arg(seconds));
}

void ChatLines::showStatus(Status status) {
    status_ = status;
    auto presenter = presenter_.lock();
    // Robert's typing holds while he types; every other status is said once.
    // The dots also stand for an answer that will come by itself; only while the story is coming
    // do they mean Robert is typing.
    const bool typing = status == Status::points && presenter &&
                        presenter->currentState() == State::gettingMessages;
    // An empty text takes the typing line away before any one-time message below is printed.
    out_.setStatus(typing ? QStringLiteral("      ") + text("terminal.typing") : QString());
    switch (status) {
    case Status::points:
        break;
    case Status::rewindBlinking:
        out_.say(QStringLiteral("      ⏩ ") + text("terminal.fastReplay"));
        break;
    case Status::rewind:
        // The presenter is not null here: reloadIfChanged, the sole caller, holds it throughout
        // the reload.
        out_.say(QStringLiteral("      ") +
                 text("terminal.offlineUntil").arg(offlineUntil(*presenter, timeScale_)));
        break;
    case Status::clear:
        // An offline period without a button has a clear indicator, so the return time is given
        // here instead. In other states a clear indicator prints nothing.
        if (presenter->currentState() == State::offline)
            out_.say(QStringLiteral("      ") +
                     text("terminal.offline").arg(offlineUntil(*presenter, timeScale_)));
        break;
    }
}

void ChatLines::blockInteraction(double seconds) {
    // Measured on the scheduler's clock, as blocked() reads it. A new call replaces the earlier
    // end, even with a sooner one.
    blockedUntil_ = async::Scheduler::shared().now().addMSecs(qint64(seconds * 1000));
}

bool ChatLines::blocked() const {
    // The time is invalid until the first block, which counts as not blocked.
    return blockedUntil_.isValid() && async::Scheduler::shared().now() < blockedUntil_;
}

std::shared_ptr<GameViewControlllerDelegate> ChatLines::gameDelegate() const {
    // shared_from_this gives a pointer to const in a const method, hence the cast. It throws
    // unless a shared_ptr owns this object.
    return std::const_pointer_cast<ChatLines>(shared_from_this());
}

void ChatLines::flashWhite(std::function<void(bool)> action) {
    out_.say(QStringLiteral("\n   ✶ ✶ ✶  %1  ✶ ✶ ✶\n").arg(text("terminal.flash")));
    flashing_ = true;
    auto weak = weak_from_this();
    async::Scheduler::shared().after(2s, weak, [weak, action] {
        // The flag is cleared before the action runs, so taps that follow from it are not refused.
        if (auto self = weak.lock()) self->flashing_ = false;
        action(true);
    });
}

// --- the player's taps ---

void ChatLines::choose(int number) {
    auto presenter = presenter_.lock();
    if (!presenter) return;
    auto offered = answers();
    // An answer is taken solely while the presenter waits for one; this is checked before the
    // number, so a mistyped number at the wrong moment gets the same reply.
    if (presenter->currentState() != State::waitingForAnswer || blocked() || flashing_)
        return out_.say(QStringLiteral("  ") + text("terminal.notNow"));
    if (number < 1 || number > int(offered.size()))
        return out_.say(QStringLiteral("  ") + text("terminal.noSuchAnswer"));
    // Every offered answer gets a live cell, as a list shows them all; the tapped one is chosen.
    cells_.clear();
    for (const auto& answer : offered) {
        auto cell = std::make_shared<TerminalCell>(answer, nullptr, out_, strings_);
        answer->cell = cell;
        // Kept until the next choice, since a cell's delayed steps are dropped once it has gone.
        // The order is that of the offered answers, so one index serves both lists.
        cells_.push_back(cell);
    }
    const auto& chosen = offered[number - 1];
    // The local list keeps the chosen model alive even if its handler makes the answers leave the
    // chat.
    if (chosen->didSelectHandler) chosen->didSelectHandler(cells_[number - 1]);
}

void ChatLines::rewindTo(int number) {
    auto own = ownLines();
    if (number < 1 || number > int(own.size()))
        return out_.say(QStringLiteral("  ") + text("terminal.noSuchLine"));
    // Unlike choose, this does not look at the presenter's state, so a rewind is also passed on
    // while Robert is typing or offline.
    if (blocked() || flashing_) return out_.say(QStringLiteral("  ") + text("terminal.notNow"));
    auto cell = std::make_shared<TerminalCell>(nullptr, own[number - 1], out_, strings_);
    own[number - 1]->cell = cell;
    if (own[number - 1]->didSelectHandler) own[number - 1]->didSelectHandler(cell);
}

void ChatLines::pressEnd(int number) {
    auto ends = entriesOf<EndCellViewModel>(presenter_.lock());
    if (number < 1 || number > int(ends.size()))
        return out_.say(QStringLiteral("  ") + text("terminal.noSuchEntry"));
    if (flashing_) return;
    // End entries get no cell in the terminal, so the handler receives null.
    if (ends[number - 1]->didSelectHandler) ends[number - 1]->didSelectHandler(nullptr);
}

void ChatLines::pressIndicator() {
    auto presenter = presenter_.lock();
    auto indicator = presenter ? presenter->activityIndicatorModel : nullptr;
    // The two rewind states are the ones with something to press; in the others the player is told
    // that there is nothing to skip.
    if (!indicator ||
        (indicator->state != Status::rewind && indicator->state != Status::rewindBlinking))
        return out_.say(QStringLiteral("  ") + text("terminal.nothingToSkip"));
    if (indicator->tapClosure) indicator->tapClosure(*indicator);
}

} // namespace vesperholm::terminal
