/*
 * Holds one run of the game together: the chat, game and files screens, the navigator and router
 * that move between screens, and the dialogs over them. make builds and wires these parts; start
 * must follow once there is a window and a QML engine, since it creates the dialog host and the
 * story watcher and picks the first screen. After that control arrives through callbacks: menu
 * taps go to the router, window events to the app delegate, a language change to the screens, and
 * a changed story file becomes an offer that can end in a relaunch request.
 */
#include "screens/GameSession.h"

#include "StoryReload.h"
#include "screens/Alert.h"
#include "screens/AppRouter.h"
#include "screens/ChatViewController.h"
#include "screens/FilesScreenController.h"
#include "screens/GameScreenController.h"
#include "screens/Navigator.h"
#include "screens/Strings.h"
#include "screens/Typeface.h"

#include <alerts/AlertPresenter.h>
#include <alerts/StorageProblems.h>
#include <analytics/ProductAnalyticsClient.h>
#include <chat/ChatPresenter.h>
#include <endings/FeedbackService.h>
#include <files/FileViewModel.h>
#include <gameplay/GameplayService.h>
#include <locator/ServiceLocator.h>
#include <panekit/DialogHost.h>
#include <screensaver/ScreenSaverInhibitor.h>
#include <story/XMLDataProvider.h>
#include <utilities/StringTables.h>

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QQuickWindow>
#include <QUrl>

namespace vesperholm {

// Alerts go to the window's dialog host.
class GameSession::Alerts final : public AlertPresenter {
public:
    explicit Alerts(std::weak_ptr<panekit::DialogHost> host) : host_(std::move(host)) {}
    void present(std::shared_ptr<AlertViewModel> alert) override {
        // Once the dialog host is gone an alert is dropped silently.
        if (auto host = host_.lock()) host->presentAlert(std::move(alert));
    }

private:
    std::weak_ptr<panekit::DialogHost> host_;
};

// The rating prompt's sheet, over whatever the window shows.
class GameSession::RatingSheet final : public RatingSheetPresenter {
public:
    explicit RatingSheet(std::weak_ptr<AppRouter> router) : router_(std::move(router)) {}
    bool present(std::function<void(std::optional<Rating>)> action) override {
        auto router = router_.lock();
        // The caller gets false when the router is gone, and otherwise the router's own answer.
        return router && router->presentRatingSheet(std::move(action));
    }

private:
    std::weak_ptr<AppRouter> router_;
};

// The screens the chat opens over itself.
class GameSession::Router final : public ChatRouter {
public:
    explicit Router(std::weak_ptr<GameSession> session) : session_(std::move(session)) {}

    void openEndingsGallery(const End& newEnd) override {
        if (auto session = session_.lock()) session->router_->openEndingsWith(newEnd);
    }

