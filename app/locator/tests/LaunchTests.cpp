// The launch over the whole program on a fixture story: the first screen from what is stored, the
// platform services in their order, and what going to the background and quitting owe.

#include <PipelineTesting.h>
#include <ProgramRun.h>
#include <StoreTesting.h>

#include <locator/AppDelegate.h>
#include <locator/Launch.h>

#include <story/StoryTexts.h>
#include <utilities/StringTables.h>

#include <analytics/AnalyticsProviders.h>
#include <analytics/JsonLinesLog.h>
#include <chat/ChatServices.h>
#include <endings/AnswersCounterService.h>
#include <endings/EndingsService.h>
#include <endings/FeedbackService.h>
#include <gameplay/Divider.h>
#include <gameplay/NodeParserHelperOld.h>
#include <gameplay/NotificationService.h>
#include <gameplay/QueuePusher.h>
#include <notifications/NotificationCenter.h>
#include <preferences/DefaultsSettings.h>
#include <tallykit/Tracker.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace pipeline_testing;
using namespace test_support;

namespace {

// A provider that keeps who the user was said to be.
class Identities final : public tallykit::Provider {
public:
    // Counted rather than flagged, so a second start of the services would show as 2.
    void reportLaunch(const tallykit::LaunchOptions&) override { ++launches; }
    // A call with no id is kept too, so an empty list means that nobody was ever identified, not
    // even as nobody.
    void identifyUser(const std::optional<QString>& id) override { ids.push_back(id); }
    void recordEvent(const QString&, const std::optional<tallykit::Parameters>&) override {}
    void setUserProperties(const tallykit::UserProperties&) override {}
    int launches = 0;
    std::vector<std::optional<QString>> ids;
};

// One program run over the stores and settings of the pipeline fixture. The tests change what is
// stored, launch through a new delegate, settle the virtual clock and then look at the screen, the
// events and the reminders. Nothing queued has happened until the clock is settled.
class Launch : public PipelineTest {
protected:
    // The run shares the fixture's roots and settings, so what a test saves or switches there is
    // what the next launch finds.
    Launch() {
        ProgramParts parts;
        parts.roots = roots.roots();
        parts.resourcesRoot = QStringLiteral(VESPERHOLM_CHAT_FIXTURE);
        parts.story = storyFrom(QStringLiteral(VESPERHOLM_CHAT_FIXTURE "/Moods.xml"));
        parts.settings = settings;
        run = std::make_unique<ProgramRun>(*clock, parts);
    }
    // Each call makes a new delegate over the same locator. The id is captured by value because
    // the platform keeps the function after this call returns; the screen function captures the
    // fixture, so a delegate must not outlive it.
    std::shared_ptr<AppDelegate> delegate(std::optional<QString> advertisingId = std::nullopt) {
        AppDelegate::Platform platform;
        platform.advertisingIdentifier = [advertisingId] { return advertisingId; };
        platform.keepScreenAwake = [this](bool on) { awake.push_back(on); };
        return AppDelegate::make(run->locator, platform);
    }
    // Launches anew each time, so one test can launch repeatedly as the stored data changes. The
    // result stays empty when no screen is ever reported, and an empty result equals no
    // FirstScreen, so the caller's comparison fails as well.
    std::optional<FirstScreen> launch() {
        std::optional<FirstScreen> shown;
        bool called = false;
        delegate()->didFinishLaunching([&](FirstScreen screen) {
            shown = screen;
            called = true;
        });
        // The callback writes to the two locals by reference, so it has to run before this method
        // returns.
        clock->settle();
        EXPECT_TRUE(called);
        return shown;
    }
    // Opens a second notification center on the program's data folder, so the number comes from
    // what is kept there and not from the program's own objects. If the request is never answered
    // the count stays 0, and the tests that expect more than 0 fail.
    std::size_t pendingReminders() {
        notifications::NotificationCenter center(roots.dataFolder(), nullptr,
                                                 notifications::fixedAnswer(true));
        std::size_t count = 0;
        center.pendingRequests([&](auto list) { count = list.size(); });
        clock->settle();
        return count;
    }

