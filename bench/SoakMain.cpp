// Plays the shipped story over and over in one process, as a player who never quits: seeded
// random answers, Robert's absences cut short with the rewind button, and at each ending the
// ending's own "start over", which wipes the chat records. Time is virtual, the record store is
// the real SQLite one in a temporary data root. After the warm-up and at the end it measures the
// resident memory, the database's size and the records it keeps, and counts every warning
// logged; a memory or database that keeps growing, or any warning, shows here long before a
// player would notice.

#include "ShippedGame.h"

#include <chat/ChatCellViewModels.h>
#include <chat/ChatPresenter.h>
#include <locator/ServiceLocator.h>
#include <plotwheel/Diagnostics.h>
#include <records/DatabaseHelper.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <random>
#include <string>
#include <vector>

using namespace vesperholm;

namespace {

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

// Every warning (or worse) from any thread: the store logs its failures from its own.
struct Warnings {
    std::mutex lock;
    int count = 0;
    QStringList first;
} warnings;

void countWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    std::lock_guard guard(warnings.lock);
    ++warnings.count;
    if (warnings.first.size() < 5)
        warnings.first.append((context.category && qstrcmp(context.category, "default") != 0
                                   ? QString::fromLatin1(context.category) + QStringLiteral(": ")
                                   : QString()) +
                              message);
}