    void showHint(std::shared_ptr<FileTextPhotoViewModel> file) override {
        auto session = session_.lock();
        if (!session || !file) return;
        // "Hint11": the only hint there is, of ending 11, with the text of its own key.
        const QString ending = file->name.mid(4);
        // Dropping the first four characters of "Hint11" leaves "11", so the text is looked up
        // under "hint.11".
        emit session->hintRequested(file->name, QStringLiteral("game.hint"), file->image,
                                    QStringLiteral("hint.") + ending);
    }

private:
    std::weak_ptr<GameSession> session_;
};

// Works in two steps because the parts need weak pointers to the session, and those exist only
// once a shared_ptr owns it. The constructor therefore just stores its arguments, and the wiring
// happens here.
std::shared_ptr<GameSession> GameSession::make(std::shared_ptr<ServiceLocator> locator,
                                               Options options) {
    auto session = std::shared_ptr<GameSession>(new GameSession(std::move(locator), options));
    auto& self = *session;
    self.chat_ =
        ChatViewController::make(self.locator_->chatServices(), std::make_shared<Router>(session));
    self.game_ = GameScreenController::make(
        {self.locator_->gameplay, self.locator_->audioPlayer, self.locator_->defaultsSettings,
         options.timeScale, self.locator_->roots.resources, self.locator_->storageProblems,
         self.locator_->strings});
    self.files_ = FilesScreenController::make(
        self.locator_->artifactsService, self.locator_->defaultsSettings,
        self.locator_->roots.resources, self.locator_->strings, self.locator_->tracker);
    // Both screens must exist by now: the chat is given the game screen as its delegate.
    self.chat_->setGameDelegate(self.game_);
    self.navigator_ = new Navigator(session.get());
    // The session owns the router, which keeps these callbacks; a strong pointer in them would
    // form a cycle and the session would never be destroyed.
    std::weak_ptr<GameSession> weak = session;
    self.router_ = std::make_shared<AppRouter>(AppRouter::Parts{
        self.locator_, self.navigator_,
        [weak] {
            if (auto s = weak.lock()) s->showGame();
        },
        options.openUrl ? options.openUrl
                        : [](const QUrl& url) { return QDesktopServices::openUrl(url); },
        [] { return ProductAnalyticsClient::shared()->deviceId(); },
        [weak](std::function<void()> done) {
            if (auto s = weak.lock()) s->checkStoryFile(std::move(done));
        },
        [weak] {
            if (auto s = weak.lock()) s->languageChanged();
        },
        [weak](bool on) {
            if (auto s = weak.lock()) s->game_->setReduceFlashing(on);
        }});
    auto platform = options.platform ? *options.platform : AppDelegate::desktop();
    // A platform that brings its own keepScreenAwake is left alone, and no inhibitor is made for
    // it.
    if (!platform.keepScreenAwake) {
        self.screenSaver_ = new ScreenSaverInhibitor(QStringLiteral("Vesperholm"), session.get());
        // The inhibitor is a child of the session, while the platform's callback may be held
        // elsewhere. The QPointer turns null when the inhibitor is deleted, and later calls then
        // do nothing.
        platform.keepScreenAwake =
            [saver = QPointer<ScreenSaverInhibitor>(self.screenSaver_)](bool on) {
                if (saver) saver->setHeld(on);
            };
    }
    // Comes after the block above because the platform is moved away here, with keepScreenAwake
    // already filled in.
    self.delegate_ = AppDelegate::make(self.locator_, std::move(platform));
    QObject::connect(self.game_.get(), &GameScreenController::menuRequested, session.get(), [weak] {
        if (auto s = weak.lock()) s->router_->openContinueMenu();
    });
    return session;
}

GameSession::GameSession(std::shared_ptr<ServiceLocator> locator, Options options)
    : locator_(std::move(locator)), options_(options) {}

GameSession::~GameSession() = default;

// Expects a session built by make, with the window and engine already alive. The presenters are
// handed to the services before any screen is shown, so alerts and rating sheets raised by the
// first screen have somewhere to go.
void GameSession::start(QQuickWindow* window, QQmlEngine* engine) {
    dialogs_ = std::make_shared<panekit::DialogHost>(window->contentItem(), engine);
    strings_ = Strings::of(*engine);
    dialogs_->setFontFamily(Typeface::familyName());
    locator_->setAlertPresenter(std::make_shared<Alerts>(dialogs_));
    locator_->feedbackService->setRatingSheetPresenter(std::make_shared<RatingSheet>(router_));
    locator_->feedbackService->setUrlOpener(
        [weak = std::weak_ptr<AppRouter>(router_)](const QUrl& url) {
            if (auto router = weak.lock()) router->open(url);
        });
    game_->viewDidLoad();
    watchWindow(window);
    std::weak_ptr<GameSession> weak = weak_from_this();
    // The three handlers serve, in order, a changed story, a broken one and one with nothing new
    // to offer.
    storyReload_ = new StoryReload(
        XMLDataProvider(locator_->roots.documentsFolder(), locator_->roots.resources)
            .gameDocumentsPath,
        locator_->strings,
        {[weak] {
             if (auto self = weak.lock()) self->offerStory(false, {});
         },
         [weak](const QString& message) {
             auto self = weak.lock();
             if (!self) return;
             const StringTables& strings = *self->locator_->strings;
             self->dialogs_->presentAlert(std::make_shared<panekit::AlertViewController::ViewModel>(
                 strings.localized(QStringLiteral("story.reload.broken")).arg(message),
                 panekit::AlertViewController::AlertButtonViewModel(
                     strings.localized(QStringLiteral("game.ok")))));
         },
         // Only the developers' screen asks; it answers with its plain notice.
         [weak](const QString& message) {
             auto self = weak.lock();
             if (!self) return;
             const StringTables& strings = *self->locator_->strings;
             Alert::show(*self->dialogs_, strings,
                         strings.localized(QStringLiteral("debug.storyFile")), message);
         }},
        this);
    // In time although the object already exists: its constructor only takes a fingerprint and
    // starts watching, and the first check comes later.
    storyReload_->setPlayBroken(options_.playBroken);
    if (options_.relaunch) {
        // The platform services are up from the first launch.
        showFirstScreen(ApplicationController::firstScreen(true, true));
        // The first screen has been chosen just above, so unlike in startNewStory no callback is
        // passed to show the game.
        if (options_.restartStory) locator_->gameplay->restart();
        return;
    }
    delegate_->didFinishLaunching([weak](FirstScreen screen) {
        if (auto self = weak.lock()) self->showFirstScreen(screen);
    });
}

void GameSession::showFirstScreen(FirstScreen screen) {
    switch (screen) {
    case FirstScreen::quotation:
        return router_->openQuotationAsRoot();
    case FirstScreen::startMenu:
        return router_->openStartMenuAsRoot();
    case FirstScreen::game:
        return showGame();
    }
}

// Can be called many times: each call makes the game the root screen again, but the chat is loaded
// and started only on the first.
void GameSession::showGame() {
    navigator_->replaceRoot(QStringLiteral("game"), this);
    if (chatStarted_) return;
    chatStarted_ = true;
    chat_->viewDidLoad();
    // Handing over the presenter also refreshes the back-at text, which stays empty as long as the
    // game screen knows no chat.
    game_->setChat(chat_->presenter());
    chat_->viewDidAppear();
}

// Turns Qt's window and application states into the delegate's lifecycle calls. Qt reports more
// states than the delegate tells apart, so each handler remembers its last yes or no and passes on
// only a switch between them.
void GameSession::watchWindow(QQuickWindow* window) {
    std::weak_ptr<AppDelegate> delegate = delegate_;
    // Minimised or hidden is the background; shown again, the foreground.
    auto hidden = std::make_shared<bool>(false);
    // Going from minimised to hidden is still the background and reports nothing new, and so does
    // going from windowed to maximised in the foreground. As the flag starts at false, the
    // window's first appearance is not taken for a return from the background.
    QObject::connect(window, &QWindow::visibilityChanged, this,
                     [delegate, hidden](QWindow::Visibility v) {
                         auto d = delegate.lock();
                         if (!d) return;
                         const bool nowHidden = v == QWindow::Minimized || v == QWindow::Hidden;
                         if (nowHidden == *hidden) return;
                         *hidden = nowHidden;
                         if (nowHidden)
                             d->didEnterBackground();
                         else
                             d->willEnterForeground();
                     });
    auto active = std::make_shared<bool>(false);
    // This flag starts at false too, so the first activation is reported as didBecomeActive, while
    // an inactive state before it is ignored.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                     [delegate, active](Qt::ApplicationState state) {
                         auto d = delegate.lock();
                         const bool nowActive = state == Qt::ApplicationActive;
                         if (!d || nowActive == *active) return;
                         *active = nowActive;
                         if (nowActive)
                             d->didBecomeActive();
                         else
                             d->willResignActive();
                     });
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, this, [delegate] {
        if (auto d = delegate.lock()) d->willTerminate();
    });
}

