/*
 * Serves the authors screen with its texts, its web links and a ready-made support mail. Each
 * address passes a check of its scheme first, in linkAddress() or supportAddress(), and comes out
 * empty when it is of the wrong kind. hasLink() and canWriteUs() answer from the same checks that
 * openLink() and writeUs() make before they act, so what the screen offers and what a tap does
 * agree. The opening itself is left to the router.
 */
#include "menus/AuthorsViewController.h"

#include "menus/MenuRouter.h"

#include <tallykit/Tracker.h>
#include <utilities/StringTables.h>

#include <QUrlQuery>

namespace vesperholm {

namespace {

// The links the screen has; their addresses are in the game's links file.
const char* const linkNames[] = {"authorOneSite",      "authorOneInstagram", "authorTwoSite",
                                 "authorTwoInstagram", "gameFacebook",       "gameVK",
                                 "gameDiscord"};

const char* const supportSubject = "Vesperholm: Support";

// Encoded here rather than by QUrlQuery, which would take a "%41" in the text for an escape.
QString encoded(const QString& text) {
    // Percent-encoding leaves plain ASCII, so the Latin-1 conversion loses nothing, even for
    // Cyrillic text.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

AuthorsViewController::AuthorsViewController(std::shared_ptr<const StringTables> strings,
                                             std::shared_ptr<tallykit::Tracker> tracker,
                                             std::shared_ptr<MenuRouter> router,
                                             std::function<QString()> deviceId, Links links,
                                             QObject* parent)
    : QObject(parent), strings_(std::move(strings)), tracker_(std::move(tracker)),
      router_(std::move(router)), deviceId_(std::move(deviceId)), links_(std::move(links)) {}

QString AuthorsViewController::authorOneName() const {
    return strings_->localized(QStringLiteral("authorOneName"));
}
QString AuthorsViewController::authorOneAbout() const {
    return strings_->localized(QStringLiteral("authorOneAbout"));
}
QString AuthorsViewController::authorTwoName() const {
    return strings_->localized(QStringLiteral("authorTwoName"));
}
QString AuthorsViewController::authorTwoAbout() const {
    return strings_->localized(QStringLiteral("authorTwoAbout"));
}
QString AuthorsViewController::authorTwoMoreInfo() const {
    return strings_->localized(QStringLiteral("authorTwoMoreInfo"));
}
QString AuthorsViewController::writeUsTitle() const {
    return strings_->localized(QStringLiteral("writeUs"));
}

void AuthorsViewController::appeared() {
    tracker_->recordEvent(QStringLiteral("authorsScreen"));
}

void AuthorsViewController::back() {
    emit closeRequested();
}

// The getters look their texts up at every call, so nothing needs refreshing here before the
// signal.
void AuthorsViewController::languageChanged() {
    emit textsChanged();
}

// A name outside linkNames gives an empty URL without the links being asked. The prefix test lets
// both http and https through.
QUrl AuthorsViewController::linkAddress(const QString& link) const {
    for (const char* known : linkNames)
        if (link == QLatin1String(known)) {
            const QUrl url = links_.address(link);
            // Only pages: a mail address is not a link of this screen.
            return url.scheme().startsWith(QLatin1String("http")) ? url : QUrl();
        }
    return {};
}

bool AuthorsViewController::hasLink(const QString& link) const {
    return !linkAddress(link).isEmpty();
}

// The path of a mailto: URL is the bare address, without scheme or query, which is the form
// supportMail() takes.
QString AuthorsViewController::supportAddress() const {
    const QUrl support = links_.address(QStringLiteral("support"));
    return support.scheme() == QLatin1String("mailto") ? support.path() : QString();
}

bool AuthorsViewController::canWriteUs() const {
    return !supportAddress().isEmpty();
}

void AuthorsViewController::openLink(const QString& link) {
    const QUrl url = linkAddress(link);
    if (url.isEmpty()) return;
    // The link's own name is the event, so renaming a link also renames what is reported. It is
    // recorded before the opening, whether or not that succeeds.
    tracker_->recordEvent(link);
    router_->open(url);
}

QUrl AuthorsViewController::supportMail(const QString& address, const QString& deviceId,
                                        const QString& problemText) {
    // With the ID "42" the body starts "ID: 42", then an empty line, then the text; encoded, that
    // start is "ID%3A%2042%0A%0A". Without an ID the body is the text alone. Encoding also keeps
    // an "&" in the text from starting another query item.
    QString body;
    if (!deviceId.isEmpty()) body = QStringLiteral("ID: ") + deviceId + QStringLiteral("\n\n");
    body += problemText;

    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), encoded(QString::fromLatin1(supportSubject)));
    query.addQueryItem(QStringLiteral("body"), encoded(body));
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    url.setQuery(query);
    return url;
}

void AuthorsViewController::writeUs() {
    if (!canWriteUs()) return;
    tracker_->recordEvent(QStringLiteral("writeUs"));
    if (!problemText_) problemText_ = strings_->localized(QStringLiteral("describeProblem"));
    // Both the function and the ID it returns may be empty; either way the mail goes out without
    // the ID line.
    const QUrl mail =
        supportMail(supportAddress(), deviceId_ ? deviceId_() : QString(), *problemText_);
    // The desktop's mail handler says nothing of what happens after it opens.
    if (!router_->open(mail)) tracker_->recordEvent(QStringLiteral("emailSendingStatusFailure"));
}

} // namespace vesperholm
