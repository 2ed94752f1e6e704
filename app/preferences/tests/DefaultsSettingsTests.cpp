/*
 * Runs the settings against real stores in temporary folders and checks both what the getters
 * return and what lies in the files. Nothing is opened in advance, so a test can plant a file
 * before the first read; reopen then plays a restart by dropping the objects and loading again.
 * One table of key, default and reader feeds the fresh-install, wrong-type and damaged-file tests.
 * The endings tests plant bad bytes through the keychain or directly in its file, and compare what
 * is kept beside the item afterwards.
 */
#include <CapturedWarnings.h>
#include <TemporaryRoots.h>
#include <preferences/DefaultsSettings.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>

using vesperholm::DefaultsSettings;
using vesperholm::settings::DefaultsStore;
using vesperholm::settings::KeychainStore;

namespace {

// One value-typed accessor per persisted boolean or integer setting, for tables of cases.
struct Setting {
    const char* name;
    QString key;
    // The type matters as well as the value: the integer default is a qint64, since the tests
    // compare type ids with what the store holds.
    QVariant fallback;
    std::function<QVariant(const DefaultsSettings&)> read;
};

// The table is static, so the references that setting hands out stay valid for the whole run.
const std::vector<Setting>& readWithDefault() {
    static const std::vector<Setting> settings = {
        {"fastMode", DefaultsSettings::fastModeKey, false,
         [](auto& s) { return QVariant(s.fastMode()); }},
        {"userFastMode", DefaultsSettings::userFastModeKey, true,
         [](auto& s) { return QVariant(s.userFastMode()); }},
        {"userSoundsOn", DefaultsSettings::userSoundsOnKey, true,
         [](auto& s) { return QVariant(s.userSoundsOn()); }},
        {"quoteScreenShown", DefaultsSettings::quoteScreenKey, false,
         [](auto& s) { return QVariant(s.quoteScreenShown()); }},
        {"reviewLastAnswerNumber", DefaultsSettings::reviewLastAnswerNumberKey, qint64(20),
         [](auto& s) { return QVariant(qint64(s.reviewLastAnswerNumber())); }},
    };
    return settings;
}

// The comparison goes through std::string because == on two char pointers would compare addresses.
// A misspelt name throws, so a case cannot silently test nothing.
const Setting& setting(const char* name) {
    for (const auto& s : readWithDefault())
        if (std::string(s.name) == name) return s;
    throw std::logic_error(name);
}

class DefaultsSettingsTest : public ::testing::Test {
protected:
    void open() {
        defaults = DefaultsStore::atPath(path);
        settings = DefaultsSettings::make(defaults,
                                          std::make_shared<KeychainStore>(roots.keychainFolder()));
    }
    // What a restart of the game would see: everything dropped, the files read again.
    void reopen() {
        // The settings share ownership of the store, so both pointers have to go before the store
        // can be destroyed and the file read afresh.
        settings.reset();
        defaults.reset();
        open();
    }
    // Reads the file apart from the store, so a value that was set but not flushed does not show
    // up. A missing or unparsable file gives an empty object.
    QJsonObject onDisk() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }
    // A failed assertion here leaves only this helper, not the calling test, which then runs on
    // without the planted file.
    void writeFile(const QString& file, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }

    TemporaryRoots roots;
    // Initialised from roots, so it has to stay declared below it.
    QString path = QDir(roots.data.path()).filePath("Defaults.json");
    std::shared_ptr<DefaultsStore> defaults;
    std::shared_ptr<DefaultsSettings> settings;
};

// The literals are spelled out on purpose: a changed key would compile and still work, but values
// already stored under the old one would no longer be found.
TEST_F(DefaultsSettingsTest, KeysAreExact) {
    EXPECT_EQ(DefaultsSettings::fastModeKey, "fastModeKey");
    EXPECT_EQ(DefaultsSettings::userFastModeKey, "userFastModeKey");
    EXPECT_EQ(DefaultsSettings::userMusicOnKey, "userMusicOnKey");
    EXPECT_EQ(DefaultsSettings::userSoundsOnKey, "userSoundsOnKey");
    EXPECT_EQ(DefaultsSettings::endingsKey, "endingsKey");
    EXPECT_EQ(DefaultsSettings::filesKey, "filesKey");
    EXPECT_EQ(DefaultsSettings::quoteScreenKey, "quoteScreenKey");
    EXPECT_EQ(DefaultsSettings::restartAlertShown, "restartAlertShown");
    EXPECT_EQ(DefaultsSettings::reviewLastAnswerNumberKey, "reviewLastAnswerNumberKey2");
}

