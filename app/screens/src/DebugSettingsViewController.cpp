/*
 * Backs the debug screen: it passes the fast mode switch on to the settings and keeps the refresh
 * button disabled while a refresh runs.
 */
#include "screens/DebugSettingsViewController.h"

#include <preferences/DefaultsSettings.h>
#include <utilities/StringTables.h>

#include <QPointer>

namespace vesperholm {

DebugSettingsViewController::DebugSettingsViewController(
    std::shared_ptr<DefaultsSettings> settings, std::shared_ptr<const StringTables> strings,
    QObject* parent)
    : QObject(parent), settings_(std::move(settings)), strings_(std::move(strings)) {}

QString DebugSettingsViewController::refreshTitle() const {
    return strings_->localized(refreshEnabled_ ? QStringLiteral("debug.refresh")
                                               : QStringLiteral("debug.refreshing"));
}

bool DebugSettingsViewController::fastMode() const {
    return settings_->fastMode();
}

void DebugSettingsViewController::switchAction(bool on) {
    // Setting the value it already has writes nothing and sends no signal, so a switch that echoes
    // its own state cannot start a loop.
    if (on == fastMode()) return;
    settings_->setFastMode(on);
    emit fastModeChanged();
}

void DebugSettingsViewController::refreshAction() {
    if (!refreshEnabled_) return;
    refreshEnabled_ = false;
    emit refreshChanged();
    // The refresh may finish after the screen is gone. The QPointer is null by then, and done
    // returns without touching it.
    QPointer<DebugSettingsViewController> self(this);
    auto done = [self] {
        if (!self) return;
        self->refreshEnabled_ = true;
        emit self->refreshChanged();
    };
    // With no refresh set, done runs at once, or the button would stay disabled for good.
    if (refresh_)
        refresh_(done);
    else
        done();
}

void DebugSettingsViewController::closeAction() {
    emit closeRequested();
}

void DebugSettingsViewController::showFilesArtefats() {
    if (openFileArtefacts_) openFileArtefacts_();
}

} // namespace vesperholm
