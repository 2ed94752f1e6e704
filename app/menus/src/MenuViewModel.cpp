#include "menus/MenuViewModel.h"

#include <utilities/StringTables.h>

namespace vesperholm {

MenuViewModel::MenuViewModel(QString title, std::function<void()> action)
    : title(std::move(title)), action(std::move(action)) {}

SwitchMenuViewModel::SwitchMenuViewModel(QString name, State state,
                                         std::function<void(State)> changed,
                                         const StringTables& strings)
    : MenuViewModel({}, {}), currentState(state), name(std::move(name)),
      changed_(std::move(changed)), onText_(strings.localized(QStringLiteral("on"))),
      offText_(strings.localized(QStringLiteral("off"))) {
    rewriteTitle();
    action = [this] {
        currentState = currentState == State::on ? State::off : State::on;
        rewriteTitle();
        // Last: the listener may rebuild the menu, and this line with it.
        if (changed_) changed_(currentState);
    };
}

void SwitchMenuViewModel::rewriteTitle() {
    title = name + QLatin1Char(' ') + (currentState == State::on ? onText_ : offText_);
}

} // namespace vesperholm
