#pragma once

#include <endings/Rating.h>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace vesperholm {

class StringTables;

// The rating sheet: five faces and a "later". Any tap reports once and closes the sheet; the sheet
// keeps nothing.
class StarFeedbackViewController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rating prompt opens the sheet")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString later READ later CONSTANT)

public:
    using Action = std::function<void(std::optional<Rating>)>;
    // The texts come from `strings`.
    StarFeedbackViewController(Action action, std::shared_ptr<const StringTables> strings,
                               QObject* parent = nullptr);

    QString title() const;
    QString description() const;
    QString later() const;

    // From QML: 1 to 5 for a face, 0 for the text button. The action runs, then the sheet closes.
    Q_INVOKABLE void choose(int rating);

signals:
    void closeRequested();

private:
    Action action_;
    std::shared_ptr<const StringTables> strings_;
    bool chosen_ = false;
};

} // namespace vesperholm
