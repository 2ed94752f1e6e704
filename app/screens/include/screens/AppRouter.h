#pragma once

#include <endings/Rating.h>
#include <menus/MenuRouter.h>
#include <records/End.h>

#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace vesperholm {

class Navigator;
class ServiceLocator;
struct MenuServices;

// Every route of the window: the menus', the side screens', the gallery and the rating sheet, each
// a controller handed to the navigator under its screen's name.
class AppRouter final : public MenuRouter, public std::enable_shared_from_this<AppRouter> {
public:
    struct Parts {
        std::shared_ptr<ServiceLocator> locator;
        QPointer<Navigator> navigator;
        // Makes the game screen the root and starts its chat (once).
        std::function<void()> showGame;
        // The desktop's handler for links and mail.
        std::function<bool(const QUrl&)> openUrl;
        // The analytics device identifier for the support mail; empty when there is none.
        std::function<QString()> deviceId;
        // Looks at the story file again (the debug screen's refresh); the argument runs when the
        // player has the outcome.
        std::function<void(std::function<void()>)> refreshStory;
        // The player has chosen a language: every screen redraws its texts.
        std::function<void()> languageChanged;
        // The settings' switch for calmer effects; none without a game screen to calm.
        std::function<void(bool)> reduceFlashing;
    };
    explicit AppRouter(Parts parts);

    void openEndings() override;
    void openEndingsWith(std::optional<End> newEnd);
    void openSettings() override;
    void openAuthors() override;
    void openGame() override;
    void openContinueMenu() override;
    void openLanguages() override;
    void openIntro(std::function<void()> finished) override;
    void openFirstScreen(bool anythingStored) override;
    bool open(const QUrl& url) override;

    void openQuotationAsRoot();
    void openStartMenuAsRoot();
    void openDebugSettings();
    void openArtefactsTable();
    // The star sheet over whatever shows; false without a screen to show it over.
    bool presentRatingSheet(std::function<void(std::optional<Rating>)> action);

    // Only the web and mail reach the desktop's handler.
    static bool isOpenable(const QUrl& url);

private:
    MenuServices menuServices() const;
    std::shared_ptr<ServiceLocator> locator_;
    Parts parts_;
};

} // namespace vesperholm
