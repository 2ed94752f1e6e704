/*
 * Tests how reached endings are counted, listed, saved and shown. Plain tests check the
 * percentage, the order of the list and the percent text against the shipped tables, while the
 * fixtures build on one another to add a service, then alerts for storage trouble or a fake
 * gallery screen. Where work is delayed or answers arrive later, a test drives the fixture's clock
 * by advancing or settling it before it looks at the result. Saved endings are read back through
 * the settings, so the tests see what was really stored.
 */
#include <RecordsTesting.h>

#include <alerts/AlertPresenter.h>
#include <alerts/StorageProblems.h>
#include <dataroot/DataRoot.h>
#include <endings/EndingPresenter.h>
#include <endings/EndingViewModelFactory.h>
#include <endings/EndingsInteractor.h>
#include <endings/EndingsService.h>
#include <settings/KeychainStore.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace records_testing;

namespace {

// The shipped tables, english as nothing is stored.
std::shared_ptr<StringTables> shippedStrings() {
    return std::make_shared<StringTables>(dataroot::Roots::standard().stringsFolder(), nullptr);
}

// Only the table of endings is asked for, so the settings and the tracker are null; the strings
// supply the names.
std::vector<EndingsService::Ending> allEndings() {
    return EndingsService(nullptr, shippedStrings(), nullptr).allEndings();
}

// Both ends are included, so numbers(16, 17) gives "16" and "17"; a start above the end gives an
// empty list.
QStringList numbers(int from, int to) {
    QStringList ids;
    for (int n = from; n <= to; ++n)
        ids << QString::number(n);
    return ids;
}

// One row of the percentage table: the ids reached and the whole percent expected, with a label
// that names the row when it fails.
struct PercentageCase {
    const char* what;
    QStringList reached;
    int percent;
};

// The numbers fit 35 points shared by the three high endings and 65 by the sixteen low ones. One
// high is 11.67 and one low 4.06, cut to 11 and 4; together they make 15.73, cut to 15, so the cut
// comes after the sum. All but one low ending is 95.94, which gives 95, and 100 is left for the
// full list.
TEST(EndingPercentageTest, SharesTruncatedAndCompleteOnlyWhenAllReached) {
    const PercentageCase cases[] = {
        {"nothing", {}, 0},
        {"one high", {"2"}, 11},
        {"one low", {"1"}, 4},
        {"a high and a low", {"2", "3"}, 15},
        {"every high", {"2", "15", "18"}, 35},
        {"every ending, in any order", numbers(1, 19).mid(10) + numbers(1, 10), 100},
        {"all but one", numbers(1, 18), 95},
        {"a repeated id counts once", {"2", "2"}, 11},
        {"unknown ids count for nothing", {"20", "theend"}, 0},
        {"an unknown id does not complete the list", numbers(1, 18) << "20", 95},
    };
    const auto endings = allEndings();
    for (const auto& c : cases)
        EXPECT_EQ(EndingViewModelFactory::percentage(c.reached, endings), c.percent) << c.what;
}

// The ids are passed as "3", "15" but come back as "15", "3", because the list follows priority
// and then the table, not the order in which endings were reached. Endings not reached stay in the
// list and are only marked as not visible.
TEST(EndingViewModelsTest, HighPriorityFirstInTableOrder) {
    const auto models = EndingViewModelFactory::makeViewModels({"3", "15"}, allEndings());

    QStringList order, shown;
    for (const auto& model : models) {
        order << model->id;
        if (model->visible) shown << model->id;
        EXPECT_FALSE(model->isNew);
    }
    // The three high endings come first; the ranges after them are the rest of 1 to 19 with 2, 15
    // and 18 left out.
    EXPECT_EQ(order, QStringList({"2", "15", "18"}) + numbers(1, 1) + numbers(3, 14) +
                         numbers(16, 17) + numbers(19, 19));
    EXPECT_EQ(shown, QStringList({"15", "3"}));
    EXPECT_EQ(models.front()->priority, EndingsService::Priority::high);
    EXPECT_EQ(models.front()->name, shippedStrings()->localized("end2"));
    EXPECT_NE(models.front()->name, "end2") << "the ending's name, not its key";
}

// The list redraws a cell only when this comparison says it differs, so both the visible flag and
// the new mark have to count.
TEST(EndingViewModelsTest, EqualWhenDrawnTheSame) {
    EndingViewModel shown("7", "Seven", true, EndingsService::Priority::low);
    EndingViewModel same("7", "Seven", true, EndingsService::Priority::low);
    EndingViewModel hidden("7", "Seven", false, EndingsService::Priority::low);
    EndingViewModel blinking("7", "Seven", true, EndingsService::Priority::low);
    blinking.isNew = true;

    EXPECT_TRUE(shown.isEqualTo(same));
    EXPECT_FALSE(shown.isEqualTo(hidden));
    EXPECT_FALSE(shown.isEqualTo(blinking));
}

// Adds an endings service to the records fixture. It uses the fixture's own settings and tracker,
// so tests can read back what it stored and reported.
class EndingsTest : public RecordsTest {
protected:
    std::shared_ptr<EndingsService> service =
        std::make_shared<EndingsService>(settings, strings, tracker);
};

// Saving an ending that is already stored still succeeds and is reported again, hence two events
// for one new entry. The list keeps its order, with the new id after the "5" that was there
// before.
TEST_F(EndingsTest, SavingKeepsEachEndingOnceAndReportsIt) {
    EXPECT_TRUE(settings->setEndings({"5"}));

    EXPECT_TRUE(service->saveNewEnd(End{"7", {}}));
    EXPECT_TRUE(service->saveNewEnd(End{"7", {}}));

    EXPECT_EQ(settings->endings(), QStringList({"5", "7"}));
    ASSERT_EQ(analytics.events.size(), 2u);
    const tallykit::Parameters expected{{tallykit::PredefinedKey::achievementId, QString("7")}};
    EXPECT_EQ(analytics.events[0].first, "saveNewEnd");
    EXPECT_EQ(analytics.events[0].second, expected);
}

// Keeps the alerts it is asked to show.
class Alerts final : public AlertPresenter {
public:
    void present(std::shared_ptr<AlertViewModel> alert) override { texts << alert->text; }
    QStringList texts;
};

// Adds a problem reporter whose alerts are kept as texts. Services made by reporting() share it,
// so a test can follow both the quiet waiting status and the alerts.
class EndingsProblemsTest : public EndingsTest {
protected:
    // The settings are a parameter so that a test can pass ones whose keychain cannot be written.
    std::shared_ptr<EndingsService> reporting(std::shared_ptr<DefaultsSettings> on) {
        return std::make_shared<EndingsService>(on, strings, tracker, problems);
    }
    QString text(StorageProblems::Kind kind) const {
        return strings->localized(StorageProblems::textKey(kind));
    }
    std::shared_ptr<Alerts> alerts = std::make_shared<Alerts>();
    std::shared_ptr<StorageProblems> problems = std::make_shared<StorageProblems>(alerts, strings);
};

// An ending the keychain cannot take is not lost: it waits with the quiet storage status and is
// written as soon as the keychain can be; only an ending that has waited a minute is an alert.
TEST_F(EndingsProblemsTest, AnEndingThatCannotBeWrittenWaitsAndIsSaidOnceAfterAMinute) {
    // A plain file stands where a folder is needed, so no path below it can be created and every
    // keychain write fails until the file is removed.
    QFile plain(QDir(roots.keychain.path()).filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("a file where the keychain folder should be");
    plain.close();
    // Shares the fixture's defaults and swaps only the keychain, so the failure comes from that
    // alone.
    auto unwritable = DefaultsSettings::make(
        settings->defaults,
        std::make_shared<settings::KeychainStore>(plain.fileName() + "/keychain"));
    auto service = reporting(unwritable);

    // False means not written yet, not lost: both endings turn up in the keychain at the end of
    // the test.
    EXPECT_FALSE(service->saveNewEnd(End{"7", {}}));
    EXPECT_FALSE(service->saveNewEnd(End{"9", {}}));
    clock->advance(std::chrono::seconds(30));
    EXPECT_TRUE(alerts->texts.isEmpty()) << "no alert while it may still clear";
    EXPECT_EQ(problems->waiting->value(),
              strings->localized(StorageProblems::waitingKey(Error::Kind::readOnly)));

    // 30 and 40 seconds make 70, which takes the wait past the minute.
    clock->advance(std::chrono::seconds(40));
    EXPECT_EQ(alerts->texts, QStringList{text(StorageProblems::Kind::endingNotSaved)});
    // Guards against a key with no entry in the tables: the comparison above would still hold if
    // both sides fell back to the bare key.
    EXPECT_NE(alerts->texts.value(0),
              StorageProblems::textKey(StorageProblems::Kind::endingNotSaved));
    clock->advance(std::chrono::minutes(5));
    EXPECT_EQ(alerts->texts.size(), 1) << "said once";

    // The keychain can be written again: both endings go in, and the status goes.
    ASSERT_TRUE(QFile::remove(plain.fileName()));
    // One retry pause is enough for the waiting endings to be written, in the order they were
    // saved, with no further save call.
    clock->advance(EndingsService::retryPause);
    EXPECT_EQ(unwritable->endings(), (QStringList{"7", "9"}));
    EXPECT_EQ(problems->waiting->value(), std::nullopt);
}

// Each round overwrites the stored list with bytes that cannot be read as a list, then saves two
// endings. The saves have to succeed, start from an empty list and leave the damaged bytes in a
// file of their own beside the item.
TEST_F(EndingsProblemsTest, ADamagedListIsKeptAsideAndTheEndingStartsANewOne) {
    const QString item = settings->keychain->itemPath(DefaultsSettings::endingsKey);
    const QByteArray damages[] = {
        "{\"kind\":\"data\",\"value\":\"WyI1Ii",          // cut short
        "{\"kind\":\"data\",\"value\":\"eyJhIjoiNSJ9\"}", // {"a":"5"}: not a list
    };
    auto service = reporting(settings);
    // Grows with each round, so the second round also proves that the first copy was not
    // overwritten by the second.
    QList<QByteArray> kept;
    for (const auto& bytes : damages) {
        SCOPED_TRACE(bytes.toStdString());
        // Nothing has been stored yet in the first round, so the folder of the item may not exist.
        QDir().mkpath(QFileInfo(item).path());
        QFile file(item);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();

        EXPECT_TRUE(service->saveNewEnd(End{"7", {}}));
        EXPECT_TRUE(service->saveNewEnd(End{"9", {}}));
        EXPECT_EQ(settings->endings(), QStringList({"7", "9"}));
        kept.append(bytes);
        QList<QByteArray> found;
        QFileInfo info(item);
        for (const auto& name :
             info.dir().entryList({info.fileName() + ".damaged-*"}, QDir::Files)) {
            QFile aside(info.dir().filePath(name));
            EXPECT_TRUE(aside.open(QIODevice::ReadOnly));
            found.append(aside.readAll());
        }
        // Directory order need not be the order in which the damage was done, so both lists are
        // sorted before they are compared.
        std::sort(found.begin(), found.end());
        auto expected = kept;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected) << "every damaged list is kept, byte for byte";
    }
    // Lets pending alerts arrive first; two damaged lists must still give a single alert.
    clock->settle();
    EXPECT_EQ(alerts->texts, QStringList{text(StorageProblems::Kind::endingsDamaged)})
        << "once per run";
}

// Keeps what the presenter asks of the gallery screen.
class FakeGallery final : public EndingsViewControllerInput {
public:
    void reloadData() override { ++reloads; }
    void setPercentText(const QString& text) override { percentTexts << text; }
    void scrollTo(const std::shared_ptr<EndingViewModel>& model) override {
        scrolledTo.push_back(model);
    }

