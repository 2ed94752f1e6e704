#include <records/DatabaseHelper.h>
#include <records/MessagesService.h>

#include <StoreTesting.h>
#include <TemporaryRoots.h>

#include <QFile>

#include <gtest/gtest.h>

using namespace vesperholm;

namespace {

QString databasePath() {
    return DatabaseHelper::defaultConfiguration().path;
}

Message line(const std::string& id) {
    return {id, id, "hello", "Robert", false, true, QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC)};
}

// A game that has stored something and ended, as before a launch.
void playSomething() {
    MessagesService messages;
    ASSERT_EQ(awaited(messages.save({line("m1"), line("m2")})), true);
}

void overwrite(qint64 offset, const QByteArray& bytes) {
    QFile file(databasePath());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(offset));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

struct Damage {
    const char* label;
    qint64 offset;
    QByteArray bytes;
};

TEST(DatabaseHelperTest, ADamagedDatabaseIsDeletedAndTheGameStartsAfresh) {
    const Damage damages[] = {
        {"header", 0, QByteArray(100, 'x')},
        {"a table page", 4096, QByteArray(64, '\xff')},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.label);
        TemporaryRoots roots;
        playSomething();
        overwrite(damage.offset, damage.bytes);

        WarningLog log;
        EXPECT_FALSE(DatabaseHelper::openOrReset());
        auto lines = log.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].startsWith("The record database could not be opened"))
            << lines[0].toStdString();
        EXPECT_FALSE(QFile::exists(databasePath()));

        MessagesService messages;
        EXPECT_EQ(awaited(messages.getAll()), std::vector<Message>());
        EXPECT_EQ(awaited(messages.save({line("fresh")})), true);
        EXPECT_EQ(messages.getUnseenNow(), std::vector<Message>{line("fresh")});
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST(DatabaseHelperTest, AHealthyDatabaseIsKept) {
    TemporaryRoots roots;
    playSomething();
    WarningLog log;
    EXPECT_TRUE(DatabaseHelper::openOrReset());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(MessagesService().getUnseenNow().size(), 2u);
}

TEST(DatabaseHelperTest, DeletingWhatIsNotThereIsHarmless) {
    TemporaryRoots roots;
    DatabaseHelper::deleteStoreFile();
    EXPECT_FALSE(QFile::exists(databasePath()));
    EXPECT_TRUE(DatabaseHelper::openOrReset()); // a first launch
}

} // namespace