TEST_F(DefaultsSettingsTest, AFreshInstallStoresEachDefaultOnItsFirstRead) {
    open();
    for (const auto& s : readWithDefault()) {
        SCOPED_TRACE(s.name);
        // Has to come before the read, since the read itself stores the default.
        EXPECT_FALSE(defaults->contains(s.key));
        EXPECT_EQ(s.read(*settings), s.fallback);
        // Flushed, and with the setting's own type.
        EXPECT_EQ(onDisk().value(s.key).toVariant(), s.fallback);
        EXPECT_EQ(defaults->object(s.key).typeId(), s.fallback.typeId());
    }
}

TEST_F(DefaultsSettingsTest, AWrongTypeReadsAsTheDefaultAndIsOverwritten) {
    struct Case {
        const char* setting;
        QVariant planted;
    };
    // Types are not converted: 0 and 1 are no booleans, true is no number, and 35.5 is not
    // rounded. The last case, 1 << 40 or 1099511627776, is a proper integer but does not fit an
    // int.
    const std::vector<Case> cases = {
        {"userSoundsOn", QString("no")},
        {"userSoundsOn", qint64(0)},
        {"fastMode", qint64(1)},
        {"userFastMode", QStringList{"false"}},
        {"quoteScreenShown", QString("true")},
        {"reviewLastAnswerNumber", true},
        {"reviewLastAnswerNumber", 35.5},
        {"reviewLastAnswerNumber", QString("35")},
        {"reviewLastAnswerNumber", qint64(1) << 40},
    };
    open();
    for (const auto& c : cases) {
        const Setting& s = setting(c.setting);
        SCOPED_TRACE(std::string(c.setting) + " holding " + c.planted.toString().toStdString());
        // The untyped setter lets the test plant values that the typed ones could not store.
        defaults->setObject(s.key, c.planted);
        EXPECT_EQ(s.read(*settings), s.fallback);
        EXPECT_EQ(defaults->object(s.key), s.fallback);
        EXPECT_EQ(onDisk().value(s.key).toVariant(), s.fallback);
    }
}

TEST_F(DefaultsSettingsTest, WrittenValuesAreFlushedAndReadBack) {
    open();
    settings->setFastMode(true);
    settings->setUserFastMode(false);
    settings->setUserSoundsOn(false);
    settings->setQuoteScreenShown(true);
    settings->setReviewLastAnswerNumber(45);
    // Read while the store is still alive, so the values must have come from the setters' own
    // flush and not from a destructor.
    const QJsonObject written = onDisk();
    EXPECT_EQ(written.value("fastModeKey"), true);
    EXPECT_EQ(written.value("reviewLastAnswerNumberKey2"), 45);

    reopen();
    EXPECT_TRUE(settings->fastMode());
    EXPECT_FALSE(settings->userFastMode());
    EXPECT_FALSE(settings->userSoundsOn());
    EXPECT_TRUE(settings->quoteScreenShown());
    EXPECT_EQ(settings->reviewLastAnswerNumber(), 45);
}

TEST_F(DefaultsSettingsTest, ConstructionStoresTheRestartFlagButNotTheMusicFlag) {
    open();
    EXPECT_TRUE(settings->userMusicOn->value());
    EXPECT_FALSE(settings->isRestartSpendExplainShown->value());
    // boolValue returns an optional, so this demands a stored false; an absent key would fail.
    EXPECT_EQ(defaults->boolValue("restartAlertShown"), false);
    EXPECT_FALSE(defaults->contains("userMusicOnKey"));
    for (const auto& s : readWithDefault())
        EXPECT_FALSE(defaults->contains(s.key)) << s.name;
    // Comparing the whole object shows that construction writes this one key and nothing else.
    EXPECT_EQ(onDisk(), QJsonObject({{"restartAlertShown", false}}));
}

TEST_F(DefaultsSettingsTest, TheMirrorsStoreEveryAssignmentAndStartFromTheStore) {
    open();
    settings->userMusicOn->setValue(false);
    EXPECT_EQ(onDisk().value("userMusicOnKey"), false); // at once, flushed
    settings->isRestartSpendExplainShown->setValue(true);
    EXPECT_EQ(defaults->boolValue("restartAlertShown"), true);
    EXPECT_EQ(onDisk().value("restartAlertShown"), true); // at once, flushed

    reopen();
    EXPECT_FALSE(settings->userMusicOn->value());
    EXPECT_TRUE(settings->isRestartSpendExplainShown->value());
}

