#pragma once

// What the menu tests share: the program's services over temporary roots and a small story, in
// virtual time, with a router that keeps where it was sent, a fake audio player and the analytics
// log.

#include <AnalyticsLog.h>
#include <ChatFakes.h>
#include <FakeAudioPlayer.h>
#include <ProgramRun.h>
#include <TemporaryRoots.h>

#include <menus/MenuBasicViewController.h>
#include <menus/MenuRouter.h>

#include <async/Scheduler.h>
#include <endings/FeedbackService.h>
#include <locator/ServiceLocator.h>
#include <preferences/DefaultsSettings.h>
#include <settings/DefaultsStore.h>
#include <utilities/StringTables.h>

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace menus_testing {

using namespace vesperholm;
using namespace std::chrono_literals;

// Keeps every route asked for, by a short name ("endings", "intro", "open <url>"...).
class FakeMenuRouter final : public MenuRouter {
public:
    void openEndings() override { calls << "endings"; }
    void openSettings() override { calls << "settings"; }
    void openAuthors() override { calls << "authors"; }
    void openGame() override { calls << "game"; }
    void openContinueMenu() override { calls << "continue menu"; }
    void openLanguages() override { calls << "languages"; }
    void openIntro(std::function<void()> finished) override {
        calls << "intro";
        intros.push_back(std::move(finished));
    }
    void openFirstScreen(bool anythingStored) override {
        calls << (anythingStored ? "first screen: game" : "first screen: start menu");
    }
    bool open(const QUrl& url) override {
        calls << "open " + url.toString(QUrl::FullyEncoded);
        opened.push_back(url);
        return opens;
    }

    QStringList calls;
    std::vector<std::function<void()>> intros;
    std::vector<QUrl> opened;
    // What open() answers.
    bool opens = true;
};

class MenusTest : public ::testing::Test {
protected:
    MenusTest() {
        async::Scheduler::setShared(clock);
        test_support::ProgramParts parts;
        parts.roots = roots.roots();
        parts.story = test_support::storyFrom(QStringLiteral(VESPERHOLM_STORY_FIXTURE));
        parts.settings = settings;
        parts.audio = audio;
        parts.notificationsAllowed = false;
        run = std::make_unique<test_support::ProgramRun>(*clock, parts);
        strings().setCurrent(Language::english);
        clock->settle();
        analytics.clear();
        audio->calls.clear();
    }
    ~MenusTest() override {
        run.reset();
        clock->settle();
        async::Scheduler::setShared(nullptr);
    }

    // The game's services; the rating goes to a page of its own (the links that ship have none).
    MenuServices services() const {
        const auto& locator = *run->locator;
        return {audio,  settings,        locator.gameplay, feedback, locator.answerCounterService,
                alerts, locator.strings, locator.tracker};
    }
    // The program's texts and language.
    StringTables& strings() const { return *run->locator->strings; }
    QString localized(const QString& key) const { return strings().localized(key); }

    // The event names so far, in order; the log starts empty again.
    QStringList eventNames() {
        QStringList names;
        for (const auto& [name, parameters] : analytics.take())
            names << name;
        return names;
    }
    // What the audio player was asked, in order ("sound menuClick", "play 0", "mute"...).
    QStringList audioCalls() const {
        QStringList calls;
        for (const auto& call : audio->calls)
            calls << QString::fromStdString(call.what);
        return calls;
    }
    // The lines as QML reads them.
    static QStringList titles(const MenuBasicViewController& menu) {
        QStringList shown;
        for (int row = 0; row < menu.rowCount(); ++row)
            shown << menu.data(menu.index(row), MenuBasicViewController::titleRole).toString();
        return shown;
    }
    // What is on disk, read afresh.
    std::optional<bool> storedBool(const QString& key) const {
        return settings::DefaultsStore::atPath(settings->defaults->filePath())->boolValue(key);
    }

    TemporaryRoots roots;
    std::shared_ptr<async::VirtualScheduler> clock = std::make_shared<async::VirtualScheduler>();
    std::shared_ptr<DefaultsSettings> settings =
        DefaultsSettings::inFolders(roots.dataFolder(), roots.keychainFolder());
    std::shared_ptr<test_support::FakeAudioPlayer> audio =
        std::make_shared<test_support::FakeAudioPlayer>();
    test_support::AnalyticsLog& analytics = test_support::AnalyticsLog::installed();
    std::shared_ptr<FakeMenuRouter> router = std::make_shared<FakeMenuRouter>();
    std::shared_ptr<FeedbackService> feedback =
        FeedbackService::make(settings, test_support::AnalyticsLog::tracker(),
                              QUrl(QStringLiteral("https://store.example/vesperholm")));
    // Null: the menus ask nothing; a test that wants the questions sets one.
    std::shared_ptr<test_support::FakeAlerts> alerts;
    std::unique_ptr<test_support::ProgramRun> run;
};

} // namespace menus_testing
