#include "daokit/Store.h"

#include "Connection.h"

#include <async/Hops.h>
#include <async/InFlight.h>
#include <async/Scheduler.h>
#include <async/ThreadName.h>
#include <dataroot/DataRoot.h>

#include <sqlite3.h>

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace vesperholm::daokit {

namespace {

using namespace std::chrono_literals;

// A connection of the store's own gives up on a lock held elsewhere after this long; the write
// then waits and is tried again, so the store's thread is never held for long.
constexpr int ownBusyMilliseconds = 250;

struct Registry {
    std::mutex lock;
    std::map<QString, std::weak_ptr<Store>> stores;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

// Makes a relative path absolute so that both spellings give the same registry key. It does not
// need the file to exist and does not resolve symbolic links.
QString canonical(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

std::shared_ptr<Store> liveStore(const QString& path) {
    auto& r = registry();
    std::lock_guard guard(r.lock);
    auto found = r.stores.find(path);
    return found != r.stores.end() ? found->second.lock() : nullptr;
}

void warn(QString line) {
    qWarning().noquote() << line.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// One warning per kind of failure: a caller that retries a failing read every second (or every
// virtual second) must not flood the log. An operation that succeeds again is forgotten, so a
// later failure of it is reported anew.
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
            any_ = true;
        }
        warn(QString::fromStdString("daokit: " + what + " failed: " + error));
    }
    // `what` is only worked out when something has failed before.
    template <class Describe> void succeeded(Describe what) {
        std::lock_guard guard(lock_);
        if (!any_) return;
        reported_.erase(what());
        any_ = !reported_.empty();
    }

private:
    std::mutex lock_;
    std::map<std::string, std::string> reported_; // operation → the error last logged for it
    bool any_ = false;
};

// The operand is part of the text, so reads of two different ids count as two kinds of failure.
std::string where(const std::optional<Filter>& filter) {
    return filter ? " where " + filter->description() : std::string();
}

std::string describe(const Transaction& transaction) {
    std::string out;
    for (const auto& change : transaction.changes()) {
        if (!out.empty()) out += ", ";
        out += change.erase ? "erase from " + change.schema.table + where(change.filter)
                            : "persist into " + change.schema.table;
    }
    return out.empty() ? "an empty write" : out;
}

// SQLite's extended result code (with the system's error number behind it, when there is one) as
// the one failure type.
Error errorOf(int code, std::string message, int systemError = 0) {
    using Kind = Error::Kind;
    if (message.empty()) message = sqlite3_errstr(code);
    // An I/O error says more through the system's error number, or, for the shared-memory index
    // that could not grow, through SQLite's own code.
    if ((code & 0xff) == SQLITE_IOERR) {
        if (systemError == ENOSPC || systemError == EDQUOT || code == SQLITE_IOERR_SHMSIZE)
            return {Kind::full, std::move(message)};
        if (systemError == EROFS || systemError == EACCES || systemError == EPERM)
            return {Kind::readOnly, std::move(message)};
    }
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {Kind::locked, std::move(message)};
    case SQLITE_FULL:
        return {Kind::full, std::move(message)};
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return {Kind::readOnly, std::move(message)};
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_PROTOCOL:
        return {Kind::unavailable, std::move(message)};
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_SCHEMA:
    case SQLITE_ERROR: // what the file holds does not fit: a table without the expected columns
        return {Kind::damaged, std::move(message)};
    default:
        return {Kind::invalid, std::move(message)};
    }
}

} // namespace

struct Store::Private : std::enable_shared_from_this<Private> {
    // One piece of the store's work. `run` answers false when it must wait and be tried again;
    // `abandon` answers its caller when the store closes first.
    struct Job {
        std::function<bool()> run;
        std::function<void()> abandon;
        async::Hop hop;
        bool urgent = false; // runs even while a write waits (closing the connections)
    };

    Configuration configuration;
    FailureLog failures;

    std::mutex lock;
    std::condition_variable wake;
    std::deque<Job> queue;
    bool stopping = false;
    bool waiting = false; // the write at the head waits for its next try
    bool running = false;
    bool counted = false; // holds one count of the program's work in flight
    std::vector<HealthObserver> healthObservers;
    std::atomic<int> generation{0};
    std::thread thread;

    // Touched only on the store's thread.
    std::unique_ptr<Connection> own;
    int tries = 0;                  // of the write waiting now
    std::optional<Error> waitingOn; // what it waits on, as last told

    bool onStoreThread() const { return std::this_thread::get_id() == thread.get_id(); }

    // Under the lock, after every change: counted while it has work it can do now. A write that
    // waits is not, or a virtual clock could never move on to its next try.
    void recount() {
        const bool busy =
            !stopping && (running || (!queue.empty() && (!waiting || queue.front().urgent)));
        if (busy == counted) return;
        counted = busy;
        if (busy)
            async::workHandedOver();
        else
            async::workDone();
    }

