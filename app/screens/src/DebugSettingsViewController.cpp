/*
 * Backs a developers' settings screen with a fast-mode switch kept in the shared settings and a
 * refresh button that locks itself while its work runs. A refresh goes from idle to busy and back
 * through one completion callback, and both changes reach the view by the same signal.
 */
#include "screens/DebugSettingsViewController.h"

#include <preferences/DefaultsSettings.h>

#include <QPointer>

namespace vesperholm {

namespace {
// The developers' screen speaks the studio's language.
const QString refreshIdle = QStringLiteral("Обновить");
const QString refreshBusy = QStringLiteral("Обновляется");
} // namespace

DebugSettingsViewController::DebugSettingsViewController(std::shared_ptr<DefaultsSettings> settings,
                                                         QObject* parent)
    : QObject(parent), settings_(std::move(settings)), refreshTitle_(refreshIdle) {}

bool DebugSettingsViewController::fastMode() const {
    return settings_->fastMode();
}

void DebugSettingsViewController::switchAction(bool on) {
    if (on == fastMode()) return;
    settings_->setFastMode(on);
    emit fastModeChanged();
}

void DebugSettingsViewController::refreshAction() {
    // A tap during a running refresh is dropped, so the work is not started twice.
    if (!refreshEnabled_) return;
    refreshEnabled_ = false;
    refreshTitle_ = refreshBusy;
    emit refreshChanged();
    // The callback can outlive this object, so it carries a guarded pointer and does nothing once
    // that is null.
    QPointer<DebugSettingsViewController> self(this);
    auto done = [self] {
        if (!self) return;
        self->refreshEnabled_ = true;
        self->refreshTitle_ = refreshIdle;
        emit self->refreshChanged();
    };
    if (refresh_) refresh_(done);
    else done();
}

void DebugSettingsViewController::closeAction() {
    emit closeRequested();
}

void DebugSettingsViewController::showFilesArtefats() {
    if (openFileArtefacts_) openFileArtefacts_();
}

} // namespace vesperholm
