/*
 * Checks the lookup of texts and resource files by language on small tables in a temporary folder,
 * then checks the shipped tables against a list of keys. The fixture writes its tables before each
 * test body; a test chooses the language with speak() and calls localized() or resource(). Both
 * sides meet in the defaults store, from which the language is read at each lookup. A table is
 * cached by its path once read, so a test that needs other contents must write them before its
 * first lookup.
 */
#include <CapturedWarnings.h>

#include <TemporaryRoots.h>
#include <dataroot/DataRoot.h>
#include <settings/DefaultsStore.h>
#include <utilities/StringTable.h>
#include <utilities/StringTables.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

using vesperholm::Language;
using vesperholm::StringTable;
using vesperholm::StringTables;
using vesperholm::settings::DefaultsStore;

namespace {

// Each message is a different case for the reader: a finished translation, an unfinished one that
// gives its source, a vanished one that counts as absent, a plural whose first form is taken, one
// without an id that is found by its source, and escaped markup. The broken-table test cuts this
// text at "files", so "on" has to stay ahead of that message.
const char* const russianInterface = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Localizable</name>
    <message id="on">
        <location filename="Menu.qml" line="3"/>
        <source>on</source>
        <comment>a switch that is on</comment>
        <translation>вкл</translation>
    </message>
    <message id="unfinished">
        <source>Robert is away</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="retired">
        <source>old</source>
        <translation type="vanished">старое</translation>
    </message>
    <message id="files" numerus="yes">
        <source>%n files</source>
        <translation><numerusform>%n файл</numerusform><numerusform>%n файла</numerusform></translation>
    </message>
    <message>
        <source>No id</source>
        <translation>Без ключа</translation>
    </message>
    <message id="markup">
        <source>&lt;b&gt;</source>
        <translation>&lt;b&gt; &amp; «ёлка»</translation>
    </message>
</context>
</TS>
)";

// The text for "on" differs from the Russian one, so a test that puts this table in the Russian
// one's place can tell which of them answered.
const char* const englishInterface = R"(<TS version="2.1"><context><name>Localizable</name>
<message id="on"><source>on</source><translation>on</translation></message>
</context></TS>
)";

// ID_123 is in this table alone and has no English counterpart. A lookup in another table or
// language must therefore return the key.
const char* const russianStory = R"(<TS version="2.1"><context><name>LocalizableStory</name>
<message id="ID_123"><source>Hi</source><translation>Привет</translation></message>
</context></TS>
)";

class LocalizedTest : public ::testing::Test {
protected:
    void SetUp() override {
        write("strings/ru/Localizable.ts", russianInterface);
        write("strings/en/Localizable.ts", englishInterface);
        write("strings/ru/LocalizableStory.ts", russianStory);
    }
    QString localized(const QString& key, const QString& table = {}) const {
        return strings.localized(key, table);
    }