TEST_F(DefaultsSettingsTest, MirrorsIgnoreWrongTypesInTheStore) {
    writeFile(path, R"({"userMusicOnKey": "off", "restartAlertShown": 1})");
    // The file is planted first because the mirrors read the store just once, during construction.
    open();
    EXPECT_TRUE(settings->userMusicOn->value());
    EXPECT_FALSE(settings->isRestartSpendExplainShown->value());
    EXPECT_EQ(defaults->object("userMusicOnKey"), QString("off")); // read only
    EXPECT_EQ(defaults->object("restartAlertShown"), false);       // fired at construction
}

TEST_F(DefaultsSettingsTest, TheMirrorsListenersHoldTheSettingsWeakly) {
    open();
    // These copies keep the mirrors alive after the settings are gone, with their listeners still
    // bound.
    auto music = settings->userMusicOn;
    auto restart = settings->isRestartSpendExplainShown;
    std::weak_ptr<DefaultsSettings> watch = settings;
    settings.reset();
    // A strong capture would form a cycle from settings to mirror to listener and back, and the
    // object would never be freed.
    EXPECT_TRUE(watch.expired());
    // The listeners still run, but their lock fails and they write nothing. The music key
    // therefore stays absent, and the restart flag keeps the false stored at construction.
    music->setValue(false);
    restart->setValue(true);
    EXPECT_FALSE(defaults->contains("userMusicOnKey"));
    EXPECT_EQ(defaults->boolValue("restartAlertShown"), false);
}

TEST_F(DefaultsSettingsTest, FilesAreAnOrderedListFlushedAtOnce) {
    open();
    EXPECT_TRUE(settings->files().isEmpty());
    EXPECT_FALSE(defaults->contains("filesKey"));

    // The repeated name shows that neither order nor duplicates are touched on the way to disk.
    EXPECT_TRUE(settings->setFiles({"notebook1", "audiohenry", "notebook1"}));
    EXPECT_EQ(settings->files(), QStringList({"notebook1", "audiohenry", "notebook1"}));
    EXPECT_EQ(onDisk().value("filesKey").toArray().size(), 3);

    EXPECT_TRUE(settings->setFiles({}));
    EXPECT_TRUE(settings->files().isEmpty());
    // A stored empty list differs from an absent key: files returns the same for both, so the key
    // itself is checked.
    EXPECT_TRUE(defaults->contains("filesKey"));
    EXPECT_TRUE(onDisk().value("filesKey").toArray().isEmpty());
}

