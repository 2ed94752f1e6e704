#pragma once

// The screens around the chat, as fakes: they note what the chat asked of them, and each
// animation takes its time on the shared scheduler.

#include <alerts/AlertPresenter.h>
#include <chat/ChatViewProtocols.h>
#include <notifications/NotificationCenter.h>
#include <records/End.h>

#include <QDateTime>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test_support {

using namespace vesperholm;

// The white flash takes two seconds, then its action runs.
class FakeGame final : public GameViewControlllerDelegate {
public:
    void flashWhite(std::function<void(bool)> action) override;
    int flashes = 0;
    std::function<void()> onFlash;

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class FakeView final : public ChatViewControllerInput {
public:
    void reloadIfChanged() override;
    void scrollToBottom(bool) override { ++scrolls; }
    bool isScrolling() const override { return true; }
    void blockInteraction(double seconds) override;
    std::shared_ptr<GameViewControlllerDelegate> gameDelegate() const override { return game; }

    std::shared_ptr<FakeGame> game = std::make_shared<FakeGame>();
    int reloads = 0, scrolls = 0;
    // The end of the last block, on the shared scheduler's clock: a player cannot tap before.
    QDateTime blockedUntil;
    bool blocked() const;
    // Told of every reload, after it is counted.
    std::function<void()> onReload;
};

class FakeRouter final : public ChatRouter {
public:
    void openEndingsGallery(const End& end) override;
    void showHint(std::shared_ptr<FileTextPhotoViewModel> file) override;

    std::vector<End> galleries;
    std::vector<std::shared_ptr<FileTextPhotoViewModel>> hints;
    std::function<void(const End&)> onGallery;
    std::function<void(const FileTextPhotoViewModel&)> onHint;
};

// Keeps the alerts; a test presses their buttons itself.
class FakeAlerts final : public AlertPresenter {
public:
    void present(std::shared_ptr<AlertViewModel> alert) override;
    std::vector<std::shared_ptr<AlertViewModel>> alerts;
    std::function<void(const AlertViewModel&)> onAlert;
};

// An offered answer's cell: notes each animation it was asked for.
class FakeAnswerCell final : public AnswerCellInput {
public:
    explicit FakeAnswerCell(std::shared_ptr<AnswerCellViewModel> model)
        : model_(std::move(model)) {}
    std::shared_ptr<AnswerCellViewModel> answerViewModel() const override { return model_; }
    void showChosen(double duration, std::function<void()> finished) override;
    void showNotChosen(double) override { calls.push_back("notChosen"); }
    void dimContainer(double) override { calls.push_back("dim"); }
    void removeContainerAnimations() override { calls.push_back("stop"); }
    void fadeAway(std::function<void()> completion) override;

    std::vector<std::string> calls;

private:
    std::shared_ptr<AnswerCellViewModel> model_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class FakeMeCell final : public MeCellInput {
public:
    explicit FakeMeCell(std::shared_ptr<MeCellViewModel> model) : model_(std::move(model)) {}
    std::shared_ptr<MeCellViewModel> meViewModel() const override { return model_; }

private:
    std::shared_ptr<MeCellViewModel> model_;
};

// Notifications go nowhere.
class NoNotificationPresenter final : public notifications::Presenter {
public:
    void show(const notifications::DeliveredNotification&) override {}
};

} // namespace test_support
