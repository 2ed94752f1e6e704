#include "daokit/Store.h"

#include <async/ThreadName.h>

#include "Connection.h"

#include <async/Hops.h>
#include <async/InFlight.h>
#include <async/Scheduler.h>
#include <dataroot/DataRoot.h>

#include <sqlite3.h>

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace vesperholm::daokit {

namespace {

struct Registry {
    std::mutex lock;
    std::map<QString, std::weak_ptr<Store>> stores;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

QString canonical(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

// One warning per kind of failure: a caller that retries a failing write every second (or every
// virtual second) must not flood the log. An operation that succeeds again is forgotten, so a later
// failure of it is reported anew.
class FailureLog {
public:
    void failed(const std::string& what, const std::string& error) {
        {
            std::lock_guard guard(lock_);
            auto [found, fresh] = reported_.try_emplace(what, error);
            if (!fresh) {
                if (found->second == error) return;
                found->second = error;
            }
            any_.store(true);
        }
        QString line = QString::fromStdString("daokit: " + what + " failed: " + error);
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        qWarning().noquote() << line;
    }
    // `what` is only worked out when something has failed before.
    template <class Describe> void succeeded(Describe what) {
        if (!any_.load()) return;
        std::lock_guard guard(lock_);
        reported_.erase(what());
        any_.store(!reported_.empty());
    }

private:
    std::mutex lock_;
    std::map<std::string, std::string> reported_; // operation → the error last logged for it
    std::atomic<bool> any_{false};
};

std::string where(const std::optional<Filter>& filter) {
    return filter ? " where " + filter->description() : std::string();
}

} // namespace

struct Store::Private {
    Configuration configuration;
    FailureLog failures;

    std::mutex lock;
    std::condition_variable wake;    // work queued, or stopping
    std::condition_variable written; // a write has finished
    std::deque<std::pair<std::function<void()>, bool>> queue;
    bool stopping = false;
    std::uint64_t writesAsked = 0;
    std::uint64_t writesDone = 0;
    std::vector<std::unique_ptr<Connection>> idleReaders;
    std::atomic<int> generation{0};
    std::thread thread;

    // Touched only on the store's thread.
    std::unique_ptr<Connection> own;
    std::vector<WriteObserver> writeObservers; // guarded by lock

    void wrote(const Schema& schema, const std::vector<Row>& rows) {
        std::vector<WriteObserver> observers;
        {
            std::lock_guard guard(lock);
            observers = writeObservers;
        }
        for (const auto& observer : observers) observer(schema, rows);
    }

    bool onStoreThread() const { return std::this_thread::get_id() == thread.get_id(); }

    void run() {
        std::unique_lock guard(lock);
        for (;;) {
            wake.wait(guard, [&] { return stopping || !queue.empty(); });
            if (queue.empty()) break; // stopping, with everything asked for done
            auto [work, writes] = std::move(queue.front());
            queue.pop_front();
            guard.unlock();
            work();
            work = nullptr;
            guard.lock();
            if (writes) {
                ++writesDone;
                written.notify_all();
            }
            async::workDone();
        }
        own.reset();
    }

    void enqueue(std::function<void()> work, bool writes) {
        {
            std::lock_guard guard(lock);
            queue.emplace_back(async::carryingHop(std::move(work)), writes);
            if (writes) ++writesAsked;
            async::workHandedOver();
        }
        wake.notify_one();
    }

    Connection* ownConnection(std::string& error) {
        int current = generation.load();
        if (own && own->generation != current) own.reset();
        if (!own) {
            own = Connection::open(configuration.path, error);
            if (own) own->generation = current;
        }
        return own.get();
    }

    std::unique_ptr<Connection> reader(std::string& error) {
        int current = generation.load();
        std::unique_ptr<Connection> stale;
        {
            std::lock_guard guard(lock);
            while (!idleReaders.empty()) {
                auto connection = std::move(idleReaders.back());
                idleReaders.pop_back();
                if (connection->generation == current) return connection;
                stale = std::move(connection);
            }
        }
        auto connection = Connection::open(configuration.path, error);
        if (connection) connection->generation = current;
        return connection;
    }

    void giveBack(std::unique_ptr<Connection> connection) {
        std::lock_guard guard(lock);
        if (connection->generation == generation.load())
            idleReaders.push_back(std::move(connection));
    }

    // What was written before a read must be there to read.
    void waitForEarlierWrites() {
        if (onStoreThread()) return;
        std::unique_lock guard(lock);
        std::uint64_t target = writesAsked;
        written.wait(guard, [&] { return writesDone >= target; });
    }

    void closeConnections() {
        ++generation;
        std::vector<std::unique_ptr<Connection>> idle;
        {
            std::lock_guard guard(lock);
            idle.swap(idleReaders);
        }
        idle.clear();
        if (onStoreThread()) {
            own.reset();
            return;
        }
        std::promise<void> closed;
        enqueue(
            [this, &closed] {
                own.reset();
                closed.set_value();
            },
            false);
        closed.get_future().wait();
    }
};

Store::Store(Configuration configuration) : d_(std::make_shared<Private>()) {
    d_->configuration = std::move(configuration);
    d_->thread = std::thread([d = d_] {
        async::nameThisThread("db");
        Connection::markStoreThread();
        d->run();
    });
}

Store::~Store() {
    {
        std::lock_guard guard(d_->lock);
        d_->stopping = true;
    }
    d_->wake.notify_all();
    // A last release from a callback on the store's own thread cannot wait for that thread.
    if (d_->onStoreThread())
        d_->thread.detach();
    else
        d_->thread.join();
}

std::shared_ptr<Store> Store::forConfiguration(const Configuration& configuration) {
    QString path = canonical(configuration.path);
    auto& r = registry();
    std::lock_guard guard(r.lock);
    auto& slot = r.stores[path];
    if (auto live = slot.lock()) return live;
    std::shared_ptr<Store> store(new Store(Configuration{path}));
    slot = store;
    return store;
}

const Configuration& Store::configuration() const {
    return d_->configuration;
}

void Store::persist(const Schema& schema, std::vector<Row> rows, std::function<void()> stored,
                    std::function<void()> failed) {
    d_->enqueue(
        [d = d_.get(), schema, rows = std::move(rows), stored = std::move(stored),
         failed = std::move(failed)] {
            std::string error;
            Connection* connection = d->ownConnection(error);
            if (connection && connection->persist(schema, rows, error)) {
                d->failures.succeeded([&] { return "persist into " + schema.table; });
                d->wrote(schema, rows);
                stored();
            } else {
                d->failures.failed("persist into " + schema.table, error);
                if (failed) failed();
            }
        },
        true);
}

void Store::fetch(const Schema& schema, std::optional<Filter> filter,
                  std::function<void(std::vector<Row>)> fetched, std::function<void()> failed) {
    d_->enqueue(
        [d = d_.get(), schema, filter = std::move(filter), fetched = std::move(fetched),
         failed = std::move(failed)] {
            std::string error;
            std::vector<Row> rows;
            Connection* connection = d->ownConnection(error);
            if (connection && connection->fetch(schema, filter, rows, error)) {
                d->failures.succeeded([&] { return "fetch from " + schema.table + where(filter); });
                fetched(std::move(rows));
            } else {
                d->failures.failed("fetch from " + schema.table + where(filter), error);
                if (failed) failed();
            }
        },
        false);
}

void Store::erase(const Schema& schema, std::optional<Filter> filter,
                  std::function<void()> erased, std::function<void()> failed) {
    d_->enqueue(
        [d = d_.get(), schema, filter = std::move(filter), erased = std::move(erased),
         failed = std::move(failed)] {
            std::string error;
            Connection* connection = d->ownConnection(error);
            if (connection && connection->erase(schema, filter, error)) {
                d->failures.succeeded([&] { return "erase from " + schema.table + where(filter); });
                d->wrote(schema, {});
                erased();
            } else {
                d->failures.failed("erase from " + schema.table + where(filter), error);
                if (failed) failed();
            }
        },
        true);
}

std::optional<std::vector<Row>> Store::fetchNow(const Schema& schema,
                                                const std::optional<Filter>& filter) {
    d_->waitForEarlierWrites();
    std::string error;
    std::vector<Row> rows;
    auto connection = d_->reader(error);
    bool fetched = connection && connection->fetch(schema, filter, rows, error);
    if (connection) d_->giveBack(std::move(connection));
    if (fetched) {
        d_->failures.succeeded([&] { return "fetch now from " + schema.table + where(filter); });
        return rows;
    }
    d_->failures.failed("fetch now from " + schema.table + where(filter), error);
    return std::nullopt;
}

Store::Steps Store::steps() {
    const auto taken = Connection::steps();
    return {taken.all, taken.offStoreThread};
}

void Store::observeWrites(WriteObserver observer) {
    std::lock_guard guard(d_->lock);
    d_->writeObservers.push_back(std::move(observer));
}

Store::Health Store::check(const Configuration& configuration, std::chrono::milliseconds lockWait) {
    std::string error;
    int code = SQLITE_OK;
    auto connection =
        Connection::open(canonical(configuration.path), error, &code, int(lockWait.count()));
    if (connection && connection->quickCheck(error, &code)) return {};
    Health health;
    health.error = error.empty() ? sqlite3_errstr(code) : error;
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        health.verdict = Health::Verdict::damaged;
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        health.verdict = Health::Verdict::unavailable;
        health.locked = true;
        break;
    default:
        // A full disk, a missing or unwritable folder, an I/O error: nothing wrong with the file.
        health.verdict = Health::Verdict::unavailable;
    }
    return health;
}

std::optional<QString> Store::setAside(const Configuration& configuration, std::string* error) {
    const QString path = canonical(configuration.path);
    std::shared_ptr<Store> live;
    {
        auto& r = registry();
        std::lock_guard guard(r.lock);
        auto found = r.stores.find(path);
        if (found != r.stores.end()) live = found->second.lock();
    }
    if (!QFileInfo::exists(path)) {
        if (error) *error = "there is no file to move aside";
        return std::nullopt;
    }
    if (live) live->d_->closeConnections();

    // The journals go first: a main file moved without its journal would leave the journal to be
    // replayed into the next file made at the old name.
    const std::vector<const char*> suffixes = {"-wal", "-shm", "-journal", ""};
    QStringList names;
    for (const char* suffix : suffixes) names << QLatin1String(suffix);
    const QString kept = dataroot::keptAsidePath(path, async::Scheduler::shared().now(), names);
    std::vector<const char*> moved;
    for (const char* suffix : suffixes) {
        QFile file(path + QLatin1String(suffix));
        if (!file.exists()) continue;
        if (file.rename(kept + QLatin1String(suffix))) {
            moved.push_back(suffix);
            continue;
        }
        if (error)
            *error = QStringLiteral("%1 could not be moved aside: %2")
                         .arg(file.fileName(), file.errorString())
                         .toStdString();
        for (const char* back : moved)
            QFile::rename(kept + QLatin1String(back), path + QLatin1String(back));
        return std::nullopt;
    }
    return kept;
}

void Store::removeFiles(const Configuration& configuration) {
    QString path = canonical(configuration.path);
    std::shared_ptr<Store> live;
    {
        auto& r = registry();
        std::lock_guard guard(r.lock);
        auto found = r.stores.find(path);
        if (found != r.stores.end()) live = found->second.lock();
    }
    // A connection closed after its file is gone would take the new file's journal with it.
    if (live) live->d_->closeConnections();
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace vesperholm::daokit
