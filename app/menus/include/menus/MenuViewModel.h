#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace vesperholm {

class StringTables;

// A line of a menu: its text and what a tap does; a marked line is the choice in force (the
// language the game speaks).
class MenuViewModel {
public:
    MenuViewModel(QString title, std::function<void()> action);
    virtual ~MenuViewModel() = default;

    QString title;
    std::function<void()> action;
    bool marked = false;
};

// An on/off line: "<name>: <localized on|off>", the state it is in. Its action flips the state,
// rewrites the title and then reports the new state.
class SwitchMenuViewModel final : public MenuViewModel {
public:
    enum class State { on, off };

    // The state's word comes from `strings`.
    SwitchMenuViewModel(QString name, State state, std::function<void(State)> changed,
                        std::shared_ptr<const StringTables> strings);
    // The action refers to this very object, so it is never copied.
    SwitchMenuViewModel(const SwitchMenuViewModel&) = delete;
    SwitchMenuViewModel& operator=(const SwitchMenuViewModel&) = delete;

    State currentState;
    QString name;

private:
    void rewriteTitle();
    std::function<void(State)> changed_;
    std::shared_ptr<const StringTables> strings_;
};

} // namespace vesperholm
