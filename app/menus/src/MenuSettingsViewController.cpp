/*
 * Builds the settings lines from what is stored and writes each flip back. The switches table
 * drives the music, sound and speed lines; the flashing line is separate, because its choice goes
 * through a function given from outside. Each flip stores first and then rebuilds the list, so the
 * lines show what the settings hold and not a state kept in the menu.
 */
#include "menus/MenuSettingsViewController.h"

#include "menus/MenuRouter.h"

#include <preferences/DefaultsSettings.h>
#include <tallykit/Tracker.h>
#include <utilities/StringTables.h>

namespace vesperholm {

namespace {

// A switch line: its text, the setting it shows and stores, and what each way reports.
struct SettingSwitch {
    const char* key;
    bool (*read)(const DefaultsSettings&);
    void (*write)(DefaultsSettings&, bool);
    const char* onEvent;
    const char* offEvent;
};

// Lines appear in this order, and a new stored switch needs only a row here. The lambdas capture
// nothing, which is what lets them convert to the plain function pointers of the struct.
const SettingSwitch switches[] = {
    {"menuSettingsItemTurnMusic", [](const DefaultsSettings& s) { return s.userMusicOn->value(); },
     [](DefaultsSettings& s, bool on) { s.userMusicOn->setValue(on); }, "turnMusicOn",
     "turnMusicOff"},
    {"menuSettingsItemTurnSound", [](const DefaultsSettings& s) { return s.userSoundsOn(); },
     [](DefaultsSettings& s, bool on) { s.setUserSoundsOn(on); }, "turnSoundOn", "turnSoundOff"},
    {"menuSettingsItemSpeed", [](const DefaultsSettings& s) { return s.userFastMode(); },
     [](DefaultsSettings& s, bool on) { s.setUserFastMode(on); }, "turnFastModeOn",
     "turnFastModeOff"},
};

} // namespace

MenuSettingsViewController::MenuSettingsViewController(MenuServices services,
                                                       std::shared_ptr<MenuRouter> router,
                                                       QObject* parent)
    : MenuBasicViewController(std::move(services), std::move(router), parent) {}

void MenuSettingsViewController::aboutToAppear() {
    reloadItems();
}

void MenuSettingsViewController::appeared() {
    services_.tracker->recordEvent(QStringLiteral("settingScreen"));
}

void MenuSettingsViewController::back() {
    emit closeRequested();
}

QList<std::shared_ptr<MenuViewModel>> MenuSettingsViewController::makeItems() {
    using State = SwitchMenuViewModel::State;
    QList<std::shared_ptr<MenuViewModel>> items{
        item(QStringLiteral("menuSettingsItemChangeLanguage"),
             weakly(this, &MenuSettingsViewController::openLanguages))};
    // The action keeps a pointer to its table row, not a copy; the table is static, so the pointer
    // outlives every menu.
    for (const auto& setting : switches) {
        QPointer<MenuSettingsViewController> self = this;
        const State state = setting.read(*services_.settings) ? State::on : State::off;
        items << std::make_shared<SwitchMenuViewModel>(
            services_.strings->localized(QString::fromLatin1(setting.key)), state,
            [self, setting = &setting](State now) {
                if (!self) return;
                const bool on = now == State::on;
                // Turning the music off, for instance, writes false and reports "turnMusicOff".
                // The write comes before the reload, which reads the setting again.
                setting->write(*self->services_.settings, on);
                self->services_.tracker->recordEvent(
                    QString::fromLatin1(on ? setting->onEvent : setting->offEvent));
                // This replaces the line whose action is still running; tap() holds that line
                // until the action returns.
                self->reloadItems();
            },
            services_.strings);
    }
    // Without a function to apply the choice, the line is left out.
    if (reduceFlashing_) {
        QPointer<MenuSettingsViewController> self = this;
        items << std::make_shared<SwitchMenuViewModel>(
            services_.strings->localized(QStringLiteral("game.reduceFlashing")),
            services_.settings->reduceFlashing() ? State::on : State::off,
            [self](State now) {
                if (!self) return;
                // The function has to store the choice before it returns: the reload right after
                // reads reduceFlashing() from the settings, and would otherwise show the old
                // state.
                self->reduceFlashing_(now == State::on);
                self->reloadItems();
            },
            services_.strings);
    }
    return items;
}

void MenuSettingsViewController::offerReduceFlashing(std::function<void(bool)> apply) {
    reduceFlashing_ = std::move(apply);
    // The lines may have been built already, so they are rebuilt for the new switch to appear.
    reloadItems();
}

void MenuSettingsViewController::openLanguages() {
    services_.tracker->recordEvent(QStringLiteral("selectLanguages"));
    router_->openLanguages();
}

} // namespace vesperholm
