#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <memory>

namespace vesperholm::terminal {

// Where every part writes its lines; the stream (stdout, a test's string) outlives them all.
// Lines are wrapped to the terminal's width, continuations indented under the text they continue.
class Output {
public:
    // A width of 0 wraps nothing (output that is not a terminal).
    explicit Output(QTextStream& stream, int width = 0)
        : stream_(&stream), width_(width), status_(std::make_shared<Status>()) {}

    // Flushed at once, so a program reading the pipe sees each line as it comes.
    void say(const QString& line) const;

    // A state that holds for a while ("Robert is typing…"): on a terminal it stays as the last
    // line, rewritten in place and kept under whatever is said meanwhile, until it is replaced or
    // cleared (empty); elsewhere each change is one line.
    void setStatus(const QString& status) const;
    // The player typed a line while the state was on the last line: the terminal's echo went
    // after it, so that line is written again as just what was typed.
    void typed(const QString& line) const;

    // The program is about to end: the state on the last line goes, so that what comes next (the
    // shell's prompt) begins a line of its own.
    void leave() const;

    // Indents the lines after the first, so a long text reads as one.
    static QString indented(const QString& text, int width);

    // Each line of the text broken between words to at most `width` characters; a continuation is
    // indented to where the line's text begins (after its leading spaces and a label such as
    // "Robert: " or "[2] "). Only a word longer than a whole line is broken inside.
    static QStringList wrapped(const QString& text, int width);

private:
    struct Status {
        QString text;
        bool shown = false; // on the terminal's last line now
    };
    void eraseStatus() const;
    // The state, when there is one, as the terminal's last line.
    void showStatus() const;

    QTextStream* stream_;
    int width_;
    // Shared by every copy: the parts of the client write to one screen.
    std::shared_ptr<Status> status_;
};

} // namespace vesperholm::terminal