// What a game killed right after a write leaves: the file as it is on disk, read by the next
// launch while the first store still lives (a kill runs no destructor).
TEST_F(DefaultsSettingsTest, WritesTheGameReliesOnSurviveAKillRightAfter) {
    struct Case {
        const char* label;
        std::function<void(DefaultsSettings&)> write;
        std::function<bool(const DefaultsSettings&)> kept;
    };
    const Case cases[] = {
        {"the files opened",
         [](auto& s) {
             s.setFiles({"notebook1", "audiohenry"});
         },
         [](auto& s) {
             return s.files() == QStringList({"notebook1", "audiohenry"});
         }},
        {"a restart cleared the files",
         [](auto& s) {
             s.setFiles({"notebook1"});
             // Clearing follows a real write, so a lost second flush would leave "notebook1" in
             // the file and fail the check.
             s.setFiles({});
         },
         [](auto& s) { return s.defaults->contains("filesKey") && s.files().isEmpty(); }},
        {"the restart explanation was seen",
         [](auto& s) { s.isRestartSpendExplainShown->setValue(true); },
         [](auto& s) { return s.isRestartSpendExplainShown->value(); }},
        {"music switched off", [](auto& s) { s.userMusicOn->setValue(false); },
         [](auto& s) { return !s.userMusicOn->value(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this, values left by the previous case could satisfy the next one.
        QFile::remove(path);
        open();
        c.write(*settings);

        QTemporaryDir nextLaunch;
        const QString copy = QDir(nextLaunch.path()).filePath("Defaults.json");
        // Copied while the first settings and store are still open, so nothing written on
        // destruction can be in the copy.
        ASSERT_TRUE(QFile::copy(path, copy));
        auto next = DefaultsSettings::make(DefaultsStore::atPath(copy),
                                           std::make_shared<KeychainStore>(roots.keychainFolder()));
        EXPECT_TRUE(c.kept(*next));
        next.reset();
        settings.reset();
        defaults.reset();
    }
}

TEST_F(DefaultsSettingsTest, EndingsLiveInThePrivateKeychain) {
    open();
    EXPECT_TRUE(settings->endings().isEmpty());
    EXPECT_TRUE(QDir(roots.keychain.path()).isEmpty()); // nothing written by a read

    // What the endings service does each time an ending is reached.
    for (const QString ending : {"theend1", "theend7", "theend1"}) {
        // The list grows to theend1, then to theend1 and theend7; the third pass finds theend1
        // present and writes the same two again. The check for duplicates belongs to the caller,
        // as setEndings stores whatever it is given.
        QStringList endings = settings->endings();
        if (!endings.contains(ending)) endings.append(ending);
        settings->setEndings(endings);
    }
    EXPECT_EQ(settings->endings(), QStringList({"theend1", "theend7"}));

    // The list outlives the data root, as a keychain outlives a reinstall.
    QDir(roots.data.path()).removeRecursively();
    reopen();
    EXPECT_EQ(settings->endings(), QStringList({"theend1", "theend7"}));
    struct stat info {};
    ASSERT_EQ(
        ::stat(QFile::encodeName(settings->keychain->itemPath("endingsKey")).constData(), &info),
        0);
    // The mask drops the file type bits that st_mode also carries. What remains must be read and
    // write for the owner and nothing for anyone else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Some entries are not JSON at all; others parse but are an object, a lone string, or a list whose
// second element is a number. The last one needs its explicit length, because the zero byte would
// otherwise end the string early.
const std::vector<QByteArray> undecodableEndings = {
    "theend1", R"({"a":"theend1"})",     R"(["theend1", 2])", R"("theend1")",
    "",        QByteArray("\xff\x00", 2)};

TEST_F(DefaultsSettingsTest, EndingsThatDoNotDecodeReadAsEmptyAndAreLeftAlone) {
    open();
    EXPECT_EQ(settings->storedEndings(), QStringList()) << "absent is empty";
    for (const auto& data : undecodableEndings) {
        SCOPED_TRACE(data.toStdString());
        // Written through the keychain, so the item itself is whole and only its content fails to
        // decode.
        settings->keychain->setData("endingsKey", data);
        EXPECT_TRUE(settings->endings().isEmpty());
        EXPECT_EQ(settings->storedEndings(), std::nullopt) << "damaged is not empty";
        // The same bytes must still be there after both reads, since reading neither repairs nor
        // moves the item.
        EXPECT_EQ(settings->keychain->data("endingsKey"), data);
    }
}

// The files kept beside the endings item, with their content.
QList<QByteArray> keptEndings(const KeychainStore& keychain) {
    QFileInfo item(keychain.itemPath("endingsKey"));
    QList<QByteArray> kept;
    for (const auto& name : item.dir().entryList({item.fileName() + ".damaged-*"}, QDir::Files)) {
        QFile file(item.dir().filePath(name));
        // The placeholder makes a file that cannot be opened show up as a mismatch instead of
        // being skipped.
        kept.append(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
    }
    // Sorted by content, so the comparison does not depend on the names given to the kept files;
    // callers sort their expected list too.
    std::sort(kept.begin(), kept.end());
    return kept;
}

TEST_F(DefaultsSettingsTest, AListThatDoesNotReadIsKeptAsideNeverWrittenOver) {
    open();
    const QString item = settings->keychain->itemPath("endingsKey");
    // Grows through both loops, six entries and then two more, so each round also proves that the
    // files kept earlier were not replaced.
    QList<QByteArray> expected;
    // Whole items that hold something other than a list, then items the keychain cannot read.
    for (const auto& data : undecodableEndings) {
        SCOPED_TRACE(data.toStdString());
        settings->keychain->setData("endingsKey", data);
        // What is kept is the item's file as it stood, not the decoded value, so the expected
        // bytes are read from the file before setEndings moves it.
        QFile raw(item);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        expected.append(raw.readAll());
        std::sort(expected.begin(), expected.end());
        EXPECT_TRUE(settings->setEndings({"3"}));
        EXPECT_EQ(settings->endings(), QStringList{"3"});
        EXPECT_EQ(keptEndings(*settings->keychain), expected);
    }
    // One item breaks off in the middle of a string and the other is not an item at all. Both fail
    // in the keychain's own read, before the endings are decoded, and must still be kept aside.
    for (const QByteArray bytes : {"{\"kind\":\"data\",\"value\":\"dGhlZW5kMQ", "not an item"}) {
        SCOPED_TRACE(bytes.toStdString());
        writeFile(item, bytes);
        expected.append(bytes);
        std::sort(expected.begin(), expected.end());
        EXPECT_TRUE(settings->setEndings({"4"}));
        EXPECT_EQ(settings->endings(), QStringList{"4"});
        EXPECT_EQ(keptEndings(*settings->keychain), expected);
    }
}

TEST_F(DefaultsSettingsTest, AKeychainThatCannotBeWrittenSaysTheEndingsWereNotSaved) {
    // A regular file in the middle of the path makes it impossible to create the keychain folder,
    // whatever rights the user running the test has.
    writeFile(QDir(roots.keychain.path()).filePath("plain"), "a file where a folder should be");
    defaults = DefaultsStore::atPath(path);
    settings = DefaultsSettings::make(
        defaults,
        std::make_shared<KeychainStore>(QDir(roots.keychain.path()).filePath("plain/keychain")));
    CapturedWarnings log;
    EXPECT_FALSE(settings->setEndings({"1"}));
    EXPECT_FALSE(settings->setEndings({"1", "2"}));
    EXPECT_TRUE(settings->endings().isEmpty());
    // Two failed saves and a read leave a single warning; the return value is what tells the
    // caller about each failure.
    EXPECT_EQ(log.warnings().size(), 1);
}

TEST_F(DefaultsSettingsTest, ADamagedDefaultsFileReadsAsDefaultsOnceReportedAndIsRepaired) {
    // The text breaks off inside the second value. The first one looks intact, yet the whole file
    // is rejected, so fastMode reads false and not true.
    writeFile(path, R"({"fastModeKey": true, "userSoundsOnKey": fal)");
    // Capturing starts before open, because both expected warnings are raised while the settings
    // are being built.
    CapturedWarnings log;
    open();
    EXPECT_TRUE(settings->userMusicOn->value());
    for (const auto& s : readWithDefault())
        EXPECT_EQ(s.read(*settings), s.fallback) << s.name;
    EXPECT_TRUE(settings->files().isEmpty());
    // Reported when read, and kept aside by the first write (the restart flag, at construction).
    ASSERT_EQ(log.warnings().size(), 2);
    EXPECT_TRUE(log.warnings().front().contains(path));
    EXPECT_TRUE(log.warnings().back().contains("kept as"));
    QFileInfo file(path);
    const QStringList kept = file.dir().entryList({"Defaults.json.damaged-*"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    QFile aside(file.dir().filePath(kept[0]));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), R"({"fastModeKey": true, "userSoundsOnKey": fal)");

    const QJsonObject repaired = onDisk();
    // This false is the default stored by the read in the loop above; the true in the damaged file
    // was not carried over.
    EXPECT_EQ(repaired.value("fastModeKey"), false);
    EXPECT_EQ(repaired.value("restartAlertShown"), false);
    reopen();
    // The repaired file loads cleanly, so the restart adds no third warning.
    EXPECT_EQ(log.warnings().size(), 2);
}

TEST_F(DefaultsSettingsTest, ADamagedEndingsItemReadsAsEmptyOnceReportedAndIsKept) {
    open();
    const QString item = settings->keychain->itemPath("endingsKey");
    writeFile(item, "{\"kind\":\"data\",\"value\":\"dGhlZW5kMQ");
    CapturedWarnings log;
    EXPECT_TRUE(settings->endings().isEmpty());
    EXPECT_TRUE(settings->endings().isEmpty());
    // Two reads, one warning. It must name the item's path, so that the damaged file can be found.
    ASSERT_EQ(log.warnings().size(), 1);
    EXPECT_TRUE(log.warnings().front().contains(item));

    EXPECT_TRUE(settings->setEndings({"theend2"}));
    EXPECT_EQ(settings->endings(), QStringList{"theend2"});
    EXPECT_EQ(keptEndings(*settings->keychain),
              QList<QByteArray>{"{\"kind\":\"data\",\"value\":\"dGhlZW5kMQ"});
    // setEndings reads the damaged item again and moves it aside, and neither step adds a warning.
    EXPECT_EQ(log.warnings().size(), 1);
}

TEST_F(DefaultsSettingsTest, TheProgramsInstanceLivesInItsFolders) {
    auto program = DefaultsSettings::inFolders(roots.dataFolder(), roots.keychainFolder());
    // Compares pointers: asking for the same folder again must give the very store the program
    // holds, so that two parts of the program do not work on separate copies of one file.
    EXPECT_EQ(program->defaults, DefaultsStore::standard(roots.dataFolder()));
    EXPECT_EQ(program->keychain->folder(), QDir(roots.keychainFolder()).absolutePath());
}

} // namespace