    // Creates the parent folders as needed and replaces the whole file, which is closed when the
    // function returns. A failed ASSERT_TRUE leaves only this function, so the calling test still
    // goes on, though it is marked as failed.
    void write(const QString& relative, const QByteArray& bytes) {
        const QString path = QDir(resources.path()).filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // Changes the language through the store because strings is const and cannot call
    // setCurrent(). Nothing is synchronized here, so this relies on standard() giving the same
    // store for the same folder: the one that strings reads.
    void speak(Language language) {
        DefaultsStore::standard(roots.dataFolder())
            ->setString(Language::currentLanguageCodeKey, language.rawValue());
    }

    TemporaryRoots roots;
    QTemporaryDir resources;
    // Construction only keeps the folder's path and the store. The tables can therefore be written
    // later, in SetUp(), as long as that happens before a lookup.
    const StringTables strings{QDir(resources.path()).filePath("strings"),
                               DefaultsStore::standard(roots.dataFolder())};
};

TEST_F(LocalizedTest, LooksUpTheCurrentLanguagesTableAndFallsBackToTheKey) {
    struct Case {
        Language language;
        const char* key;
        const char* table;
        const char* expected;
    };
    // An empty table name means Localizable, so the first and third rows read the same file.
    // "retired" gives its own id, not the old translation, and "files" keeps its %n because no
    // count is passed in. ID_123 is found only when its table is named and the language is
    // russian.
    const std::vector<Case> cases = {
        {Language::russian, "on", "", "вкл"},
        {Language::english, "on", "", "on"},
        {Language::russian, "on", "Localizable", "вкл"},
        {Language::russian, "absent", "", "absent"},
        {Language::russian, "", "", ""},
        {Language::russian, "unfinished", "", "Robert is away"},
        {Language::russian, "retired", "", "retired"},
        {Language::russian, "files", "", "%n файл"},
        {Language::russian, "No id", "", "Без ключа"},
        {Language::russian, "markup", "", "<b> & «ёлка»"},
        {Language::russian, "ID_123", "LocalizableStory", "Привет"},
        {Language::russian, "ID_123", "", "ID_123"},
        {Language::english, "ID_123", "LocalizableStory", "ID_123"}, // no such table
        {Language::russian, "on", "NoSuchTable", "on"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " in " + c.table + " " +
                     c.language.rawValue().toStdString());
        // One const object serves all the cases, because the language is read from the store again
        // at every lookup.
        speak(c.language);
        EXPECT_EQ(localized(c.key, c.table), QString(c.expected));
    }
}

TEST_F(LocalizedTest, WithoutALanguageFolderTheBaseFolderServes) {
    // With strings/ru gone, bundle() returns the base folder although the language is still
    // russian, so the table has to lie directly in that folder to be read.
    QDir(QDir(resources.path()).filePath("strings/ru")).removeRecursively();
    write("strings/Localizable.ts", englishInterface);
    speak(Language::russian);
    EXPECT_EQ(strings.bundle(), QDir(resources.path()).filePath("strings"));
    EXPECT_EQ(localized("on"), "on");
}

// Pictures are found as the tables are: the language's own copy when there is one (a picture
// with lettering), else the one every language shares.
TEST_F(LocalizedTest, AResourceInTheLanguagesFolderWinsAndTheSharedOneServesOtherwise) {
    // The bytes are mere labels: the cases compare paths, and no picture is opened.
    write("images/map1Floor.png", "base");
    write("images/ru/map1Floor.png", "ru");
    write("images/Emoji1.png", "shared");
    write("images/en/onlyEnglish.png", "en");
    const QString images = QDir(resources.path()).filePath("images");
    struct Case {
        Language language;
        const char* name;
        const char* expected; // under images/
    };
    // Only the language's own copy is tested for existence. For russian, "onlyEnglish.png" is
    // tried as images/ru/onlyEnglish.png and then returned as images/onlyEnglish.png, though no
    // such file was written. An empty name asks for the language's folder itself.
    const std::vector<Case> cases = {
        {Language::russian, "map1Floor.png", "ru/map1Floor.png"},
        {Language::english, "map1Floor.png", "map1Floor.png"},
        {Language::russian, "Emoji1.png", "Emoji1.png"}, // no lettering: one for both
        {Language::english, "Emoji1.png", "Emoji1.png"},
        {Language::english, "onlyEnglish.png", "en/onlyEnglish.png"},
        {Language::russian, "onlyEnglish.png", "onlyEnglish.png"}, // not the other language's
        {Language::russian, "absent.png", "absent.png"},           // the shared path, even so
        {Language::russian, "", "ru"},
        {Language::english, "", "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in " + c.language.rawValue().toStdString());
        speak(c.language);
        EXPECT_EQ(strings.resource(images, c.name), QDir(images).filePath(c.expected));
    }
    // The fallback is decided for each base folder by itself: images/en is gone, so images is
    // returned, while strings/en still exists and is still used.
    QDir(QDir(images).filePath("en")).removeRecursively();
    speak(Language::english);
    EXPECT_EQ(strings.resource(images), QDir(images).path()) << "no folder of its own";
    EXPECT_EQ(strings.bundle(), QDir(resources.path()).filePath("strings/en"))
        << "the tables alike";
}

TEST_F(LocalizedTest, ATableIsReadOnce) {
    speak(Language::russian);
    EXPECT_EQ(localized("on"), "вкл");
    // The new file translates "on" as "on", so the second lookup would differ if the table were
    // read again. The path is unchanged, and the cached table answers.
    write("strings/ru/Localizable.ts", englishInterface);
    EXPECT_EQ(localized("on"), "вкл");
}

TEST_F(LocalizedTest, ABrokenTableKeepsWhatCameBeforeTheFaultAndIsReportedOnce) {
    // The messages before "files" stay whole, and the added one breaks off inside its source. "on"
    // was complete before the fault and survives; "files" was cut away and "x" is never finished,
    // so both return their keys.
    QByteArray broken(russianInterface);
    broken.truncate(broken.indexOf("<message id=\"files\""));
    broken.append("<message id=\"x\"><source>cut");
    write("strings/ru/Localizable.ts", broken);
    speak(Language::russian);

    // Capturing has to begin before the first lookup, since that is the one that reads the file
    // and warns. The two lookups after it use the cached table, hence a single warning.
    CapturedWarnings log;
    EXPECT_EQ(localized("on"), "вкл");
    EXPECT_EQ(localized("files"), "files");
    EXPECT_EQ(localized("x"), "x");
    ASSERT_EQ(log.warnings().size(), 1);
    EXPECT_TRUE(log.warnings().front().contains("Localizable.ts"));
}

TEST_F(LocalizedTest, LookupsFromSeveralThreadsAgree) {
    // The language is set before any thread starts, so the threads only look texts up. Neither
    // table has been read in this test yet, so the first reads may fall into several threads at
    // once.
    speak(Language::russian);
    std::vector<std::thread> threads;
    // Threads only count mismatches, and the expectation is checked once at the end. Four threads
    // with 100 rounds of two lookups make 800 lookups when all goes well.
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i)
                if (localized("ID_123", "LocalizableStory") != "Привет" || localized("on") != "вкл")
                    ++wrong;
        });
    // The threads hold references to this function's locals, so every one must be joined before
    // the count is read and the locals go away.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

