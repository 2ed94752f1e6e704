#pragma once

#include <QHash>
#include <QString>
#include <QUrl>

namespace vesperholm {

// The game's addresses, all in one file that ships (resources/links.json): the review page, the
// support mail, the authors' and the game's pages. An entry left empty, or one that is not a web
// page (http, https with a host) or a mail address (mailto), counts as no address: whatever would
// open it is not offered.
class Links {
public:
    Links() = default;
    // The file's entries; a missing or unreadable file gives no addresses (and says so once).
    static Links read(const QString& file);
    // From JSON text: an object of names to address strings.
    static Links fromJson(const QByteArray& json);

    // The address under this name, or an empty one.
    QUrl address(const QString& name) const { return addresses_.value(name); }
    bool has(const QString& name) const { return addresses_.contains(name); }

    // Where the shipped file is, under a resources folder.
    static QString fileIn(const QString& resourcesFolder);

private:
    QHash<QString, QUrl> addresses_;
};

} // namespace vesperholm
