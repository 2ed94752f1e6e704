/*
 * Supplies one fixed list, the single string "11", on every call.
 */
#include "endings/HintsService.h"

namespace vesperholm {

QStringList HintsService::hints() const {
    return {QStringLiteral("11")};
}

} // namespace vesperholm
