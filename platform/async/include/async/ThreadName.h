#pragma once

#include <string>

namespace vesperholm::async {

// Names the calling thread ("db", "parse", "push", "pool-1", …) for debuggers, profilers and
// ThreadSanitizer reports. A thread otherwise inherits the name of whichever thread started it.
// Linux keeps at most 15 characters.
void nameThisThread(const std::string& name);

// The calling thread's name; empty where the platform keeps none.
std::string thisThreadName();

} // namespace vesperholm::async
