#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace storytool {

// One message of a Qt Linguist file, with what translators and their tools keep beside it.
struct TsMessage {
    struct Other { // location, comments, userdata: kept as they were
        std::string name;
        std::vector<std::pair<std::string, std::string>> attributes;
        std::string text;
    };

    std::string id;
    std::string source;
    std::optional<std::string> oldSource;
    std::string translation;     // for plural messages, the first form
    std::string translationType; // "", "unfinished", "obsolete" or "vanished"
    bool numerus = false;
    std::vector<std::string> numerusForms;
    std::vector<Other> others;
    std::vector<std::pair<std::string, std::string>> extras; // extra-* elements

    bool gone() const { return translationType == "obsolete" || translationType == "vanished"; }
    bool finished() const { return translationType.empty() && !translation.empty(); }
    // The text the game shows for this message: the translation, else the source.
    const std::string& shown() const { return translation.empty() ? source : translation; }

    // Hash of the node text the translation was written against ("extra-sourcehash").
    std::optional<std::string> sourceHash() const;
    void setSourceHash(const std::string& hash);
};

struct TsContext {
    std::string name;
    std::vector<TsMessage> messages;
};

// A whole .ts file, read and written back without losing what the tool does not use.
struct TsFile {
    bool exists = false;
    std::string version = "2.1";
    std::string language;
    std::string sourceLanguage;
    std::vector<TsContext> contexts;

    // A missing file reads as an empty one that does not exist; a broken one gives nothing and
    // the reason.
    static std::optional<TsFile> read(const QString& path, std::string* error);
    // Written whole and renamed into place.
    bool write(const QString& path, std::string* error) const;

    struct Place {
        std::size_t context;
        std::size_t message;
    };
    // Where the first message of each key is (its id, else its source, as the game keys them);
    // obsolete and vanished messages count only when asked for.
    std::unordered_map<std::string, Place> keys(bool includeGone) const;
    TsMessage& at(Place place) { return contexts[place.context].messages[place.message]; }
    const TsMessage& at(Place place) const {
        return contexts[place.context].messages[place.message];
    }
    std::size_t contextIndex(const std::string& name); // created when missing
};

inline constexpr const char* storyTable = "LocalizableStory";

// <dir>/<code>/LocalizableStory.ts
QString storyTablePath(const std::string& stringsDir, const QString& languageCode);

// Short hash of a source text, as it is kept beside each translation.
std::string shortHash(std::string_view text);

} // namespace storytool
