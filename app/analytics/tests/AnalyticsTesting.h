/*
 * Gives the analytics tests a private data root, a virtual clock and helpers that read back what
 * the clients logged. The fixture wires a tracker of its own to fresh clients, so a test drives
 * the tracker and then compares the JSON lines in the log files. Three things it touches are
 * process-wide and are put back afterwards: the analytics folder, the shared scheduler and, during
 * a capture, Qt's message handler.
 */
#pragma once

#include <TemporaryRoots.h>
#include <analytics/AnalyticsProviders.h>
#include <analytics/JsonLinesLog.h>
#include <async/Scheduler.h>
#include <tallykit/Tracker.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace analyticstesting {

// Sixteen hexadecimal digits written twice make the 32 lowercase characters that the key check
// accepts.
inline constexpr const char* validKey = "0123456789abcdef0123456789abcdef";

// A file that cannot be opened reads as empty, so a log that was never written yields no records
// instead of an error.
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The records of a log, in order; a line that is not a JSON object comes back empty.
inline std::vector<QJsonObject> records(const QString& path) {
    std::vector<QJsonObject> all;
    // A log ending in a line break splits into one extra empty piece: "a\nb\n" gives "a", "b" and
    // "", and the last is skipped.
    for (const QByteArray& line : fileBytes(path).split('\n'))
        if (!line.isEmpty()) all.push_back(QJsonDocument::fromJson(line).object());
    return all;
}

inline std::vector<QJsonObject> calls(const QString& path, const QString& call) {
    std::vector<QJsonObject> matching;
    for (const auto& record : records(path))
        if (record.value("call").toString() == call) matching.push_back(record);
    return matching;
}

// Collects every Qt message while it lives.
class MessageCapture {
public:
    // The store outlives each capture, so it is emptied before the handler goes in; otherwise
    // messages of an earlier capture would show up here.
    MessageCapture() {
        {
            std::lock_guard guard(store().lock);
            store().messages.clear();
        }
        previous_ = qInstallMessageHandler(&MessageCapture::handle);
    }
    // Captures that overlap must end in reverse order, or a handler already replaced is put back.
    ~MessageCapture() { qInstallMessageHandler(previous_); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    QStringList messages() const {
        std::lock_guard guard(store().lock);
        return store().messages;
    }

private:
    struct Store {
        std::mutex lock;
        QStringList messages;
    };
    // Qt takes a plain function as handler, with no object to go with it, so the messages live in
    // static storage that all captures share.
    static Store& store() {
        static Store s;
        return s;
    }
    // May run on whichever thread logs, hence the lock. The message is not handed on to the
    // previous handler.
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) {
        std::lock_guard guard(store().lock);
        store().messages.append(message);
    }
    QtMessageHandler previous_;
};

// The analytics logs in a test's data root for as long as it lives.
struct AnalyticsFolderIn {
    explicit AnalyticsFolderIn(const TemporaryRoots& roots) {
        vesperholm::useAnalyticsFolderIn(roots.dataFolder());
    }
    ~AnalyticsFolderIn() { vesperholm::useAnalyticsFolderIn({}); }
};

// A temporary data root, a virtual clock, a key given to the launch and the three providers behind
// a tracker of the test's own.
class AnalyticsHub : public ::testing::Test {
protected:
    void SetUp() override { vesperholm::async::Scheduler::setShared(clock); }
    void TearDown() override { vesperholm::async::Scheduler::setShared(nullptr); }

    // Kept apart from the launch so that a test can make calls on the tracker before reportLaunch
    // initialises product analytics.
    void install() {
        tracker.install({std::make_shared<vesperholm::ProductAnalytics>(product, givenKey),
                         std::make_shared<vesperholm::PlatformAnalytics>(platform),
                         std::make_shared<vesperholm::CrashReportingInstance>(crashes)});
    }
    void installAndLaunch() {
        install();
        tracker.reportLaunch();
    }

    QString log(const QString& file) const { return roots.data.path() + "/analytics/" + file; }
    QString now() const { return clock->now().toUTC().toString(Qt::ISODateWithMs); }

    // Copied into the provider by install(), so a test that wants another key, or none, must
    // change it before that.
    std::optional<QString> givenKey = QString::fromLatin1(validKey);
    TemporaryRoots roots;
    // Declared after the roots because it is built from them; it is also destroyed first, so the
    // folder setting is withdrawn before the roots go.
    AnalyticsFolderIn analyticsFolder{roots};
    std::shared_ptr<vesperholm::async::VirtualScheduler> clock =
        std::make_shared<vesperholm::async::VirtualScheduler>();
    std::shared_ptr<vesperholm::ProductAnalyticsClient> product =
        std::make_shared<vesperholm::ProductAnalyticsClient>();
    std::shared_ptr<vesperholm::PlatformAnalyticsClient> platform =
        std::make_shared<vesperholm::PlatformAnalyticsClient>();
    std::shared_ptr<vesperholm::CrashReportingClient> crashes =
        std::make_shared<vesperholm::CrashReportingClient>();
    vesperholm::tallykit::Tracker tracker;
};

} // namespace analyticstesting