    void enqueue(std::function<bool()> run, std::function<void()> abandon, bool urgent = false) {
        {
            std::lock_guard guard(lock);
            Job job{std::move(run), std::move(abandon), async::currentHop(), urgent};
            if (urgent)
                queue.push_front(std::move(job));
            else
                queue.push_back(std::move(job));
            recount();
        }
        wake.notify_one();
    }

    void run() {
        std::unique_lock guard(lock);
        for (;;) {
            wake.wait(guard, [&] {
                return stopping || (!queue.empty() && (!waiting || queue.front().urgent));
            });
            if (queue.empty()) break; // stopping, with everything asked for done
            if (stopping && waiting && !queue.front().urgent) {
                // What waits on a failure is not tried again once the store closes.
                std::deque<Job> left;
                left.swap(queue);
                guard.unlock();
                for (auto& job : left)
                    if (job.abandon) job.abandon();
                guard.lock();
                break;
            }
            Job job = std::move(queue.front());
            queue.pop_front();
            running = true;
            recount();
            guard.unlock();
            bool done;
            {
                async::HopScope scope(job.hop);
                done = job.run();
            }
            guard.lock();
            running = false;
            if (!done) {
                // Back at the head, behind only what must run even while it waits.
                auto at = std::find_if(queue.begin(), queue.end(),
                                       [](const Job& j) { return !j.urgent; });
                queue.insert(at, std::move(job));
                waiting = true;
                scheduleTry();
            }
            job = {};
            recount();
        }
        recount();
        guard.unlock();
        own.reset();
    }

    // Under the lock: the write at the head is tried again after a pause that doubles each time.
    void scheduleTry() {
        const auto pause = std::min<std::chrono::milliseconds>(
            longestPause, 100ms * (1LL << std::min(tries - 1, 10)));
        std::weak_ptr<Private> weak = weak_from_this();
        async::Scheduler::shared().after(pause, std::weak_ptr<const void>(weak), [weak] {
            if (auto self = weak.lock()) self->tryAgain();
        });
    }

    void tryAgain() {
        {
            std::lock_guard guard(lock);
            waiting = false;
            recount();
        }
        wake.notify_one();
    }

    void tellHealth(const std::optional<Error>& waitingOn) {
        std::vector<HealthObserver> observers;
        {
            std::lock_guard guard(lock);
            observers = healthObservers;
        }
        for (const auto& observer : observers)
            observer(waitingOn);
    }

    // On the store's thread: a write failed in a way that may clear.
    void startWaiting(const Error& error) {
        ++tries;
        const bool news = !waitingOn || waitingOn->kind() != error.kind();
        waitingOn = error;
        if (!news) return;
        warn(QStringLiteral(
                 "daokit: %1: writes wait (%2: %3); each is tried again until it is stored")
                 .arg(configuration.path, QLatin1String(Error::name(error.kind())),
                      QString::fromStdString(error.message())));
        tellHealth(error);
    }

    // On the store's thread: a write went through, or gave up on a failure that cannot clear.
    void stopWaiting() {
        if (!waitingOn) return;
        qInfo().noquote() << QStringLiteral("daokit: %1: writes go on after %2 tries")
                                 .arg(configuration.path)
                                 .arg(tries + 1);
        waitingOn.reset();
        tries = 0;
        tellHealth(std::nullopt);
    }

    Connection* ownConnection(int& code, std::string& error) {
        int current = generation.load();
        if (own && own->generation != current) own.reset();
        if (!own) {
            own = Connection::open(configuration.path, error, &code, ownBusyMilliseconds);
            if (own) own->generation = current;
        }
        return own.get();
    }

    int attemptWrite(const Transaction& transaction, std::string& error) {
        int code = SQLITE_OK;
        Connection* connection = ownConnection(code, error);
        if (!connection) return code == SQLITE_OK ? SQLITE_CANTOPEN : code;
        if ((code = connection->begin(error)) != SQLITE_OK) return code;
        for (const auto& change : transaction.changes()) {
            code = change.erase ? connection->erase(change.schema, change.filter, error)
                                : connection->put(change.schema, change.rows, error);
            if (code != SQLITE_OK) {
                connection->rollback();
                return code;
            }
        }
        return connection->commit(error);
    }

