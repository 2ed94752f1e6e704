#pragma once

#include "panekit/SpinnerViewController.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace panekit {

// What a SpinnerView shows and does, read from its controller.
class SpinnerItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A DialogHost makes the SpinnerItem of each spinner it shows")
    Q_PROPERTY(bool closeShown READ isCloseShown CONSTANT)
    // True once the host has asked the view to go; the view then plays its exit.
    Q_PROPERTY(bool leaving READ isLeaving NOTIFY leavingChanged)

public:
    explicit SpinnerItem(std::shared_ptr<SpinnerViewController> controller,
                         QObject* parent = nullptr);

    bool isCloseShown() const { return controller_->isCloseButtonShown(); }
    bool isLeaving() const { return leaving_; }
    const std::shared_ptr<SpinnerViewController>& controller() const { return controller_; }

    // The close button: the spinner goes without running its follow-up.
    Q_INVOKABLE void close();
    // The exit has ended.
    Q_INVOKABLE void dismissed();
    // Starts the exit; false when it had started already.
    bool leave();

signals:
    void leavingChanged();
    void gone();

private:
    std::shared_ptr<SpinnerViewController> controller_;
    bool leaving_ = false;
    bool dismissed_ = false;
};

} // namespace panekit