// Every key the game looks up in the interface table; end1…end19 and notification1…notification12
// are added below.
const char* const interfaceKeys[] = {
    // menus and settings
    "menuItemStartGame", "menuItemContinue", "menuItemEnds", "menuItemStartFromBegin",
    "menuItemSettings", "menuItemCreators", "menuItemRate", "menuSettingsItemChangeLanguage",
    "menuSettingsItemTurnMusic", "menuSettingsItemTurnSound", "menuSettingsItemSpeed", "on", "off",
    "menuSettingsLanguageRussian", "menuSettingsLanguageEnglish",
    // the end of a story in the chat, rewinding and restarting
    "rewind.end.button", "changeLastEvents", "restartFromBegining", "showHint", "hint.11",
    "alert.restartDescription", "alert.restartButton", "rewind.end.alert.description",
    "rewind.end.alert.ok",
    // the windowed game: questions before progress is lost, the chat's own hints
    "alert.cancel", "alert.restart.text", "alert.rewind.ok", "alert.rewindLine.text",
    "chat.ownLine.hint", "a11y.screen.startMenu", "a11y.screen.continueMenu",
    "a11y.screen.settingsMenu", "a11y.screen.languagesMenu", "a11y.screen.intro",
    "a11y.screen.debugSettings", "a11y.screen.artefacts", "a11y.rating.face",
    "ending.a11y.unreached", "debug.fastMode", "debug.refresh", "debug.refreshing",
    "debug.artefacts", "debug.noArtefacts", "debug.storyFile", "chat.newMessages",
    "menuSettings.state", "menu.a11y.inUse", "first.note.title", "first.note.text",
    "first.note.continue",
    // notifications
    "notification.header1", "alert.askNotifications.text", "alert.askNotifications.okButton",
    "alert.askNotifications.cancelButton",
    // files
    "noFiles", "hospitallist", "notebook1", "notebook2", "notebook3", "notebook4", "audiohenry",
    "audiostacy", "audiohelen",
    // quotation, intro video, authors, rating sheet
    "quotetaionText", "quotetaionAuthor", "quotetaionButton", "video.skip", "authorOneName",
    "authorOneAbout", "authorTwoName", "authorTwoAbout", "authorTwoMoreInfo", "writeUs",
    "describeProblem", "feedback.title", "feedback.description", "feedback.button",
    // storage problems
    "storage.recordsDamaged", "storage.recordsFailing", "storage.endingNotSaved",
    "storage.endingsDamaged", "storage.alert.ok", "storage.locked", "storage.unavailable",
    "storage.waiting.locked", "storage.waiting.full", "storage.waiting.unwritable",
    "storage.goingOn",
    // the terminal client
    "terminal.help", "terminal.robert", "terminal.you", "terminal.typing", "terminal.fastReplay",
    "terminal.offlineUntil", "terminal.offline", "terminal.saidNothing", "terminal.hurry",
    "terminal.timedChoice", "terminal.files.openWhat", "file.title.mapfirst",
    "file.title.mapsecond", "file.title.hospitallist", "file.title.notebook1",
    "file.title.notebook2", "file.title.notebook3", "file.title.notebook4", "file.title.audiohenry",
    "file.title.audiostacy", "file.title.audiohelen", "terminal.newStory", "terminal.startsOver",
    "terminal.backInTime", "terminal.flash", "terminal.notNow", "terminal.noSuchAnswer",
    "terminal.noSuchLine", "terminal.noSuchEntry", "terminal.nothingToSkip",
    "terminal.unknownCommand", "terminal.answerFirst", "terminal.endings.found",
    "terminal.endings.new", "terminal.hint", "terminal.files.new", "terminal.files.picture",
    "terminal.files.none", "terminal.settings", "terminal.set.usage", "terminal.set.language",
    "terminal.set.onOff", "terminal.set.what", "terminal.theEnd", "terminal.noEnding",
    // the windowed game
    "game.backAt", "game.menu", "game.files", "game.reduceFlashing", "game.ok", "game.hint",
    "files.title", "files.close", "viewer.close", "viewer.play", "viewer.pause", "chat.a11y.list",
    "chat.a11y.robert", "chat.a11y.typing", "chat.a11y.rewind", "chat.a11y.replay", "menu.back",
    "authors.site", "story.reload.changed", "story.reload.continue", "story.reload.restart",
    "story.reload.later", "story.reload.broken", "story.reload.none", "story.reload.same"};

