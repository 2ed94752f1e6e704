#pragma once

#include <QString>
#include <QStringList>

namespace vesperholm::terminal {

// One typed line read as a command (a number, r<N>, e<N> or a word; help lists them).
struct Command {
    enum class Kind {
        nothing, // an empty line
        answer,
        rewind,
        endEntry,
        skip,
        files,
        open,
        endings,
        settings,
        set,
        help,
        quit,
        unknown,
    };
    Kind kind = Kind::nothing;
    // Of an answer, a rewind or an end entry; 0 when the word after `r` or `e` is no number.
    int number = 0;
    // The words after `open` and `set`, as typed.
    QStringList arguments;

    static Command parse(const QString& line);
};

} // namespace vesperholm::terminal