    std::unique_ptr<ProgramRun> run;
    // The keep-awake calls in order, from each delegate the test made; it is never cleared between
    // launches.
    std::vector<bool> awake;
};

TEST_F(Launch, FirstScreenFollowsTheQuotationAndWhatIsStored) {
    // The very first launch shows the quotation, whatever is stored.
    ASSERT_TRUE(stored(messages->save({message("m1", TellerType::robert, "hello?")})));
    EXPECT_EQ(launch(), FirstScreen::quotation);
    // Launching does not itself mark the quotation as shown, which is why the test sets the flag
    // by hand before the next launch.
    EXPECT_FALSE(settings->quoteScreenShown());

    settings->setQuoteScreenShown(true);
    EXPECT_EQ(launch(), FirstScreen::game) << "a message is stored";
    // The wipe takes the stored message away but not the quotation flag, so the next launch goes
    // to the start menu and not back to the quotation.
    ASSERT_TRUE(wipe());
    EXPECT_EQ(launch(), FirstScreen::startMenu) << "nothing played";
    ASSERT_TRUE(stored(artifacts->save({artefact("a1", "lamp")})));
    EXPECT_EQ(launch(), FirstScreen::game) << "an artefact is stored";
    // Several launches have added to the list by now; the front entry belongs to the first of
    // them.
    EXPECT_EQ(awake.front(), true) << "the screen is kept on from the launch";
}

// The choice between menu and game by itself, called on the class with plain flags: either flag
// alone is enough for the game.
TEST_F(Launch, FirstScreenTable) {
    EXPECT_EQ(ApplicationController::firstScreen(false, false), FirstScreen::startMenu);
    EXPECT_EQ(ApplicationController::firstScreen(true, false), FirstScreen::game);
    EXPECT_EQ(ApplicationController::firstScreen(false, true), FirstScreen::game);
}

TEST_F(Launch, EveryTripToTheBackgroundReschedulesAndReports) {
    auto app = delegate();
    app->didFinishLaunching([](auto) {});
    clock->settle();
    // Drops what the launch reported, so the exact list of names and the counts below belong to
    // the two trips alone.
    events.clear();
    // Two trips, because work done only on the first one would pass a single round.
    for (int trip = 0; trip < 2; ++trip) {
        app->willResignActive();
        app->didEnterBackground();
        // The reminders have to be looked at here, while the program is still in the background
        // and after its queued work has run.
        clock->settle();
        EXPECT_GT(pendingReminders(), 0u);
        app->willEnterForeground();
        app->didBecomeActive();
    }
    // The log has its own lock and is read under it; the guard holds until the test ends.
    std::lock_guard guard(events.lock);
    // Compared as a whole list, so a missing, additional or misplaced event fails.
    QStringList names;
    for (const auto& event : events.events)
        names << event.first;
    EXPECT_EQ(names, (QStringList{"applicationWillResignActive", "applicationDidEnterBackground",
                                  "applicationWillEnterForeground", "applicationDidBecomeActive",
                                  "applicationWillResignActive", "applicationDidEnterBackground",
                                  "applicationWillEnterForeground", "applicationDidBecomeActive"}));
    // Each trip pushes the settings and the progress again, and then the share of endings.
    int withSettings = 0, withPercent = 0;
    // A set counts as settings only when it has the three keys together, and then adds 1. The
    // percentage is counted on its own, since it may come in a different set.
    for (const auto& set : events.properties) {
        withSettings +=
            set.count("isSoundOn") && set.count("progressEndings") && set.count("language");
        withPercent += set.count("progressEndingsPercent");
    }
    // One per trip: two trips give 2, and a push made only at the first would give 1.
    EXPECT_EQ(withSettings, 2);
    EXPECT_EQ(withPercent, 2);
    // The first true is from the launch, as this list was not cleared with the events; each trip
    // then adds false on leaving and true on coming back, which makes five entries.
    EXPECT_EQ(awake, (std::vector<bool>{true, false, true, false, true}));
}

// Quitting is called twice with no launch before it: the reminders must still be scheduled, and
// the second call must not report again.
TEST_F(Launch, QuittingSchedulesRemindersOnce) {
    auto app = delegate();
    app->willTerminate();
    app->willTerminate();
    clock->settle();
    EXPECT_GT(pendingReminders(), 0u);
    std::lock_guard guard(events.lock);
    EXPECT_EQ(std::count_if(events.events.begin(), events.events.end(),
                            [](const auto& e) { return e.first == "applicationWillTerminate"; }),
              1);
}

} // namespace

// Without the shared test log: the real providers are the first and only ones installed.
class LaunchServices : public ::testing::Test {};

