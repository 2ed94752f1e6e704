/*
 * Writes diagnostic lines under one mutex, to the installed sink or else to standard output.
 */
#include "plotwheel/Diagnostics.h"

#include <cstdio>
#include <mutex>

namespace plotwheel {

namespace {
std::mutex lock;
std::function<void(const std::string&)>& sink() {
    static std::function<void(const std::string&)> current;
    return current;
}
} // namespace

void writeDiagnostic(const std::string& line) {
    std::lock_guard guard(lock);
    if (sink()) {
        // The sink runs with the lock held, so it must not call writeDiagnostic or
        // setDiagnosticSink itself.
        sink()(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void setDiagnosticSink(std::function<void(const std::string&)> newSink) {
    std::lock_guard guard(lock);
    sink() = std::move(newSink);
}

} // namespace plotwheel
