#pragma once

#include "panekit/AlertViewController.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace panekit {

// What an AlertView shows and does, read from its controller. Buttons: 0 ok, 1 cancel, 2 cancel2.
class AlertItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A DialogHost makes the AlertItem of each alert it shows")
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString okText READ okText CONSTANT)
    Q_PROPERTY(QString cancelText READ cancelText CONSTANT)
    Q_PROPERTY(QString cancel2Text READ cancel2Text CONSTANT)
    Q_PROPERTY(bool okShown READ isOkShown CONSTANT)
    Q_PROPERTY(bool cancelShown READ isCancelShown CONSTANT)
    Q_PROPERTY(bool cancel2Shown READ isCancel2Shown CONSTANT)
    // True from the first tap (or close) on; the view then plays its exit.
    Q_PROPERTY(bool leaving READ isLeaving NOTIFY leavingChanged)
    // The tapped button, -1 while none was or when the alert was closed without one.
    Q_PROPERTY(int tappedButton READ tappedButton NOTIFY leavingChanged)

public:
    explicit AlertItem(std::shared_ptr<AlertViewController> controller, QObject* parent = nullptr);

    QString text() const;
    QString okText() const;
    QString cancelText() const;
    QString cancel2Text() const;
    bool isOkShown() const;
    bool isCancelShown() const;
    bool isCancel2Shown() const;
    bool isLeaving() const { return leaving_; }
    int tappedButton() const { return tapped_; }
    const std::shared_ptr<AlertViewController>& controller() const { return controller_; }

    // A tap on a shown button starts the exit; taps once it has started reach nothing.
    Q_INVOKABLE void tap(int button);
    // Leaves without a button, so that nothing runs (Escape on an alert without cancel).
    Q_INVOKABLE void closeRequested();
    // The exit has ended: the view is taken away (gone), then the tapped button's closure runs.
    Q_INVOKABLE void dismissed();

signals:
    void leavingChanged();
    // The view has finished; whoever shows it takes it away now, before any closure runs.
    void gone();
    // After the closure, if any, has run.
    void closed();

private:
    void leave(int button);

    std::shared_ptr<AlertViewController> controller_;
    int tapped_ = -1;
    bool leaving_ = false;
    bool dismissed_ = false;
};

} // namespace panekit
