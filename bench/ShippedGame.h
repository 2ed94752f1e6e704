#pragma once

// The shipped story played in one process as a player who never stops would play it: the real
// record store in a temporary data root, a virtual clock, the tests' fake screens around the chat.
// What the soak and the pipeline figures play on.

#include <ChatFakes.h>
#include <alerts/AlertPresenter.h>
#include <async/Scheduler.h>
#include <chat/ChatCellViewModels.h>
#include <chat/ChatPresenter.h>
#include <dataroot/DataRoot.h>
#include <gameplay/OfflineService.h>
#include <locator/AppDelegate.h>
#include <locator/Launch.h>
#include <locator/ServiceLocator.h>
#include <notifications/Authorization.h>
#include <notifications/NotificationCenter.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace bench {

using namespace vesperholm;

// Takes the first button of every alert (the restart's explanation, the rating, the
// notifications), a moment after it shows.
class FirstButton final : public AlertPresenter, public std::enable_shared_from_this<FirstButton> {
public:
    void present(std::shared_ptr<AlertViewModel> alert) override {
        ++shown;
        async::Scheduler::shared().after(std::chrono::milliseconds(500), weak_from_this(), [alert] {
            if (alert->okButton && alert->okButton->closure) alert->okButton->closure();
        });
    }
    int shown = 0;
};

// The chat's entries of one kind, in order.
template <class Model> std::vector<std::shared_ptr<Model>> entriesOf(const ChatPresenter& chat) {
    std::vector<std::shared_ptr<Model>> found;
    for (const auto& entry : chat.data->value())
        if (auto model = std::dynamic_pointer_cast<Model>(entry)) found.push_back(model);
    return found;
}

struct ShippedGame {
    QTemporaryDir data;
    dataroot::Roots roots;
    std::shared_ptr<async::VirtualScheduler> clock;
    std::shared_ptr<ServiceLocator> locator;
    std::shared_ptr<AppDelegate> delegate;
    std::shared_ptr<test_support::FakeView> screen;
    std::shared_ptr<ChatPresenter> chat;
    // The offered answers' cells, kept while their animations run.
    std::vector<std::shared_ptr<test_support::FakeAnswerCell>> cells;
    bool offlineHandled = false;

    // The program over the story of `resources` (else $VESPERHOLM_RESOURCES or the tree's), its
    // services as `adjust` leaves them, `beforeLocator` run on the data root before they are
    // built. Nothing, with the reason on standard error, when the story or the records do not open.
    static std::unique_ptr<ShippedGame>
    open(const QString& program, const QString& resources,
         std::function<void(ServiceLocator::Options&)> adjust = {},
         std::function<void(const QString& dataFolder)> beforeLocator = {}) {
        auto game = std::make_unique<ShippedGame>();
        auto fail = [&](const QString& why) {
            QTextStream(stderr) << program << ": " << why << Qt::endl;
            return nullptr;
        };
        game->roots = dataroot::Roots::standard().overriddenBy(
            {game->data.path(), game->data.path() + QStringLiteral("/keychain"), resources});
        const QString dataFolder = game->roots.dataFolder();
        LaunchRequest request;
        request.folders = game->roots;
        request.storyFile = QDir(game->roots.resources).filePath(QStringLiteral("Vesperholm.xml"));
        auto prepared = servicesFor(request);
        if (!prepared) return fail(QString::fromStdString(prepared.error().message()));
        auto services = *prepared;
        services.silentAudio = true;
        services.notificationCenter = std::make_shared<notifications::NotificationCenter>(
            dataFolder, std::make_shared<test_support::NoNotificationPresenter>(),
            notifications::fixedAnswer(false));
        if (adjust) adjust(services);
        const RecordsAtLaunch records = prepareLaunch(services);
        if (records.failure) return fail(*records.failure);
        if (beforeLocator) beforeLocator(dataFolder);

        game->clock = std::make_shared<async::VirtualScheduler>();
        async::Scheduler::setShared(game->clock);
        game->locator = ServiceLocator::make(services);
        AppDelegate::Platform platform = AppDelegate::desktop();
        platform.keepScreenAwake = [](bool) {};
        game->delegate = AppDelegate::make(game->locator, platform);
        game->delegate->startServices();
        game->screen = std::make_shared<test_support::FakeView>();
        game->chat = ChatPresenter::make(game->locator->chatServices(), game->screen,
                                         std::make_shared<test_support::FakeRouter>());
        return game;
    }

    // A new story, then the chat.
    void begin() {
        locator->gameplay->restart([chat = chat] { chat->start(); });
    }

    // Ends a wait for Robert, once a wait, as the rewind button does (a numbered period shows
    // none and is ended the same way); true when it did.
    bool endOffline() {
        const auto state = chat->currentState();
        if (state != ChatPresenter::State::offline) offlineHandled = false;
        if (state != ChatPresenter::State::offline || offlineHandled) return false;
        offlineHandled = true;
        using Status = IndicatorCellViewModel::State;
        auto indicator = chat->activityIndicatorModel;
        if (indicator && indicator->tapClosure &&
            (indicator->state == Status::rewind || indicator->state == Status::rewindBlinking))
            indicator->tapClosure(*indicator);
        else
            locator->offlineService->endOffline();
        return true;
    }

    // The answers offered now, each with a cell of its own; none when there is no choice to make.
    std::vector<std::shared_ptr<AnswerCellViewModel>> offered() {
        if (chat->currentState() != ChatPresenter::State::waitingForAnswer || screen->blocked())
            return {};
        auto found = entriesOf<AnswerCellViewModel>(*chat);
        cells.clear();
        for (const auto& answer : found) {
            auto cell = std::make_shared<test_support::FakeAnswerCell>(answer);
            answer->cell = cell;
            cells.push_back(cell);
        }
        return found;
    }

    // The player's tap on one of them.
    bool tap(const std::vector<std::shared_ptr<AnswerCellViewModel>>& answers, std::size_t which) {
        if (which >= answers.size() || !answers[which]->didSelectHandler) return false;
        answers[which]->didSelectHandler(cells.at(which));
        return true;
    }

    // As the program stops: nothing of it left running.
    void close() {
        delegate->willTerminate();
        chat.reset();
        locator->stopPipeline();
        clock->settle();
        delegate.reset();
        locator.reset();
        clock->settle();
        async::Scheduler::setShared(nullptr);
    }
};

} // namespace bench
