#pragma once

#include <chat/ChatCellViewModels.h>

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The status line's states as QML names them (IndicatorStatus.Typing …), with the chat's own
// values, so a cell never compares a bare number.
namespace vesperholm::IndicatorStatus {
Q_NAMESPACE
QML_ELEMENT

using State = IndicatorCellViewModel::State;
enum Value {
    Typing = int(State::points),
    Rewind = int(State::rewind),
    RewindBlinking = int(State::rewindBlinking),
    Clear = int(State::clear),
};
Q_ENUM_NS(Value)

} // namespace vesperholm::IndicatorStatus