TEST_F(LaunchServices, CallsMadeBeforeLaunchReachTheLogsAndZeroAdvertisingIdsAreIgnored) {
    TemporaryRoots roots;
    auto clock = std::make_shared<async::VirtualScheduler>();
    // The shared scheduler is set before the program is built, so that the program's work runs on
    // the clock this test settles.
    async::Scheduler::setShared(clock);
    ProgramParts parts;
    parts.roots = roots.roots();
    parts.resourcesRoot = QStringLiteral(VESPERHOLM_CHAT_FIXTURE);
    parts.story = storyFrom(QStringLiteral(VESPERHOLM_CHAT_FIXTURE "/Moods.xml"));
    {
        // The inner block ends the run before the shared scheduler is taken away at the end of the
        // test.
        ProgramRun run(*clock, parts);
        // Said while the program was still being built.
        tallykit::Tracker::shared().recordEvent(
            QStringLiteral("heldUntilLaunch"),
            tallykit::Parameters{{QStringLiteral("when"), QStringLiteral("early")}});
        auto identities = std::make_shared<Identities>();
        AppDelegate::Platform platform;
        platform.providers = analyticsProviders(AnalyticsClients::shared());
        // Added beside the real providers, so the same start is seen both in the log file and by
        // this test.
        platform.providers.push_back(identities);
        platform.advertisingIdentifier = [] {
            return QStringLiteral("00000000-0000-0000-0000-000000000000");
        };
        auto app = AppDelegate::make(run.locator, platform);
        // Called twice on purpose; the launch count below must still be 1.
        app->startServices();
        app->startServices();
        clock->settle();

        // Read after settling, when the event recorded before any provider was installed should
        // have been passed on and written.
        QFile log(analyticsFile(QStringLiteral("platform.jsonl")));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
        EXPECT_TRUE(log.readAll().contains("heldUntilLaunch"));
        EXPECT_EQ(identities->launches, 1) << "the services start once";
        EXPECT_TRUE(identities->ids.empty()) << "an all-zero advertising id identifies nobody";
    }
    async::Scheduler::setShared(nullptr);
}

