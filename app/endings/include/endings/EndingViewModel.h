#pragma once

#include "endings/EndingsService.h"

#include <QString>

namespace vesperholm {

// One ending in the gallery. Shared: the presenter marks the new ending on the object the view
// already holds.
class EndingViewModel {
public:
    EndingViewModel(QString id, QString name, bool visible, EndingsService::Priority priority)
        : id(std::move(id)), name(std::move(name)), visible(visible), priority(priority) {}

    QString id;
    QString name;
    bool visible = false; // reached
    bool isNew = false;   // reached just now: the cell blinks
    EndingsService::Priority priority;

    // For the diffing list: the identity, and whether a cell showing `other` would look the same.
    const QString& diffIdentifier() const { return id; }
    bool isEqualTo(const EndingViewModel& other) const {
        return visible == other.visible && isNew == other.isNew && name == other.name;
    }
};

} // namespace vesperholm
