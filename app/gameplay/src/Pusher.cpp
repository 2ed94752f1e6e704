/*
 * Runs a push step when its turn comes and finishes once the step's future resolves, or at once if
 * it was already cancelled.
 */
#include "gameplay/Pusher.h"

#include "PushSteps.h"

namespace vesperholm {

using namespace pushing;

// --- base ---

void Pusher::execute() {
    if (isCancelled()) {
        finish();
        return;
    }
    finishWhen(push());
}

void Pusher::finishWhen(const async::Future<bool>& done) {
    std::weak_ptr<Pusher> weak = weak_from_this();
    done.onResult([weak](bool) {
        if (auto self = weak.lock()) self->finish();
    });
}

} // namespace vesperholm
