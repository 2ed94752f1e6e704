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
    const int start = hangingIndent(line);
    QString current = line.left(start);
    bool empty = true; // no word on the current line yet
    // Words with the spaces before them, so columns laid out with spaces keep their places on
    // the lines that fit; a break drops the spaces it falls on.
    static const QRegularExpression token(QStringLiteral(R"(( *)(\S+))"));
    for (auto match = token.globalMatch(line.mid(start)); match.hasNext();) {
        const auto next = match.next();
        const QString spaces = empty ? QString() : next.captured(1);
        QString word = next.captured(2);
        while (true) {
            const int room = width - int(current.size()) - int(empty ? 0 : spaces.size());
            if (word.size() <= room) {
                current += (empty ? QString() : spaces) + word;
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

// Back to the start of the terminal's last line, cleared.
constexpr auto eraseLine = "\r\x1b[K";

void Output::say(const QString& line) const {
    if (width_ <= 0) {
        *stream_ << line << Qt::endl;
        return;
    }
    eraseStatus();
    *stream_ << wrapped(line, width_).join(QLatin1Char('\n')) << Qt::endl;
    showStatus();
}

void Output::setStatus(const QString& status) const {
    if (status == status_->text) return;
    status_->text = status;
    if (width_ <= 0) {
        if (!status.isEmpty()) *stream_ << status << Qt::endl;
        return;
    }
    eraseStatus();
    showStatus();
}

void Output::typed(const QString& line) const {
    if (width_ <= 0 || !status_->shown) return;
    // Up to the line that holds the state and the echo, cleared, written again without the state.
    *stream_ << "\x1b[1A" << eraseLine << line << Qt::endl;
    status_->shown = false;
    showStatus();
}

void Output::showStatus() const {
    if (status_->text.isEmpty()) return;
    *stream_ << status_->text.left(width_) << Qt::flush;
    status_->shown = true;
}

void Output::eraseStatus() const {
    if (!status_->shown) return;
    *stream_ << eraseLine << Qt::flush;
    status_->shown = false;
}

void Output::leave() const {
    eraseStatus();
    status_->text.clear();
}

QString Output::indented(const QString& text, int width) {
    QString padding(width, QLatin1Char(' '));
    return text.trimmed().replace(QLatin1Char('\n'), QLatin1Char('\n') + padding);
}

QStringList Output::wrapped(const QString& text, int width) {
    QStringList out;
    for (const QString& line : text.split(QLatin1Char('\n')))
        wrapLine(line, width, out);
    return out;
}

} // namespace vesperholm::terminal