namespace {

// A provider that keeps the names of the events and the user properties it is told.
class Names final : public tallykit::Provider {
public:
    // Put in the same list as the events, in parentheses to tell it from an event's name.
    void reportLaunch(const tallykit::LaunchOptions&) override { events << "(launch)"; }
    void identifyUser(const std::optional<QString>&) override {}
    void recordEvent(const QString& name, const std::optional<tallykit::Parameters>&) override {
        events << name;
    }
    // Keeps the keys without their values. A key that comes in several sets is listed several
    // times, so the tests ask whether it is there, not how often.
    void setUserProperties(const tallykit::UserProperties& set) override {
        for (const auto& [key, value] : set)
            properties << key;
    }
    QStringList events, properties;
};

// What the program reports goes to the tracker its main hands the locator, and its texts come
// from the one set of tables: the launch and the life cycle, the services the locator builds and
// what it hands the chat and the pipeline. Nothing reaches the process's shared tracker.
TEST(HandedIn, EverythingTheProgramReportsGoesToTheTrackerItIsGiven) {
    TemporaryRoots roots;
    auto clock = std::make_shared<async::VirtualScheduler>();
    async::Scheduler::setShared(clock);
    // A tracker separate from the process's shared one. Each gets its own listener, so a report
    // sent to the wrong one is both missing here and seen there.
    auto own = std::make_shared<tallykit::Tracker>();
    auto heard = std::make_shared<Names>();
    own->install({heard});
    auto shared = std::make_shared<Names>();
    // The shared tracker needs a listener as well: without one, a stray report would leave no
    // trace for the test to find.
    tallykit::Tracker::shared().install({shared});
    {
        ProgramParts parts;
        parts.roots = roots.roots();
        parts.resourcesRoot = QStringLiteral(VESPERHOLM_CHAT_FIXTURE);
        parts.story = storyFrom(QStringLiteral(VESPERHOLM_CHAT_FIXTURE "/Moods.xml"));
        parts.tracker = own;
        ProgramRun run(*clock, parts);
        const auto& locator = *run.locator;
        // These compare pointers: each service must hold this very tracker, not another one set up
        // alike.
        EXPECT_EQ(locator.tracker, own);
        EXPECT_EQ(locator.chatServices().tracker, own);
        EXPECT_EQ(locator.queuePusher->services().tracker, own);
        EXPECT_EQ(locator.nodeParser->services.tracker, own);
        // Checked first, because the comparisons after it would also hold if both sides were null.
        ASSERT_TRUE(locator.strings);
        EXPECT_EQ(locator.chatServices().strings, locator.strings);
        EXPECT_EQ(locator.divider->strings, locator.strings);
        EXPECT_EQ(locator.endingService->strings, locator.strings);

        AppDelegate::Platform platform;
        platform.keepScreenAwake = [](bool) {};
        auto app = AppDelegate::make(run.locator, platform);
        app->didFinishLaunching([](FirstScreen) {});
        app->didEnterBackground();
        // From here each call stirs a different service, so that its own event or property is
        // heard: the ending, the rating, the rewind alert and the number of answers.
        locator.endingService->saveNewEnd(End{"3", clock->now()});
        locator.feedbackService->askForRating();
        locator.notificationService->showRewindEndAlert();
        locator.answerCounterService->count->setValue(1);
        clock->settle();
        app->willTerminate();
        clock->settle();
    }
    // Asks only that each name was heard; order and other events do not matter here, and a failure
    // prints the whole list.
    for (const char* event : {"(launch)", "applicationDidEnterBackground", "saveNewEnd",
                              "Show Rate", "ShowRewindEndAlert", "applicationWillTerminate"})
        EXPECT_TRUE(heard->events.contains(event))
            << event << ": " << heard->events.join(", ").toStdString();
    for (const char* property : {"answersCount", "isSoundOn", "language", "progressEndingsPercent"})
        EXPECT_TRUE(heard->properties.contains(property)) << property;
    EXPECT_EQ(shared->events, QStringList()) << "nothing goes to the shared tracker";
    EXPECT_EQ(shared->properties, QStringList());
    async::Scheduler::setShared(nullptr);
}

// What a launch makes of the story it is given: the shipped one, or an author's, checked first.
class AuthorsStory : public ::testing::Test {
protected:
    // Gives each test a private resources folder with a copy of the shipped story, so a test can
    // change files without touching the real ones. The temporary folder goes away with the
    // fixture.
    AuthorsStory() {
        QDir().mkpath(resources());
        QFile::copy(QStringLiteral(VESPERHOLM_SHIPPED_RESOURCES "/Vesperholm.xml"),
                    resources() + "/Vesperholm.xml");
    }
    QString resources() const { return folder.path() + "/resources"; }
    // Makes the folders on the way, so a name such as "mine/Vesperholm.xml" works at once. An
    // existing file is replaced, and the bytes are on disk when the caller gets the path, because
    // the file closes on return.
    QString write(const QString& name, const QByteArray& bytes) const {
        const QString path = folder.path() + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Copies the bytes into a newly made file rather than with QFile::copy, which would carry the
    // source's permissions along and refuse an existing target.
    QString copyOf(const QString& from, const QString& name) const {
        QFile file(from);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return write(name, file.readAll());
    }
    // Goes as far as the options for the services and starts no program. The folders are given in
    // the order data, keychain, resources; with an empty story the launch has to find one itself.
    Result<ServiceLocator::Options> launch(const QString& story, bool playBroken = false) const {
        LaunchRequest request;
        request.folders = {folder.path() + "/home", folder.path() + "/keychain", resources()};
        request.storyFile = story;
        request.playBroken = playBroken;
        return servicesFor(request);
    }
    QTemporaryDir folder;
};

TEST_F(AuthorsStory, TheShippedStoryReadsTheShippedTablesAnyOtherItsOwnWords) {
    // A roundabout spelling of the shipped file's path: it must be recognised as the same file,
    // which comparing the texts of the paths would miss.
    auto shipped = launch(resources() + "/../resources/Vesperholm.xml");
    ASSERT_TRUE(shipped.ok()) << shipped.error().message();
    EXPECT_FALSE(shipped->storyTexts) << "the shipped story keeps the shipped tables";

    // It has the shipped story's file name but lies in another folder, so the name alone must not
    // make it the shipped one.
    auto fixed = copyOf(QStringLiteral(FREEPLANE_FIXTURE "/Vesperholm.xml"), "mine/Vesperholm.xml");
    QFile story(fixed);
    ASSERT_TRUE(story.open(QIODevice::ReadWrite));
    // The fixture writes its colours in lower case, which the check refuses as "colour-case"; in
    // upper case the story passes and its texts can be looked at.
    QByteArray bytes = story.readAll().replace("#ff0303", "#FF0303").replace("#0000ff", "#0000FF");
    write("mine/Vesperholm.xml", bytes);
    auto authors = launch(fixed);
    ASSERT_TRUE(authors.ok()) << authors.error().message();
    ASSERT_TRUE(authors->storyTexts);
    EXPECT_FALSE(authors->storyTexts->isShipped());

    // The same story in the documents folder.
    write("home/Documents/Vesperholm.xml", bytes);
    // No story is named, so the one just written under the data folder's Documents is picked up
    // ahead of the shipped one in the resources.
    auto documents = launch({});
    ASSERT_TRUE(documents.ok()) << documents.error().message();
    ASSERT_TRUE(documents->storyTexts);
    EXPECT_FALSE(documents->storyTexts->isShipped());
}

// The window's relaunch reads the story again: one saved into the documents while the game ran
// comes with its author's words, not the shipped lines under the same ids, and the shipped one
// again (the author's file gone) without them.
TEST_F(AuthorsStory, ARelaunchReadsTheStoryWithItsWords) {
    LaunchRequest request;
    request.folders = {folder.path() + "/home", folder.path() + "/keychain", resources()};
    const auto roots = dataroot::Roots::standard().overriddenBy(request.folders);
    // The language is fixed to English, so the expected line does not depend on the machine's
    // settings.
    const StringTables strings(QStringLiteral(VESPERHOLM_SHIPPED_RESOURCES "/strings"), nullptr,
                               [] { return QStringList{"en"}; });
    // Robert's first line, as the author rewrote it.
    const Message line{"VH0003", "VH0003", "hello there?", "#000000", false, true, {}};
    // Shows the same message through the story's own texts, or through the shipped ones when it
    // has none. The message says "hello there?", so the shipped texts turn it into the table's
    // "hello?", while the author's leave it as it is.
    auto shown = [&](const LaunchStory& story) {
        return (story.storyTexts ? story.storyTexts : StoryTexts::shipped())
            ->visibleText(line, strings);
    };

    auto shipped = storyFor(request, roots);
    ASSERT_TRUE(shipped.ok()) << shipped.error().message();
    ASSERT_TRUE(shipped->story);
    EXPECT_FALSE(shipped->storyTexts);
    EXPECT_EQ(shown(*shipped), QString("hello?")) << "the shipped table's line";

    QFile file(resources() + "/Vesperholm.xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Only the words change and the id VH0003 stays, so a lookup by id alone would still give the
    // shipped line.
    const QByteArray edited = file.readAll().replace(R"(TEXT="hello?" ID="VH0003")",
                                                     R"(TEXT="hello there?" ID="VH0003")");
    const QString documents = write("home/Documents/Vesperholm.xml", edited);
    auto authors = storyFor(request, roots);
    ASSERT_TRUE(authors.ok()) << authors.error().message();
    ASSERT_TRUE(authors->storyTexts);
    EXPECT_FALSE(authors->storyTexts->isShipped());
    // The second call must give a newly read story and not the one from the first call.
    EXPECT_NE(authors->story, shipped->story);
    EXPECT_EQ(shown(*authors), QString("hello there?"));

    // Must succeed, or the third read would find the author's story again.
    ASSERT_TRUE(QFile::remove(documents));
    auto again = storyFor(request, roots);
    ASSERT_TRUE(again.ok()) << again.error().message();
    EXPECT_FALSE(again->storyTexts);
}

// An author's story the check finds broken is refused with the check's words, unless its author
// asks to play it all the same; the game's own story is not checked at launch.
TEST_F(AuthorsStory, ABrokenStoryIsRefusedWithTheChecksWords) {
    // Copied unchanged, with the lower-case colours that the check complains about.
    const QString freeplane =
        copyOf(QStringLiteral(FREEPLANE_FIXTURE "/Vesperholm.xml"), "freeplane.xml");
    // A start node with no children, the smallest story that has nowhere to go.
    const QString empty = write(
        "empty.xml", R"(<map><node ID="c" TEXT="c"><node ID="start" TEXT="Start"/></node></map>)");
    // Both answers lead back to the question r1, so the story has steps to play but goes round for
    // ever.
    const QString endless =
        write("endless.xml", R"(<map><node ID="c" TEXT="c"><node ID="start" TEXT="Start">
        <node ID="r1" TEXT="Left or right?">
          <node ID="a1" TEXT="Left" COLOR="#FF0303"><arrowlink DESTINATION="r1"/></node>
          <node ID="a2" TEXT="Right" COLOR="#FF0303"><arrowlink DESTINATION="r1"/></node>
        </node></node></node></map>)");
    // Each text must be somewhere in the refusal; their order is not checked. The first case also
    // covers the cut list: of 8 errors only 5 are shown, while a single error is announced without
    // such a limit.
    const struct {
        QString story;
        std::vector<const char*> says;
    } cases[] = {
        {freeplane,
         {"Cannot start: the story file ", "freeplane.xml does not check: 8 errors, the first 5:\n",
          "[colour-case]", "vesperholm-story fix ", "--play-broken"}},
        {empty,
         {"does not check: 1 error:\n",
          "nothing follows the start node: the story is empty  [dead-end]"}},
        {endless,
         {"does not check: 1 error:\n",
          "no path reaches an ending: the story can never end  [no-ending]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story.toStdString());
        auto refused = launch(c.story);
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.error().kind(), Error::Kind::invalid);
        for (const char* words : c.says)
            EXPECT_NE(refused.error().message().find(words), std::string::npos)
                << words << "\n"
                << refused.error().message();
        // Checked in both directions: the fix command must be named for the colour story and must
        // be absent for the other two, whose faults lie in the story itself.
        EXPECT_EQ(refused.error().message().find("vesperholm-story fix") != std::string::npos,
                  c.story == freeplane)
            << "the fix is offered where it helps";
        // The same file with the switch set: the errors are still in it, yet the launch goes
        // ahead.
        auto anyway = launch(c.story, true);
        EXPECT_TRUE(anyway.ok()) << anyway.error().message();
    }
}

// What a program's environment says reaches the services as they are built, and only the
// environment handed over counts.
TEST(ProgramEnvironmentTest, FoldersSwitchesAndTheKeyComeFromTheEnvironmentHandedOver) {
    QTemporaryDir folder;
    QProcessEnvironment environment;
    environment.insert("VESPERHOLM_HOME", folder.path() + "/home");
    environment.insert("VESPERHOLM_KEYCHAIN", folder.path() + "/keychain");
    // Written with a capital letter, and still taken as silent below.
    environment.insert("VESPERHOLM_AUDIO", "Silent");
    environment.insert("VESPERHOLM_NOTIFICATIONS", "granted");
    // The blank before the key and the line end after it must be dropped, as the comparison at the
    // end of these checks shows.
    environment.insert("VESPERHOLM_PRODUCT_ANALYTICS_KEY", " 0123456789abcdef0123456789abcdef\n");
    LaunchRequest request;
    request.environment = ProgramEnvironment::from(environment);
    // Set beside the environment's folder, not over it: the launch has both and must prefer this
    // one. The data folder has no such option, so there the environment's value stands.
    request.folders.keychain = folder.path() + "/given-keychain"; // an option wins
    request.storyFile = QStringLiteral(VESPERHOLM_SHIPPED_RESOURCES "/Vesperholm.xml");
    auto services = servicesFor(request);
    ASSERT_TRUE(services.ok()) << services.error().message();
    EXPECT_EQ(services->roots.data, folder.path() + "/home");
    EXPECT_EQ(services->roots.keychain, folder.path() + "/given-keychain");
    // Named neither by an option nor by the environment, so the standard folder remains.
    EXPECT_EQ(services->roots.resources, dataroot::Roots::standard().resources);
    EXPECT_TRUE(services->silentAudio);
    EXPECT_TRUE(services->notificationAsker);
    EXPECT_EQ(request.environment.productAnalyticsKey, QString("0123456789abcdef0123456789abcdef"));

    // An empty environment must leave each folder, switch and key unset, whatever variables the
    // test process itself was started with.
    const auto nothing = ProgramEnvironment::from(QProcessEnvironment());
    EXPECT_TRUE(nothing.folders.data.isEmpty() && nothing.folders.keychain.isEmpty() &&
                nothing.folders.resources.isEmpty());
    EXPECT_FALSE(nothing.silentAudio || nothing.notificationsGranted ||
                 nothing.productAnalyticsKey);
    // Trimming leaves nothing of this value, and that counts as no key at all rather than as an
    // empty one.
    auto blank = QProcessEnvironment();
    blank.insert("VESPERHOLM_PRODUCT_ANALYTICS_KEY", "  ");
    EXPECT_FALSE(ProgramEnvironment::from(blank).productAnalyticsKey);
}

} // namespace
