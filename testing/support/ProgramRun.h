#pragma once

// One run of the program in a test: its string tables and services over the data root, as a
// program's main builds them, and its chat on a fake screen when given one. Every test that needs
// the program builds it here, so a change in how the program is put together is a change in this
// one place.

#include <async/Scheduler.h>
#include <chat/ChatPresenter.h>
#include <chat/ChatViewProtocols.h>
#include <dataroot/DataRoot.h>
#include <locator/ServiceLocator.h>
#include <utilities/StringTables.h>

#include <QString>

#include <memory>

namespace mapvault {
class Mapvault;
}

namespace test_support {

using namespace vesperholm;

struct ProgramParts {
    // The test's data and keychain roots (TemporaryRoots::roots()).
    dataroot::Roots roots;
    std::shared_ptr<mapvault::Mapvault> story;
    // The story's string tables live here; empty: the roots' resources.
    QString resourcesRoot;
    // Else read from the roots, as at a launch.
    std::shared_ptr<DefaultsSettings> settings;
    // Else a FakeAudioPlayer: a test never plays sound.
    std::shared_ptr<AudioPlayerProtocol> audio;
    bool notificationsAllowed = true;
    std::shared_ptr<AlertPresenter> alerts;
    // The player's preferred languages, for a language not chosen yet: english, whatever the
    // machine's language, unless a test says otherwise.
    StringTables::PreferredLanguages preferredLanguages = [] { return QStringList{"en"}; };
    // Where the program reports; else the process's shared tracker, as a main hands it.
    std::shared_ptr<tallykit::Tracker> tracker;
};

// A chat screen: with no view, the run has services only.
struct ChatScreen {
    std::shared_ptr<ChatViewControllerInput> view;
    std::shared_ptr<ChatRouter> router;
};

class ProgramRun {
public:
    ProgramRun(async::VirtualScheduler& clock, const ProgramParts& parts, ChatScreen screen = {});
    // As when the program stops: whatever waits is dropped, and nothing of this run may still be
    // running when the next one (or the next test) starts.
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    std::shared_ptr<ServiceLocator> locator;
    std::shared_ptr<ChatPresenter> chat; // null without a screen

private:
    async::VirtualScheduler& clock_;
};

// The story map in the file; a test fails when it cannot be read.
std::shared_ptr<mapvault::Mapvault> storyFrom(const QString& path);

} // namespace test_support
