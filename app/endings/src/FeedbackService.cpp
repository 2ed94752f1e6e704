/*
 * Paces the rating prompt by moving a stored answer threshold, and turns the verdict into
 * analytics and, for high ratings, a visit to the review page. Asking raises the threshold and
 * shows the sheet, whose action comes back to the verdict handler, which raises it again.
 */
#include "endings/FeedbackService.h"

#include <preferences/DefaultsSettings.h>
#include <tallykit/Tracker.h>

#include <QUrlQuery>

namespace vesperholm {

std::optional<Rating> ratingFromRawValue(int raw) {
    // Checked before the cast, which would accept a number with no matching enumerator.
    if (raw < 1 || raw > 5) return std::nullopt;
    return static_cast<Rating>(raw);
}

QString ratingName(Rating rating) {
    switch (rating) {
    case Rating::one:
        return QStringLiteral("one");
    case Rating::two:
        return QStringLiteral("two");
    case Rating::three:
        return QStringLiteral("three");
    case Rating::four:
        return QStringLiteral("four");
    case Rating::five:
        return QStringLiteral("five");
    }
    // Reached only by a value cast from outside the five enumerators.
    return {};
}

std::shared_ptr<FeedbackService> FeedbackService::make(std::shared_ptr<DefaultsSettings> settings,
                                                       std::shared_ptr<tallykit::Tracker> tracker,
                                                       QUrl reviewPage) {
    return std::shared_ptr<FeedbackService>(
        new FeedbackService(std::move(settings), std::move(tracker), std::move(reviewPage)));
}

FeedbackService::FeedbackService(std::shared_ptr<DefaultsSettings> settings,
                                 std::shared_ptr<tallykit::Tracker> tracker, QUrl reviewPage)
    : settings(std::move(settings)), tracker_(std::move(tracker)),
      reviewPage_(std::move(reviewPage)) {}

void FeedbackService::setRatingSheetPresenter(std::shared_ptr<RatingSheetPresenter> presenter) {
    sheet_ = std::move(presenter);
}

void FeedbackService::setUrlOpener(UrlOpener opener) {
    opener_ = std::move(opener);
}

void FeedbackService::askForRating() {
    tracker_->recordEvent(QStringLiteral("Show Rate"));
    // Raised before anything is shown, so a prompt that cannot show does not come back at once.
    settings->setReviewLastAnswerNumber(settings->reviewLastAnswerNumber() + 20);

    // Without a presenter the event and the raised threshold still stand.
    if (!sheet_) return;
    sheet_->present([weak = weak_from_this()](std::optional<Rating> rating) {
        if (auto self = weak.lock()) self->handleRating(rating);
    });
}

// Adds to the threshold askForRating() has already raised. From 100 the prompt makes it 120; then
// "later" gives 160, two stars 220 and five stars 410.
void FeedbackService::handleRating(std::optional<Rating> rating) {
    int threshold = settings->reviewLastAnswerNumber();
    QString value = QStringLiteral("later");
    if (!rating) {
        threshold += 40;
    } else {
        if (*rating == Rating::four || *rating == Rating::five) {
            openReviewPage();
            threshold += 290;
        } else {
            threshold += 100;
        }
        value = ratingName(*rating);
        // Carries the new threshold itself, not the step added. "Later" leaves both user
        // properties alone and sends only the event below.
        tracker_->setUserProperties({{QStringLiteral("rate"), value},
                                     {QStringLiteral("rateAnswerIncrement"), qint64(threshold)}});
    }
    tracker_->recordEvent(QStringLiteral("rate"),
                          tallykit::Parameters{{QStringLiteral("value"), value}});
    settings->setReviewLastAnswerNumber(threshold);
}

// Works on a copy and keeps any query the page already has: "id=5" becomes
// "id=5&action=write-review".
QUrl FeedbackService::reviewPageAddress() const {
    QUrl address = reviewPage_;
    QUrlQuery query(address);
    query.addQueryItem(QStringLiteral("action"), QStringLiteral("write-review"));
    address.setQuery(query);
    return address;
}

// Tests the finished address. With no page set, only the query remains, which is relative and has
// no host, so the answer is false.
bool FeedbackService::hasReviewPage() const {
    const QUrl address = reviewPageAddress();
    return address.isValid() && !address.isRelative() && !address.host().isEmpty();
}

void FeedbackService::openReviewPage() {
    // A missing page opens nothing, yet handleRating() still counts and reports the verdict.
    if (!hasReviewPage()) return;
    const QUrl address = reviewPageAddress();
    if (opener_)
        opener_(address);
    else
        qInfo("Open %s", qUtf8Printable(address.toString()));
}

} // namespace vesperholm
