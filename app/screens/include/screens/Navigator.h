#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vesperholm {

// The window's one stack of screens: a root and the screens presented over it, each a QML screen
// (named here, drawn by Main.qml) with its controller. The routers ask; QML shows, fades and
// reports back when a screen has gone. A controller whose parent is the navigator is its screen's
// own and goes with it.
class Navigator final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The session makes the navigator")
    Q_PROPERTY(QStringList screens READ screens NOTIFY screensChanged)

public:
    explicit Navigator(QObject* parent);

    // Over the top screen, with a cross-dissolve. A controller with a closeRequested() signal
    // closes its screen with it.
    void present(const QString& screen, QObject* controller);
    // The new root fades in under the old one, which goes with everything over it (0.4 s).
    void replaceRoot(const QString& screen, QObject* controller);
    // Closes the controller's screen, animated.
    void dismiss(QObject* controller);

    // The screens shown, root first.
    QStringList screens() const;
    QString top() const;
    // Every live controller, root first.
    QList<QObject*> controllers() const;
    bool isShown(const QObject* controller) const;

    // From QML: the screen has gone.
    Q_INVOKABLE void screenClosed(QObject* controller);

signals:
    void presentRequested(const QString& screen, QObject* controller);
    void rootRequested(const QString& screen, QObject* controller);
    void dismissRequested(QObject* controller);
    void screensChanged();

private slots:
    void dismissSender();

private:
    struct Shown {
        QString screen;
        QPointer<QObject> controller;
    };
    void adopt(QObject* controller);
    void release(QObject* controller);
    QList<Shown> stack_;
};

} // namespace vesperholm
