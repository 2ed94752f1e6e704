#include <story/NodaTranslator.h>
#include <story/XMLDataProvider.h>

#include <TemporaryRoots.h>
#include <treeloom/Treeloom.h>
#include <settings/DefaultsStore.h>
#include <utilities/Language.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vesperholm;

namespace {

const char* story(const char* startText) {
    static std::string xml;
    xml = std::string(R"(<map><node ID="c" TEXT="c"><node ID="start" TEXT=")") + startText +
          R"("><node ID="r1" TEXT="Hello?"/></node></node></map>)";
    return xml.c_str();
}

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Temporary data, keychain and resource roots.
class StorySource : public ::testing::Test {
protected:
    XMLDataProvider provider() const {
        return XMLDataProvider(roots.roots().documentsFolder(), resources.path());
    }

    TemporaryRoots roots;
    QTemporaryDir resources;
};

TEST_F(StorySource, TheShippedStoryServesWhenTheDocumentsHaveNone) {
    write(resources.path() + "/Vesperholm.xml", story("shipped"));
    auto loaded = provider().load();
    ASSERT_TRUE(loaded.ok());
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
        QFile huge(provider.gameDocumentsPath);
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(XMLDataProvider::maximumStoryBytes + 4096));
    }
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
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : {QStringLiteral("/dev/zero"), pipe, scratch.path()}) {
        SCOPED_TRACE(path.toStdString());
        auto read = XMLDataProvider::readStoryFile(path);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().kind(), Error::Kind::invalid);
        EXPECT_EQ(read.error().message(),
                  path.toStdString() + " is not a regular file (a pipe, a device or a folder); a story is read from a file");

        // Where the author's story goes, the same: said, not passed over for the shipped one.
        XMLDataProvider provider = this->provider();
        QDir().mkpath(QFileInfo(provider.gameDocumentsPath).path());
        QFile::remove(provider.gameDocumentsPath);
        ASSERT_TRUE(QFile::link(path, provider.gameDocumentsPath));
        write(resources.path() + "/Vesperholm.xml", story("shipped"));
        auto loaded = provider.load();
        ASSERT_FALSE(loaded.ok());
        EXPECT_NE(loaded.error().message().find("is not a regular file"), std::string::npos)
            << loaded.error().message();
    }
}

TEST_F(StorySource, NoStoryOrABrokenOneIsNamedWithItsFault) {
    XMLDataProvider provider = this->provider();
    auto missing = provider.load();
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().kind(), Error::Kind::unavailable);
    EXPECT_NE(missing.error().message().find(provider.shippedStoryPath.toStdString()), std::string::npos);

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
                                       <n ID="m" TEXT="Hi &lt;x&gt;" COLOR="#FF0303"/></r>)")["r"].element();
    std::vector<plotwheel::XMLNodeElement> nodes;
    for (const auto& e : root->xmlChildren()) nodes.push_back(*plotwheel::XMLNodeElement::fromElement(e));
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC);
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
    EXPECT_EQ(std::get<Message>(records[2]), (Message{"m", "m", "Hi <x>", "#FF0303", false, true, at}));
}

TEST_F(StorySource, VisibleTextComesFromTheStoryTable) {
    write(resources.path() + "/strings/en/LocalizableStory.ts", R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="2.1" language="en"><context><name>LocalizableStory</name>
<message id="r1"><source>Hello? &lt;x&gt;</source><translation>Hello? Anyone there?</translation></message>
</context></TS>)");
    Language::use(resources.path() + "/strings",
                  settings::DefaultsStore::standard(roots.dataFolder()));
    Language::setPreferredLanguagesSource([] { return QStringList{"en-GB"}; });
    Message line{"r1", "r1", "Hello? <x>", "#000000", false, true, {}};
    EXPECT_EQ(localizedText(line), "Hello? Anyone there?");
    line.id = "r2"; // no entry: the node's identifier shows
    EXPECT_EQ(localizedText(line), "r2");
    for (const char* own : {"<auto>", ""}) {
        line.text = own;
        EXPECT_EQ(localizedText(line), own);
    }
    Language::setPreferredLanguagesSource(nullptr);
    Language::use({}, nullptr);
}

} // namespace
