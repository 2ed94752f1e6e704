/*
 * Checks a store that keeps each key in a file of its own, both through its calls and through the
 * files it leaves on disk. The fixture gives each test a store on a temporary folder. Tests write
 * items through the store, or by hand to stage damage, then compare what reads return with the
 * names, modes and bytes in that folder. Where a failure must be reported, captured warnings are
 * counted too.
 */
#include "FileSizeLimit.h"

#include <CapturedWarnings.h>
#include <TemporaryRoots.h>
#include <settings/KeychainStore.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

using vesperholm::settings::KeychainStore;

namespace {

// Masks off the file type bits, so a regular file with st_mode 0100600 gives 0600. A failed stat
// gives -1, which equals no real mode, so a missing file fails a comparison.
int modeOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return -1;
    return static_cast<int>(info.st_mode & 07777);
}

class KeychainStoreTest : public ::testing::Test {
protected:
    TemporaryRoots roots;
    // Must stay below roots: members are initialized in declaration order, and this initializer
    // already asks roots for the folder.
    KeychainStore keychain{roots.keychainFolder()};
};

TEST_F(KeychainStoreTest, ItemsRoundTripInPrivateFilesInsideTheRoot) {
    // Used as raw file names, several of these would name a folder, land outside the root or be
    // hidden, so they pass only if itemPath turns them into something else.
    const QStringList keys = {"endingsKey", "a/b",       "..",   ".",
                              ".hidden",    "../escape", "ключ", "with space"};
    // The length is given because the first byte is NUL; without it QByteArray would stop there
    // and be empty. Three escaped bytes and the seven of " secret" make 10.
    const QByteArray binary("\x00\x01\xff secret", 10);
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(keychain.setData(key, binary));
        EXPECT_EQ(keychain.data(key), binary);
        // Overwrites the data item under the same key, so a key still accounts for one file when
        // the folder is counted below.
        ASSERT_TRUE(keychain.setText(key, "пароль"));
        EXPECT_EQ(keychain.text(key), QString("пароль"));

        const QFileInfo item(keychain.itemPath(key));
        EXPECT_EQ(item.absolutePath(), QDir(roots.keychain.path()).absolutePath());
        EXPECT_FALSE(item.fileName().startsWith('.'));
        EXPECT_EQ(modeOf(item.filePath()), 0600);
    }
    // Eight keys must leave eight files; two keys mapped to one name would lower the count.
    // Without QDir::Hidden the listing skips dot files, so this count relies on the leading dot
    // check above.
    EXPECT_EQ(QDir(roots.keychain.path()).entryList(QDir::Files).size(), keys.size());
    EXPECT_EQ(modeOf(roots.keychain.path()), 0700);
    // Another store on the same root sees the same items.
    EXPECT_EQ(KeychainStore(roots.keychainFolder()).text("ключ"), QString("пароль"));
}

TEST_F(KeychainStoreTest, TextAndDataReadAsEachOther) {
    keychain.setText("text", "Robert");
    keychain.setData("utf8", QString("Роберт").toUtf8());
    // The byte 0xff never occurs in UTF-8, so this item exists as data but has no reading as text.
    keychain.setData("binary", QByteArray("\xff\xfe", 2));

    EXPECT_EQ(keychain.data("text"), QByteArray("Robert"));
    EXPECT_EQ(keychain.text("utf8"), QString("Роберт"));
    EXPECT_EQ(keychain.text("binary"), std::nullopt);
    EXPECT_EQ(keychain.data("binary"), QByteArray("\xff\xfe", 2));
    EXPECT_EQ(keychain.data("absent"), std::nullopt);
    EXPECT_EQ(keychain.text("absent"), std::nullopt);
}

TEST_F(KeychainStoreTest, ALeadingByteOrderMarkIsPartOfTheText) {
    // EF BB BF is U+FEFF in UTF-8, which a decoder may swallow as a byte order mark. All nine
    // bytes must come back, not just the six of the name.
    const QByteArray marked = "\xef\xbb\xbfRobert";
    ASSERT_TRUE(keychain.setData("data", marked));
    ASSERT_TRUE(keychain.setText("text", "x"));
    QFile item(keychain.itemPath("text"));
    ASSERT_TRUE(item.open(QIODevice::WriteOnly));
    item.write(R"({"kind":"text","value":"\ufeffRobert"})");
    item.close();
    for (const QString key : {"data", "text"}) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(keychain.data(key), marked);
        EXPECT_EQ(keychain.text(key), QChar(0xFEFF) + QStringLiteral("Robert"));
    }
}

