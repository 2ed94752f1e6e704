// The watch on an author's story file: what a change, a broken save and an unchanged file lead to.

#include <PipelineTesting.h>

#include "StoryReload.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

using namespace pipeline_testing;
using namespace std::chrono_literals;

namespace {

// Keeps one StoryReload over a story path in the test's own data folder. Its three handlers write
// into heard, with the kind of answer as a prefix, so a test reads the outcome of a look as a list
// of strings.
class StoryFile : public PipelineTest {
protected:
    StoryFile() {
        QDir().mkpath(documents());
        // The Documents folder exists by now but the story file does not: a test starts with no
        // story of the author's until it calls write().
        reload = std::make_unique<StoryReload>(
            path(), strings,
            StoryReload::Handlers{
                [this] { heard << "changed"; },
                [this](const QString& message) { heard << "broken: " + message; },
                [this](const QString& message) { heard << "unchanged: " + message; }});
    }
    QString documents() const { return QDir(roots.dataFolder()).filePath("Documents"); }
    QString path() const { return QDir(documents()).filePath("Vesperholm.xml"); }
    static QByteArray fixture() {
        QFile file(QStringLiteral(VESPERHOLM_CHAT_FIXTURE "/Moods.xml"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // Replaces the whole file. QFile closes as it goes out of scope, so the bytes are on disk
    // before the caller's next check().
    void write(const QByteArray& data) {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data);
    }

    std::unique_ptr<StoryReload> reload;
    QStringList heard;
};

TEST_F(StoryFile, EachLookTellsWhatItFound) {
    // The argument tells whether somebody asked. A look nobody asked for stays silent when there
    // is nothing new; with true the same state is answered with "unchanged: ".
    reload->check(false);
    EXPECT_TRUE(heard.isEmpty()) << "no file of the author's: nothing to offer";
    reload->check(true);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_TRUE(heard.takeFirst().startsWith("unchanged: ")) << "asked, it says there is none";

    write(fixture());
    reload->check(false);
    EXPECT_EQ(heard.takeFirst(), "changed");

    // Makes the file as it now stands the one later looks compare with.
    reload->acceptCurrent(); // "not now", or the story now in play
    reload->check(false);
    EXPECT_TRUE(heard.isEmpty()) << "the same file again is no change";

    write("<map><node TEXT='half a save'");
    reload->check(false);
    ASSERT_EQ(heard.size(), 1);
    // The prefix "broken: " has 8 characters, so a size above 10 means that at least 3 characters
    // of message follow it.
    EXPECT_TRUE(heard.first().startsWith("broken: ") && heard.first().size() > 10)
        << heard.first().toStdString() << ": the checker's message";
}

// A save that the story check finds broken (as Freeplane writes the colours) is reported with the
// check's words, unless the author launched the game to play broken stories.
TEST_F(StoryFile, ASaveTheCheckFindsBrokenIsReportedNotOffered) {
    QByteArray lower = fixture();
    lower.replace("#FF0303", "#ff0303");
    write(lower);
    reload->check(false);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_TRUE(heard.first().startsWith("broken: ") && heard.first().contains("[colour-case]") &&
                heard.first().contains("vesperholm-story fix"))
        << heard.first().toStdString();
    heard.clear();
    // The file is not written again: the same bytes that were reported broken are now offered as a
    // change.
    reload->setPlayBroken(true);
    reload->check(false);
    EXPECT_EQ(heard, QStringList{"changed"});
}

TEST_F(StoryFile, ASaveIsSeenOnceItHasSettled) {
    write(fixture());
    // Accepting the first save leaves the edited one as the sole change to hear about.
    reload->acceptCurrent();
    QByteArray edited = fixture();
    edited.replace("</map>", "<!-- an author's note --></map>");
    write(edited);
    QElapsedTimer timer;
    timer.start();
    // Both clocks have to move: file notices reach the event loop in real time, while the test's
    // clock goes on 100 ms a pass. The loop ends at the first word heard or after 10 real seconds.
    while (heard.isEmpty() && timer.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        clock->advance(100ms);
        QThread::msleep(5);
    }
    EXPECT_EQ(heard, QStringList{"changed"}) << "one offer for a save, however many events it made";
}

} // namespace
