/*
 * Checks which file the story is taken from, how engine objects become records and which words a
 * line shows. The StorySource tests work on temporary folders: each puts the story files or string
 * tables it needs in place with write(), then calls load() or asks for a line's text. The
 * remaining tests use values in memory and need no files. Failures are checked by kind and by
 * message, since the message is what tells the player which file is at fault.
 */
#include <story/NodaTranslator.h>
#include <story/StoryTexts.h>
#include <story/XMLDataProvider.h>

#include <TemporaryRoots.h>
#include <settings/DefaultsStore.h>
#include <treeloom/Treeloom.h>
#include <utilities/StringTables.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vesperholm;

namespace {

// The pointer leads into one static string that the next call overwrites, so use it before calling
// again; passing it to write() copies it into a QByteArray. startText goes into the XML unescaped
// and must hold no quote, '&' or '<'.
const char* story(const char* startText) {
    static std::string xml;
    xml = std::string(R"(<map><node ID="c" TEXT="c"><node ID="start" TEXT=")") + startText +
          R"("><node ID="r1" TEXT="Hello?"/></node></node></map>)";
    return xml.c_str();
}

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // ASSERT_TRUE leaves only this function: after a failed open the test is marked as failed but
    // its next lines still run.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Temporary data, keychain and resource roots.
class StorySource : public ::testing::Test {
protected:
    // The provider keeps just the two paths, so files may be written before or after it is made,
    // as long as they are there when load() runs.
    XMLDataProvider provider() const {
        return XMLDataProvider(roots.roots().documentsFolder(), resources.path());
    }

    TemporaryRoots roots;
    // Each test gets a new fixture and QTemporaryDir deletes its folder at the end, so no shipped
    // story or table carries over to the next test.
    QTemporaryDir resources;
};

TEST_F(StorySource, TheShippedStoryServesWhenTheDocumentsHaveNone) {
    write(resources.path() + "/Vesperholm.xml", story("shipped"));
    auto loaded = provider().load();
    ASSERT_TRUE(loaded.ok());
    // The start element is the "start" node under the central one; its text tells which of the
    // files was loaded.
    EXPECT_EQ((*loaded)->getStartElement()->text, "shipped");
}

TEST_F(StorySource, AStoryInTheDocumentsReplacesTheShippedOne) {
    write(resources.path() + "/Vesperholm.xml", "not even xml"); // never read
    XMLDataProvider provider = this->provider();
    write(provider.gameDocumentsPath, story("documents"));
    auto loaded = provider.load();
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ((*loaded)->getStartElement()->text, "documents");
}

TEST_F(StorySource, AFileFarLargerThanAStoryIsRefusedNotRead) {
    // A file far larger than any story where the author's should be (sparse, so it costs no
    // disk): refused after a bounded read.
    XMLDataProvider provider = this->provider();
    QDir().mkpath(QFileInfo(provider.gameDocumentsPath).path());
    {
        // The inner block closes the file before load() opens the same path.
        QFile huge(provider.gameDocumentsPath);
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // 67,108,864 + 4,096 bytes. The reader asks for at most 67,108,865, one over the limit,
        // which is enough to tell that the file is too large.
        ASSERT_TRUE(huge.resize(XMLDataProvider::maximumStoryBytes + 4096));
    }
    // A good shipped story lies ready, so the error below proves that load() does not fall back on
    // it.
    write(resources.path() + "/Vesperholm.xml", story("shipped"));
    auto loaded = provider.load();
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error().kind(), Error::Kind::invalid);
    EXPECT_NE(loaded.error().message().find("larger than 64 MiB"), std::string::npos)
        << loaded.error().message();
    auto read = XMLDataProvider::readStoryFile(provider.gameDocumentsPath);
    ASSERT_FALSE(read.ok());
}

