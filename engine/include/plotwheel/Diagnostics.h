#pragma once

#include <functional>
#include <string>

namespace plotwheel {

// The engine's diagnostic lines go to standard output, whole lines at a time, from any thread.
void writeDiagnostic(const std::string& line);

// Replaces where the lines go (tests collect them); an empty sink restores standard output.
void setDiagnosticSink(std::function<void(const std::string&)> sink);

} // namespace plotwheel
