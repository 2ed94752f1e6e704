#pragma once

#include <QString>

#include <memory>
#include <mutex>

namespace vesperholm::terminal {

// Where the client's diagnostics and library messages go (the engine's diagnostic lines, Qt's and
// the audio back end's warnings): "logs/vesperholm-terminal.log" under the data root, and also
// standard error when the player asked for it (--verbose). The chat stays the player's.
class LogFile : public std::enable_shared_from_this<LogFile> {
public:
    // Appends to the log in the data folder; nothing is lost when it cannot be opened, the
    // lines then go to standard error.
    static std::shared_ptr<LogFile> open(const QString& dataFolder, bool verbose);
    ~LogFile();

    // One line, stamped with the wall-clock time; from any thread.
    void write(const QString& line);
    QString path() const { return path_; }

    // Takes the engine's diagnostic lines and Qt's messages from now until it goes.
    void install();

private:
    LogFile(QString path, bool verbose);

    const QString path_;
    const bool verbose_;
    std::mutex lock_;
    struct File;
    std::unique_ptr<File> file_;
    bool installed_ = false;
};

} // namespace vesperholm::terminal