TEST_F(StorySource, WhatIsNotARegularFileIsRefusedUnread) {
    // A device with no end, a named pipe that would keep the read waiting for a writer for ever,
    // a folder: none is read, each is named as what it is.
    QTemporaryDir scratch;
    const QString pipe = scratch.filePath("pipe.xml");
    // Mode 0600 lets the owner read the pipe, so the refusal comes from its type and not from
    // missing rights.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : {QStringLiteral("/dev/zero"), pipe, scratch.path()}) {
        SCOPED_TRACE(path.toStdString());
        auto read = XMLDataProvider::readStoryFile(path);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().kind(), Error::Kind::invalid);
        EXPECT_EQ(read.error().message(),
                  path.toStdString() + " is not a regular file (a pipe, a device or a folder); a "
                                       "story is read from a file");

        // Where the author's story goes, the same: said, not passed over for the shipped one.
        XMLDataProvider provider = this->provider();
        QDir().mkpath(QFileInfo(provider.gameDocumentsPath).path());
        // QFile::link does not replace an existing name, so the link of the round before has to go
        // first. Removing a link leaves its target alone, and in the first round there is nothing
        // to remove.
        QFile::remove(provider.gameDocumentsPath);
        ASSERT_TRUE(QFile::link(path, provider.gameDocumentsPath));
        write(resources.path() + "/Vesperholm.xml", story("shipped"));
        auto loaded = provider.load();
        ASSERT_FALSE(loaded.ok());
        // Only part of the message is compared: load() puts "Cannot start: " in front and names
        // the link's path, not the target's.
        EXPECT_NE(loaded.error().message().find("is not a regular file"), std::string::npos)
            << loaded.error().message();
    }
}

TEST_F(StorySource, NoStoryOrABrokenOneIsNamedWithItsFault) {
    XMLDataProvider provider = this->provider();
    // Neither file exists yet, so both reads fail and the kind is unavailable, with both paths in
    // the message.
    auto missing = provider.load();
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().kind(), Error::Kind::unavailable);
    EXPECT_NE(missing.error().message().find(provider.shippedStoryPath.toStdString()),
              std::string::npos);

    // Well-formed XML whose central node has no child: the file is read, but the layout check
    // refuses it, so the kind changes to invalid.
    write(provider.gameDocumentsPath, R"(<map><node ID="c" TEXT="c"/></map>)");
    auto broken = provider.load();
    ASSERT_FALSE(broken.ok());
    EXPECT_EQ(broken.error().kind(), Error::Kind::invalid);
    EXPECT_EQ(QString::fromStdString(broken.error().message()),
              "Cannot start: the story file " + provider.gameDocumentsPath +
                  " is unusable. Corrupt story file: the central node has no child <node> to start "
                  "the story from");
}

TEST(NodaTranslator, MessagesAndArtefactsBecomeRecords) {
    auto root = treeloom::parse(R"(<r><n ID="art" TEXT="&lt;key, !letter&gt;" COLOR="#0000FF"/>
                                       <n ID="m" TEXT="Hi &lt;x&gt;" COLOR="#FF0303"/></r>)")["r"]
                    .element();
    // The parsed nodes only fill the last field of the engine objects; nodas() does not read them.
    std::vector<plotwheel::XMLNodeElement> nodes;
    for (const auto& e : root->xmlChildren())
        nodes.push_back(*plotwheel::XMLNodeElement::fromElement(e));
    // The odd 123 milliseconds show that the date reaches the records unrounded.
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC);
    // Two artefacts of one node share the id "art". They must stay two records, told apart by name
    // and state, in the order given.
    std::vector<plotwheel::DriverObject> objects = {
        plotwheel::Artefact{"art", "key", true, at, nodes[0]},
        plotwheel::Artefact{"art", "letter", false, at, nodes[0]},
        plotwheel::Message{"m", "Hi <x>", "#FF0303", at, nodes[1]},
    };
    auto records = NodaTranslator().nodas(objects);
    ASSERT_EQ(records.size(), 3u);
    const auto& key = std::get<Artifact>(records[0]);
    const auto& letter = std::get<Artifact>(records[1]);
    EXPECT_EQ(key, (Artifact{"art", "art", "key", true, false, at}));
    EXPECT_EQ(letter, (Artifact{"art", "art", "letter", false, false, at}));
    EXPECT_EQ(std::get<Message>(records[2]),
              (Message{"m", "m", "Hi <x>", "#FF0303", false, true, at}));
}

TEST_F(StorySource, VisibleTextComesFromTheStoryTable) {
    write(resources.path() + "/strings/en/LocalizableStory.ts",
          R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="2.1" language="en"><context><name>LocalizableStory</name>
<message id="r1"><source>Hello? &lt;x&gt;</source><translation>Hello? Anyone there?</translation></message>
</context></TS>)");
    // The preferred language is "en-GB" while the only folder is "en"; the lookup below has to
    // find its way there.
    const StringTables strings(resources.path() + "/strings",
                               settings::DefaultsStore::standard(roots.dataFolder()),
                               [] { return QStringList{"en-GB"}; });
    Message line{"r1", "r1", "Hello? <x>", "#000000", false, true, {}};
    EXPECT_EQ(localizedText(line, strings), "Hello? Anyone there?");
    line.id = "r2"; // no entry: the node's identifier shows
    EXPECT_EQ(localizedText(line, strings), "r2");
    // The id is still "r2", which has no entry, so a table lookup would show "r2"; getting the
    // text back proves that the table was not asked.
    for (const char* own : {"<auto>", ""}) {
        line.text = own;
        EXPECT_EQ(localizedText(line, strings), own);
    }
}

