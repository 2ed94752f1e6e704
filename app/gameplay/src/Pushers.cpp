/*
 * Turns a batch of story records into queued steps that deliver them at the pace of a live chat.
 * The factory picks a pusher for each record, apart from the plain answers, which share one, and
 * the queue runs them in turn. A pusher's execute waits out its delay, calls push to stamp and
 * store the record, then calls finish, which lets the queue go on. Waits go through the shared
 * scheduler and callbacks hold the pusher weakly, so each callback must lock it first. Cancelled
 * pushers and failed saves still reach finish, because otherwise the batch's completion would not
 * come.
 */
#include "gameplay/ArtefactPushers.h"
#include "gameplay/GameplayService.h"
#include "gameplay/MessagePushers.h"
#include "gameplay/QueuePusher.h"
#include "alerts/StorageProblems.h"
#include "preferences/DefaultsSettings.h"
#include "gameplay/TimeDistance.h"

#include <async/Scheduler.h>
#include <audio/AudioPlayerProtocol.h>
#include <plotwheel/BracketsLanguageParser.h>
#include <records/ArtifactsService.h>
#include <records/MessagesService.h>
#include <records/PlayedObjectService.h>
#include <records/VisitIds.h>
#include <tallykit/Tracker.h>

#include <QDebug>

#include <algorithm>
#include <chrono>

