/*
 * Turns the centre's state into one JSON file and back. Loading goes from the root object through
 * readList to a reader for each entry; the readers return either the value or a text saying why
 * there is none, so a bad entry costs just itself. Saving writes the whole state each time and
 * replaces the file in one step. The keys written by requestObject and saveState must match those
 * the readers look up, or saved values would be lost on the next start.
 */
#include "StateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <variant>

namespace vesperholm::notifications {

namespace {

using Reason = QString;

// Written in UTC, so the same instant is read back whatever the local time zone is by then: 13:00
// at UTC+1 becomes 12:00:00.000Z. The milliseconds are kept because intervals are counted in them.
QString dateText(const QDateTime& date) {
    return date.toUTC().toString(Qt::ISODateWithMs);
}

// A missing key or a value that is not text reads as an empty string, which gives an invalid date
// and so a reason.
std::variant<QDateTime, Reason> readDate(const QJsonObject& entry, const QString& key) {
    QDateTime date = QDateTime::fromString(entry.value(key).toString(), Qt::ISODateWithMs);
    if (!date.isValid()) return Reason(QStringLiteral("no valid \"%1\"").arg(key));
    return date;
}

QJsonObject requestObject(const NotificationRequest& request) {
    QJsonObject entry{
        {"identifier", request.identifier},
        {"title", request.content.title},
        {"body", request.content.body},
        {"sound", request.content.sound},
        {"userInfo", QJsonObject::fromVariantMap(request.content.userInfo)},
        {"interval", static_cast<qint64>(request.trigger.interval.count())},
    };
    // Left out when unset, so that no badge and a badge of 0 are still told apart after reading.
    if (request.content.badge) entry.insert("badge", *request.content.badge);
    return entry;
}

// A missing title or body reads as empty text and a missing badge as unset, but one of the wrong
// type turns the entry away. A sound or userInfo of the wrong type falls back to false or an empty
// map.
std::variant<NotificationRequest, Reason> readRequest(const QJsonObject& entry) {
    NotificationRequest request;
    request.identifier = entry.value("identifier").toString();
    if (request.identifier.isEmpty()) return Reason("no identifier");
    for (const char* key : {"title", "body"})
        if (entry.contains(key) && !entry.value(key).isString())
            return Reason(QStringLiteral("\"%1\" is not text").arg(key));
    request.content.title = entry.value("title").toString();
    request.content.body = entry.value("body").toString();
    request.content.sound = entry.value("sound").toBool();
    if (entry.contains("badge")) {
        if (!entry.value("badge").isDouble()) return Reason("\"badge\" is not a number");
        request.content.badge = entry.value("badge").toInt();
    }
    request.content.userInfo = entry.value("userInfo").toObject().toVariantMap();
    // Text such as "soon" yields the default 0 and is refused along with zero and negative
    // numbers, the same limit that add sets.
    const qint64 interval = entry.value("interval").toInteger(0);
    if (interval <= 0) return Reason("no positive \"interval\"");
    request.trigger.interval = std::chrono::milliseconds(interval);
    return request;
}

std::variant<PendingRequest, Reason> readPending(const QJsonObject& entry) {
    auto request = readRequest(entry);
    if (auto* reason = std::get_if<Reason>(&request)) return *reason;
    auto fireDate = readDate(entry, "fireDate");
    if (auto* reason = std::get_if<Reason>(&fireDate)) return *reason;
    return PendingRequest{std::get<NotificationRequest>(request), std::get<QDateTime>(fireDate)};
}

std::variant<DeliveredNotification, Reason> readDelivered(const QJsonObject& entry) {
    auto request = readRequest(entry);
    if (auto* reason = std::get_if<Reason>(&request)) return *reason;
    auto date = readDate(entry, "date");
    if (auto* reason = std::get_if<Reason>(&date)) return *reason;
    return DeliveredNotification{std::get<NotificationRequest>(request), std::get<QDateTime>(date),
                                 entry.value("late").toBool()};
}

// Reads every entry of one list; an unreadable one is reported and dropped, the others kept.
template <class T, class Read>
std::vector<T> readList(const QString& file, const QJsonObject& root, const char* key, Read read) {
    std::vector<T> items;
    const QJsonValue value = root.value(key);
    // A missing list counts as empty without a warning; null or an object in its place is
    // reported.
    if (!value.isUndefined() && !value.isArray()) {
        qWarning("Notification state %s: \"%s\" is not a list and is dropped", qUtf8Printable(file),
                 key);
        return items;
    }
    const QJsonArray entries = value.toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // An entry that is not an object, such as 7, becomes an empty object here, and readRequest
        // then rejects it for having no identifier.
        auto item = read(entries[i].toObject());
        if (auto* reason = std::get_if<Reason>(&item)) {
            qWarning("Notification state %s: %s entry %lld is unreadable (%s) and is dropped",
                     qUtf8Printable(file), key, static_cast<long long>(i), qUtf8Printable(*reason));
            continue;
        }
        items.push_back(std::get<T>(std::move(item)));
    }
    return items;
}

} // namespace

