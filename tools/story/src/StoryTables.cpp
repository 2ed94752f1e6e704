/*
 * Reads and writes Qt Linguist TS files and finds messages in them by key. TsFile::read streams
 * the XML into contexts and messages, and TsFile::write puts them back, including the message
 * elements that have no field of their own. The reading helpers share one reader: each is called
 * on the start tag of its element and must leave the reader on the matching end tag, or the
 * caller's loop would lose its place.
 */
#include "storytool/StoryTables.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace storytool {

namespace {

// The "extra-" prefix matters: readMessage sorts elements with it into extras, where sourceHash
// looks and from where writeMessage writes them back.
constexpr const char* hashElement = "extra-sourcehash";

std::string utf8(QStringView text) {
    return text.toString().toStdString();
}
QString q(const std::string& text) {
    return QString::fromStdString(text);
}

void readTranslation(QXmlStreamReader& reader, TsMessage& message) {
    message.translationType = utf8(reader.attributes().value(QLatin1String("type")));
    std::string text;
    while (reader.readNext() != QXmlStreamReader::Invalid) {
        // Child elements are consumed below together with their end tags, so the first end tag
        // seen here closes the translation itself.
        if (reader.isEndElement()) break;
        if (reader.isCharacters()) text += utf8(reader.text());
        if (reader.isStartElement()) {
            if (reader.name() == QLatin1String("numerusform"))
                message.numerusForms.push_back(reader.readElementText().toStdString());
            else
                reader.skipCurrentElement();
        }
    }
    // With plural forms the first one stands as the translation, and the text gathered around the
    // forms is dropped.
    message.translation = message.numerusForms.empty() ? text : message.numerusForms.front();
}

TsMessage readMessage(QXmlStreamReader& reader) {
    TsMessage message;
    message.id = utf8(reader.attributes().value(QLatin1String("id")));
    message.numerus = reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    // Ends at the message's own end tag, provided each branch reads its child to the end. An
    // unexpected element inside a plain text child raises a reader error, which TsFile::read
    // reports.
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        if (name == QLatin1String("source")) {
            message.source = reader.readElementText().toStdString();
        } else if (name == QLatin1String("oldsource")) {
            message.oldSource = reader.readElementText().toStdString();
        } else if (name == QLatin1String("translation")) {
            readTranslation(reader, message);
        } else if (name.startsWith(QLatin1String("extra-"))) {
            message.extras.emplace_back(name.toStdString(), reader.readElementText().toStdString());
        } else {
            TsMessage::Other other;
            other.name = name.toStdString();
            // The attributes have to be copied before readElementText moves the reader off the
            // start tag.
            for (const auto& a : reader.attributes())
                other.attributes.emplace_back(utf8(a.name()), utf8(a.value()));
            other.text =
                reader.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
            message.others.push_back(std::move(other));
        }
    }
    return message;
}

void writeOther(QXmlStreamWriter& out, const TsMessage::Other& other) {
    out.writeStartElement(q(other.name));
    for (const auto& [name, value] : other.attributes)
        out.writeAttribute(q(name), q(value));
    if (!other.text.empty()) out.writeCharacters(q(other.text));
    out.writeEndElement();
}

// In the order Linguist's own files use, so that its diffs stay small.
void writeMessage(QXmlStreamWriter& out, const TsMessage& m) {
    out.writeStartElement(QStringLiteral("message"));
    if (!m.id.empty()) out.writeAttribute(QStringLiteral("id"), q(m.id));
    if (m.numerus) out.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
    // others is gone through three times: location before the source, userdata after the
    // translation, the rest between them. Together the conditions let each entry through exactly
    // once.
    for (const auto& other : m.others)
        if (other.name == "location") writeOther(out, other);
    out.writeTextElement(QStringLiteral("source"), q(m.source));
    if (m.oldSource) out.writeTextElement(QStringLiteral("oldsource"), q(*m.oldSource));
    for (const auto& other : m.others)
        if (other.name != "location" && other.name != "userdata") writeOther(out, other);
    out.writeStartElement(QStringLiteral("translation"));
    if (!m.translationType.empty())
        out.writeAttribute(QStringLiteral("type"), q(m.translationType));
    if (m.numerus) {
        // For a numerus message the forms win, and translation is used only when there are none.
        // To change such a message, change its forms; setting translation alone has no effect on
        // the output.
        std::vector<std::string> forms = m.numerusForms;
        if (forms.empty()) forms.push_back(m.translation);
        for (const auto& form : forms)
            out.writeTextElement(QStringLiteral("numerusform"), q(form));
    } else if (!m.translation.empty()) {
        out.writeCharacters(q(m.translation));
    }
    out.writeEndElement();
    for (const auto& other : m.others)
        if (other.name == "userdata") writeOther(out, other);
    for (const auto& [name, text] : m.extras)
        out.writeTextElement(q(name), q(text));
    out.writeEndElement();
}

} // namespace