    void closeConnections() {
        ++generation;
        if (onStoreThread()) {
            own.reset();
            return;
        }
        std::promise<void> closed;
        enqueue(
            [this, &closed] {
                own.reset();
                closed.set_value();
                return true;
            },
            [&closed] { closed.set_value(); }, true);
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

// Work already queued is still done: run ends only once the queue is empty, and the join waits for
// that.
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
    // Held through the creation, so two callers asking at once cannot make two stores for one
    // path.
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

async::Future<Result<Done>> Store::write(Transaction transaction, std::function<void()> committed) {
    async::Promise<Result<Done>> promise;
    auto future = promise.future();
    Private* d = d_.get();
    d_->enqueue(
        [d, transaction = std::move(transaction), committed = std::move(committed), promise] {
            std::string error;
            const int code = d->attemptWrite(transaction, error);
            if (code == SQLITE_OK) {
                d->stopWaiting();
                if (committed) committed();
                promise.resolve(Done{});
                return true;
            }
            Error failure = errorOf(code, error, d->own ? d->own->systemError() : 0);
            // A connection that failed may hold a state SQLite keeps to itself: the next try
            // starts afresh.
            d->own.reset();
            if (failure.mayClear()) {
                d->startWaiting(failure);
                return false;
            }
            d->stopWaiting();
            d->failures.failed(describe(transaction), failure.message());
            promise.resolve(std::move(failure));
            return true;
        },
        [promise] {
            promise.resolve(
                Error(Error::Kind::gone, "the record store closed before it could store this"));
        });
    return future;
}

async::Future<Result<std::vector<Row>>> Store::fetch(const Schema& schema,
                                                     std::optional<Filter> filter) {
    async::Promise<Result<std::vector<Row>>> promise;
    auto future = promise.future();
    Private* d = d_.get();
    d_->enqueue(
        [d, schema, filter = std::move(filter), promise] {
            std::string error;
            int code = SQLITE_OK;
            std::vector<Row> rows;
            Connection* connection = d->ownConnection(code, error);
            if (connection)
                code = connection->fetch(schema, filter, rows, error);
            else if (code == SQLITE_OK)
                code = SQLITE_CANTOPEN;
            const auto what = [&] { return "fetch from " + schema.table + where(filter); };
            if (code == SQLITE_OK) {
                d->failures.succeeded(what);
                promise.resolve(std::move(rows));
            } else {
                d->failures.failed(what(), error);
                promise.resolve(errorOf(code, error, d->own ? d->own->systemError() : 0));
                if (code != SQLITE_MISUSE) d->own.reset();
            }
            return true;
        },
        [promise] {
            promise.resolve(
                Error(Error::Kind::gone, "the record store closed before it could answer"));
        });
    return future;
}

async::Future<Result<Done>> Store::verify(std::vector<Schema> schemas) {
    async::Promise<Result<Done>> promise;
    auto future = promise.future();
    Private* d = d_.get();
    d_->enqueue(
        [d, schemas = std::move(schemas), promise] {
            std::string error;
            int code = SQLITE_OK;
            Connection* connection = d->ownConnection(code, error);
            if (!connection) {
                promise.resolve(errorOf(code == SQLITE_OK ? SQLITE_CANTOPEN : code, error));
                return true;
            }
            for (const auto& schema : schemas)
                if ((code = connection->verify(schema, error)) != SQLITE_OK) {
                    promise.resolve(errorOf(code, error));
                    return true;
                }
            promise.resolve(Done{});
            return true;
        },
        [promise] {
            promise.resolve(
                Error(Error::Kind::gone, "the record store closed before it could answer"));
        });
    return future;
}

void Store::observeHealth(HealthObserver observer) {
    std::lock_guard guard(d_->lock);
    d_->healthObservers.push_back(std::move(observer));
}

Store::Steps Store::steps() {
    return Connection::steps();
}

async::Future<Store::Health> Store::check(const Configuration& configuration,
                                          std::chrono::milliseconds lockWait) {
    auto store = forConfiguration(configuration);
    async::Promise<Health> promise;
    auto future = promise.future();
    const QString path = store->configuration().path;
    store->d_->enqueue(
        [path, lockWait, promise] {
            std::string error;
            int code = SQLITE_OK;
            auto connection = Connection::open(path, error, &code, int(lockWait.count()));
            if (connection && connection->quickCheck(error, &code)) {
                promise.resolve(Health{});
                return true;
            }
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
                // A full disk, a missing or unwritable folder, an I/O error: nothing wrong with the
                // file.
                health.verdict = Health::Verdict::unavailable;
            }
            promise.resolve(std::move(health));
            return true;
        },
        [promise] {
            Health gone;
            gone.verdict = Health::Verdict::unavailable;
            gone.error = "the record store closed";
            promise.resolve(gone);
        });
    return future;
}

std::optional<QString> Store::setAside(const Configuration& configuration, std::string* error) {
    const QString path = canonical(configuration.path);
    auto live = liveStore(path);
    if (!QFileInfo::exists(path)) {
        if (error) *error = "there is no file to move aside";
        return std::nullopt;
    }
    if (live) live->d_->closeConnections();

    // The journals go first: a main file moved without its journal would leave the journal to be
    // replayed into the next file made at the old name.
    const std::vector<const char*> suffixes = {"-wal", "-shm", "-journal", ""};
    QStringList names;
    for (const char* suffix : suffixes)
        names << QLatin1String(suffix);
    // Named for the person who finds it: the wall clock, not the story's.
    const QString kept = dataroot::keptAsidePath(path, async::Scheduler::wallClock(), names);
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
    // A connection closed after its file is gone would take the new file's journal with it.
    if (auto live = liveStore(path)) live->d_->closeConnections();
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace vesperholm::daokit
