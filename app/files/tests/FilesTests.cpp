/*
 * Checks which files a player sees for the artefacts stored so far, how they are marked new and
 * how they open. The fixture builds a real store, settings and string tables in temporary folders,
 * and a virtual clock stands in for time. Tests either hand records straight to the interactor or
 * save them first and read them back through it. The presenter test uses a fake screen and a mock
 * interactor, and the tests of single classes do without the fixture.
 */
#include <files/ArtifactPrefixIdFinder.h>
#include <files/FilesPresenter.h>
#include <files/FilesService.h>
#include <files/FilesServiceInteractor.h>

#include <TemporaryRoots.h>
#include <async/Scheduler.h>
#include <daokit/Store.h>
#include <preferences/DefaultsSettings.h>
#include <records/ArtifactsService.h>
#include <records/DatabaseHelper.h>
#include <records/Records.h>
#include <utilities/StringTables.h>

#include <gtest/gtest.h>

using namespace vesperholm;

namespace {

// Keeps the order of the list, so comparing the result checks the sorting as well as the contents.
QStringList namesOf(const FileViewModels& files) {
    QStringList names;
    for (const auto& file : files)
        names << file->name;
    return names;
}

QStringList newOf(const FileViewModels& files) {
    QStringList names;
    for (const auto& file : files)
        if (file->isNew) names << file->name;
    return names;
}

// The destructor body runs while the members still exist, so work left on the clock finishes
// against a live store; only then is the shared scheduler cleared for the next test.
class FilesTest : public ::testing::Test {
protected:
    // Members are initialised before this body, so the store is already open when `clock` becomes
    // the shared scheduler.
    FilesTest() { async::Scheduler::setShared(clock); }
    ~FilesTest() override {
        clock->settle();
        async::Scheduler::setShared(nullptr);
    }

    // Records stored one second apart, in the order given.
    std::vector<Artifact> records(const std::vector<std::pair<std::string, bool>>& names) {
        // The size is read before each push: the first record gets id "a0" and the current time,
        // the second "a1" and one second later. A repeated name therefore still has an id of its
        // own, but ids start at "a0" again with each call.
        std::vector<Artifact> made;
        for (const auto& [name, state] : names)
            made.push_back({"a" + std::to_string(made.size()), "", name, state, false,
                            clock->now().addSecs(qint64(made.size()))});
        return made;
    }

