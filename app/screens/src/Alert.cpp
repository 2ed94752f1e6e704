/*
 * Builds a one-button alert from an optional title and message and hands it to the dialog host,
 * with the button's caption looked up in the string tables.
 */
#include "screens/Alert.h"

#include <panekit/DialogHost.h>
#include <utilities/StringTables.h>

namespace vesperholm {

QString Alert::text(const std::optional<QString>& title, const std::optional<QString>& message) {
    // Only an absent value gets its default; a present but empty title stays empty, so the text
    // then starts with the blank line.
    return title.value_or(defaultTitle) + QStringLiteral("\n\n") + message.value_or(defaultMessage);
}

void Alert::show(panekit::DialogHost& host, const StringTables& strings,
                 const std::optional<QString>& title, const std::optional<QString>& message,
                 std::function<void()> handler) {
    host.presentAlert(std::make_shared<panekit::AlertViewController::ViewModel>(
        text(title, message), std::nullopt,
        panekit::AlertViewController::AlertButtonViewModel(
            strings.localized(QStringLiteral("game.ok")), std::move(handler))));
}

} // namespace vesperholm
