#include "CapturedWarnings.h"

#include <TemporaryRoots.h>
#include <settings/KeychainStore.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using vesperholm::settings::KeychainStore;

namespace {

int modeOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return -1;
    return static_cast<int>(info.st_mode & 07777);
}

class KeychainStoreTest : public ::testing::Test {
protected:
    TemporaryRoots roots;
    KeychainStore keychain; // on the temporary keychain root
};

TEST_F(KeychainStoreTest, ItemsRoundTripInPrivateFilesInsideTheRoot) {
    const QStringList keys = {"endingsKey", "a/b",       "..",   ".",
                              ".hidden",    "../escape", "ключ", "with space"};
    const QByteArray binary("\x00\x01\xff secret", 10);
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(keychain.setData(key, binary));
        EXPECT_EQ(keychain.data(key), binary);
        ASSERT_TRUE(keychain.setText(key, "пароль"));
        EXPECT_EQ(keychain.text(key), QString("пароль"));

        const QFileInfo item(keychain.itemPath(key));
        EXPECT_EQ(item.absolutePath(), QDir(roots.keychain.path()).absolutePath());
        EXPECT_FALSE(item.fileName().startsWith('.'));
        EXPECT_EQ(modeOf(item.filePath()), 0600);
    }
    EXPECT_EQ(QDir(roots.keychain.path()).entryList(QDir::Files).size(), keys.size());
    EXPECT_EQ(modeOf(roots.keychain.path()), 0700);
    // Another store on the same root sees the same items.
    EXPECT_EQ(KeychainStore().text("ключ"), QString("пароль"));
}

TEST_F(KeychainStoreTest, TextAndDataReadAsEachOther) {
    keychain.setText("text", "Robert");
    keychain.setData("utf8", QString("Роберт").toUtf8());
    keychain.setData("binary", QByteArray("\xff\xfe", 2));

    EXPECT_EQ(keychain.data("text"), QByteArray("Robert"));
    EXPECT_EQ(keychain.text("utf8"), QString("Роберт"));
    EXPECT_EQ(keychain.text("binary"), std::nullopt);
    EXPECT_EQ(keychain.data("binary"), QByteArray("\xff\xfe", 2));
    EXPECT_EQ(keychain.data("absent"), std::nullopt);
    EXPECT_EQ(keychain.text("absent"), std::nullopt);
}

TEST_F(KeychainStoreTest, RemoveAndEmptyKeys) {
    keychain.setText("item", "x");
    EXPECT_TRUE(keychain.contains("item"));
    EXPECT_TRUE(keychain.remove("item"));
    EXPECT_FALSE(keychain.contains("item"));
    EXPECT_TRUE(keychain.remove("item")); // already gone is fine

    EXPECT_FALSE(keychain.setText("", "x"));
    EXPECT_EQ(keychain.text(""), std::nullopt);
    EXPECT_TRUE(QDir(roots.keychain.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(KeychainStoreTest, RewritingMakesALoosenedItemPrivateAgain) {
    keychain.setText("item", "x");
    const QString path = keychain.itemPath("item");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                    QFile::ReadGroup);
    ASSERT_EQ(modeOf(path), 0644);
    keychain.setText("item", "y");
    EXPECT_EQ(modeOf(path), 0600);
}

TEST_F(KeychainStoreTest, DamagedItemReadsAsAbsentIsReportedOnceAndIsReplacedByTheNextWrite) {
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
    for (const auto& bytes : damaged) {
        SCOPED_TRACE(bytes.toStdString());
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
        CapturedWarnings log;
        EXPECT_EQ(keychain.text("endingsKey"), std::nullopt);
        EXPECT_EQ(keychain.data("endingsKey"), std::nullopt);
        EXPECT_FALSE(keychain.contains("endingsKey"));
        ASSERT_EQ(log.warnings().size(), 1);
        EXPECT_TRUE(log.warnings().front().contains(path));
        EXPECT_FALSE(log.warnings().front().contains("hunter2"));

        ASSERT_TRUE(keychain.setText("endingsKey", "repaired"));
        EXPECT_EQ(keychain.text("endingsKey"), QString("repaired"));
        EXPECT_EQ(log.warnings().size(), 1);
    }
}

} // namespace
