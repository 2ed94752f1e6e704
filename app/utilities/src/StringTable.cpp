/*
 * Reads translation files into key-to-text tables and keeps each table for the life of the
 * process. `read` streams through the XML and settles key and text once a whole message has been
 * seen, leaving the inside of a translation to `readTranslation`. `cached` puts a lock and a map
 * in front of it.
 */
#include "utilities/StringTable.h"

#include <QFile>
#include <QXmlStreamReader>

#include <map>
#include <mutex>

namespace vesperholm {

namespace {

// The translation's own text, or its first plural form.
QString readTranslation(QXmlStreamReader& reader) {
    QString text;
    QString firstForm;
    bool sawForm = false;
    // Nested elements are consumed whole below, so the first end element met here is the
    // translation's own. On a parse error the loop returns what it has, and `read` then drops the
    // message.
    while (reader.readNext() != QXmlStreamReader::Invalid) {
        if (reader.isEndElement()) break;
        if (reader.isCharacters()) text += reader.text();
        if (reader.isStartElement()) {
            if (reader.name() == QLatin1String("numerusform") && !sawForm) {
                firstForm = reader.readElementText();
                sawForm = true;
            } else {
                reader.skipCurrentElement();
            }
        }
    }
    // Once a plural form was seen, `text` holds only what stood around the forms, such as line
    // breaks, and is ignored.
    return sawForm ? firstForm : text;
}

} // namespace

StringTable StringTable::read(const QString& path) {
    StringTable table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("String table %s cannot be read (%s); its keys show as they are",
                 qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return table;
    }
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("message")) continue;

        const QString id = reader.attributes().value(QLatin1String("id")).toString();
        QString source;
        QString translation;
        bool gone = false;
        // Each branch must consume its element to the end; otherwise this loop would take a nested
        // element for a child of the message.
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("source")) {
                source = reader.readElementText();
            } else if (reader.name() == QLatin1String("translation")) {
                const auto type = reader.attributes().value(QLatin1String("type"));
                gone = type == QLatin1String("obsolete") || type == QLatin1String("vanished");
                translation = readTranslation(reader);
            } else {
                reader.skipCurrentElement(); // comments, locations, extras
            }
        }
        // An error inside the message leaves it half read, so it is dropped; the outer loop then
        // ends, because atEnd is true after an error.
        if (reader.hasError() || gone) continue;
        const QString key = id.isEmpty() ? source : id;
        const QString text = translation.isEmpty() ? source : translation;
        // The first message with a key wins, even across contexts, since context names are not
        // part of the key.
        if (!key.isEmpty() && !text.isEmpty() && !table.texts_.contains(key))
            table.texts_.insert(key, text);
    }
    if (reader.hasError())
        qWarning(
            "String table %s breaks off at line %lld, column %lld (%s); only the texts before that "
            "point are used",
            qUtf8Printable(path), reader.lineNumber(), reader.columnNumber(),
            qUtf8Printable(reader.errorString()));
    return table;
}

std::shared_ptr<const StringTable> StringTable::cached(const QString& path) {
    static std::mutex lock;
    static std::map<QString, std::shared_ptr<const StringTable>> tables;
    // Held during the read as well, so two threads asking for the same file read it once. A file
    // that could not be opened is kept as an empty table and is not tried again.
    std::lock_guard guard(lock);
    auto& table = tables[path];
    if (!table) table = std::make_shared<const StringTable>(read(path));
    return table;
}

} // namespace vesperholm
