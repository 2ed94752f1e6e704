#pragma once

#include "endings/Rating.h"
#include "endings/RatingSheetPresenter.h"

#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace vesperholm {

namespace tallykit {
class Tracker;
}
class DefaultsSettings;

// The rhythm of the rating prompt. The prompt is due once the answer count passes the settings'
// reviewLastAnswerNumber; callers check that themselves, then call askForRating(). Every prompt
// and every verdict pushes the threshold further, so it only grows. Main thread.
class FeedbackService final : public std::enable_shared_from_this<FeedbackService> {
public:
    using UrlOpener = std::function<void(const QUrl&)>;

    // The screens and the desktop's link handler come later than the services, so both can be
    // given afterwards. Without a sheet presenter no sheet shows; without an opener the address
    // is written to the log. The prompts and the verdicts are reported to `tracker`.
    // The review page comes from the game's links file (empty: there is none).
    static std::shared_ptr<FeedbackService> make(std::shared_ptr<DefaultsSettings> settings,
                                                 std::shared_ptr<tallykit::Tracker> tracker,
                                                 QUrl reviewPage = {});

    void setRatingSheetPresenter(std::shared_ptr<RatingSheetPresenter> presenter);
    void setUrlOpener(UrlOpener opener);

    // Reports "Show Rate", moves the threshold 20 answers on, and shows the sheet if it can.
    void askForRating();
    // The sheet's action: later +40, one to three +100, four or five +290 and the review page.
    void handleRating(std::optional<Rating> rating);
    // Opens the review page with the write-review action, if that forms a valid address.
    void openReviewPage();

    // The address openReviewPage() opens.
    QUrl reviewPageAddress() const;
    // Whether there is a page to rate the game on.
    bool hasReviewPage() const;

    const std::shared_ptr<DefaultsSettings> settings;

private:
    FeedbackService(std::shared_ptr<DefaultsSettings> settings,
                    std::shared_ptr<tallykit::Tracker> tracker, QUrl reviewPage);

    std::shared_ptr<tallykit::Tracker> tracker_;
    QUrl reviewPage_;
    std::shared_ptr<RatingSheetPresenter> sheet_;
    UrlOpener opener_;
};

} // namespace vesperholm
