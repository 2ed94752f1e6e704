/*
 * Translates teller types to their stored text and back through a single table, so both directions
 * agree.
 */
#include "records/TellerType.h"

namespace vesperholm {

namespace {
struct Raw {
    TellerType type;
    const char* value;
};
constexpr Raw raws[] = {{TellerType::robert, "Robert"},
                        {TellerType::me, "Me"},
                        {TellerType::answer, "#FF0303"},
                        {TellerType::system, "#038003"},
                        {TellerType::hidden, "#800303"}};
} // namespace

// The table covers all five cases, so the fallback is reached only by a value outside the enum.
std::string rawValue(TellerType type) {
    for (const auto& raw : raws)
        if (raw.type == type) return raw.value;
    return "Robert";
}

// Compares text exactly, including case.
TellerType tellerTypeOf(const std::string& typeValue) {
    for (const auto& raw : raws)
        if (typeValue == raw.value) return raw.type;
    return TellerType::robert;
}

} // namespace vesperholm
