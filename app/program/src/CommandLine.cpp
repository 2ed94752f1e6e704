/*
 * Reads a command line through QCommandLineParser::parse(), which reports errors to its caller
 * instead of ending the process, so that help, version and refusals all come back as an exit
 * status. Options given to add() go both to the parser, which recognises them, and to a separate
 * list from which helpText() lays out the help. Options and allowWords() must therefore be in
 * place before read(). It checks for parse errors first, then help, then version, then unexpected
 * words, and returns nothing when none of these applies.
 */
#include "program/CommandLine.h"

#include <vesperholm/Version.h>

#include <QTextStream>

#include <cstdio>

namespace vesperholm::program {

namespace {
const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                    QStringLiteral("Show these options and quit."));
const QCommandLineOption versionOption(QStringLiteral("version"),
                                       QStringLiteral("Show the version and quit."));

// Joins all names of an option as the help shows them: helpOption becomes "-h, --help", and an
// option "data-root" with the value name "dir" becomes "--data-root DIR".
QString spelled(const QCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? QLatin1String("-") : QLatin1String("--")) + name;
    QString text = names.join(QLatin1String(", "));
    if (!option.valueName().isEmpty()) text += QLatin1Char(' ') + option.valueName().toUpper();
    return text;
}

void write(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}
} // namespace

QString version() {
    return QStringLiteral(VESPERHOLM_VERSION);
}

CommandLine::CommandLine(QString program, QString description)
    : program_(std::move(program)), description_(std::move(description)) {
    // By default Qt reads "-help" as the bundled short options h, e, l and p; in this mode it
    // means the same as "--help".
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    add({helpOption, versionOption});
}

void CommandLine::add(const QList<QCommandLineOption>& options) {
    parser_.addOptions(options);
    options_ += options;
}

void CommandLine::allowWords(const QString& name, const QString& description) {
    wordsName_ = name;
    wordsDescription_ = description;
}

std::optional<int> CommandLine::read(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return read(arguments);
}

std::optional<int> CommandLine::read(const QStringList& arguments) {
    // A parse error wins over everything else, so "--help --bogus" is refused with status 2
    // instead of showing the help.
    if (!parser_.parse(arguments))
        return fail(parser_.errorText() + QStringLiteral(" (see --help)"));
    if (parser_.isSet(helpOption)) {
        write(stdout, helpText());
        return 0;
    }
    if (parser_.isSet(versionOption)) {
        write(stdout, program_ + QLatin1Char(' ') + version() + QLatin1Char('\n'));
        return 0;
    }
    // An empty words name means that allowWords() was not used, so any positional argument is
    // refused; the message names only the first.
    if (wordsName_.isEmpty() && !parser_.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected word '%1'; every option begins with -- (see --help)")
                        .arg(parser_.positionalArguments().first()));
    return std::nullopt;
}

int CommandLine::fail(const QString& message) const {
    write(stderr, program_ + QStringLiteral(": ") + message + QLatin1Char('\n'));
    return 2;
}

QString CommandLine::helpText() const {
    QString text;
    QTextStream out(&text);
    out << "Usage: " << program_ << " [options]";
    if (!wordsName_.isEmpty()) out << ' ' << wordsName_;
    out << "\n" << description_ << "\n\nOptions:\n";
    // The longest spelling sets the column. If that is "--data-root DIR", 15 characters,
    // descriptions start after 2 + 15 + 2 = 19 columns and have 81 left.
    int width = 0;
    for (const auto& option : options_)
        width = std::max(width, int(spelled(option).size()));
    // Descriptions wrapped between words to 100 columns, under one another.
    const int indent = 2 + width + 2, room = std::max(30, 100 - indent);
    for (const auto& option : options_) {
        if (option.flags() & QCommandLineOption::HiddenFromHelp) continue;
        QString description = option.description();
        if (!option.defaultValues().isEmpty() && !option.valueName().isEmpty())
            description += " (default " + option.defaultValues().join(QLatin1Char(',')) + ")";
        out << "  " << spelled(option).leftJustified(width) << "  ";
        int used = 0;
        for (const QString& word : description.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // The 1 counts the space before the word. The test for used > 0 lets a word longer
            // than the room stand on a line of its own, without an empty line before it.
            if (used > 0 && used + 1 + word.size() > room) {
                out << '\n' << QString(indent, QLatin1Char(' '));
                used = 0;
            } else if (used > 0) {
                out << ' ';
                ++used;
            }
            out << word;
            used += int(word.size());
        }
        out << '\n';
    }
    if (!wordsName_.isEmpty())
        out << "\nArguments:\n  " << wordsName_ << "  " << wordsDescription_ << '\n';
    out.flush();
    return text;
}

} // namespace vesperholm::program
