#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace panekit {
class DialogHost;
}

namespace vesperholm {

class StringTables;

// A plain notice with one "OK" button over whatever the window shows, for the developers' screens.
class Alert {
public:
    static inline const QString defaultTitle = QStringLiteral("Notification");
    static inline const QString defaultMessage = QStringLiteral("Something goes wrong");

    // The text shown: the title over the message.
    static QString text(const std::optional<QString>& title, const std::optional<QString>& message);
    // The button's word comes from `strings`.
    static void show(panekit::DialogHost& host, const StringTables& strings,
                     const std::optional<QString>& title = std::nullopt,
                     const std::optional<QString>& message = std::nullopt,
                     std::function<void()> handler = {});
};

} // namespace vesperholm
