#pragma once

#include <QStringList>

namespace vesperholm {

// Which endings come with a hint; the hint's text is the localised "hint.<id>".
class HintsService {
public:
    QStringList hints() const;
};

} // namespace vesperholm
