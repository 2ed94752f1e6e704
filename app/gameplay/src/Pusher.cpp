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

void Pusher::finishWhen(const async::Future<Result<Done>>& stored, std::function<void()> then) {
    std::weak_ptr<Pusher> weak = weak_from_this();
    stored.onResult([weak, then = std::move(then)](const Result<Done>& outcome) {
        auto self = weak.lock();
        if (!self) return;
        if (!outcome) return self->cannotStore(outcome.error());
        if (then)
            then();
        else
            self->finish();
    });
}

async::Future<Result<Done>> Pusher::store(RecordChanges changes) const {
    if (progress_) changes.delivered = progress_;
    return services_.records->write(std::move(changes));
}

void Pusher::cannotStore(const Error& error) const {
    const QString detail = QString::fromStdString(what() + " cannot be stored (" + error.message() +
                                                  "); the story waits for it");
    if (services_.storageProblems)
        services_.storageProblems->report(StorageProblems::Kind::recordsFailing, detail);
    else
        qWarning().noquote() << QStringLiteral("push: ") + detail;
}

} // namespace vesperholm
