/*
 * Builds a table of web and mail addresses from a JSON object. Reading a file passes its bytes to
 * the parser, and each entry that passes the address check is stored under its key. A file that
 * cannot be opened or JSON that is no object gives an empty table and a logged warning.
 */
#include "endings/Links.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

namespace vesperholm {

namespace {

Q_LOGGING_CATEGORY(linksLog, "vesperholm.links")

bool usable(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (!url.isValid()) return false;
    if (scheme == QLatin1String("mailto")) return !url.path().isEmpty();
    return (scheme == QLatin1String("https") || scheme == QLatin1String("http")) &&
           !url.host().isEmpty();
}

} // namespace

QString Links::fileIn(const QString& resourcesFolder) {
    return QDir(resourcesFolder).filePath(QStringLiteral("links.json"));
}

Links Links::read(const QString& file) {
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) {
        qCWarning(linksLog) << "no links file at" << file << "- no link is offered";
        return {};
    }
    return fromJson(source.readAll());
}

Links Links::fromJson(const QByteArray& json) {
    Links links;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (!document.isObject()) {
        qCWarning(linksLog) << "the links file does not read:" << error.errorString();
        return links;
    }
    const QJsonObject entries = document.object();
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        // A value that is not a string reads as an empty address, which the check refuses, so one
        // bad entry does not stop the others.
        const QUrl url(entry.value().toString().trimmed(), QUrl::StrictMode);
        if (usable(url)) links.addresses_.insert(entry.key(), url);
    }
    return links;
}

} // namespace vesperholm
