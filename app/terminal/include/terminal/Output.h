#pragma once

#include <QString>
#include <QTextStream>

namespace vesperholm::terminal {

// Where every part writes its lines; the stream (stdout, a test's string) outlives them all.
class Output {
public:
    explicit Output(QTextStream& stream) : stream_(&stream) {}

    // Flushed at once, so a program reading the pipe sees each line as it comes.
    void say(const QString& line) const { *stream_ << line << Qt::endl; }

    // Indents the lines after the first, so a long text reads as one.
    static QString indented(const QString& text, int width);

private:
    QTextStream* stream_;
};

} // namespace vesperholm::terminal
