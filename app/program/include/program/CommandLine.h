#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vesperholm::program {

// The version of every program, from the build's one project version.
QString version();

// A program's options, read the same way by every program and before any application object
// exists, so that --help, --version and a wrong option need no display. Every refusal is one line
// on standard error naming the program, and exit status 2.
class CommandLine {
public:
    CommandLine(QString program, QString description);

    void add(const QList<QCommandLineOption>& options);
    // Words that are not options, when the program takes any (shown in the help).
    void allowWords(const QString& name, const QString& description);

    // Reads argv (the program's name first). Nothing when the program should go on; otherwise the
    // exit status, once help, the version or the refusal has been written.
    std::optional<int> read(int argc, char* argv[]);
    std::optional<int> read(const QStringList& arguments);

    const QCommandLineParser& parser() const { return parser_; }
    bool isSet(const QCommandLineOption& option) const { return parser_.isSet(option); }
    QString value(const QCommandLineOption& option) const { return parser_.value(option); }
    QStringList words() const { return parser_.positionalArguments(); }

    // "PROGRAM: message" on standard error; returns 2, the status for a wrong command line.
    int fail(const QString& message) const;
    const QString& program() const { return program_; }
    QString helpText() const;

private:
    QString program_, description_;
    QCommandLineParser parser_;
    QList<QCommandLineOption> options_;
    QString wordsName_, wordsDescription_;
};

} // namespace vesperholm::program
