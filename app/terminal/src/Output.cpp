#include "terminal/Output.h"

namespace vesperholm::terminal {

QString Output::indented(const QString& text, int width) {
    QString padding(width, QLatin1Char(' '));
    return text.trimmed().replace(QLatin1Char('\n'), QLatin1Char('\n') + padding);
}

} // namespace vesperholm::terminal