    int reloads = 0;
    QStringList percentTexts;
    std::vector<std::shared_ptr<EndingViewModel>> scrolledTo;
};

// Puts a presenter on top of the real service and a fake gallery. The fixture holds the gallery
// too, so its counters can still be read after the presenter is gone.
class EndingPresenterTest : public EndingsTest {
protected:
    // The new ending is set after the presenter is made, so it has to be in place before a test
    // calls start() or checkNewEnd().
    std::shared_ptr<EndingPresenter> makePresenter(std::optional<End> newEnd = std::nullopt) {
        auto presenter = EndingPresenter::make(
            gallery, std::make_shared<EndingsServiceInteractor>(service), service);
        presenter->newEnd = std::move(newEnd);
        return presenter;
    }

    std::shared_ptr<FakeGallery> gallery = std::make_shared<FakeGallery>();
};

// With no new ending set, checkNewEnd() must change nothing: one reload, one percent text, no
// scrolling and nothing stored.
TEST_F(EndingPresenterTest, NothingReachedShowsEveryEndingDimmedAtZeroPercent) {
    auto presenter = makePresenter();

    presenter->start();
    presenter->checkNewEnd();
    clock->settle();

    const auto models = presenter->viewModels();
    ASSERT_EQ(models.size(), 19u);
    EXPECT_TRUE(std::none_of(models.begin(), models.end(), [](auto& m) { return m->visible; }));
    EXPECT_EQ(gallery->reloads, 1);
    EXPECT_EQ(gallery->percentTexts, QStringList({"0%"}));
    EXPECT_TRUE(gallery->scrolledTo.empty());
    EXPECT_TRUE(settings->endings().isEmpty());
}

// Here start() is settled before checkNewEnd(), so the list is already loaded when the ending is
// handled. The ending is stored once, yet the player is still taken to it; 4% is the share of one
// low ending.
TEST_F(EndingPresenterTest, NewEndingAlreadyReachedIsKeptOnceAndStillMarked) {
    settings->setEndings({"7"});
    auto presenter = makePresenter(End{"7", {}});

    presenter->start();
    clock->settle();
    presenter->checkNewEnd();
    clock->settle();

    EXPECT_EQ(settings->endings(), QStringList({"7"}));
    ASSERT_EQ(gallery->scrolledTo.size(), 1u);
    const auto marked = gallery->scrolledTo.front();
    EXPECT_EQ(marked->id, "7");
    EXPECT_TRUE(marked->isNew);
    EXPECT_TRUE(marked->visible);
    const auto models = presenter->viewModels();
    EXPECT_EQ(std::count_if(models.begin(), models.end(), [](auto& m) { return m->isNew; }), 1);
    EXPECT_EQ(gallery->percentTexts.last(), "4%");
}

// Both calls are made before any answer is delivered. The first list still gives 0%, and the one
// read after the save gives 11%, the share of one high ending. Ending 2 comes first because high
// endings lead the list.
TEST_F(EndingPresenterTest, NewEndingIsSavedBeforeTheListIsRead) {
    auto presenter = makePresenter(End{"2", {}});

    presenter->start();
    presenter->checkNewEnd();
    clock->settle();

    const auto models = presenter->viewModels();
    ASSERT_FALSE(models.empty());
    EXPECT_EQ(models.front()->id, "2");
    EXPECT_TRUE(models.front()->visible && models.front()->isNew);
    EXPECT_EQ(gallery->percentTexts, QStringList({"0%", "11%"}));
}

TEST_F(EndingPresenterTest, AnswersArrivingAfterThePresenterIsGoneAreDropped) {
    auto presenter = makePresenter(End{"2", {}});
    presenter->start();
    presenter->checkNewEnd();
    // The presenter goes while its answers are still pending, so settling the clock delivers them
    // to nobody and the gallery stays untouched.
    presenter.reset();
    clock->settle();

    EXPECT_EQ(gallery->reloads, 0);
    EXPECT_TRUE(gallery->percentTexts.isEmpty());
    EXPECT_TRUE(gallery->scrolledTo.empty());
}

// Russian puts a no-break space between number and sign, so that the two are not split across
// lines; English puts nothing there.
TEST(EndingPercentTextTest, PercentStyleOfEachLanguage) {
    const std::tuple<int, Language, QString> cases[] = {
        {42, Language::english, "42%"},
        {0, Language::english, "0%"},
        {100, Language::english, "100%"},
        {42, Language::russian, QString("42") + QChar(0x00A0) + "%"},
    };
    for (const auto& [percent, language, text] : cases)
        EXPECT_EQ(EndingPresenter::percentText(percent, language), text) << percent;
}

} // namespace