TEST(WithoutBrackets, ANodesTextReadsAsALine) {
    // In "nested <a <b> c> end" the depth runs 1, 2, 1, 0, so the inner '>' does not end the
    // section. "cut short <tail" never returns to 0 and loses the rest of its line, while a '>' at
    // depth 0 is ordinary text.
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"no brackets at all", "no brackets at all"},
        {"You found them <key, !letter>", "You found them"},
        {"Where <x> are you?", "Where are you?"},
        {"<music.2>Here", "Here"},
        {"a<b>c", "ac"},
        {"<a><b>", ""},
        {"first <x>\n<y> second", "first\nsecond"},
        {"nested <a <b> c> end", "nested end"},
        {"cut short <tail", "cut short"},
        {"a stray > stays", "a stray > stays"},
        {"  spaced\tout  ", "spaced\tout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(withoutBrackets(QString::fromUtf8(c.text)), QString::fromUtf8(c.line));
    }
}

// The shipped story's tables under the node's id; an author's story in its own words, or its
// author's tables, never the shipped ones, though its ids be the same.
TEST_F(StorySource, AnAuthorsStoryShowsItsOwnWords) {
    const char* table = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="2.1" language="%1"><context><name>LocalizableStory</name>
<message id="r1"><source>Hello? &lt;x&gt;</source><translation>%2</translation></message>
</context></TS>)";
    auto tableWith = [&](const char* language, const char* text) {
        return QString::fromLatin1(table)
            .arg(QLatin1String(language), QString::fromUtf8(text))
            .toUtf8();
    };
    // The shipped and the author's table both hold "r1" with different words, so a lookup in the
    // wrong one shows up in the result.
    write(resources.path() + "/strings/en/LocalizableStory.ts", tableWith("en", "Shipped words"));
    const QString withTables = roots.roots().documentsFolder() + "/strings";
    write(withTables + "/en/LocalizableStory.ts", tableWith("en", "The author's words"));
    // The language in force is "en", so this folder has no table for it and the line falls back on
    // its own words.
    const QString russianOnly = resources.path() + "/elsewhere/strings";
    write(russianOnly + "/ru/LocalizableStory.ts", tableWith("ru", "Слова автора"));
    const StringTables strings(resources.path() + "/strings",
                               settings::DefaultsStore::standard(roots.dataFolder()),
                               [] { return QStringList{"en"}; });

    const auto shipped = StoryTexts::shipped();
    const auto asWritten = StoryTexts::authors(resources.path() + "/nothing/here");
    const auto ownTables = StoryTexts::authors(withTables);
    const auto otherLanguage = StoryTexts::authors(russianOnly);
    // For the missing id "r2" the results differ: the shipped story shows the id itself, an
    // author's story the line's text without its brackets.
    const struct {
        const char* what;
        std::shared_ptr<const StoryTexts> texts;
        const char* id;
        const char* text;
        const char* shown;
    } cases[] = {
        {"shipped", shipped, "r1", "Hello? <x>", "Shipped words"},
        {"shipped, no line", shipped, "r2", "Hello? <x>", "r2"},
        {"an author's, the same id as a shipped line", asWritten, "r1", "Hello? <x>", "Hello?"},
        {"an author's", asWritten, "r2", "It's <cold> here", "It's here"},
        {"an author's tables", ownTables, "r1", "Hello? <x>", "The author's words"},
        {"an author's tables without the line", ownTables, "r2", "Bye <y>", "Bye"},
        {"an author's tables in another language", otherLanguage, "r1", "Hello? <x>", "Hello?"},
        {"the auto-answer marker", asWritten, "a1", "<auto>", "<auto>"},
        {"an auto-answer with words", asWritten, "a1", "Say nothing <auto>", "Say nothing <auto>"},
        {"empty", asWritten, "r1", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Message line{c.id, c.id, c.text, "#000000", false, true, {}};
        EXPECT_EQ(c.texts->visibleText(line, strings), QString::fromUtf8(c.shown));
    }
    EXPECT_TRUE(shipped->isShipped());
    EXPECT_FALSE(asWritten->isShipped());
}

} // namespace
