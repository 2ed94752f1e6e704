/*
 * Renders a key for display: text in double quotes, a number bare.
 */
#include "utilities/DiffKey.h"

namespace vesperholm {

QString describe(const DiffKey& key) {
    if (const auto* text = std::get_if<QString>(&key)) return u'"' + *text + u'"';
    return QString::number(std::get<int>(key));
}

} // namespace vesperholm
