// The records under the chat's once-a-second tick: its two questions (the unseen messages and the
// unseen artefacts, by creation) on a long-played game, answered from memory; one upsert through
// the store; reading everything; and reading the whole store at launch.
#include "BenchSupport.h"

#include <daokit/Store.h>
#include <records/ArtifactsService.h>
#include <records/MessagesService.h>
#include <records/Records.h>

#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace bench {
namespace {

using namespace vesperholm;

constexpr int recordSizes[] = {10000, 100000};
constexpr int unseenMessages = 5;
constexpr int unseenArtifacts = 2;

struct Database {
    QTemporaryDir folder; // first, so that it goes after the store is closed
    std::shared_ptr<daokit::Store> store;
    std::shared_ptr<Records> records;
    std::unique_ptr<MessagesService> messages;
    std::unique_ptr<ArtifactsService> artifacts;
    int artifactCount = 0;
};

QDateTime dateOf(int i) {
    return QDateTime::fromMSecsSinceEpoch(1767225600000 + qint64(i) * 1500, Qt::UTC);
}

// Every record seen but the newest few, as in a game whose chat keeps up; made once per size, each
// kind in one transaction.
const Database& databaseOf(int count) {
    static std::map<int, std::unique_ptr<Database>> cache;
    auto& slot = cache[count];
    if (slot) return *slot;
    slot = std::make_unique<Database>();
    auto& db = *slot;
    db.store = daokit::Store::forConfiguration({db.folder.path() + "/records.sqlite"});
    db.records = Records::open(db.store).result().value();
    db.messages = std::make_unique<MessagesService>(db.records);
    db.artifacts = std::make_unique<ArtifactsService>(db.records);

    static const TellerType tellers[] = {TellerType::robert, TellerType::robert, TellerType::robert,
                                         TellerType::me, TellerType::system};
    std::vector<Message> messages;
    messages.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        std::string id = "ID_" + std::to_string(i);
        Message m{id,
                  id,
                  "A line of the story, number " + std::to_string(i) + ", as long as most.",
                  "",
                  i < count - unseenMessages,
                  true,
                  dateOf(i)};
        m.setType(tellers[i % 5]);
        messages.push_back(std::move(m));
    }
    db.messages->save(messages).result();

    db.artifactCount = count / 50;
    std::vector<Artifact> artifacts;
    for (int i = 0; i < db.artifactCount; ++i) {
        std::string id = "ID_A" + std::to_string(i);
        artifacts.push_back({id, id,
                             i % 3 ? "item." + std::to_string(i) : "music." + std::to_string(i % 7),
                             true, i < db.artifactCount - unseenArtifacts, dateOf(i * 50)});
    }
    db.artifacts->save(artifacts).result();
    return db;
}

// What the tick reads, from memory.
void tickQueries(benchmark::State& state) {
    const auto& db = databaseOf(int(state.range(0)));
    if (db.messages->getUnseen().size() != unseenMessages ||
        db.artifacts->getUnseen().size() != unseenArtifacts)
        return state.SkipWithError("the database holds other unseen records");
    for (auto _ : state) {
        auto messages = db.messages->getUnseen();
        auto artifacts = db.artifacts->getUnseen();
        benchmark::DoNotOptimize(messages.data());
        benchmark::DoNotOptimize(artifacts.data());
    }
}

void upsert(benchmark::State& state) {
    const auto& db = databaseOf(int(state.range(0)));
    Message m = db.messages->getAll().at(7);
    int round = 0;
    for (auto _ : state) {
        m.text = "edited " + std::to_string(++round);
        benchmark::DoNotOptimize(db.messages->save({m}).result().ok());
    }
}

void getAll(benchmark::State& state) {
    const auto& db = databaseOf(int(state.range(0)));
    for (auto _ : state) {
        if (db.messages->getAll().size() != std::size_t(state.range(0)))
            return state.SkipWithError("getAll lost messages");
    }
}

// A launch's one read of everything stored, into memory.
void openAll(benchmark::State& state) {
    const auto& db = databaseOf(int(state.range(0)));
    const QString path = db.store->configuration().path;
    // A store of its own, so the live records of the others are not what is found.
    QTemporaryDir copy;
    const QString copied = copy.path() + "/records.sqlite";
    db.store->write({}).result(); // everything before it is in the file
    if (!QFile::copy(path, copied) ||
        (QFile::exists(path + "-wal") && !QFile::copy(path + "-wal", copied + "-wal")))
        return state.SkipWithError("the database could not be copied");
    auto store = daokit::Store::forConfiguration({copied});
    for (auto _ : state) {
        auto opened = Records::open(store).result();
        if (!opened || opened.value()->messages().size() != std::size_t(state.range(0)))
            return state.SkipWithError("the records did not read back whole");
    }
}

const Registrar recordsBenchmarks([] {
    for (int n : recordSizes) {
        registrations().push_back(
            {"records_tick_queries", tickQueries, n, benchmark::kMicrosecond});
        registrations().push_back({"records_open", openAll, n, benchmark::kMillisecond});
        registrations().push_back({"records_upsert", upsert, n, benchmark::kMicrosecond});
        registrations().push_back({"records_get_all", getAll, n, benchmark::kMillisecond});
    }
    // An absolute figure: the tick must stay far below its one-second period on any phone.
    figures().push_back(
        {"tick_queries_100k_ms", {{"records_tick_queries/100000", 1.0}}, "", "<= 0.1"});
});

} // namespace
} // namespace bench
