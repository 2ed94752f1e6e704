#pragma once

#include <tallykit/Provider.h>

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vesperholm {

class ServiceLocator;

// The screen a launch opens on.
enum class FirstScreen { quotation, startMenu, game };

// Picks the first screen from what the player has played: the game once anything is stored.
class ApplicationController {
public:
    static FirstScreen firstScreen(bool anyMessage, bool anyArtefact);
};

// The program's launch and its life cycle: platform services first, then the first screen, and
// what going to the background or quitting owes the player (reminders) and the analytics. Main
// thread.
class AppDelegate final : public std::enable_shared_from_this<AppDelegate> {
public:
    struct Platform {
        // Installed at launch, in order; the calls held by the tracker until then reach them.
        std::vector<std::shared_ptr<tallykit::Provider>> providers;
        // The advertising identifier when tracking is allowed; the desktop has none.
        std::function<std::optional<QString>()> advertisingIdentifier;
        // Holds the screen saver off (true) or lets it run again (false).
        std::function<void(bool)> keepScreenAwake;
    };
    // The real providers (the product-analytics key given, else the one configured under the data
    // root) and the desktop's screen saver.
    static Platform desktop(std::optional<QString> productAnalyticsKey = std::nullopt);

    static std::shared_ptr<AppDelegate> make(std::shared_ptr<ServiceLocator> locator,
                                             Platform platform);

    // The platform services: remote configuration fetched, analytics installed and told of the
    // launch. Programs without screens call this alone.
    void startServices();
    // The whole launch. `show` gets the first screen, or nothing when the stored records cannot
    // be read (a new story would erase the save).
    void didFinishLaunching(const std::function<void(FirstScreen)>& show);

    void willEnterForeground();
    void didEnterBackground();
    void didBecomeActive();
    void willResignActive();
    void willTerminate();

    // The player's settings and progress, as analytics user properties.
    void updateUserProperties();

private:
    AppDelegate(std::shared_ptr<ServiceLocator> locator, Platform platform);
    void keepAwake(bool on);

    std::shared_ptr<ServiceLocator> locator_;
    Platform platform_;
    bool servicesStarted_ = false;
    bool terminated_ = false;
};

} // namespace vesperholm
