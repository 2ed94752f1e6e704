// The terminal client on a save it cannot use as it is: it never starts a story over a save that
// is only out of reach, and keeps a damaged one beside the new story.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// Each test runs the real client as a separate process on temporary folders and judges it by its
// exit code, its output and the bytes it leaves on disk. The fixture's constructor lays out the
// resources; a test then puts the save into a bad state, takes a snapshot with files(), calls
// play() and looks at the disk again. Runs within a test share one root, so what one run writes is
// what the next one finds.
const QString client = QStringLiteral(VESPERHOLM_TERMINAL_CLIENT);
const QString fixture = QStringLiteral(VESPERHOLM_PIPELINE_FIXTURE);
// The game's interface tables, beside the fixture story's own.
const QString shipped = QStringLiteral(VESPERHOLM_PIPELINE_FIXTURE "/../../../../resources");

class SaveSafetyTest : public ::testing::Test {
public:
    SaveSafetyTest() {
        for (const char* language : {"en", "ru"}) {
            const QString strings = resources.path() + "/strings/" + language;
            // QFile::copy creates no folders, so the target folder has to be there first.
            QDir().mkpath(strings);
            QFile::copy(shipped + "/strings/" + language + "/Localizable.ts",
                        strings + "/Localizable.ts");
        }
        QFile::copy(fixture + "/strings/en/LocalizableStory.ts",
                    resources.path() + "/strings/en/LocalizableStory.ts");
    }

    QString home() const { return root.path() + "/home"; }
    QString database() const { return home() + "/records.sqlite"; }

    struct Run {
        int exitCode = -1;
        QString out, err;
    };
    Run play(const QString& language = "en_US.UTF-8") const {
        QProcess process;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VESPERHOLM_AUDIO", "silent");
        environment.insert("LANG", language);
        // These three outrank LANG in the usual locale lookup; left in place, the tester's own
        // settings could decide the language instead of the argument.
        environment.remove("LANGUAGE");
        environment.remove("LC_ALL");
        environment.remove("LC_MESSAGES");
        process.setProcessEnvironment(environment);
        process.start(client,
                      {"--data-root", home(), "--keychain", root.path() + "/keychain",
                       "--resources", resources.path(), "--story", fixture + "/Vesperholm.xml",
                       "--autopilot", "first", "--virtual-time"});
        // ASSERT_TRUE needs a function returning void, so a timeout is recorded here and the run
        // is still returned.
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    // Every file under the root with its content.
    std::map<QString, QByteArray> files() const {
        // Folders get no entry of their own, so an empty folder leaves no trace in the map.
        std::map<QString, QByteArray> found;
        QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // A file that cannot be opened still gets an entry, so it is not mistaken for a
            // missing one.
            found[file.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : "?";
        }
        return found;
    }
    // ReadWrite creates a missing file but does not truncate an existing one: only the bytes from
    // `at` on are replaced, and a longer file keeps its tail and length. The parent folder must
    // exist.
    static void write(const QString& path, const QByteArray& bytes, qint64 at = 0) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(at));
        file.write(bytes);
    }

    QTemporaryDir root;
    // Kept apart from root, so that files() does not list the resources and emptying root between
    // cases leaves them in place.
    QTemporaryDir resources;
};

struct OutOfReach {
    const char* label;
    std::function<void(SaveSafetyTest&)> make;
    const char* language;
    const char* says;
};

TEST_F(SaveSafetyTest, ASaveOutOfReachIsNeverStartedOver) {
    const OutOfReach cases[] = {
        {"records.sqlite is a folder",
         [](SaveSafetyTest& t) {
             ASSERT_TRUE(QDir().mkpath(t.database()));
             write(t.database() + "/inside", "kept");
         },
         "en_US.UTF-8", "cannot open your saved story"},
        {"the data root is a file",
         [](SaveSafetyTest& t) { write(t.home(), "a file, not a folder"); }, "en_US.UTF-8",
         "cannot open your saved story"},
        {"records.sqlite is a folder, in Russian",
         [](SaveSafetyTest& t) { ASSERT_TRUE(QDir().mkpath(t.database())); }, "ru_RU.UTF-8",
         "не удаётся открыть сохранённую историю"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // All cases share one fixture object, so each starts from an emptied root. The call
        // removes the folder itself too, hence the mkpath after it.
        QDir(root.path()).removeRecursively();
        QDir().mkpath(root.path());
        c.make(*this);
        const auto before = files();

        auto run = play(c.language);
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
        // The message must name the database path even when the obstacle is the data root above
        // it.
        EXPECT_TRUE(run.err.contains(database())) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains("deleted;")) << run.err.toStdString();
        EXPECT_FALSE(run.out.contains("new story")) << run.out.toStdString();
        EXPECT_FALSE(run.out.contains("Robert:")) << run.out.toStdString();
        // Nothing moved, changed or deleted; at most the language choice and the log are written.
        auto after = files();
        for (const auto& [path, bytes] : before)
            if (path != home() + "/logs/vesperholm-terminal.log") {
                // For a deleted file, operator[] yields empty bytes, which differ from content
                // such as "kept".
                EXPECT_EQ(after[path], bytes) << path.toStdString();
            }
        // The reverse check catches new files. In the Russian case `before` is empty, so a
        // database file put in place of the folder would show up only here.
        for (const auto& [path, bytes] : after)
            EXPECT_TRUE(before.count(path) || path == home() + "/Defaults.json" ||
                        path == home() + "/logs/vesperholm-terminal.log")
                << path.toStdString();
    }
}

TEST_F(SaveSafetyTest, ADamagedSaveIsKeptBesideTheNewStoryAndThePlayerIsTold) {
    // A complete first run leaves a real save to damage.
    auto first = play();
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    // SQLite's file header is the first 100 bytes, so this wipes the signature that marks the file
    // as a database.
    write(database(), QByteArray(100, 'x'));
    const QByteArray damaged = files()[database()];

    auto second = play();
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_TRUE(second.out.contains("[!] Your saved story could not be read"))
        << second.out.toStdString();
    EXPECT_EQ(second.out.count("[!]"), 1) << second.out.toStdString();
    EXPECT_TRUE(second.out.contains("— the end (1) —")) << "a new story was played";
    const QStringList kept = QDir(home()).entryList({"records.sqlite.damaged-*"}, QDir::Files);
    // Stops the test here unless there is exactly one copy, since kept[0] is read next.
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(files()[home() + "/" + kept[0]], damaged) << "kept byte for byte";
}

} // namespace
