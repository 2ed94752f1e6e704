#pragma once

#include <QString>

#include <memory>
#include <mutex>

namespace vesperholm::program {

// Where a program's library messages go (Qt's and the audio back end's warnings):
// "logs/PROGRAM.log" under the data root, and also standard error when the player asked for it
// (--verbose). The story's diagnostics (the engine's condition lines, the chat's answer checks)
// give the story's hidden flags away and come in floods: they are written only with --verbose.
// The log is kept to a few megabytes: a full log becomes PROGRAM.log.1 (replacing the one before)
// and a new one begins.
class LogFile : public std::enable_shared_from_this<LogFile> {
public:
    static constexpr qint64 defaultCapBytes = 4 * 1024 * 1024;

    // Appends to the log in the data folder; nothing is lost when it cannot be opened, the
    // lines then go to standard error.
    static std::shared_ptr<LogFile> open(const QString& dataFolder, const QString& program,
                                         bool verbose, qint64 capBytes = defaultCapBytes);
    ~LogFile();

    // One line, stamped with the wall-clock time; from any thread.
    void write(const QString& line);
    QString path() const { return path_; }

    // Takes the engine's diagnostic lines and Qt's messages from now until it goes.
    void install();

private:
    LogFile(QString program, QString path, bool verbose, qint64 capBytes);
    // Starts a new log when the line would take this one past its cap; under the lock.
    void makeRoomFor(qint64 bytes);

    const QString program_, path_;
    const bool verbose_;
    const qint64 capBytes_;
    std::mutex lock_;
    struct File;
    std::unique_ptr<File> file_;
    bool installed_ = false;
};

} // namespace vesperholm::program
