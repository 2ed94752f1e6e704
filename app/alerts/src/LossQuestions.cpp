/*
 * Builds the modal questions asked before the player loses story. The text arrives already worded
 * while the accept button arrives as a string key looked up here, and the restart question only
 * fills in the general one's text and key.
 */
#include "alerts/LossQuestions.h"

#include <utilities/StringTables.h>

namespace vesperholm {

std::shared_ptr<AlertViewModel> lossQuestion(const StringTables& strings, const QString& text,
                                             const QString& okKey, std::function<void()> onOk) {
    return std::make_shared<AlertViewModel>(
        text, AlertButton(strings.localized(okKey), std::move(onOk)),
        AlertButton(strings.localized(QStringLiteral("alert.cancel"))));
}

std::shared_ptr<AlertViewModel> restartQuestion(const StringTables& strings,
                                                std::function<void()> onOk) {
    return lossQuestion(strings, strings.localized(QStringLiteral("alert.restart.text")),
                        QStringLiteral("alert.restartButton"), std::move(onOk));
}

} // namespace vesperholm
