/*
 * Finds the product-analytics key, checks its form and shortens it for logs; a key given for the
 * run hides the one in the file.
 */
#include "analytics/AnalyticsConfiguration.h"

#include "analytics/JsonLinesLog.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace vesperholm {

QString AnalyticsConfiguration::configFile() {
    return analyticsFile(QStringLiteral("config.json"));
}

std::optional<QString>
AnalyticsConfiguration::productAnalyticsKey(const std::optional<QString>& given) {
    // A given key of only blanks counts as none and falls through to the file.
    if (given && !given->trimmed().isEmpty()) return given->trimmed();

    QFile file(configFile());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Malformed JSON, a missing entry or a non-text value all end as an empty string here, hence
    // as no key.
    QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    QString fromFile = document.object().value("productAnalyticsKey").toString().trimmed();
    if (fromFile.isEmpty()) return std::nullopt;
    return fromFile;
}

bool AnalyticsConfiguration::isValidProductAnalyticsKey(const QString& key) {
    // \z, unlike $, also refuses a trailing line break.
    static const QRegularExpression pattern(QStringLiteral("\\A[0-9a-f]{32}\\z"));
    return pattern.match(key).hasMatch();
}

QString AnalyticsConfiguration::fingerprint(const QString& key) {
    QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex().left(8));
}

} // namespace vesperholm
