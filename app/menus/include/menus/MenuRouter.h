#pragma once

#include <QUrl>

#include <functional>

namespace vesperholm {

// Where the menus and side screens go. Every route presents its screen over the current one with a
// cross-dissolve (or replaces the window's root when nothing is shown yet).
class MenuRouter {
public:
    virtual ~MenuRouter() = default;
    virtual void openEndings() = 0; // the endings gallery, no new ending
    virtual void openSettings() = 0;
    virtual void openAuthors() = 0;
    virtual void openGame() = 0; // the game screen becomes the root
    virtual void openContinueMenu() = 0;
    virtual void openLanguages() = 0;
    // The intro video over the current screen; `finished` runs once it has closed.
    virtual void openIntro(std::function<void()> finished) = 0;
    // The first screen after the quotation: the game when anything is stored, else the start menu.
    virtual void openFirstScreen(bool anythingStored) = 0;
    // A link: web links to the desktop's browser, mailto: to its mail handler. False when nothing
    // could open it.
    virtual bool open(const QUrl& url) = 0;
};

} // namespace vesperholm
