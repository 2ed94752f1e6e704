/*
 * Checks DefaultsStore against real files in a temporary folder: types across a reopen, when
 * changes reach the disk, one store per file, and what happens to damaged or unwritable files. The
 * registry holds weak pointers, so a test reopens a file by letting the last shared pointer go out
 * of scope; that also runs the destructor's final write. Helpers read the files directly, so that
 * expectations about the disk do not depend on the store's own reading.
 */
#include "FileSizeLimit.h"

#include <CapturedWarnings.h>
#include <TemporaryRoots.h>
#include <dataroot/DataRoot.h>
#include <settings/DefaultsStore.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

using vesperholm::settings::DefaultsStore;

namespace {

// A file that cannot be opened gives the same result as an empty one, so tests that care about
// existence ask QFile or QFileInfo.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs it; a failed assertion leaves this helper, not the
// calling test.
void overwrite(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Content that is missing or does not parse gives an empty object, so a lookup finds no key rather
// than failing.
QJsonObject onDisk(const QString& path) {
    return QJsonDocument::fromJson(contents(path)).object();
}

class DefaultsStoreTest : public ::testing::Test {
protected:
    TemporaryRoots roots;
    // Initialised from roots, so it must stay declared after it.
    QString path = QDir(roots.data.path()).filePath("Defaults.json");
};

TEST_F(DefaultsStoreTest, EveryTypeComesBackAsItselfAfterReopening) {
    struct Case {
        const char* key;
        QVariant value;
        QMetaType::Type type;
    };
    // Pairs that are easily confused sit side by side: the number 1, the string "1" and true. An
    // empty list must still come back as a string list, which works because the all-strings check
    // holds for an array without elements.
    const std::vector<Case> cases = {
        {"true", true, QMetaType::Bool},
        {"false", false, QMetaType::Bool},
        {"zero", qint64(0), QMetaType::LongLong},
        {"one", qint64(1), QMetaType::LongLong},
        {"negative", qint64(-20), QMetaType::LongLong},
        {"large", qint64(1) << 53, QMetaType::LongLong},
        {"digits", QString("1"), QMetaType::QString},
        {"word", QString("true"), QMetaType::QString},
        {"empty string", QString(), QMetaType::QString},
        {"list", QStringList{"a", "b", "a"}, QMetaType::QStringList},
        {"empty list", QStringList{}, QMetaType::QStringList},
        {"fraction", 2.5, QMetaType::Double},
    };
    {
        auto store = DefaultsStore::atPath(path);
        for (const auto& c : cases)
            store->setObject(c.key, c.value);
        ASSERT_TRUE(store->synchronize());
    }
    // The block above released the only reference, so this builds a new store from the file
    // instead of returning the one in memory.
    auto reopened = DefaultsStore::atPath(path);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QVariant read = reopened->object(c.key);
        // Checked apart from the value, since QVariant can call numbers of different types equal.
        EXPECT_EQ(read.typeId(), c.type);
        EXPECT_EQ(read, c.value);
    }
    EXPECT_FALSE(reopened->object("absent").isValid());
}

TEST_F(DefaultsStoreTest, TypedReadsRefuseOtherTypes) {
    auto store = DefaultsStore::atPath(path);
    store->setBool("bool", true);
    store->setInteger("int", 1);
    store->setString("string", "1");
    store->setStringList("list", {"x"});
    // One element is not a string, so this array comes back as a QVariantList and stringList()
    // must refuse it instead of converting the number.
    store->setObject("mixed", QVariantList{"x", 1});

    EXPECT_EQ(store->boolValue("bool"), true);
    EXPECT_EQ(store->integer("int"), 1);
    EXPECT_EQ(store->string("string"), QString("1"));
    EXPECT_EQ(store->stringList("list"), QStringList{"x"});

    for (const char* key : {"int", "string", "list", "absent"})
        EXPECT_FALSE(store->boolValue(key)) << key;
    for (const char* key : {"bool", "string", "list", "absent"})
        EXPECT_FALSE(store->integer(key)) << key;
    for (const char* key : {"bool", "int", "list", "absent"})
        EXPECT_FALSE(store->string(key)) << key;
    for (const char* key : {"bool", "int", "string", "mixed", "absent"})
        EXPECT_FALSE(store->stringList(key)) << key;
}

TEST_F(DefaultsStoreTest, ChangesReachTheFileOnSynchronizeOrWhenTheStoreGoes) {
    {
        auto store = DefaultsStore::atPath(path);
        store->setInteger("count", 3);
        // Setting a value changes memory only; creating the store makes the folder but no file.
        EXPECT_FALSE(QFile::exists(path));
        ASSERT_TRUE(store->synchronize());
        EXPECT_EQ(onDisk(path).value("count").toInteger(), 3);

        store->remove("count");
        store->setString("name", "Robert");
        EXPECT_TRUE(onDisk(path).contains("count")); // not yet
    }
    // Leaving the block destroyed the store, which wrote both the removal and the new name.
    const QJsonObject written = onDisk(path);
    EXPECT_FALSE(written.contains("count"));
    EXPECT_EQ(written.value("name").toString(), "Robert");
}

// Pending changes of a store whose folder was removed are dropped, not written into a new folder.
TEST_F(DefaultsStoreTest, ARemovedFolderIsNotBroughtBack) {
    const QString folder = QDir(roots.data.path()).filePath("gone");
    // The constructor creates the folder, so there is something to remove below.
    auto store = DefaultsStore::atPath(folder + "/Defaults.json");
    store->setBool("pending", true);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // Drops the last reference while a change is pending; the destructor sees that the folder is
    // gone and skips the write.
    store.reset();
    EXPECT_FALSE(QFile::exists(folder));
}

TEST_F(DefaultsStoreTest, OneStorePerFileAndTheStandardOneFollowsTheDataRoot) {
    auto standard = DefaultsStore::standard(roots.dataFolder());
    EXPECT_EQ(standard->filePath(), QDir(roots.dataFolder()).filePath("Defaults.json"));
    EXPECT_EQ(standard, DefaultsStore::standard(roots.dataFolder()));
    EXPECT_EQ(standard, DefaultsStore::atPath(standard->filePath()));

    TemporaryRoots other;
    // The old store is still held by the local variable, so the inequality below compares two live
    // objects and not a reused address.
    auto moved = DefaultsStore::standard(other.dataFolder());
    EXPECT_NE(moved, standard);
    EXPECT_TRUE(moved->filePath().startsWith(other.data.path()));
}

// The files kept beside `path`, oldest name first.
QStringList keptBeside(const QString& path) {
    QFileInfo info(path);
    // Matches the suffix that a file gets when it is moved aside, so the live file itself is not
    // listed.
    QStringList names =
        info.dir().entryList({info.fileName() + ".damaged-*"}, QDir::Files, QDir::Name);
    // entryList() gives bare names, while contents() needs full paths.
    for (auto& name : names)
        name = info.dir().filePath(name);
    return names;
}

TEST_F(DefaultsStoreTest, ADamagedFileReadsAsEmptyAndIsKeptAsideNeverOverwritten) {
    // Covers both text that does not parse and valid JSON whose root is not an object, such as the
    // list. The marker word stands in for a secret that must not show up in a warning. The last
    // entry gives its length because it begins with a zero byte, which would otherwise end the
    // string at once.
    const std::vector<QByteArray> damaged = {
        "",
        "{\"password\": \"hunter2\", \"fastModeKey\": tru",
        "[\"hunter2\"]",
        "\"hunter2\"",
        QByteArray("\x00\xff\xfe hunter2", 11),
    };
    std::vector<QByteArray> keptSoFar;
    for (const auto& bytes : damaged) {
        SCOPED_TRACE(bytes.toStdString());
        // Must come before atPath(), since the file is read only in the constructor. The store of
        // the previous round is already gone by then, with nothing left to write.
        overwrite(path, bytes);
        CapturedWarnings log;
        auto store = DefaultsStore::atPath(path);
        EXPECT_FALSE(store->object("password").isValid());
        EXPECT_FALSE(store->boolValue("fastModeKey"));
        EXPECT_TRUE(store->synchronize()); // nothing to write: the damaged file stays as it is
        EXPECT_EQ(contents(path), bytes);
        EXPECT_EQ(keptBeside(path).size(), keptSoFar.size());

        // Storing false still counts as a change, because the key is absent rather than false;
        // without a change synchronize() would not touch the damaged file.
        store->setBool("fastModeKey", false);
        ASSERT_TRUE(store->synchronize());
        EXPECT_EQ(onDisk(path), QJsonObject({{"fastModeKey", false}}));
        keptSoFar.push_back(bytes);
        // Each damaged file beside the new one, the earlier ones untouched.
        const QStringList kept = keptBeside(path);
        ASSERT_EQ(kept.size(), keptSoFar.size());
        std::vector<QByteArray> keptContents;
        for (const auto& file : kept)
            keptContents.push_back(contents(file));
        // Both sides are sorted so that only the contents matter, not the order in which the kept
        // names are listed.
        std::sort(keptContents.begin(), keptContents.end());
        auto expected = keptSoFar;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(keptContents, expected);

        const QStringList warnings = log.warnings();
        ASSERT_EQ(warnings.size(), 2); // damaged when read, kept aside when written
        EXPECT_TRUE(warnings[0].contains(path));
        EXPECT_TRUE(warnings[1].contains("kept as"));
        for (const auto& warning : warnings)
            EXPECT_FALSE(warning.contains("hunter2"));
    }
}

TEST_F(DefaultsStoreTest, AFileThatCannotBeWrittenIsReportedOnce) {
    // A plain file takes the folder's name, so neither the folder nor the settings file can be
    // created.
    overwrite(QDir(roots.data.path()).filePath("plain"), "a file where a folder should be");
    CapturedWarnings log;
    auto store = DefaultsStore::atPath(QDir(roots.data.path()).filePath("plain/Defaults.json"));
    for (int i = 0; i < 3; ++i) {
        store->setInteger("count", i);
        // Each failure marks the store as changed again, so the next call really retries instead
        // of returning true for having nothing to write.
        EXPECT_FALSE(store->synchronize());
    }
    EXPECT_EQ(store->integer("count"), 2); // kept in memory
    EXPECT_EQ(log.warnings().size(), 1);
}

// A disk that fills up mid-write: the file keeps what it held. (A file size limit stands in for
// the full disk: writes past it fail as they would on one.)
TEST_F(DefaultsStoreTest, AWriteThatRunsOutOfSpaceLeavesTheFileAsItWas) {
    {
        auto store = DefaultsStore::atPath(path);
        store->setString("name", "Robert");
        ASSERT_TRUE(store->synchronize());
    }
    const QByteArray before = contents(path);
    CapturedWarnings log;
    // Declared outside the limited block so that the same store, with its pending change, can
    // retry afterwards.
    auto store = DefaultsStore::atPath(path);
    store->setString("name", QString(4096, QLatin1Char('x')));
    {
        // The limit is the size of the present file, so the 4096-character name cannot fit. It
        // applies to this block only, leaving room for the retry.
        FileSizeLimit full(before.size());
        EXPECT_FALSE(store->synchronize());
    }
    EXPECT_EQ(contents(path), before);
    EXPECT_EQ(log.warnings().size(), 1);
    // A true result alone would also come from a store with nothing pending, so the length on disk
    // is checked next.
    EXPECT_TRUE(store->synchronize()) << "written once there is room";
    EXPECT_EQ(onDisk(path).value("name").toString().size(), 4096);
}

// Several threads setting and flushing at once lose nothing and leave a whole file.
TEST_F(DefaultsStoreTest, ConcurrentWritersAllLand) {
    constexpr int threads = 4;
    constexpr int keysEach = 50;
    {
        auto store = DefaultsStore::atPath(path);
        std::vector<std::thread> writers;
        for (int t = 0; t < threads; ++t) {
            writers.emplace_back([store, t] {
                for (int i = 0; i < keysEach; ++i) {
                    // The thread number is part of the key, so no two threads share one: 4 threads
                    // with 50 keys give 200 entries, the last being "3.49" with the value 49.
                    const QString key = QString("%1.%2").arg(t).arg(i);
                    store->setInteger(key, i);
                    EXPECT_EQ(store->integer(key), i);
                    // Another thread may set a key after this snapshot is taken; that marks the
                    // store as changed again, so a later flush picks it up.
                    store->synchronize();
                }
            });
        }
        // All threads must finish before the block ends, as destroying a joinable std::thread
        // terminates the program.
        for (auto& writer : writers)
            writer.join();
    }
    const QJsonObject written = onDisk(path);
    EXPECT_EQ(written.size(), threads * keysEach);
    EXPECT_EQ(written.value("3.49").toInteger(), 49);
}

} // namespace
