/*
 * Turns the records of a plan into pushers and queues them in order, with the completion attached
 * to the last one. Plain answers are gathered into a single pusher at the end, while other records
 * get a pusher in their own place. When a planned offset is given, pushers also learn how many of
 * the plan's records are done once they have stored theirs.
 */
#include "gameplay/QueuePusher.h"

#include "PushSteps.h"

#include "gameplay/ArtefactPushers.h"
#include "gameplay/MessagePushers.h"

#include <algorithm>

namespace vesperholm {

using namespace pushing;

// --- the factory and the queue ---

std::vector<std::shared_ptr<Pusher>> PusherFactory::makePushers(const std::vector<Noda>& records,
                                                                const PipelineServices& services,
                                                                std::optional<int> planned) {
    std::vector<std::shared_ptr<Pusher>> pushers;
    std::vector<std::shared_ptr<AutoAnswerPusher>> autoAnswers;
    std::vector<Message> answers;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& record = records[i];
        // Tells afterwards whether this record added a pusher. If so, its progress is the offset
        // plus its position plus one: with planned 4, the record at index 2 gets 7.
        const std::size_t before = pushers.size();
        if (const auto* message = std::get_if<Message>(&record)) {
            if (message->type() == TellerType::answer) {
                // A null result means the message is no automatic answer, and it joins the plain
                // ones. The empty list is filled in at the end of the function.
                if (auto pusher = AutoAnswerPusher::make(*message, {}, services)) {
                    autoAnswers.push_back(pusher);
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
        // A plain answer waits for the answers' pusher. An automatic answer stores nothing, so its
        // progress is never stored: it is offered again when a stop cut in.
        if (planned && pushers.size() > before) pushers.back()->setProgress(*planned + int(i) + 1);
    }
    // One pusher offers the plain answers together, so its progress covers the whole list: with
    // planned 4 and 3 records it is 7.
    if (auto pusher = AnswerPusher::make(answers, services)) {
        if (planned) pusher->setProgress(*planned + int(records.size()));
        pushers.push_back(pusher);
    }
    // Done after the loop because plain answers may come later in the records than the automatic
    // one.
    for (const auto& pusher : autoAnswers)
        pusher->setAnswersMessages(answers);
    return pushers;
}

QueuePusher::QueuePusher(PipelineServices services)
    : services_(std::move(services)), queue_("push") {}

// The records must yield at least one pusher, since the completion is called through the last of
// them.
void QueuePusher::push(const std::vector<Noda>& records, std::function<void()> completion,
                       std::optional<int> planned) {
    auto pushers = PusherFactory::makePushers(records, services_, planned);
    {
        // The list is replaced, not extended, so pushers() reports those of the latest push. The
        // lock is released before queueing starts.
        std::lock_guard guard(lock_);
        pushers_ = pushers;
    }
    for (std::size_t i = 0; i < pushers.size(); ++i)
        queue_.addOperation(pushers[i], i + 1 == pushers.size() ? completion : nullptr);
}

std::vector<std::shared_ptr<Pusher>> QueuePusher::pushers() const {
    std::lock_guard guard(lock_);
    return pushers_;
}

} // namespace vesperholm
