#include "menus/AuthorsViewController.h"

#include "menus/MenuRouter.h"

#include <tallykit/Tracker.h>
#include <utilities/StringTables.h>

#include <QUrlQuery>

namespace vesperholm {

namespace {

// Every address the screen opens, in one place.
struct Link {
    const char* name;
    const char* address;
};

const Link links[] = {
    {"authorOneSite", "https://vesperholm.example/authors/one"},
    {"authorOneInstagram", "https://vesperholm.example/authors/one/instagram"},
    {"authorTwoSite", "https://vesperholm.example/authors/two"},
    {"authorTwoInstagram", "https://vesperholm.example/authors/two/instagram"},
    {"gameFacebook", "https://vesperholm.example/community/facebook"},
    {"gameVK", "https://vesperholm.example/community/vk"},
    {"gameDiscord", "https://vesperholm.example/community/discord"},
};

const char* const supportMailAddress = "support@vesperholm.example";
const char* const supportSubject = "Vesperholm: Support";

// Encoded here rather than by QUrlQuery, which would take a "%41" in the text for an escape.
QString encoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

AuthorsViewController::AuthorsViewController(std::shared_ptr<const StringTables> strings,
                                             std::shared_ptr<tallykit::Tracker> tracker,
                                             std::shared_ptr<MenuRouter> router,
                                             std::function<QString()> deviceId, QObject* parent)
    : QObject(parent), strings_(std::move(strings)), tracker_(std::move(tracker)),
      router_(std::move(router)), deviceId_(std::move(deviceId)) {}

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

void AuthorsViewController::languageChanged() {
    emit textsChanged();
}

QUrl AuthorsViewController::linkAddress(const QString& link) {
    for (const auto& known : links)
        if (link == QLatin1String(known.name))
            return QUrl(QString::fromLatin1(known.address), QUrl::StrictMode);
    return {};
}

QString AuthorsViewController::supportAddress() {
    return QString::fromLatin1(supportMailAddress);
}

void AuthorsViewController::openLink(const QString& link) {
    const QUrl url = linkAddress(link);
    if (url.isEmpty()) return;
    tracker_->recordEvent(link);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) return;
    router_->open(url);
}

QUrl AuthorsViewController::supportMail(const QString& deviceId, const QString& problemText) {
    QString body;
    if (!deviceId.isEmpty()) body = QStringLiteral("ID: ") + deviceId + QStringLiteral("\n\n");
    body += problemText;

    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), encoded(QString::fromLatin1(supportSubject)));
    query.addQueryItem(QStringLiteral("body"), encoded(body));
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(supportAddress());
    url.setQuery(query);
    return url;
}

void AuthorsViewController::writeUs() {
    tracker_->recordEvent(QStringLiteral("writeUs"));
    if (!problemText_) problemText_ = strings_->localized(QStringLiteral("describeProblem"));
    const QUrl mail = supportMail(deviceId_ ? deviceId_() : QString(), *problemText_);
    // The desktop's mail handler says nothing of what happens after it opens.
    if (!router_->open(mail))
        tracker_->recordEvent(QStringLiteral("emailSendingStatusFailure"));
}

} // namespace vesperholm