// The tables that ship with the game read cleanly and hold exactly these keys in every language.
TEST(ShippedStrings, EveryLanguageHasTheInterfaceTable) {
    QStringList keys;
    for (const char* key : interfaceKeys)
        keys << key;
    // These loops give end1 to end19 and notification1 to notification12, 31 keys on top of the
    // list above. A new ending or notification needs its bound raised here.
    for (int n = 1; n <= 19; ++n)
        keys << QStringLiteral("end%1").arg(n);
    for (int n = 1; n <= 12; ++n)
        keys << QStringLiteral("notification%1").arg(n);

    const QDir strings(vesperholm::dataroot::Roots::standard().stringsFolder());
    // In place before either table is read, so that a complaint about either file is caught.
    CapturedWarnings log;
    const StringTable english = StringTable::read(strings.filePath("en/Localizable.ts"));
    const StringTable russian = StringTable::read(strings.filePath("ru/Localizable.ts"));
    EXPECT_TRUE(log.warnings().isEmpty());
    // The loop below proves that each listed key is present; the counts also catch an entry that a
    // table has and the list lacks. A key must therefore be added to the list and to both tables
    // together.
    EXPECT_EQ(english.size(), keys.size());
    EXPECT_EQ(russian.size(), keys.size());
    for (const QString& key : keys) {
        // A null text is empty too, so this catches a missing key as well as a blank translation.
        EXPECT_FALSE(english.text(key).isEmpty()) << qPrintable(key);
        EXPECT_FALSE(russian.text(key).isEmpty()) << qPrintable(key);
        // QString::arg fills the numbered places: a translation missing one loses a value.
        static const QRegularExpression place(QStringLiteral("%[1-9]"));
        // Sorting lets a translation change the word order: "%1 of %2" and "%2: %1" both give %1,
        // %2. Repeats are kept, so "%1 %1" does not equal "%1". A plural's %n is not matched.
        auto places = [](const QString& text) {
            QStringList found;
            for (const auto& match : place.globalMatch(text))
                found << match.captured();
            found.sort();
            return found;
        };
        EXPECT_EQ(places(russian.text(key)), places(english.text(key))) << qPrintable(key);
    }
    // Two files in the same language would pass everything above. These sample texts have to
    // differ, so such a mix-up fails here.
    for (const char* key :
         {"on", "off", "noFiles", "end2", "notebook4", "hint.11", "storage.recordsFailing",
          "storage.unavailable", "storage.waiting.full", "terminal.help", "terminal.robert",
          "terminal.settings", "terminal.theEnd"})
        EXPECT_NE(russian.text(key), english.text(key)) << key;
}

} // namespace