TEST_F(KeychainStoreTest, RemoveAndEmptyKeys) {
    keychain.setText("item", "x");
    EXPECT_TRUE(keychain.contains("item"));
    EXPECT_TRUE(keychain.remove("item"));
    EXPECT_FALSE(keychain.contains("item"));
    EXPECT_TRUE(keychain.remove("item")); // already gone is fine

    // An empty key is refused on write and absent on read, and the listing below shows that the
    // refusal leaves no file behind.
    EXPECT_FALSE(keychain.setText("", "x"));
    EXPECT_EQ(keychain.text(""), std::nullopt);
    EXPECT_TRUE(QDir(roots.keychain.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(KeychainStoreTest, RewritingMakesALoosenedItemPrivateAgain) {
    keychain.setText("item", "x");
    const QString path = keychain.itemPath("item");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                    QFile::ReadGroup);
    // Proves that the loosening took effect; otherwise the 0600 below could be the mode from the
    // first write.
    ASSERT_EQ(modeOf(path), 0644);
    keychain.setText("item", "y");
    EXPECT_EQ(modeOf(path), 0600);
}

// The item's file name goes into a wildcard pattern as it is, so a name with *, ? or [ would be
// read as a pattern.
QStringList keptBeside(const QString& path) {
    QFileInfo info(path);
    return info.dir().entryList({info.fileName() + ".damaged-*"}, QDir::Files, QDir::Name);
}

// An unreadable file and an empty one both give an empty array, so only a match with non-empty
// bytes shows that the file was read.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(KeychainStoreTest, ADamagedItemReadsAsAbsentAndIsKeptAsideByTheNextWrite) {
    // Each entry fails at a different point: no bytes, no JSON, an array for an object, no value,
    // a number for a value, an unknown kind, data that does not decode, a missing closing brace.
    // The word hunter2 plays the secret that the warnings are searched for.
    const std::vector<QByteArray> damaged = {
        "",
        "hunter2",
        "[\"hunter2\"]",
        R"({"kind":"text"})",
        R"({"kind":"text","value":7})",
        R"({"kind":"secret","value":"hunter2"})",
        R"({"kind":"data","value":"@@hunter2@@"})",
        R"({"kind":"text","value":"hunter2")",
    };
    const QString path = keychain.itemPath("endingsKey");
    QList<QByteArray> keptSoFar;
    for (const auto& bytes : damaged) {
        SCOPED_TRACE(bytes.toStdString());
        {
            // The inner scope closes the file, and so flushes it, before the store reads it.
            // Truncate clears the repaired item of the previous round.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
        CapturedWarnings log;
        EXPECT_EQ(keychain.text("endingsKey"), std::nullopt);
        EXPECT_EQ(keychain.data("endingsKey"), std::nullopt);
        EXPECT_FALSE(keychain.contains("endingsKey"));
        // The two differ on damage: contains needs a readable item, while exists is still true for
        // a damaged one.
        EXPECT_TRUE(keychain.exists("endingsKey"));
        // Three calls have met the damage by now, yet they share one warning.
        ASSERT_EQ(log.warnings().size(), 1);
        EXPECT_TRUE(log.warnings().front().contains(path));

        ASSERT_TRUE(keychain.setText("endingsKey", "repaired"));
        EXPECT_EQ(keychain.text("endingsKey"), QString("repaired"));
        keptSoFar.append(bytes);
        QList<QByteArray> kept;
        for (const auto& name : keptBeside(path))
            kept.append(contents(QFileInfo(path).dir().filePath(name)));
        // Names of kept files need not sort in the order the damage was made, so both lists are
        // sorted and compared by content. After the third round they hold the first three entries.
        std::sort(kept.begin(), kept.end());
        auto expected = keptSoFar;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(kept, expected) << "every damaged item is kept, none written over";
        ASSERT_EQ(log.warnings().size(), 2);
        EXPECT_TRUE(log.warnings().back().contains("kept as"));
        for (const auto& warning : log.warnings())
            EXPECT_FALSE(warning.contains("hunter2"));
    }
}

TEST_F(KeychainStoreTest, KeepAsideMovesAnItemBesideWithItsContent) {
    ASSERT_TRUE(keychain.setData("endingsKey", "not what the owner expects"));
    // Takes the raw file bytes, not the value, so the later comparison shows that the file was
    // moved without being rewritten.
    const QByteArray stored = contents(keychain.itemPath("endingsKey"));
    auto kept = keychain.keepAside("endingsKey");
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(QFileInfo(*kept).dir(), QFileInfo(keychain.itemPath("endingsKey")).dir());
    EXPECT_EQ(contents(*kept), stored);
    EXPECT_FALSE(keychain.exists("endingsKey"));
    EXPECT_EQ(keychain.keepAside("endingsKey"), std::nullopt); // nothing left to move
    EXPECT_EQ(modeOf(*kept), 0600);
}

// A disk that fills up mid-write: the item keeps what it held.
TEST_F(KeychainStoreTest, AWriteThatRunsOutOfSpaceLeavesTheItemAsItWas) {
    ASSERT_TRUE(keychain.setData("endingsKey", "[\"1\",\"7\"]"));
    const QByteArray before = contents(keychain.itemPath("endingsKey"));
    {
        // The limit is the size of the present file, so the old content would fit but 4096 bytes
        // of new value cannot. The scope lifts it before the checks, and the same write then
        // succeeds, which pins the failure on the limit.
        FileSizeLimit full(before.size());
        EXPECT_FALSE(keychain.setData("endingsKey", QByteArray(4096, 'x')));
    }
    EXPECT_EQ(contents(keychain.itemPath("endingsKey")), before);
    EXPECT_EQ(keychain.data("endingsKey"), QByteArray("[\"1\",\"7\"]"));
    EXPECT_TRUE(keychain.setData("endingsKey", QByteArray(4096, 'x')));
}

TEST_F(KeychainStoreTest, AKeychainThatCannotBeWrittenSaysSoOncePerItem) {
    const QString plain = QDir(roots.keychain.path()).filePath("plain");
    {
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a file where a folder should be");
    }
    // A path below a regular file cannot be created whatever the user's rights, so this fails for
    // root as well, where a read-only folder would not.
    KeychainStore unwritable(plain + "/keychain");
    CapturedWarnings log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(unwritable.setText("endingsKey", "x"));
        EXPECT_FALSE(unwritable.setText("answerCountkey", "1"));
    }
    // Six writes failed over two keys, so two warnings mean one for each key, not one for each
    // attempt.
    EXPECT_EQ(log.warnings().size(), 2);
    EXPECT_EQ(unwritable.text("endingsKey"), std::nullopt);
}

} // namespace
