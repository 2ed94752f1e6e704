#include "terminal/Output.h"

#include <QRegularExpression>

namespace vesperholm::terminal {

namespace {

// Leading spaces and an optional label: "Robert: ", "   You: ", "   [2] ", "      · ", "  ⏱ ".
int hangingIndent(const QString& line) {
    static const QRegularExpression label(
        QStringLiteral(R"(^\s*(?:[^\s:\[\]]{1,12}: |\[[^\]\s]{1,6}\] |· |⏱ )?)"));
    return int(label.match(line).capturedLength());
}

void wrapLine(const QString& line, int width, QStringList& out) {
    if (width <= 0 || line.size() <= width) return out.push_back(line);
    int indent = hangingIndent(line);
    // A label too wide for the terminal leaves no room: continue at the margin.
    if (indent > width / 2) indent = 0;
    const QString padding(indent, QLatin1Char(' '));
    QString current = line.left(hangingIndent(line));
    bool empty = true; // no word on the current line yet
    const QStringList words = line.mid(current.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString word : words) {
        while (true) {
            const int room = width - int(current.size()) - (empty ? 0 : 1);
            if (word.size() <= room) {
                if (!empty) current += QLatin1Char(' ');
                current += word;
                empty = false;
                break;
            }
            if (!empty) { // the word goes on the next line
                out.push_back(current);
                current = padding;
                empty = true;
                continue;
            }
            // Longer than a whole line: broken where the line ends.
            const int take = std::max(1, room);
            out.push_back(current + word.left(take));
            word = word.mid(take);
            current = padding;
        }
    }
    if (!empty || out.isEmpty()) out.push_back(current);
}

} // namespace

void Output::say(const QString& line) const {
    if (width_ <= 0) {
        *stream_ << line << Qt::endl;
        return;
    }
    *stream_ << wrapped(line, width_).join(QLatin1Char('\n')) << Qt::endl;
}

QString Output::indented(const QString& text, int width) {
    QString padding(width, QLatin1Char(' '));
    return text.trimmed().replace(QLatin1Char('\n'), QLatin1Char('\n') + padding);
}

QStringList Output::wrapped(const QString& text, int width) {
    QStringList out;
    for (const QString& line : text.split(QLatin1Char('\n'))) wrapLine(line, width, out);
    return out;
}

} // namespace vesperholm::terminal