void GameSession::startNewStory() {
    std::weak_ptr<GameSession> weak = weak_from_this();
    // The game is shown only when the restart calls back, and nothing happens if the session has
    // gone by then.
    locator_->gameplay->restart([weak] {
        if (auto self = weak.lock()) self->showGame();
    });
}

void GameSession::openDebugSettings() {
    router_->openDebugSettings();
}

// The string table behind QML is told first, then the parts the session holds itself, and last the
// controllers on the navigator's stack.
void GameSession::languageChanged() {
    if (strings_) strings_->languageWasChanged();
    // The chat under the menus, the files, the storage status and what Robert's absence says, in
    // the new language.
    chat_->languageChanged();
    files_->languageChanged();
    if (locator_->storageProblems) locator_->storageProblems->languageChanged();
    game_->refreshBackAt();
    // The stack holds controllers of different classes, so the method is looked up by name at run
    // time, and those that do not have it are skipped.
    for (QObject* controller : navigator_->controllers())
        if (controller->metaObject()->indexOfMethod("languageChanged()") >= 0)
            QMetaObject::invokeMethod(controller, "languageChanged");
}

void GameSession::checkStoryFile(std::function<void()> done) {
    offerStory(true, std::move(done));
}

// Serves two callers. The watcher comes with asked false, when a playable new version has been
// found, and gets the dialog; the debug screen comes with asked true and starts a check, which may
// lead back here with asked false.
void GameSession::offerStory(bool asked, std::function<void()> done) {
    if (asked) {
        // Asked from the debug screen: every outcome is told, then the button comes back.
        storyReload_->check(true);
        // Runs as soon as the check returns, without waiting for the player to close a dialog that
        // the check has opened.
        if (done) done();
        return;
    }
    using Alert = panekit::AlertViewController;
    std::weak_ptr<GameSession> weak = weak_from_this();
    // The flag says whether the story starts over: false continues it in the changed version, true
    // restarts it.
    auto relaunch = [weak](bool restart) {
        if (auto self = weak.lock()) emit self->relaunchRequested(restart);
    };
    // Holds a reference to the string table, which is fine because the texts are all built before
    // this function returns; the button callbacks do not capture it.
    auto text = [&strings = *locator_->strings](const char* key) {
        return strings.localized(QString::fromLatin1(key));
    };
    dialogs_->presentAlert(std::make_shared<Alert::ViewModel>(
        text("story.reload.changed"),
        Alert::AlertButtonViewModel(text("story.reload.continue"), [relaunch] { relaunch(false); }),
        Alert::AlertButtonViewModel(text("story.reload.restart"), [relaunch] { relaunch(true); }),
        Alert::AlertButtonViewModel(text("story.reload.later"), [weak] {
            // Not now: this version stays unoffered until the file changes again.
            if (auto self = weak.lock()) self->storyReload_->acceptCurrent();
        })));
}

QObject* GameSession::chatObject() const {
    return chat_.get();
}

QObject* GameSession::gameObject() const {
    return game_.get();
}

QObject* GameSession::filesObject() const {
    return files_.get();
}

QObject* GameSession::navigatorObject() const {
    return navigator_;
}

QString GameSession::resourcesUrl() const {
    return QUrl::fromLocalFile(locator_->roots.resources).toString();
}

} // namespace vesperholm
