/*
 * Tests the stored count of answers and the rating prompt. The counter tests write raw keychain
 * text, make a service and compare the count with what is stored and reported. The feedback tests
 * rate directly or through a fake sheet, then check the next prompt's threshold, the events and
 * the pages opened. An injected opener collects the addresses, so no browser starts.
 */
#include <RecordsTesting.h>

#include <endings/AnswersCounterService.h>
#include <endings/FeedbackService.h>

#include <settings/KeychainStore.h>

#include <QUrlQuery>

using namespace records_testing;

namespace {

const QString answersCount = QStringLiteral("answersCount");

// Throws when the property is absent or holds another type, which fails the test that asked.
qint64 countIn(const tallykit::UserProperties& properties) {
    return std::get<qint64>(properties.at(answersCount));
}

class AnswersCounterTest : public RecordsTest {};

// Text that is not a whole number counts as 0, so "12x" is not read as 12. The count is written
// back and reported as soon as the service is made.
TEST_F(AnswersCounterTest, StoredCountLoadsAndIsWrittenBack) {
    const std::pair<std::optional<QString>, int> cases[] = {
        {std::nullopt, 0}, {"", 0}, {"abc", 0}, {"12x", 0}, {"12", 12}};
    for (const auto& [stored, count] : cases) {
        // Clears what the previous case wrote back, or the absent case would not be absent.
        settings->keychain->remove(AnswersCounterService::countKey);
        if (stored) settings->keychain->setText(AnswersCounterService::countKey, *stored);
        analytics.clear();

        auto counter = AnswersCounterService::make(settings->keychain, tracker);

        const QString label = stored.value_or("absent");
        EXPECT_EQ(counter->count->value(), count) << label.toStdString();
        EXPECT_EQ(settings->keychain->text(AnswersCounterService::countKey), QString::number(count))
            << label.toStdString();
        ASSERT_EQ(analytics.properties.size(), 1u);
        EXPECT_EQ(countIn(analytics.properties[0]), count);
    }
}

TEST_F(AnswersCounterTest, EveryAnswerIsStoredAndReportedAtOnce) {
    auto counter = AnswersCounterService::make(settings->keychain, tracker);
    // Drops the report sent when the counter was made, leaving one for each answer.
    analytics.clear();

    QStringList stored;
    for (int answer = 0; answer < 3; ++answer) {
        counter->count->mutate([](int& count) { ++count; });
        // Read inside the loop to show that each change is stored at once and not only at the end.
        stored << settings->keychain->text(AnswersCounterService::countKey).value_or("");
    }

    EXPECT_EQ(stored, QStringList({"1", "2", "3"}));
    ASSERT_EQ(analytics.properties.size(), 3u);
    EXPECT_EQ(countIn(analytics.properties[2]), 3);
    EXPECT_EQ(AnswersCounterService::make(settings->keychain, tracker)->count->value(), 3);
}

// A sheet that is up while a screen is there; the test plays the player.
class FakeSheet final : public RatingSheetPresenter {
public:
    bool present(std::function<void(std::optional<Rating>)> chosen) override {
        ++shown;
        // Without a screen the callback is not kept, so a test can tell from an empty action that
        // nothing can be chosen.
        if (screenThere) action = std::move(chosen);
        return screenThere;
    }
    bool screenThere = true;
    int shown = 0;
    std::function<void(std::optional<Rating>)> action;
};

class FeedbackTest : public RecordsTest {
protected:
    FeedbackTest() {
        // The constructor body runs after all members are set up, so `opened` exists even though
        // it is declared after `feedback`.
        feedback->setUrlOpener([this](const QUrl& url) { opened.push_back(url); });
    }
    std::shared_ptr<FeedbackService> feedback =
        FeedbackService::make(settings, tracker, QUrl("https://games.example/vesperholm"));
    std::vector<QUrl> opened;
};

struct RatingCase {
    std::optional<Rating> rating;
    int threshold;
    const char* value;
    bool opensReviewPage;
};

// Every case starts from 20. Putting it off adds 40 and gives 60, one to three stars add 100 and
// give 120, and four or five add 290, give 310 and open the review page. User properties are sent
// only for a real rating, and they carry the new threshold, not the distance.
TEST_F(FeedbackTest, EachVerdictMovesThePromptItsOwnDistance) {
    const RatingCase cases[] = {
        {std::nullopt, 60, "later", false}, {Rating::one, 120, "one", false},
        {Rating::two, 120, "two", false},   {Rating::three, 120, "three", false},
        {Rating::four, 310, "four", true},  {Rating::five, 310, "five", true},
    };
    for (const auto& c : cases) {
        settings->setReviewLastAnswerNumber(20);
        analytics.clear();
        opened.clear();

        feedback->handleRating(c.rating);

        EXPECT_EQ(settings->reviewLastAnswerNumber(), c.threshold) << c.value;
        EXPECT_EQ(opened.size(), c.opensReviewPage ? 1u : 0u) << c.value;
        ASSERT_EQ(analytics.events.size(), 1u);
        EXPECT_EQ(analytics.events[0].first, "rate");
        EXPECT_EQ(analytics.events[0].second,
                  tallykit::Parameters({{QString("value"), QString(c.value)}}));
        if (c.rating) {
            const tallykit::UserProperties expected{{"rate", QString(c.value)},
                                                    {"rateAnswerIncrement", qint64(c.threshold)}};
            EXPECT_EQ(analytics.properties, std::vector{expected}) << c.value;
        } else {
            EXPECT_TRUE(analytics.properties.empty());
        }
    }
}

// Each request adds 20 to the starting 20, which makes 60, and is reported even when nothing
// appears. The sheet counts one call because the first request came before it was set.
TEST_F(FeedbackTest, PromptRaisesTheThresholdWhetherOrNotTheSheetShows) {
    auto sheet = std::make_shared<FakeSheet>();
    sheet->screenThere = false;
    feedback->askForRating(); // no sheet presenter yet
    feedback->setRatingSheetPresenter(sheet);
    feedback->askForRating(); // no screen to present from

    EXPECT_EQ(settings->reviewLastAnswerNumber(), 60);
    EXPECT_EQ(sheet->shown, 1);
    EXPECT_FALSE(sheet->action);
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(analytics.events[0].first, "Show Rate");
    EXPECT_EQ(analytics.events[1].first, "Show Rate");
}

TEST_F(FeedbackTest, FiveStarsFromTheSheetOpenTheReviewPage) {
    auto sheet = std::make_shared<FakeSheet>();
    feedback->setRatingSheetPresenter(sheet);

    feedback->askForRating();
    ASSERT_TRUE(sheet->action);
    sheet->action(Rating::five);

    // The starting 20, 20 for asking and 290 for five stars make 330.
    EXPECT_EQ(settings->reviewLastAnswerNumber(), 20 + 20 + 290);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].host(), "games.example");
    EXPECT_EQ(QUrlQuery(opened[0]).queryItemValue("action"), "write-review");
}

// The three addresses are empty, without a scheme and without a host; none may reach the opener.
TEST_F(FeedbackTest, AnAddressThatIsNotAWebPageIsNotOpened) {
    for (const char* page : {"", "vesperholm", "https://"}) {
        auto other = FeedbackService::make(settings, tracker, QUrl(page));
        other->setUrlOpener([this](const QUrl& url) { opened.push_back(url); });
        other->openReviewPage();
    }
    EXPECT_TRUE(opened.empty());
}

// Checks both ends of the range and the first value beyond each.
TEST(RatingTest, RawValuesOutsideOneToFiveGiveNoRating) {
    EXPECT_EQ(ratingFromRawValue(1), Rating::one);
    EXPECT_EQ(ratingFromRawValue(5), Rating::five);
    EXPECT_EQ(ratingFromRawValue(0), std::nullopt);
    EXPECT_EQ(ratingFromRawValue(6), std::nullopt);
}

} // namespace