std::optional<std::string> TsMessage::sourceHash() const {
    for (const auto& [name, text] : extras)
        if (name == hashElement) return text;
    return std::nullopt;
}

// Overwrites the first match, which is the one sourceHash returns, so repeated calls do not pile
// up entries.
void TsMessage::setSourceHash(const std::string& hash) {
    for (auto& [name, text] : extras)
        if (name == hashElement) {
            text = hash;
            return;
        }
    extras.emplace_back(hashElement, hash);
}

std::optional<TsFile> TsFile::read(const QString& path, std::string* error) {
    TsFile file;
    QFile in(path);
    // A missing file is no error: the caller gets an empty table and error is left alone. Only a
    // file that is there but cannot be opened or parsed gives an empty optional.
    if (!in.exists()) return file;
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = "cannot read " + path.toStdString() + ": " + in.errorString().toStdString();
        return std::nullopt;
    }
    file.exists = true;
    QXmlStreamReader reader(&in);
    TsContext* context = nullptr;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        if (reader.name() == QLatin1String("TS")) {
            const auto attributes = reader.attributes();
            if (attributes.hasAttribute(QLatin1String("version")))
                file.version = utf8(attributes.value(QLatin1String("version")));
            file.language = utf8(attributes.value(QLatin1String("language")));
            file.sourceLanguage = utf8(attributes.value(QLatin1String("sourcelanguage")));
        } else if (reader.name() == QLatin1String("context")) {
            file.contexts.emplace_back();
            // Appending may move the contexts, so the pointer is taken anew each time one is
            // added.
            context = &file.contexts.back();
        } else if (reader.name() == QLatin1String("name") && context && context->messages.empty()) {
            context->name = reader.readElementText().toStdString();
        } else if (reader.name() == QLatin1String("message")) {
            if (!context) {
                file.contexts.emplace_back();
                context = &file.contexts.back();
            }
            context->messages.push_back(readMessage(reader));
        }
    }
    // The loop also ends on a parse error, including one raised inside readMessage. The half-read
    // table is then not handed out.
    if (reader.hasError()) {
        if (error)
            *error = path.toStdString() + " line " + std::to_string(reader.lineNumber()) + ": " +
                     reader.errorString().toStdString();
        return std::nullopt;
    }
    return file;
}

bool TsFile::write(const QString& path, std::string* error) const {
    // QSaveFile writes to a temporary file and replaces the target only in commit. After a writer
    // error commit is not reached, so the old table stays as it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        if (error)
            *error = "cannot write " + path.toStdString() + ": " + out.errorString().toStdString();
        return false;
    }
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), q(version));
    if (!language.empty()) xml.writeAttribute(QStringLiteral("language"), q(language));
    if (!sourceLanguage.empty())
        xml.writeAttribute(QStringLiteral("sourcelanguage"), q(sourceLanguage));
    for (const auto& context : contexts) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), q(context.name));
        for (const auto& message : context.messages)
            writeMessage(xml, message);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError() || !out.commit()) {
        if (error)
            *error = "cannot write " + path.toStdString() + ": " + out.errorString().toStdString();
        return false;
    }
    return true;
}

// Maps a message's id, or its source if it has no id, to its position. The first of several equal
// keys wins, as emplace leaves an existing entry alone; with includeGone a gone message can thus
// take the key from a later live one.
std::unordered_map<std::string, TsFile::Place> TsFile::keys(bool includeGone) const {
    std::unordered_map<std::string, Place> out;
    for (std::size_t c = 0; c < contexts.size(); ++c)
        for (std::size_t m = 0; m < contexts[c].messages.size(); ++m) {
            const auto& message = contexts[c].messages[m];
            if (!includeGone && message.gone()) continue;
            const std::string& key = message.id.empty() ? message.source : message.id;
            if (!key.empty()) out.emplace(key, Place{c, m});
        }
    return out;
}

// A new name appends a context, which may move the others in memory: keep indices, not references,
// across this call.
std::size_t TsFile::contextIndex(const std::string& name) {
    for (std::size_t c = 0; c < contexts.size(); ++c)
        if (contexts[c].name == name) return c;
    contexts.push_back({name, {}});
    return contexts.size() - 1;
}

QString storyTablePath(const std::string& stringsDir, const QString& languageCode) {
    return QString::fromStdString(stringsDir) + "/" + languageCode + "/" + storyTable + ".ts";
}

// Keeps 8 hex digits, the first 32 bits of the SHA-1 digest: enough to notice a changed text, too
// few to serve as a unique key. The size is passed along because a view need not end in a zero
// byte.
std::string shortHash(std::string_view text) {
    QByteArray digest = QCryptographicHash::hash(QByteArray(text.data(), qsizetype(text.size())),
                                                 QCryptographicHash::Sha1);
    return digest.toHex().left(8).toStdString();
}

} // namespace storytool
