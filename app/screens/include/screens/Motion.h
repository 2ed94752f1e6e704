#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace vesperholm {

// Whether the player asked for calm ("Reduce flashing"): then no white flash, no moving noise,
// and nothing on screen that keeps moving (the answers' drift, the pulses and blinks). Every
// screen reads it here, so a change reaches what is already shown.
class Motion final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool reduced READ reduced NOTIFY reducedChanged)

public:
    static Motion* instance();
    static Motion* create(QQmlEngine*, QJSEngine*);

    bool reduced() const { return reduced_; }
    void setReduced(bool reduced);

signals:
    void reducedChanged();

private:
    Motion() = default;
    bool reduced_ = false;
};

} // namespace vesperholm
