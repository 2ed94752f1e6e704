#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QAbstractItemModel;

namespace vesperholm {

namespace tallykit {
class Tracker;
}
class EndingPresenter;
class EndingsService;
class EndingViewModel;
class StringTables;
struct End;
template <class T> class TypedDiffingListModel;

// The endings gallery: every ending, higher ones first and taller, the reached ones lit, the share
// found, and a newly reached ending blinking. The presenter decides; this hands QML the list.
class EndingsViewController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router opens the gallery")
    Q_PROPERTY(QAbstractItemModel* endings READ endings CONSTANT)
    Q_PROPERTY(QString percentText READ percentText NOTIFY percentTextChanged)
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    enum Role { idRole = 0x0101, nameRole, visibleRole, isNewRole, highRole, itemHeightRole };

    // The title comes from `strings`; the screen is reported to `tracker`.
    EndingsViewController(std::shared_ptr<EndingsService> endings,
                          std::shared_ptr<const StringTables> strings,
                          std::shared_ptr<tallykit::Tracker> tracker, std::optional<End> newEnd,
                          QObject* parent = nullptr);
    ~EndingsViewController() override;

    QAbstractItemModel* endings() const;
    QString percentText() const { return percentText_; }
    QString title() const;

    // The row heights and insets of the list.
    static constexpr double highHeight = 130;
    static constexpr double lowHeight = 45;

    // From QML: the screen has loaded, has appeared, and its close button.
    Q_INVOKABLE void loaded();
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void close();

signals:
    void percentTextChanged();
    // Scroll, animated, so that this row sits in the middle.
    void scrollToRow(int row);
    void closeRequested();

private:
    class View;
    std::shared_ptr<const StringTables> strings_;
    std::shared_ptr<tallykit::Tracker> tracker_;
    std::shared_ptr<View> view_;
    std::shared_ptr<EndingPresenter> presenter_;
    std::unique_ptr<TypedDiffingListModel<EndingViewModel>> model_;
    QString percentText_;
};

} // namespace vesperholm
