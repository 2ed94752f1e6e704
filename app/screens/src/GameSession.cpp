#include "screens/GameSession.h"

#include "screens/ChatViewController.h"
#include "screens/FilesScreenController.h"
#include "screens/GameScreenController.h"
#include "screens/Typeface.h"

#include <alerts/DialogAlert.h>
#include <async/Scheduler.h>
#include <chat/ChatPresenter.h>
#include <endings/EndingPresenter.h>
#include <endings/EndingsInteractor.h>
#include <endings/EndingsService.h>
#include <files/FileViewModel.h>
#include <gameplay/GameplayService.h>
#include <locator/Launch.h>
#include <locator/ServiceLocator.h>
#include <panekit/DialogHost.h>
#include <utilities/Language.h>

#include <QDir>
#include <QUrl>

namespace vesperholm {

using namespace std::chrono_literals;

// Alerts go to the window's dialog host.
class GameSession::Alerts final : public AlertPresenter {
public:
    explicit Alerts(std::weak_ptr<panekit::DialogHost> host) : host_(std::move(host)) {}
    void present(std::shared_ptr<AlertViewModel> alert) override {
        if (auto host = host_.lock()) host->presentAlert(dialogOf(*alert));
    }

private:
    std::weak_ptr<panekit::DialogHost> host_;
};

namespace {

// The ending just found, told in one alert once the gallery's presenter has said how far along
// the player is. The gallery screen itself opens from the menus.
class EndingNotice final : public EndingsViewControllerInput {
public:
    EndingNotice(std::weak_ptr<panekit::DialogHost> host) : host_(std::move(host)) {}
    void reloadData() override {}
    void setPercentText(const QString& text) override {
        percent_ = text;
        showWhenReady();
    }
    void scrollTo(const std::shared_ptr<EndingViewModel>& viewModel) override {
        name_ = viewModel->name;
        showWhenReady();
    }

private:
    void showWhenReady() {
        auto host = host_.lock();
        if (shown_ || name_.isEmpty() || percent_.isEmpty() || !host) return;
        shown_ = true;
        host->presentAlert(std::make_shared<panekit::AlertViewController::ViewModel>(
            localized(QStringLiteral("game.endingFound")).arg(name_, percent_),
            panekit::AlertViewController::AlertButtonViewModel(localized(QStringLiteral("game.ok")))));
    }
    std::weak_ptr<panekit::DialogHost> host_;
    QString name_;
    QString percent_;
    bool shown_ = false;
};

} // namespace

// The screens the chat opens over itself.
class GameSession::Router final : public ChatRouter {
public:
    explicit Router(std::weak_ptr<GameSession> session) : session_(std::move(session)) {}

    void openEndingsGallery(const End& newEnd) override {
        auto session = session_.lock();
        if (!session) return;
        EndingPresenter::announceNewEnd(std::make_shared<EndingNotice>(session->dialogs_),
                                        session->locator_->endingService, newEnd);
    }

    void showHint(std::shared_ptr<FileTextPhotoViewModel> file) override {
        auto session = session_.lock();
        if (!session || !file) return;
        emit session->hintRequested(localized(QStringLiteral("game.hint")),
                                    session->files_->imageUrl(file->image), file->text);
    }

private:
    std::weak_ptr<GameSession> session_;
};

std::shared_ptr<GameSession> GameSession::make(std::shared_ptr<ServiceLocator> locator, Options options) {
    auto session = std::shared_ptr<GameSession>(new GameSession(std::move(locator), options));
    auto& self = *session;
    self.chat_ = ChatViewController::make(self.locator_->chatServices(),
                                          std::make_shared<Router>(session));
    self.game_ = GameScreenController::make({self.locator_->gameplay, self.locator_->audioPlayer,
                                             self.locator_->defaultsSettings, options.timeScale,
                                             self.locator_->roots.resources});
    self.files_ = FilesScreenController::make(self.locator_->artifactsService,
                                              self.locator_->defaultsSettings,
                                              self.locator_->roots.resources);
    self.chat_->setGameDelegate(self.game_);
    return session;
}

GameSession::GameSession(std::shared_ptr<ServiceLocator> locator, Options options)
    : locator_(std::move(locator)), options_(options) {}

GameSession::~GameSession() = default;

void GameSession::start(QQuickItem* root, QQmlEngine* engine) {
    dialogs_ = std::make_shared<panekit::DialogHost>(root, engine);
    dialogs_->setFontFamily(Typeface::familyName());
    locator_->setAlertPresenter(std::make_shared<Alerts>(dialogs_));
    game_->viewDidLoad();
    const StoryAtLaunch story = storyAtLaunch(*locator_);
    if (story == StoryAtLaunch::unreadable) {
        // The save stays as it is for the next launch; nothing starts over it.
        dialogs_->presentAlert(std::make_shared<panekit::AlertViewController::ViewModel>(
            localized(QStringLiteral("storage.notRead")),
            panekit::AlertViewController::AlertButtonViewModel(localized(QStringLiteral("storage.alert.ok")))));
        return;
    }
    std::weak_ptr<GameSession> weak = weak_from_this();
    auto startChat = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->chat_->viewDidLoad();
        self->game_->setChat(self->chat_->presenter());
        self->chat_->viewDidAppear();
    };
    // Until the menus come, a first launch begins the story at once.
    if (story == StoryAtLaunch::fresh)
        locator_->gameplay->restart(startChat);
    else
        startChat();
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

} // namespace vesperholm
