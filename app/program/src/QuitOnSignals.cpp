/*
 * Handles a stop signal according to a process-wide mode: exit at once, wake the event loop
 * through a pipe, or leave only a flag. install() sets the handler, and the later calls just
 * switch the mode.
 */
#include "program/QuitOnSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <csignal>

#include <unistd.h>

namespace vesperholm::program::quitOnSignals {

namespace {

enum class Mode : int { atOnce, throughLoop, markOnly };
std::atomic<int> mode{int(Mode::atOnce)};
std::atomic<bool> stopped{false};
int quitPipe[2] = {-1, -1};

void onSignal(int signal) {
    stopped = true;
    switch (Mode(mode.load())) {
    // _exit() may be called from a signal handler, unlike exit(), which runs cleanup code.
    // SIGTERM, 15, gives status 143.
    case Mode::atOnce:
        ::_exit(128 + signal);
    case Mode::throughLoop: {
        const char byte = 1;
        // QCoreApplication::quit() is not safe inside a handler, but write() is; the notifier then
        // quits from the loop.
        [[maybe_unused]] auto written = ::write(quitPipe[1], &byte, 1);
        return;
    }
    case Mode::markOnly:
        return;
    }
}

} // namespace

void install() {
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void quitThroughLoop() {
    if (mode == int(Mode::throughLoop)) return;
    if (::pipe(quitPipe) != 0) return; // the launch's way stays: at once
    auto* notifier =
        new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::quit();
    });
    // Set last, so that a signal never meets this mode before the pipe exists.
    mode = int(Mode::throughLoop);
}

void markOnly() {
    mode = int(Mode::markOnly);
}

bool stopRequested() {
    return stopped;
}

} // namespace vesperholm::program::quitOnSignals
