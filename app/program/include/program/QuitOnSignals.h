#pragma once

namespace vesperholm::program {

// SIGTERM and SIGINT (Ctrl-C) end the program cleanly at any moment. While the launch is still
// under way nothing is in play and nothing needs keeping, so the first signal ends the program at
// once (status 128 + the signal), even while the launch waits in a read that never returns. Once
// the program has a way to quit of its own (an event loop, or a clock run by hand), the signal
// asks for it instead, so that a stop from outside leaves the same records as a player quitting.
// A second signal finds the default action back and kills.
namespace quitOnSignals {

// First thing in main.
void install();
// From here on a signal quits the application's event loop; needs the application object.
void quitThroughLoop();
// From here on a signal only marks the stop, for a loop that asks stopRequested().
void markOnly();
bool stopRequested();

} // namespace quitOnSignals

} // namespace vesperholm::program
