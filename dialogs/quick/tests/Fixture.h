#pragma once

#include <panekit/DialogHost.h>
#include <panekit/Dynamic.h>

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>

#include <memory>

// Lets the QML tests put alerts and spinners up through a DialogHost and see which closures ran.
class Fixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* host READ host NOTIFY hostChanged)
    // What ran, in order: "ok", "cancel", "cancel2", "closure", "completion"; a closure that ran
    // while a dialog view was still over the item says so ("ok while shown").
    Q_PROPERTY(QStringList ran READ ran NOTIFY ranChanged)
    // Where the look test saves its pictures (PANEKIT_SHOTS_DIR); empty saves none.
    Q_PROPERTY(QString shotsDir READ shotsDir CONSTANT)

public:
    using QObject::QObject;

    QObject* host() const { return host_.get(); }
    QStringList ran() const { return ran_; }
    QString shotsDir() const;

    // A new host over the item; forgets what ran.
    Q_INVOKABLE void attach(QQuickItem* over);
    // An alert with a button for each non-empty title, each counting its runs unless bare.
    Q_INVOKABLE void alert(const QString& text, const QStringList& titles, bool bare = false);
    // A spinner through showThrough, waiting on a condition that starts as given.
    Q_INVOKABLE void spinner(bool condition, bool closeShown);
    // Sets the spinner's condition, here or on a thread of its own.
    Q_INVOKABLE void setCondition(bool holds, bool onWorker = false);

signals:
    void hostChanged();
    void ranChanged();

private:
    void log(QString what);
    bool isDialogShown() const;

    QPointer<QQuickItem> over_;
    std::shared_ptr<panekit::DialogHost> host_;
    std::shared_ptr<panekit::Dynamic<bool>> condition_;
    QStringList ran_;
};
