/*
 * Runs one delivery as a queue operation: execute starts push and the operation finishes once the
 * returned write has succeeded. Writes made through store also carry the delivery progress, if one
 * was set.
 */
#include "gameplay/Pusher.h"

#include "PushSteps.h"

#include <alerts/StorageProblems.h>
#include <records/Records.h>

#include <QDebug>

namespace vesperholm {

using namespace pushing;

void Pusher::execute() {
    if (isCancelled()) {
        finish();
        return;
    }
    finishWhen(push());
}

// After a failed write neither then nor finish is called, so the operation stays open. When then
// is given, finishing becomes its responsibility.
void Pusher::finishWhen(const async::Future<Result<Done>>& stored, std::function<void()> then) {
    std::weak_ptr<Pusher> weak = weak_from_this();
    stored.onResult([weak, then = std::move(then)](const Result<Done>& outcome) {
        auto self = weak.lock();
        if (!self) return;
        if (!outcome)
            return reportCannotStore(self->services_, "push",
                                     self->what() + " cannot be stored (" +
                                         outcome.error().message() + "); the story waits for it");
        if (then)
            then();
        else
            self->finish();
    });
}

async::Future<Result<Done>> Pusher::store(RecordChanges changes) const {
    // Progress travels in the same write as the delivered record, so a resumed plan can start
    // after what was stored.
    if (progress_) changes.delivered = progress_;
    return services_.records->write(std::move(changes));
}

void reportCannotStore(const PipelineServices& services, const std::string& log,
                       const std::string& detail) {
    // Without a problem reporter the detail goes to the log, and only there is the log prefix
    // used.
    if (services.storageProblems)
        services.storageProblems->report(StorageProblems::Kind::recordsFailing,
                                         QString::fromStdString(detail));
    else
        qWarning().noquote() << QString::fromStdString(log + ": " + detail);
}

} // namespace vesperholm
