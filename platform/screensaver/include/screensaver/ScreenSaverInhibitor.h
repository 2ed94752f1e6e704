#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace vesperholm {

// Keeps the screen from dimming or locking while held (the desktop's screen-saver inhibition).
class ScreenSaverInhibitor final : public QObject {
    Q_OBJECT
public:
    explicit ScreenSaverInhibitor(QString applicationName, QObject* parent = nullptr);
    ~ScreenSaverInhibitor() override;

    // Idempotent: holding twice asks once; releasing what is not held does nothing.
    void setHeld(bool held);
    bool isHeld() const { return wanted_; }

private:
    void apply();

    QString applicationName_;
    bool wanted_ = false;
    bool asking_ = false;
    std::optional<uint> cookie_;
    bool unavailableReported_ = false;
};

} // namespace vesperholm
