#pragma once

#include "alerts/AlertPresenter.h"

#include <QString>

#include <functional>
#include <memory>

namespace vesperholm {

class StringTables;

// The question before the player loses part of the story: `text` says what goes, the button under
// `okKey` goes on with `onOk`, and a cancel ("alert.cancel", Escape's button) changes nothing.
std::shared_ptr<AlertViewModel> lossQuestion(const StringTables& strings, const QString& text,
                                             const QString& okKey, std::function<void()> onOk);

// The question before a start over, which loses the whole story.
std::shared_ptr<AlertViewModel> restartQuestion(const StringTables& strings,
                                                std::function<void()> onOk);

} // namespace vesperholm
