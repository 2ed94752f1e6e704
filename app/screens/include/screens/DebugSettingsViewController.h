#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace vesperholm {

class DefaultsSettings;
class StringTables;

// The developers' settings: the story's fast mode, a fresh look at the story file, the stored
// artefacts. Reached by a key combination only.
class DebugSettingsViewController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router opens the debug screen")
    Q_PROPERTY(bool fastMode READ fastMode NOTIFY fastModeChanged)
    Q_PROPERTY(QString refreshTitle READ refreshTitle NOTIFY refreshChanged)
    Q_PROPERTY(bool refreshEnabled READ refreshEnabled NOTIFY refreshChanged)

public:
    // Checks the story file; `done` runs once the player has the outcome.
    using Refresh = std::function<void(std::function<void()> done)>;

    // Its words come from `strings`.
    DebugSettingsViewController(std::shared_ptr<DefaultsSettings> settings,
                                std::shared_ptr<const StringTables> strings,
                                QObject* parent = nullptr);

    void setOpenFileArtefacts(std::function<void()> open) { openFileArtefacts_ = std::move(open); }
    void setRefresh(Refresh refresh) { refresh_ = std::move(refresh); }

    bool fastMode() const;
    // "debug.refresh", or "debug.refreshing" while the file is looked at, in the language in force.
    QString refreshTitle() const;
    bool refreshEnabled() const { return refreshEnabled_; }

    Q_INVOKABLE void switchAction(bool on);
    Q_INVOKABLE void refreshAction();
    Q_INVOKABLE void closeAction();
    Q_INVOKABLE void showFilesArtefats();
    Q_INVOKABLE void languageChanged() { emit refreshChanged(); }

signals:
    void fastModeChanged();
    void refreshChanged();
    void closeRequested();

private:
    std::shared_ptr<DefaultsSettings> settings_;
    std::shared_ptr<const StringTables> strings_;
    std::function<void()> openFileArtefacts_;
    Refresh refresh_;
    bool refreshEnabled_ = true;
};

} // namespace vesperholm