CenterState loadState(const QString& file) {
    CenterState state;
    QFile input(file);
    if (!input.exists()) return state;
    if (!input.open(QIODevice::ReadOnly)) {
        qWarning("Notification state %s cannot be read (%s); starting with none",
                 qUtf8Printable(file), qUtf8Printable(input.errorString()));
        return state;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(input.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // Where and what kind of fault only: the content is the player's.
        const QString reason =
            error.error != QJsonParseError::NoError
                ? QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(error.offset)
                : QStringLiteral("not a JSON object");
        qWarning("Notification state %s is damaged (%s); starting with no pending or delivered "
                 "notifications and authorisation not determined; the file is kept as %s.damaged",
                 qUtf8Printable(file), qUtf8Printable(reason), qUtf8Printable(file));
        // QFile::copy does not overwrite, so an older copy has to go first. The damaged file
        // itself stays in place until the next save replaces it.
        QFile::remove(file + ".damaged");
        QFile::copy(file, file + ".damaged");
        return state;
    }
    const QJsonObject root = document.object();
    const QString status = root.value("authorization").toString();
    // An unknown status leaves notDetermined, so the permission question can be asked again; the
    // two lists are still read.
    if (auto known = statusNamed(status)) {
        state.status = *known;
    } else if (root.contains("authorization")) {
        qWarning("Notification state %s: unknown authorisation \"%s\"; counted as not determined",
                 qUtf8Printable(file), qUtf8Printable(status.left(40)));
    }
    state.pending = readList<PendingRequest>(file, root, "pending", readPending);
    state.delivered = readList<DeliveredNotification>(file, root, "delivered", readDelivered);
    return state;
}

std::optional<QString> saveState(const QString& file, const CenterState& state) {
    QJsonArray pending;
    for (const auto& p : state.pending) {
        QJsonObject entry = requestObject(p.request);
        entry.insert("fireDate", dateText(p.fireDate));
        pending.append(entry);
    }
    QJsonArray delivered;
    for (const auto& d : state.delivered) {
        QJsonObject entry = requestObject(d.request);
        entry.insert("date", dateText(d.date));
        entry.insert("late", d.late);
        delivered.append(entry);
    }
    const QJsonObject root{
        {"authorization", statusName(state.status)},
        {"pending", pending},
        {"delivered", delivered},
    };
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);

    QDir().mkpath(QFileInfo(file).absolutePath());
    // QSaveFile writes to a temporary file and commit() puts it in place of the old one, so a
    // failed open, a short write or a failed commit leaves the previous state as it was. The order
    // of the checks matters: commit is reached only once all bytes were accepted.
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size() ||
        !output.commit())
        return output.errorString();
    return std::nullopt;
}

} // namespace vesperholm::notifications