    // Declaration order matters: each member below is built from earlier ones, and the folders,
    // declared first, are released last.
    TemporaryRoots roots;
    std::shared_ptr<async::VirtualScheduler> clock = std::make_shared<async::VirtualScheduler>();
    std::shared_ptr<daokit::Store> store =
        daokit::Store::forConfiguration(DatabaseHelper::configuration(roots.dataFolder()));
    std::shared_ptr<ArtifactsService> artifacts =
        std::make_shared<ArtifactsService>(Records::open(store).result().value());
    std::shared_ptr<DefaultsSettings> settings =
        DefaultsSettings::inFolders(roots.dataFolder(), roots.keychainFolder());
    std::shared_ptr<StringTables> strings =
        std::make_shared<StringTables>(roots.roots().stringsFolder(), settings->defaults);
    std::shared_ptr<FilesServiceInteractor> interactor =
        FilesServiceInteractor::make(artifacts, std::make_shared<FilesService>(*strings), settings);
};

// `stored` runs from oldest to newest, `listed` is in the order expected on screen, and `what`
// names the case when it fails.
struct CollectionCase {
    const char* what;
    std::vector<std::pair<std::string, bool>> stored;
    QStringList listed;
};

// A name's last record decides both whether it is listed and where. With notebook1, mapfirst,
// notebook1 all given, notebook1 appears once and comes first, because its last record is the
// newest; with mapfirst given and then taken back, it is gone.
TEST_F(FilesTest, LastRecordOfANameDecidesAndLaterNamesComeFirst) {
    const CollectionCase cases[] = {
        {"nothing collected", {}, {}},
        {"later first", {{"notebook2", true}, {"mapfirst", true}}, {"mapfirst", "notebook2"}},
        {"image names are not files", {{"paper", true}, {"hospitallist", true}}, {"hospitallist"}},
        {"taken back",
         {{"mapfirst", true}, {"notebook1", true}, {"mapfirst", false}},
         {"notebook1"}},
        {"given again", {{"mapfirst", false}, {"mapfirst", true}}, {"mapfirst"}},
        {"a name counts once",
         {{"notebook1", true}, {"mapfirst", true}, {"notebook1", true}},
         {"notebook1", "mapfirst"}},
        {"story flags are not files", {{"noise", true}, {"music.3", true}}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(namesOf(interactor->collectedFiles(records(c.stored))), c.listed) << c.what;
}

// Newness is the interactor's join of two sources: the stored records say which files exist, the
// settings say which were seen.
TEST_F(FilesTest, FilesComeFromTheStoreMarkedNewUntilSeen) {
    artifacts->save(records({{"notebook1", true}, {"audiohenry", true}, {"mapsecond", true}}));
    clock->settle();
    markFileSeen(*settings, "notebook1");

    auto files = interactor->getFiles();
    clock->settle();

    ASSERT_TRUE(files.isFinished());
    EXPECT_EQ(namesOf(files.result()), QStringList({"mapsecond", "audiohenry", "notebook1"}));
    EXPECT_EQ(newOf(files.result()), QStringList({"mapsecond", "audiohenry"}));
    // Index 2 is notebook1, the oldest record and so the last in the list.
    auto page = std::dynamic_pointer_cast<FileTextPhotoViewModel>(files.result()[2]);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->image, "notebook1");
    // This would also hold if the lookup merely returned its key, hence the check after it.
    EXPECT_EQ(page->text, strings->localized("notebook1"));
    EXPECT_NE(page->text, "notebook1") << "the page's text, not its key";
}

// Unlike the test before, the clock is never settled here, so a result that needed a scheduled
// step would not be finished.
TEST_F(FilesTest, FilesAreThereAtOnceFromTheRecordsInMemory) {
    ASSERT_TRUE(artifacts->save(records({{"mapfirst", true}})).result().ok());
    auto files = interactor->getFiles();
    ASSERT_TRUE(files.isFinished()) << "no wait for the store";
    EXPECT_EQ(namesOf(files.result()), QStringList({"mapfirst"}));
}

// Only files still held count: an unseen notebook4 makes the answer true, but once taken back it
// no longer does, and "paper" is no file at all.
TEST_F(FilesTest, NewFilesAmongTheRecords) {
    markFileSeen(*settings, "mapfirst");
    const std::pair<std::vector<std::pair<std::string, bool>>, bool> cases[] = {
        {{}, false},
        {{{"mapfirst", true}}, false},
        {{{"mapfirst", true}, {"notebook4", true}}, true},
        {{{"notebook4", true}, {"notebook4", false}}, false},
        {{{"paper", true}}, false},
    };
    for (const auto& [stored, expected] : cases)
        EXPECT_EQ(interactor->hasNewFiles(records(stored)), expected) << stored.size();
}

// The seen list is a plain log that keeps order and duplicates, so its length is not the number of
// files seen.
TEST_F(FilesTest, SeeingAFileAgainAppendsItAgain) {
    markFileSeen(*settings, "notebook1");
    markFileSeen(*settings, "mapfirst");
    markFileSeen(*settings, "notebook1");

    EXPECT_EQ(settings->files(), QStringList({"notebook1", "mapfirst", "notebook1"}));
}

// The string tables have no folder or defaults here, so only the count, the kinds and the images
// are checked, not the page text. An unknown name gives null, even when it is the image of a file,
// as "paper" is for hospitallist.
TEST(FilesServiceTest, FilesByNameAndTheirKind) {
    FilesService service(StringTables({}, nullptr));

    EXPECT_EQ(service.files().size(), 10u);
    EXPECT_EQ(service.file("paper"), nullptr);
    auto photo = std::dynamic_pointer_cast<FilePhotoViewModel>(service.file("mapsecond"));
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->image, "map2Floor");
    auto page = std::dynamic_pointer_cast<FileTextPhotoViewModel>(service.file("hospitallist"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->image, "paper");
    EXPECT_FALSE(page->isNew);
}

// The identifier ignores the kind, so a photo and a page of the same name count as one item, while
// equality tells them apart by kind, new mark, image and text. Photo and page are compared both
// ways round, as the left one chooses the comparison.
TEST(FileViewModelTest, ContentEqualityFollowsWhatTheCellDraws) {
    FilePhotoViewModel map("mapfirst", false, "map1Floor");
    FilePhotoViewModel sameMap("mapfirst", false, "map1Floor");
    FilePhotoViewModel newMap("mapfirst", true, "map1Floor");
    FilePhotoViewModel otherImage("mapfirst", false, "map2Floor");
    FileTextPhotoViewModel page("mapfirst", false, "map1Floor", "text");
    FileTextPhotoViewModel samePage("mapfirst", false, "map1Floor", "text");
    FileTextPhotoViewModel otherText("mapfirst", false, "map1Floor", "other");

    EXPECT_EQ(map.diffIdentifier(), page.diffIdentifier());
    EXPECT_TRUE(map.isEqualTo(sameMap));
    EXPECT_FALSE(map.isEqualTo(newMap));
    EXPECT_FALSE(map.isEqualTo(otherImage));
    EXPECT_FALSE(map.isEqualTo(page));
    EXPECT_TRUE(page.isEqualTo(samePage));
    EXPECT_FALSE(page.isEqualTo(otherText));
    EXPECT_FALSE(page.isEqualTo(map));
}

// Plays both the view and the router. Both kinds of opening go into one list, which keeps their
// order and also keeps the files alive.
class FakeFilesScreen final : public FilesViewControllerInput, public FilesRouter {
public:
    void reloadData() override { ++reloads; }
    void openPhoto(std::shared_ptr<FilePhotoViewModel> file) override { opened.push_back(file); }
    void openTextPhoto(std::shared_ptr<FileTextPhotoViewModel> file) override {
        opened.push_back(file);
    }

    int reloads = 0;
    std::vector<std::shared_ptr<FileViewModel>> opened;
};

TEST_F(FilesTest, LoadedFilesOpenTheirOwnViewer) {
    auto screen = std::make_shared<FakeFilesScreen>();
    FilesPresenter presenter(screen, std::make_shared<MockFilesInteractor>(strings), screen);

    presenter.loadFiles();
    clock->settle();

    // A copy with its own references to the files, which must be cleared as well before the
    // release check below.
    auto files = presenter.data->value();
    EXPECT_EQ(screen->reloads, 1);
    ASSERT_EQ(files.size(), 10u);
    EXPECT_EQ(newOf(files), QStringList({"mapsecond", "notebook3"}));
    files[0]->actionClosure();
    files[2]->actionClosure();
    ASSERT_EQ(screen->opened.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<FilePhotoViewModel>(screen->opened[0]));
    EXPECT_EQ(screen->opened[0], files[0]);
    EXPECT_TRUE(std::dynamic_pointer_cast<FileTextPhotoViewModel>(screen->opened[1]));
    EXPECT_EQ(screen->opened[1], files[2]);

    // Three holders are emptied in turn: the local copy, the screen's list and the presenter's
    // data. After that only a closure that captured its own file could keep it from expiring.
    std::weak_ptr<FileViewModel> released = files[0];
    files.clear();
    screen->opened.clear();
    presenter.data->setValue({});
    EXPECT_TRUE(released.expired()) << "a file's action must not keep the file alive";
}

// The prefix must match the part before the first full stop, and the id is all that follows,
// further stops included: "music.3.1" gives "3.1". Without a stop, or with another prefix, there
// is no id.
TEST(ArtifactPrefixIdFinderTest, IdAfterTheFirstFullStop) {
    const std::tuple<const char*, const char*, std::optional<std::string>> cases[] = {
        {"theend", "theend.escape", "escape"},
        {"theend", "theend.7", "7"},
        {"theend", "theend", std::nullopt},
        {"theend", "music.3", std::nullopt},
        {"music", "music.3", "3"},
        {"music", "music.3.1", "3.1"},
        {"theend", "the.end", std::nullopt},
    };
    for (const auto& [prefix, name, id] : cases) {
        Artifact artifact;
        artifact.name = name;
        EXPECT_EQ(ArtifactPrefixIdFinder::find(prefix, artifact), id) << name;
    }
}

} // namespace
