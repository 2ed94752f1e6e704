/*
 * Turns a typed line into a Command: the first word picks the kind, and the rest supplies a number
 * or words. The first matching test wins, so their order matters. Numbers are not range-checked
 * here.
 */
#include "terminal/Command.h"

#include <optional>

namespace vesperholm::terminal {

namespace {

// Empty unless everything after the prefix is a number: "r3" gives 3, while "r" and "rewind" give
// nothing. That is how "endings" and "exit" pass the "e" test and reach their own.
std::optional<int> numberAfter(const QString& word, const QString& prefix) {
    if (!word.startsWith(prefix)) return std::nullopt;
    bool ok = false;
    int n = word.mid(prefix.size()).toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace

Command Command::parse(const QString& line) {
    using enum Kind;
    const QStringList words = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // value(0) gives an empty word for a blank line. Only this word is lowercased; the words after
    // it keep their case.
    const QString word = words.value(0).toLower();
    auto numbered = [](Kind kind, int number) { return Command{kind, number, {}}; };
    auto withWords = [&words](Kind kind) { return Command{kind, 0, words.mid(1)}; };

    if (word.isEmpty()) return {};
    bool ok = false;
    int number = word.toInt(&ok);
    if (ok) return numbered(answer, number);
    // "r3" alone; with more words after it, it is no command.
    if (auto n = numberAfter(word, "r"); n && words.size() == 1) return numbered(rewind, *n);
    // A second word that is no number becomes 0, which rewindTo() refuses because its numbers
    // start at 1.
    if (word == "r" && words.size() > 1) return numbered(rewind, words[1].toInt());
    if (auto n = numberAfter(word, "e")) return numbered(endEntry, *n);
    if (word == "e" && words.size() > 1) return numbered(endEntry, words[1].toInt());
    if (word == "skip") return numbered(skip, 0);
    if (word == "files") return numbered(files, 0);
    if (word == "open") return withWords(open);
    if (word == "endings") return numbered(endings, 0);
    if (word == "settings") return numbered(settings, 0);
    if (word == "set") return withWords(set);
    if (word == "help" || word == "?") return numbered(help, 0);
    if (word == "quit" || word == "exit") return numbered(quit, 0);
    return numbered(unknown, 0);
}

} // namespace vesperholm::terminal
