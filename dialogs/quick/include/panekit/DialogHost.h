#pragma once

#include "panekit/AlertViewController.h"
#include "panekit/SpinnerViewController.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QQmlComponent;
class QQmlEngine;

namespace panekit {

class AlertItem;
class SpinnerItem;

// Puts Panekit's alerts and spinners over one item of a Qt Quick scene, one alert at a time.
//
// Make it once per window with std::make_shared (spinners hold their host weakly) and keep it on
// the GUI thread; a spinner's condition may still be set from any thread.
class DialogHost : public QObject,
                   public SpinnerViewController::Host,
                   public std::enable_shared_from_this<DialogHost> {
    Q_OBJECT
    // The alert on screen, null when none is.
    Q_PROPERTY(QQuickItem* alertView READ alertView NOTIFY alertViewChanged)
    // The topmost spinner on screen, null when none is.
    Q_PROPERTY(QQuickItem* spinnerView READ spinnerView NOTIFY spinnerViewChanged)
    // The font of every dialog text; empty means the platform's.
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)

public:
    // Dialogs cover `over` (a window's contentItem, say) and are made by `engine`; without one,
    // by the engine that made `over`, else by an engine of the host's own.
    explicit DialogHost(QQuickItem* over, QQmlEngine* engine = nullptr);
    ~DialogHost() override;

    // Shows the alert now, or after the ones already asked for have gone.
    void presentAlert(std::shared_ptr<AlertViewController::ViewModel> viewModel);
    // SpinnerViewController::showThrough with this host.
    void showThrough(std::shared_ptr<SpinnerViewController::ViewModel> viewModel,
                     std::function<void()> completion = {});

    // SpinnerViewController::Host. `presented` runs as soon as the view is made, so that a
    // condition turning true during the fade-in is not missed. Both may be called from any thread.
    void present(std::shared_ptr<SpinnerViewController> spinner,
                 std::function<void()> presented) override;
    void dismiss(std::shared_ptr<SpinnerViewController> spinner,
                 std::function<void()> done) override;

    QQuickItem* alertView() const;
    QQuickItem* spinnerView() const;
    QString fontFamily() const { return fontFamily_; }
    void setFontFamily(const QString& family);

signals:
    void alertViewChanged();
    void spinnerViewChanged();
    void fontFamilyChanged();

private:
    struct Shown {
        QPointer<QQuickItem> view;
        QPointer<QQuickItem> previousFocus;
    };
    struct ShownSpinner : Shown {
        std::shared_ptr<SpinnerViewController> controller;
        SpinnerItem* item = nullptr;
        std::function<void()> done;
    };

    void showNextAlert();
    void spinnerGone(SpinnerItem* item);
    QQmlComponent& component(std::unique_ptr<QQmlComponent>& slot, const char* type);
    // Made over `over_`, on top and focused; null when it cannot be made.
    QQuickItem* createView(QQmlComponent& component, const char* modelName, QObject* model);
    void takeAway(const Shown& shown);
    QQuickItem* focusItem() const;
    QString viewFontFamily() const;

    QPointer<QQuickItem> over_;
    QQmlEngine* engine_ = nullptr;
    std::unique_ptr<QQmlEngine> ownEngine_;
    std::unique_ptr<QQmlComponent> alertComponent_;
    std::unique_ptr<QQmlComponent> spinnerComponent_;
    QString fontFamily_;
    int stacked_ = 0;

    std::deque<std::shared_ptr<AlertViewController>> pendingAlerts_;
    Shown alert_;
    bool alertUp_ = false;
    std::vector<ShownSpinner> spinners_;
};

} // namespace panekit
