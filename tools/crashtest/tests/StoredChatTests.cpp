// The crash test's two halves that decide its verdict: reading what the game stored, and counting
// how two stored chats differ.

#include <StoredChat.h>

#include <daokit/Store.h>
#include <preferences/DefaultsSettings.h>
#include <records/ArtifactsService.h>
#include <records/DatabaseHelper.h>
#include <records/MessagesService.h>
#include <records/Records.h>

#include <StoreTesting.h>
#include <TemporaryRoots.h>

#include <gtest/gtest.h>

using namespace vesperholm;
using namespace vesperholm::crashtest;

namespace {

// Each letter of keys becomes one entry with that letter in all four fields, so "ab" gives two
// entries whose key and id agree. A repeated letter gives entries equal in every field, which is
// how the tests below write a line that occurs twice.
std::vector<Entry> entries(const std::string& keys) {
    std::vector<Entry> list;
    for (char key : keys)
        list.push_back(
            {std::string(1, key), std::string(1, key), std::string(1, key), std::string(1, key)});
    return list;
}

// Keeps the order and drops the other fields, so an EXPECT_EQ on the result checks content and
// sequence together and a failure prints plain strings.
std::vector<std::string> keysOf(const std::vector<Entry>& list) {
    std::vector<std::string> keys;
    for (const auto& e : list)
        keys.push_back(e.key);
    return keys;
}

// A fixed minute in UTC, so only the second decides which record is earlier. It must stay within 0
// to 59, as QTime is invalid beyond that.
QDateTime at(int second) {
    return QDateTime(QDate(2026, 3, 1), QTime(12, 0, second), Qt::UTC);
}

TEST(CompareTest, EqualSequencesDifferInNothing) {
    auto found = compare(entries("abcab"), entries("abcab"));
    EXPECT_TRUE(found.none());
    EXPECT_FALSE(found.firstDifference);
}

TEST(CompareTest, CountsLostDoubledForeignAndMovedApart) {
    // d is lost, the second b is doubled, e is foreign, and c came before b.
    auto found = compare(entries("abcd"), entries("acbbe"));
    EXPECT_EQ(found.lost, 1);
    EXPECT_EQ(found.doubled, 1);
    EXPECT_EQ(found.foreign, 1);
    // Without the lost, doubled and foreign letters, a, b, c is expected and a, c, b is found:
    // moving one entry restores the order, so the count is 1, not 2.
    EXPECT_EQ(found.outOfOrder, 1);
    // The position counts from zero: both lists have a at 0, then b stands against c at 1. An
    // empty optional would fail this comparison too.
    EXPECT_EQ(found.firstDifference, 1u);
}

TEST(CompareTest, ALineRepeatedInTheStoryIsNoDouble) {
    auto found = compare(entries("abab"), entries("abab"));
    EXPECT_TRUE(found.none());
    // Two of each letter are expected and one of each is found, so one a and one b are lost. The
    // remaining a and b still follow each other, so nothing counts as moved.
    found = compare(entries("abab"), entries("ab"));
    EXPECT_EQ(found.lost, 2);
    EXPECT_EQ(found.outOfOrder, 0);
}

TEST(CompareTest, TheSameLineUnderAnotherIdIsReported) {
    auto expected = entries("ab");
    auto actual = entries("ab");
    // Only the id changes and the key stays "b", so the entry still has its partner and must not
    // also count as lost or foreign.
    actual[1].id = "b_1";
    auto found = compare(expected, actual);
    EXPECT_EQ(found.idsChanged, 1);
    EXPECT_EQ(found.lost + found.doubled + found.outOfOrder, 0);
}

// Written by the game's own services, read as the crash test reads it.
TEST(StoredChatTest, ReadsTheChatInShownOrderAndTheEndingsList) {
    // Declared first and so destroyed last, after the records and services that work in its
    // folders.
    TemporaryRoots roots;
    auto records = Records::open(daokit::Store::forConfiguration(
                                     DatabaseHelper::configuration(roots.dataFolder())))
                       .result()
                       .value();
    MessagesService messages(records);
    ArtifactsService artifacts(records);
    auto line = [](std::string id, std::string text, TellerType type, int second, bool seen) {
        Message m{id, id, std::move(text), "", seen, true, at(second)};
        m.setType(type);
        return m;
    };
    // Stored out of creation order; the two of second 3 keep their store order.
    ASSERT_TRUE(messages
                    .save({line("M3", "later", TellerType::robert, 5, true),
                           line("M1", "first\npart two", TellerType::robert, 1, true),
                           line("M2", "Yes", TellerType::me, 3, true),
                           line("M2b", "online", TellerType::system, 3, true),
                           line("M4", "not yet", TellerType::robert, 9, false)})
                    .result()
                    .ok());
    // Saved latest first, so the expected A1 before A2 can't come from the order of saving.
    ASSERT_TRUE(artifacts
                    .save({{"A2", "A2", "noise", false, true, at(4)},
                           {"A1", "A1", "lamp", true, true, at(2)}})
                    .result()
                    .ok());
    DefaultsSettings::inFolders(roots.dataFolder(), roots.keychainFolder())->setEndings({"3", "7"});

    QString error;
    auto chat = readStoredChat(roots.data.path(), roots.keychain.path(), error);
    // An ASSERT, because chat is dereferenced from here on and a failed read must end the test.
    ASSERT_TRUE(chat) << error.toStdString();
    const std::string robert = rawValue(TellerType::robert), me = rawValue(TellerType::me),
                      system = rawValue(TellerType::system);
    // Each key is the teller's raw value, the separator \x1f and the text. M1 gives two entries,
    // one for each line of its text. The literals are split after \x1f because a hex escape takes
    // in every hex digit that follows: the f of "first" would become part of it.
    EXPECT_EQ(keysOf(chat->lines), (std::vector<std::string>{robert + "\x1f"
                                                                      "first",
                                                             robert + "\x1f"
                                                                      "part two",
                                                             me + "\x1f"
                                                                  "Yes",
                                                             system + "\x1f"
                                                                      "online",
                                                             robert + "\x1f"
                                                                      "later"}));
    // M4 is the one message saved as unseen; it is counted here and its text is missing from the
    // lines above.
    EXPECT_EQ(chat->unseenMessages, 1);
    // The "!" marks A2, whose first flag was saved as false; A1 has true there and no mark.
    EXPECT_EQ(keysOf(chat->artefacts), (std::vector<std::string>{"A1\x1f"
                                                                 "lamp",
                                                                 "A2\x1f"
                                                                 "!noise"}));
    EXPECT_EQ(chat->endings, (QStringList{"3", "7"}));
    // Counts messages, not lines: M1, M2, M2b and M3 make four, though they fill five entries in
    // lines.
    EXPECT_EQ(chat->shownMessages, 4);
}

} // namespace
