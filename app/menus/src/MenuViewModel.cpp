#include "menus/MenuViewModel.h"

#include <utilities/StringTables.h>

namespace vesperholm {

MenuViewModel::MenuViewModel(QString title, std::function<void()> action)
    : title(std::move(title)), action(std::move(action)) {}

SwitchMenuViewModel::SwitchMenuViewModel(QString name, State state,
                                         std::function<void(State)> changed,
                                         std::shared_ptr<const StringTables> strings)
    : MenuViewModel({}, {}), currentState(state), name(std::move(name)),
      changed_(std::move(changed)), strings_(std::move(strings)) {
    rewriteTitle();
    action = [this] {
        currentState = currentState == State::on ? State::off : State::on;
        rewriteTitle();
        // Last: the listener may rebuild the menu, and this line with it.
        if (changed_) changed_(currentState);
    };
}

// "Music: on": what the setting is now, not what a tap would do.
void SwitchMenuViewModel::rewriteTitle() {
    title = strings_->localized(QStringLiteral("menuSettings.state"))
                .arg(name, strings_->localized(currentState == State::on ? QStringLiteral("on")
                                                                         : QStringLiteral("off")));
}

} // namespace vesperholm
