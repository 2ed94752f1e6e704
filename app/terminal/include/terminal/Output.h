#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace vesperholm::terminal {

// Where every part writes its lines; the stream (stdout, a test's string) outlives them all.
// Lines are wrapped to the terminal's width, continuations indented under the text they continue.
class Output {
public:
    // A width of 0 wraps nothing (output that is not a terminal).
    explicit Output(QTextStream& stream, int width = 0) : stream_(&stream), width_(width) {}

    // Flushed at once, so a program reading the pipe sees each line as it comes.
    void say(const QString& line) const;

    // Indents the lines after the first, so a long text reads as one.
    static QString indented(const QString& text, int width);

    // Each line of the text broken between words to at most `width` characters; a continuation is
    // indented to where the line's text begins (after its leading spaces and a label such as
    // "Robert: " or "[2] "). Only a word longer than a whole line is broken inside.
    static QStringList wrapped(const QString& text, int width);

private:
    QTextStream* stream_;
    int width_;
};

} // namespace vesperholm::terminal
