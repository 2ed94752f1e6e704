#pragma once

// Small steps both chat presenters take.

#include <async/Scheduler.h>
#include <tallykit/Tracker.h>

#include <QDateTime>
#include <QString>

#include <optional>
#include <string>

namespace vesperholm::chat_steps {

inline QDateTime now() {
    return async::Scheduler::shared().now();
}

// An analytics event of the chat.
inline void record(tallykit::Tracker& tracker, const char* event,
                   std::optional<tallykit::Parameters> parameters = std::nullopt) {
    tracker.recordEvent(QString::fromLatin1(event), parameters);
}

inline QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace vesperholm::chat_steps
