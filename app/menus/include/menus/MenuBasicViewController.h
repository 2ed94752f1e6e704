#pragma once

#include "menus/MenuViewModel.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

#include <concepts>
#include <functional>
#include <memory>

namespace vesperholm {

namespace tallykit {
class Tracker;
}
class AlertPresenter;
class AnswersCounterService;
class AudioPlayerProtocol;
class DefaultsSettings;
class FeedbackService;
class GameplayService;
class MenuRouter;
class StringTables;

// What the menus work with; every member is given.
struct MenuServices {
    std::shared_ptr<AudioPlayerProtocol> audioPlayer;
    std::shared_ptr<DefaultsSettings> settings;
    std::shared_ptr<GameplayService> gameplay;
    std::shared_ptr<FeedbackService> feedback;
    std::shared_ptr<AnswersCounterService> answers;
    // Where the questions before a loss go; without it nothing is asked.
    std::shared_ptr<AlertPresenter> alerts;
    // The lines' texts, and the language the languages menu sets.
    std::shared_ptr<StringTables> strings;
    // Where the screens and the taps are reported.
    std::shared_ptr<tallykit::Tracker> tracker;
};

// The base of the four menus: a list of lines (role "title") QML draws, and what the screen tells
// it as it comes and goes. Main thread.
class MenuBasicViewController : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool showBackButton READ showBackButton CONSTANT)
    Q_PROPERTY(bool showLogo READ showLogo CONSTANT)
    Q_PROPERTY(bool showTableView READ showTableView CONSTANT)
    // While false the screen takes no taps (against double taps).
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)

public:
    static constexpr int titleRole = Qt::UserRole + 1;
    // The line is the choice in force.
    static constexpr int markedRole = Qt::UserRole + 2;

    MenuBasicViewController(MenuServices services, std::shared_ptr<MenuRouter> router,
                            QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The lines as built last. A line's action may rebuild the list, so actions go through tap().
    const QList<std::shared_ptr<MenuViewModel>>& viewModels() const { return items_; }

    virtual bool showBackButton() const { return false; }
    virtual bool showLogo() const { return true; }
    virtual bool showTableView() const { return true; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // The screen's life: built, about to show, shown.
    Q_INVOKABLE virtual void loaded() {}
    Q_INVOKABLE virtual void aboutToAppear() {}
    Q_INVOKABLE virtual void appeared() {}
    // Runs the line's action; nothing while disabled or for a row that is not there.
    Q_INVOKABLE void tap(int row);
    // The back button.
    Q_INVOKABLE virtual void back() {}

    // Builds the lines afresh and resets the model.
    void reloadItems();
    // The language changed: every text is built again.
    Q_INVOKABLE void languageChanged();

signals:
    // The screen asks to be closed (QML dismisses it, animated).
    void closeRequested();
    void enabledChanged();

protected:
    virtual QList<std::shared_ptr<MenuViewModel>> makeItems() { return {}; }
    // A new story restarted from this menu is ready.
    virtual void storyRestarted() {}

    // An action that calls the method while this menu exists, and does nothing after.
    template <class Self, class Owner>
    requires std::derived_from<Self, Owner>
    static std::function<void()> weakly(Self* self, void (Owner::*method)()) {
        return [guard = QPointer<Self>(self), method] {
            if (guard) (guard.data()->*method)();
        };
    }
    std::shared_ptr<MenuViewModel> item(const QString& key, std::function<void()> action) const;

    void click() const;
    // The intro, then a new story: storyRestarted() once it is ready.
    void startNewStory(const QString& event, bool clicks = true);
    void showEndings();
    void showSettings();
    void showAuthors();

    const MenuServices services_;
    const std::shared_ptr<MenuRouter> router_;

private:
    QList<std::shared_ptr<MenuViewModel>> items_;
    bool enabled_ = true;
};

} // namespace vesperholm