double residentMegabytes() {
    long size = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The database as SQLite sees it through a reader of its own: its pages (the write-ahead log
// included, so checkpoint timing does not move the figure) and the rows of each table.
struct Database {
    qint64 pageSize = 0;
    qint64 pages = 0;
    qint64 freePages = 0;
    qint64 objects = 0; // tables and indexes: each may hold a page it does not fill
    qint64 records = 0;
    qint64 fileBytes = 0, walBytes = 0;
    QString perTable;
    bool ok = false;

    qint64 bytes() const { return pages * pageSize; }
};

qint64 number(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    qint64 value = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

Database inspect(const QString& path) {
    Database found;
    found.fileBytes = QFileInfo(path).size();
    found.walBytes = QFileInfo(path + QStringLiteral("-wal")).size();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return found;
    }
    found.pageSize = number(db, "PRAGMA page_size");
    found.pages = number(db, "PRAGMA page_count");
    found.freePages = number(db, "PRAGMA freelist_count");
    found.objects =
        number(db, "SELECT count(*) FROM sqlite_master WHERE type IN ('table', 'index')");
    std::vector<std::string> tables;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name",
                           -1, &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    found.ok = found.pageSize > 0 && found.pages >= 0 && !tables.empty();
    for (const auto& table : tables) {
        const qint64 rows = number(db, "SELECT count(*) FROM \"" + table + "\"");
        found.ok = found.ok && rows >= 0;
        found.records += std::max<qint64>(rows, 0);
        found.perTable += QStringLiteral(" %1 %2").arg(QString::fromStdString(table)).arg(rows);
    }
    sqlite3_close(db);
    return found;
}

struct Sample {
    int answers = 0;
    double residentMb = 0;
    Database db;
    qint64 peakRecords = 0; // the most records kept so far: the file never gives pages back
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("soak"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Plays the shipped story over and over in virtual time and checks that "
                       "memory and the record database stay level."));
    parser.addHelpOption();
    QCommandLineOption answersOption("answers", "Answers to give in all.", "n", "10000");
    QCommandLineOption warmUpOption("warm-up", "Answers before the first measurement.", "n",
                                    "1000");
    QCommandLineOption seedOption("seed", "Seed of the answers' random choice.", "n", "1");
    QCommandLineOption resourcesOption(
        "resources", "The shipped resources (else $VESPERHOLM_RESOURCES).", "dir");
    parser.addOptions({answersOption, warmUpOption, seedOption, resourcesOption});
    parser.process(app);
    const int target = parser.value(answersOption).toInt();
    const int warmUp = parser.value(warmUpOption).toInt();
    bool seedOk = false;
    const unsigned seed = parser.value(seedOption).toUInt(&seedOk);
    if (target <= 0 || warmUp <= 0 || warmUp >= target || !seedOk) {
        QTextStream(stderr)
            << "soak: --answers and --warm-up take whole numbers, warm-up < answers, "
               "--seed a whole number"
            << Qt::endl;
        return 2;
    }

    qInstallMessageHandler(countWarnings);
    // The engine's diagnostic lines, thousands a playthrough, are only counted.
    std::atomic<long> diagnostics = 0;
    plotwheel::setDiagnosticSink([&diagnostics](const std::string&) { ++diagnostics; });
    auto alerts = std::make_shared<bench::FirstButton>();
    QString databasePath;
    auto game = bench::ShippedGame::open(
        QStringLiteral("soak"), parser.value(resourcesOption),
        [alerts](ServiceLocator::Options& services) { services.alerts = alerts; },
        [&databasePath](const QString& dataFolder) {
            databasePath = DatabaseHelper::configuration(dataFolder).path;
            // Product analytics on, as where a key is configured, so every call reaches all three
            // logs (they are files under the data root; nothing is sent).
            QDir(dataFolder).mkpath(QStringLiteral("analytics"));
            QFile config(QDir(dataFolder).filePath(QStringLiteral("analytics/config.json")));
            if (config.open(QIODevice::WriteOnly))
                config.write(R"({"productAnalyticsKey": "0123456789abcdef0123456789abcdef"})");
        });
    if (!game) return 2;
    auto& clock = game->clock;
    auto& chat = game->chat;
    game->begin();

    std::mt19937 random(seed);
    int answered = 0, playthroughs = 0;
    bool restarting = false;
    qint64 peakRecords = 0;
    Sample warm, end;
    auto sample = [&](Sample& into) {
        clock->settle();
        into.answers = answered;
        into.residentMb = residentMegabytes();
        into.db = inspect(databasePath);
        peakRecords = std::max(peakRecords, into.db.records);
        into.peakRecords = peakRecords;
    };

    QElapsedTimer real;
    real.start();
    const QDateTime began = clock->now();
    // A story that stops offering answers would spin here for ever.
    const QDateTime giveUp = began.addDays(qint64(target) / 10 + 30);
    while (answered < target && clock->now() < giveUp && clock->runNext()) {
        if (game->endOffline()) continue;
        if (!chat->reachedEnd->value()) restarting = false;
        if (chat->reachedEnd->value() && !restarting) {
            // The most the records hold: each playthrough's end, just before the wipe.
            peakRecords = std::max(peakRecords, inspect(databasePath).records);
            for (const auto& entry : bench::entriesOf<EndCellViewModel>(*chat))
                if (entry->id == "restartFromBegining" && entry->didSelectHandler) {
                    restarting = true;
                    ++playthroughs;
                    entry->didSelectHandler(nullptr);
                }
            continue;
        }
        const auto offered = game->offered();
        if (offered.empty()) continue;
        const auto pick = std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(random);
        if (!game->tap(offered, pick)) continue;
        if (++answered == warmUp) sample(warm);
    }
    const bool finished = answered >= target;
    sample(end);
    const double storyDays = double(began.secsTo(clock->now())) / 86400.0;

    game->close();

    auto kib = [](qint64 bytes) { return QString::number(double(bytes) / 1024.0, 'f', 1); };
    out() << "soak: " << answered << " answers, " << playthroughs << " playthroughs restarted, "
          << QString::number(storyDays, 'f', 1) << " days of story time in "
          << QString::number(double(real.elapsed()) / 1000.0, 'f', 1) << " s, " << alerts->shown
          << " alerts answered, " << diagnostics.load() << " engine diagnostic lines" << Qt::endl;
    out() << "soak: resident memory " << QString::number(warm.residentMb, 'f', 1)
          << " MB after answer " << warm.answers << ", " << QString::number(end.residentMb, 'f', 1)
          << " MB after answer " << end.answers << Qt::endl;
    for (const auto* at : {&warm, &end})
        out() << "soak: database after answer " << at->answers << ": " << kib(at->db.bytes())
              << " KiB (" << at->db.pages << " pages of " << at->db.pageSize << " B, "
              << at->db.freePages << " free; file " << kib(at->db.fileBytes) << " KiB, log "
              << kib(at->db.walBytes) << " KiB), records" << at->db.perTable << ", "
              << at->peakRecords << " at most so far" << Qt::endl;

    // Without vacuuming the file never shrinks, so it may follow the most records kept at any
    // point: it may grow as that peak grew, plus a page per table or index each may leave unfilled.
    const double recordGrowth =
        warm.peakRecords > 0 ? std::max(1.0, double(end.peakRecords) / double(warm.peakRecords))
                             : 1.0;
    const qint64 allowed =
        qint64(double(warm.db.bytes()) * recordGrowth) + end.db.objects * end.db.pageSize;
    const bool dbLevel = warm.db.ok && end.db.ok && end.db.bytes() <= allowed;
    out() << "soak: database grew x"
          << QString::number(
                 warm.db.bytes() > 0 ? double(end.db.bytes()) / double(warm.db.bytes()) : 0, 'f', 3)
          << ", most records kept x" << QString::number(recordGrowth, 'f', 3) << "; at most "
          << kib(allowed) << " KiB allowed, " << kib(end.db.bytes()) << " KiB used"
          << (dbLevel ? "" : " — TOO BIG") << Qt::endl;

    int warningCount = 0;
    {
        std::lock_guard guard(warnings.lock);
        warningCount = warnings.count;
        for (const auto& line : warnings.first)
            out() << "soak: warning: " << line << Qt::endl;
    }
    out() << "soak: warnings " << warningCount << " target 0" << Qt::endl;
    if (!finished)
        out() << "soak: the story stopped offering answers after " << answered << Qt::endl;

    const double growth =
        warm.residentMb > 0 ? (end.residentMb - warm.residentMb) / warm.residentMb * 100.0 : 0;
    out() << "figure soak_rss_growth_pct " << QString::number(growth, 'f', 1) << " % target <= 10"
          << Qt::endl;
    qInstallMessageHandler(nullptr);
    plotwheel::setDiagnosticSink({});
    return finished && dbLevel && warningCount == 0 ? 0 : 1;
}
