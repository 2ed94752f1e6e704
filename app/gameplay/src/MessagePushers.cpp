/*
 * Delivers chat messages at a human pace and offers the player's answers. Robert's lines and plain
 * lines wait on the main queue, store themselves and then finish; answer options are stored
 * together, while an automatic answer is only published to GameplayService with its deadline. The
 * `make` functions choose by content and may return null, which tells the caller that this kind
 * does not apply. Dates are set at delivery, so stored messages sort by when they appeared.
 */
#include "gameplay/MessagePushers.h"

#include "PushSteps.h"

#include "gameplay/GameplayService.h"
#include "gameplay/TimeDistance.h"

#include <plotwheel/BracketsLanguageParser.h>
#include <preferences/DefaultsSettings.h>
#include <records/PlayedObjectService.h>
#include <records/Records.h>
#include <records/VisitIds.h>

namespace vesperholm {

using namespace pushing;

namespace {

// Wraps messages as a change set that does nothing but add them, ready for `store`.
RecordChanges lines(std::vector<Message> messages) {
    RecordChanges changes;
    changes.messages = std::move(messages);
    return changes;
}

} // namespace

// --- Robert ---

std::shared_ptr<RobertPusher> RobertPusher::make(const Message& message,
                                                 const PipelineServices& services) {
    if (message.type() != TellerType::robert) return nullptr;
    return std::shared_ptr<RobertPusher>(new RobertPusher(message, services));
}

RobertPusher::RobertPusher(Message message, PipelineServices services)
    : Pusher(std::move(services)), message_(std::move(message)) {}

void RobertPusher::execute() {
    if (isCancelled()) {
        finish();
        return;
    }
    const auto& settings = *services_.defaultsSettings;
    // A replay needs both the player's fast mode and a line that was already played, so new lines
    // keep their typing time even with that mode on.
    bool replay =
        settings.userFastMode() && services_.playedObjects->wasPlayed(lineIdOf(message_.id));
    // Set for each of Robert's lines, so the flag drops back to false at the first line that is
    // not a replay.
    services_.gameplay->isForwardingNow->setValue(replay);
    // Replays and fast mode take a flat second. Otherwise the length decides: 40 symbols at an
    // eighth of a second each take 5 seconds, within the limits of 0.4 and 8.
    Duration delay = replay || settings.fastMode()
                         ? seconds(1.0)
                         : seconds(services_.timeDistance->messageDistance(message_));

    std::weak_ptr<Pusher> weak = weak_from_this();
    later(delay, weak, [weak] {
        auto self = std::static_pointer_cast<RobertPusher>(weak.lock());
        if (!self) return;
        // The line may have been cancelled while it was being typed; it is then dropped unstored,
        // and the operation still finishes.
        if (self->isCancelled()) {
            self->finish();
            return;
        }
        self->finishWhen(self->push());
    });
}

async::Future<Result<Done>> RobertPusher::push() {
    // The date is taken after the typing delay, so it is the moment the line appears and not when
    // the batch was parsed.
    message_.createDate = now();
    return store(lines({message_}));
}

std::string RobertPusher::what() const {
    return describe(message_);
}

// --- system, hidden and the player's own lines ---

std::shared_ptr<SimpleTextPusher> SimpleTextPusher::make(const Message& message,
                                                         const PipelineServices& services) {
    return std::shared_ptr<SimpleTextPusher>(new SimpleTextPusher(message, services));
}

SimpleTextPusher::SimpleTextPusher(Message message, PipelineServices services)
    : Pusher(std::move(services)), message_(std::move(message)) {}

void SimpleTextPusher::execute() {
    if (isCancelled()) {
        finish();
        return;
    }
    std::weak_ptr<Pusher> weak = weak_from_this();
    // A plain line has a second of pause on both sides: one before it is stored and one after,
    // before the next delivery may start.
    later(seconds(1.0), weak, [weak] {
        auto self = std::static_pointer_cast<SimpleTextPusher>(weak.lock());
        if (!self) return;
        if (self->isCancelled()) {
            self->finish();
            return;
        }
        self->finishWhen(self->push(), [weak] {
            // Cancellation is not looked at here, since the line is already stored and both
            // outcomes would just finish.
            later(seconds(1.0), weak, [weak] {
                if (auto self = std::static_pointer_cast<SimpleTextPusher>(weak.lock()))
                    self->finish();
            });
        });
    });
}

async::Future<Result<Done>> SimpleTextPusher::push() {
    message_.createDate = now();
    return store(lines({message_}));
}

std::string SimpleTextPusher::what() const {
    return describe(message_);
}

// --- answer options ---

std::shared_ptr<AnswerPusher> AnswerPusher::make(const std::vector<Message>& messages,
                                                 const PipelineServices& services) {
    // An empty list gives no pusher, so an empty set of answers is never stored.
    if (messages.empty()) return nullptr;
    return std::shared_ptr<AnswerPusher>(new AnswerPusher(messages, services));
}

AnswerPusher::AnswerPusher(std::vector<Message> messages, PipelineServices services)
    : Pusher(std::move(services)), messages_(std::move(messages)) {}

async::Future<Result<Done>> AnswerPusher::push() {
    // One moment for the whole set: the options get equal dates, and none looks newer than
    // another.
    QDateTime moment = now();
    for (auto& message : messages_)
        message.createDate = moment;
    return store(lines(messages_));
}

std::string AnswerPusher::what() const {
    return std::to_string(messages_.size()) + " answer options";
}

// --- auto-answers ---

std::shared_ptr<AutoAnswerPusher> AutoAnswerPusher::make(const Message& message,
                                                         std::vector<Message> answersMessages,
                                                         const PipelineServices& services) {
    // Only a text that holds the automatic mark qualifies; for others the caller gets null.
    if (!plotwheel::BracketsLanguageParser::holdsAuto(message.text)) return nullptr;
    return std::shared_ptr<AutoAnswerPusher>(
        new AutoAnswerPusher(message, std::move(answersMessages), services));
}

AutoAnswerPusher::AutoAnswerPusher(Message message, std::vector<Message> answers,
                                   PipelineServices services)
    : Pusher(std::move(services)), message_(std::move(message)),
      answersMessages_(std::move(answers)) {}

async::Future<Result<Done>> AutoAnswerPusher::push() {
    async::Promise<Result<Done>> done;
    std::weak_ptr<Pusher> weak = weak_from_this();
    // The observable options are changed on the main queue. The pusher is held weakly, so it may
    // be gone by the time this runs.
    async::dispatch(true, [weak, done] {
        if (auto self = std::static_pointer_cast<AutoAnswerPusher>(weak.lock())) {
            // The deadline leaves time to read the plain answers offered beside it. Answers of 50
            // symbols in all, at a fifth of a second each, give 10 seconds; with nothing to count
            // the wait is the minimum of 6.
            double wait = self->services_.timeDistance->answersDistance(self->answersMessages_);
            // Setting the options also makes GameplayService read the noise flag back from the
            // stored artefacts.
            self->services_.gameplay->autoAnswerOptions->setValue(
                AutoAnswerOptions{self->message_, now().addMSecs(seconds(wait).count())});
        }
        // Resolved at once, with nothing stored: the queue does not wait for the deadline, and no
        // plan progress is written here.
        done.resolve(Done{});
    });
    return done.future();
}

std::string AutoAnswerPusher::what() const {
    return "the automatic answer " + message_.id;
}

} // namespace vesperholm