namespace vesperholm {

namespace {

using async::Duration;

// The result counts whole milliseconds, rounded to the nearest: a typing time of 2.875 s becomes
// 2875.
Duration seconds(double value) {
    return Duration(static_cast<Duration::rep>(std::llround(value * 1000.0)));
}

// Reads the scheduler's clock rather than the system's, so creation dates agree with the delays,
// also when tests run on virtual time.
QDateTime now() {
    return async::Scheduler::shared().now();
}

// Runs the step on the main queue after the delay while the owner lives; no delay still goes
// through the main queue, but without waiting for the clock.
void later(Duration delay, const std::weak_ptr<Pusher>& owner, std::function<void()> step) {
    if (delay.count() > 0) {
        async::Scheduler::shared().after(delay, owner, std::move(step));
        return;
    }
    // The owner is checked when the step runs, not when it is queued, because the pusher may be
    // gone by then.
    async::dispatch(true, [owner, step = std::move(step)] {
        if (!owner.expired()) step();
    });
}

// The save's outcome as the pusher needs it: true either way. A failure goes to the storage
// problems reporter, which tells the player and the log once; every delivery of a story on a
// failing disk fails, so a line per failure would flood the log.
async::Future<bool> settled(const async::Future<bool>& saved, std::string what,
                            std::shared_ptr<StorageProblems> problems) {
    // The callback takes a copy of the promise, which resolves the same future that is returned
    // below, so the local one may go out of scope before the save ends.
    async::Promise<bool> done;
    saved.onResult([done, what = std::move(what), problems = std::move(problems)](bool stored) {
        if (!stored) {
            const QString detail =
                QString::fromStdString(what + " was not stored; the story moves on");
            // Without a reporter the failure still leaves a trace in the log.
            if (problems)
                problems->report(StorageProblems::Kind::recordsFailing, detail);
            else
                qWarning().noquote() << QStringLiteral("push: ") + detail;
        }
        // Stands outside the failure branch so that a full or broken disk cannot hold up the
        // pushers waiting behind this one.
        done.resolve(true);
    });
    return done.future();
}

std::string describe(const Message& message) {
    return "message " + message.id;
}

} // namespace

// --- base ---

void Pusher::execute() {
    // A pusher cancelled while it still stood in the queue has to finish too: if it is the last of
    // its batch, the completion hangs on it.
    if (isCancelled()) {
        finish();
        return;
    }
    finishWhen(push());
}

// The outcome is ignored, only the moment counts. The weak pointer keeps a slow save from holding
// the pusher alive, and if the pusher is gone there is nobody left to finish.
void Pusher::finishWhen(const async::Future<bool>& done) {
    std::weak_ptr<Pusher> weak = weak_from_this();
    done.onResult([weak](bool) {
        if (auto self = weak.lock()) self->finish();
    });
}

// --- Robert ---

std::shared_ptr<RobertPusher> RobertPusher::make(const Message& message,
                                                 const PipelineServices& services) {
    // Null tells the factory that this line belongs to another kind of pusher.
    if (message.type() != TellerType::robert) return nullptr;
    return std::shared_ptr<RobertPusher>(new RobertPusher(message, services));
}

RobertPusher::RobertPusher(Message message, PipelineServices services)
    : services_(std::move(services)), message_(std::move(message)) {}

// Waits as long as the line would take to type, then stores it. Cancellation is checked twice, on
// entry and after the wait, since a restart may come while the line is being typed.
void RobertPusher::execute() {
    if (isCancelled()) {
        finish();
        return;
    }
    const auto& settings = *services_.defaultsSettings;
    // Both conditions are needed: the player's fast mode speeds up only lines already played, so a
    // new line keeps its typing time.
    bool replay = settings.userFastMode() &&
                  services_.playedObjects->wasPlayedNow(lineIdOf(message_.id));
    // Set for every line, to false as well, so a new line after a run of replayed ones ends the
    // forwarding state. It is set before the wait, so it holds while the line is pending.
    services_.gameplay->isForwardingNow->setValue(replay);
    // A line of 23 symbols waits 23 * 0.125 = 2.875 s at normal speed, and 1 s on a replay or in
    // the general fast mode, which does not ask whether the line was played.
    Duration delay = replay || settings.fastMode()
                         ? seconds(1.0)
                         : seconds(services_.timeDistance->messageDistance(message_));

    std::weak_ptr<Pusher> weak = weak_from_this();
    later(delay, weak, [weak] {
        // The weak pointer comes from the base class, so it has to be cast back; the cast holds
        // because this lambda is made only by this class.
        auto self = std::static_pointer_cast<RobertPusher>(weak.lock());
        if (!self) return;
        if (self->isCancelled()) {
            self->finish();
            return;
        }
        self->finishWhen(self->push());
    });
}

async::Future<bool> RobertPusher::push() {
    // Stamped after the wait, so the stored date is the moment the line appears and not the moment
    // the batch was queued.
    message_.createDate = now();
    return settled(services_.messages->save({message_}), describe(message_),
                   services_.storageProblems);
}

// --- system, hidden and the player's own lines ---

std::shared_ptr<SimpleTextPusher> SimpleTextPusher::make(const Message& message,
                                                         const PipelineServices& services) {
    // Accepts any message, so the factory must try it last.
    return std::shared_ptr<SimpleTextPusher>(new SimpleTextPusher(message, services));
}

SimpleTextPusher::SimpleTextPusher(Message message, PipelineServices services)
    : services_(std::move(services)), message_(std::move(message)) {}

// Holds the queue for two seconds: one before the line is stored and one after it. A line whose
// turn comes at 10 s is stored at 11 s, and the next pusher starts at 12 s.
void SimpleTextPusher::execute() {
    if (isCancelled()) {
        finish();
        return;
    }
    std::weak_ptr<Pusher> weak = weak_from_this();
    later(seconds(1.0), weak, [weak] {
        auto self = std::static_pointer_cast<SimpleTextPusher>(weak.lock());
        if (!self) return;
        if (self->isCancelled()) {
            self->finish();
            return;
        }
        // The base's finishWhen is not used here because it would finish as soon as the save ends,
        // without the second pause. That pause needs no cancellation check, as nothing but finish
        // follows it.
        self->push().onResult([weak](bool) {
            later(seconds(1.0), weak, [weak] {
                if (auto self = std::static_pointer_cast<SimpleTextPusher>(weak.lock()))
                    self->finish();
            });
        });
    });
}

async::Future<bool> SimpleTextPusher::push() {
    message_.createDate = now();
    return settled(services_.messages->save({message_}), describe(message_),
                   services_.storageProblems);
}

// --- answer options ---

std::shared_ptr<AnswerPusher> AnswerPusher::make(const std::vector<Message>& messages,
                                                 const PipelineServices& services) {
    // Without plain answers there is nothing to store, and null keeps the factory from queueing an
    // idle pusher.
    if (messages.empty()) return nullptr;
    return std::shared_ptr<AnswerPusher>(new AnswerPusher(messages, services));
}

AnswerPusher::AnswerPusher(std::vector<Message> messages, PipelineServices services)
    : services_(std::move(services)), messages_(std::move(messages)) {}

// Stores all options in one save and without a delay, through the base's execute, so the player
// gets them together.
async::Future<bool> AnswerPusher::push() {
    // Read once, before the loop, so that all options carry the same date.
    QDateTime moment = now();
    for (auto& message : messages_)
        message.createDate = moment;
    return settled(services_.messages->save(messages_),
                   std::to_string(messages_.size()) + " answer options", services_.storageProblems);
}

// --- auto-answers ---

bool AutoAnswerPusher::isAutoAnswer(const Message& message) {
    // One bracketed item must be exactly "auto": both "<auto>" and "Say nothing <auto>" qualify,
    // while the bare word outside brackets does not.
    auto items = plotwheel::BracketsLanguageParser::removeBrackets(message.text);
    return items && std::find(items->begin(), items->end(), "auto") != items->end();
}

std::shared_ptr<AutoAnswerPusher> AutoAnswerPusher::make(const Message& message,
                                                         std::vector<Message> answersMessages,
                                                         const PipelineServices& services) {
    if (!isAutoAnswer(message)) return nullptr;
    return std::shared_ptr<AutoAnswerPusher>(
        new AutoAnswerPusher(message, std::move(answersMessages), services));
}

AutoAnswerPusher::AutoAnswerPusher(Message message, std::vector<Message> answers,
                                   PipelineServices services)
    : services_(std::move(services)), message_(std::move(message)),
      answersMessages_(std::move(answers)) {}

// Stores nothing. It publishes the auto-answer with the time at which it falls due and finishes at
// once, so the queue does not wait for that time.
async::Future<bool> AutoAnswerPusher::push() {
    async::Promise<bool> done;
    std::weak_ptr<Pusher> weak = weak_from_this();
    async::dispatch(true, [weak, done] {
        if (auto self = std::static_pointer_cast<AutoAnswerPusher>(weak.lock())) {
            // Reading time of the plain options beside this one. "Yes" and "Who is this?" have 15
            // symbols, which gives 3 s and is raised to the minimum of 6 s; with no options at all
            // it is also 6 s.
            double wait = self->services_.timeDistance->answersDistance(self->answersMessages_);
            self->services_.gameplay->autoAnswerOptions->setValue(
                AutoAnswerOptions{self->message_, now().addMSecs(seconds(wait).count())});
        }
        // Resolved even when the pusher is gone, so that a waiting future is not left open.
        done.resolve(true);
    });
    return done.future();
}

// --- music ---

std::shared_ptr<MusicArtefactPusher> MusicArtefactPusher::make(const Artifact& artefact,
                                                               const PipelineServices& services) {
    const auto& name = artefact.name;
    auto dot = name.find('.');
    // The name must start with "music" and hold a dot. "music.3" gives the song id "3", whereas
    // "musicbox" has no dot and falls through to the flag pusher.
    if (name.rfind("music", 0) != 0 || dot == std::string::npos) return nullptr;
    return std::shared_ptr<MusicArtefactPusher>(
        new MusicArtefactPusher(artefact, SongId{name.substr(dot + 1)}, services));
}

MusicArtefactPusher::MusicArtefactPusher(Artifact artefact, SongId songId, PipelineServices services)
    : ArtefactPusher(std::move(artefact), std::move(services)), songId_(std::move(songId)) {}

async::Future<bool> MusicArtefactPusher::push() {
    async::Promise<bool> done;
    std::weak_ptr<Pusher> weak = weak_from_this();
    // The player lives on the main thread.
    async::dispatch(true, [weak, done] {
        auto self = std::static_pointer_cast<MusicArtefactPusher>(weak.lock());
        if (!self) {
            done.resolve(true);
            return;
        }
        // An id without tracks is a valid request for silence: the list comes back empty and the
        // music stops. The artefact is stored either way.
        auto playlist = shuffledTracks(self->songId_);
        if (!playlist.empty())
            self->services_.audioPlayer->play(playlist, 0);
        else
            self->services_.audioPlayer->stop();
        self->artefact_.createDate = now();
        // The outer promise is resolved from the save's callback, so the pusher finishes only
        // after the artefact has been written and not as soon as the music starts.
        settled(self->services_.artifacts->save({self->artefact_}),
                "artefact " + self->artefact_.name, self->services_.storageProblems)
            .onResult([done](bool) { done.resolve(true); });
    });
    return done.future();
}

// --- every other artefact ---

std::shared_ptr<FlagArtefactPusher> FlagArtefactPusher::make(const Artifact& artefact,
                                                             const PipelineServices& services) {
    // Takes any artefact, so the music pusher has to be tried before it.
    return std::shared_ptr<FlagArtefactPusher>(new FlagArtefactPusher(artefact, services));
}

FlagArtefactPusher::FlagArtefactPusher(Artifact artefact, PipelineServices services)
    : ArtefactPusher(std::move(artefact), std::move(services)) {}

// Waits the same delay twice, once before the effect and once before the save. Noise that starts
// its turn at 0 s switches at 3 s and is stored at 6 s; an artefact such as "photo3" has no delay
// but still passes through the main queue twice.
void FlagArtefactPusher::execute() {
    if (isCancelled()) {
        finish();
        return;
    }
    bool isNoise = artefact_.name == "noise";
    // Names are compared exactly, so "Noise" gets neither the delay nor the switch.
    Duration delay = isNoise || artefact_.name == "offline" ? seconds(3.0) : Duration(0);
    std::weak_ptr<Pusher> weak = weak_from_this();
    // Only a restart or a rewind cancels the push queue; both wipe what this flag belongs to, so a
    // cancelled flag is dropped rather than stored into the story that follows.
    later(delay, weak, [weak, isNoise, delay] {
        auto self = std::static_pointer_cast<FlagArtefactPusher>(weak.lock());
        if (!self) return;
        if (self->isCancelled()) return self->finish();
        // Takes the artefact's state, so the same name can switch the noise off as well as on.
        if (isNoise) self->services_.gameplay->isNoise->setValue(self->artefact_.state);
        later(delay, weak, [weak] {
            auto self = std::static_pointer_cast<FlagArtefactPusher>(weak.lock());
            if (!self) return;
            // Cancelled in the second wait, the artefact is not stored, but a noise switch already
            // made stays as it is.
            if (self->isCancelled()) return self->finish();
            self->finishWhen(self->push());
        });
    });
}

async::Future<bool> FlagArtefactPusher::push() {
    // Recorded before the save, so the event is sent even if storing fails.
    tallykit::Tracker::shared().recordEvent(
        QStringLiteral("pushArtifact"),
        tallykit::Parameters{{QStringLiteral("name"), QString::fromStdString(artefact_.name)},
                             {QStringLiteral("id"), QString::fromStdString(artefact_.id)}});
    artefact_.createDate = now();
    return settled(services_.artifacts->save({artefact_}), "artefact " + artefact_.name,
                   services_.storageProblems);
}

// --- the factory and the queue ---

std::vector<std::shared_ptr<Pusher>> PusherFactory::makePushers(const std::vector<Noda>& records,
                                                                const PipelineServices& services) {
    std::vector<std::shared_ptr<Pusher>> pushers;
    std::vector<std::shared_ptr<AutoAnswerPusher>> autoAnswers;
    std::vector<Message> answers;
    for (const auto& record : records) {
        if (const auto* message = std::get_if<Message>(&record)) {
            if (message->type() == TellerType::answer) {
                // Made with an empty list because plain answers may still follow later in the
                // batch; the list is filled in after the loop.
                if (auto pusher = AutoAnswerPusher::make(*message, {}, services)) {
                    autoAnswers.push_back(pusher);
                    // The same object goes into both lists, so filling it through autoAnswers also
                    // reaches the one that will be queued.
                    pushers.push_back(pusher);
                } else {
                    answers.push_back(*message);
                }
            } else if (auto robert = RobertPusher::make(*message, services)) {
                pushers.push_back(robert);
            } else {
                pushers.push_back(SimpleTextPusher::make(*message, services));
            }
        } else if (const auto* artefact = std::get_if<Artifact>(&record)) {
            if (auto music = MusicArtefactPusher::make(*artefact, services))
                pushers.push_back(music);
            else
                pushers.push_back(FlagArtefactPusher::make(*artefact, services));
        }
    }
    // Appended after the loop, so the options come last wherever they stood in the batch, and the
    // player cannot answer before the rest has been shown.
    if (auto pusher = AnswerPusher::make(answers, services)) pushers.push_back(pusher);
    // Must happen before the pushers are returned, since a queued one may start at once and would
    // work out its due time from an empty list.
    for (const auto& pusher : autoAnswers)
        pusher->setAnswersMessages(answers);
    return pushers;
}

QueuePusher::QueuePusher(PipelineServices services)
    : services_(std::move(services)), queue_("push") {}

// The completion is tied to the last pusher. An empty batch makes no pushers, so its completion is
// never called.
void QueuePusher::push(const std::vector<Noda>& records, std::function<void()> completion) {
    auto pushers = PusherFactory::makePushers(records, services_);
    {
        // Covers only the assignment; the loop below works on the local copy, so the lock is not
        // held while operations are added.
        std::lock_guard guard(lock_);
        pushers_ = pushers;
    }
    for (std::size_t i = 0; i < pushers.size(); ++i)
        queue_.addOperation(pushers[i], i + 1 == pushers.size() ? completion : nullptr);
}

std::vector<std::shared_ptr<Pusher>> QueuePusher::pushers() const {
    // Returns a copy, so the caller can walk it while another batch replaces the member.
    std::lock_guard guard(lock_);
    return pushers_;
}

} // namespace vesperholm
