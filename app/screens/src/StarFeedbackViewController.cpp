/*
 * Backs the rating sheet: it supplies the localized texts, passes the first chosen rating to the
 * action and then asks to be closed.
 */
#include "screens/StarFeedbackViewController.h"

#include <utilities/StringTables.h>

namespace vesperholm {

StarFeedbackViewController::StarFeedbackViewController(Action action,
                                                       std::shared_ptr<const StringTables> strings,
                                                       QObject* parent)
    : QObject(parent), action_(std::move(action)), strings_(std::move(strings)) {}

// Looked up at each call, like the two texts below, so no copy in an earlier language is kept.
QString StarFeedbackViewController::title() const {
    return strings_->localized(QStringLiteral("feedback.title"));
}

QString StarFeedbackViewController::description() const {
    return strings_->localized(QStringLiteral("feedback.description"));
}

QString StarFeedbackViewController::later() const {
    return strings_->localized(QStringLiteral("feedback.button"));
}

void StarFeedbackViewController::choose(int rating) {
    // The closing animation leaves the sheet on screen for a moment; a second tap must not count.
    if (chosen_) return;
    // Set before the action runs, so a second choice made from within it is ignored as well.
    chosen_ = true;
    if (action_) action_(ratingFromRawValue(rating));
    emit closeRequested();
}

} // namespace vesperholm
