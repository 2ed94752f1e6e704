/*
 * Provides the entry points that settle the encoding and choose a parser. Raw bytes go through
 * with no encoding override, while text is checked as UTF-8, converted to the configured encoding
 * and parsed with that encoding's name forced on expat. Both routes meet in parseWith(), which
 * picks the lazy or the full parser from the options.
 */
#include "treeloom/Treeloom.h"

#include "treeloom/FullXMLParser.h"
#include "treeloom/LazyXMLParser.h"

#include <cstdint>
#include <optional>

namespace treeloom {

namespace {

// Decodes UTF-8 strictly: no overlong forms, no surrogates, nothing past U+10FFFF.
std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the number of bytes that follow: 0xE2 >> 4 is 0x0E, so
        // two. A stray continuation byte such as 0x80 matches no pattern and gives -1.
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x06 ? 1
                    : (byte >> 4) == 0x0E ? 2
                    : (byte >> 3) == 0x1E ? 3
                                          : -1;
        // The sum is the index of the sequence's last byte, so this check keeps the inner loop
        // within the text when a sequence is cut short.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) return std::nullopt;
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three extra
        // bytes. For E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC.
        char32_t cp = extra == 0 ? byte : byte & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Indexed by extra, this is the lowest code point that needs that length. C0 80 decodes to
        // 0, below 0x80, and is refused as overlong.
        static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

void putUnit(std::string& out, std::uint16_t unit, bool littleEndian) {
    // U+0041 is written as 41 00 in little-endian order and 00 41 in big-endian.
    char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
    out += littleEndian ? low : high;
    out += littleEndian ? high : low;
}

// The bytes of the text in the encoding, and the name expat knows that encoding by.
std::optional<std::pair<std::string, const char*>> encode(std::string_view text,
                                                          Encoding encoding) {
    // Decoding comes before the switch so that malformed input is refused even for UTF-8, where
    // the original bytes are returned and the code points go unused.
    auto codePoints = decodeUtf8(text);
    if (!codePoints) return std::nullopt;
    std::string out;
    switch (encoding) {
    case Encoding::utf8:
        return std::make_pair(std::string(text), "UTF-8");
    case Encoding::ascii:
    case Encoding::isoLatin1: {
        char32_t highest = encoding == Encoding::ascii ? 0x7F : 0xFF;
        for (char32_t cp : *codePoints) {
            // One character out of range fails the whole conversion; nothing is replaced or
            // dropped.
            if (cp > highest) return std::nullopt;
            out += static_cast<char>(cp);
        }
        return std::make_pair(std::move(out),
                              encoding == Encoding::ascii ? "US-ASCII" : "ISO-8859-1");
    }
    case Encoding::utf16LittleEndian:
    case Encoding::utf16BigEndian: {
        bool little = encoding == Encoding::utf16LittleEndian;
        for (char32_t cp : *codePoints) {
            if (cp < 0x10000) {
                putUnit(out, static_cast<std::uint16_t>(cp), little);
            } else {
                // Code points past 0xFFFF become a surrogate pair, high half first in either byte
                // order. U+1F600 leaves 0xF600, which gives 0xD83D and 0xDE00.
                cp -= 0x10000;
                putUnit(out, static_cast<std::uint16_t>(0xD800 + (cp >> 10)), little);
                putUnit(out, static_cast<std::uint16_t>(0xDC00 + (cp & 0x3FF)), little);
            }
        }
        return std::make_pair(std::move(out), little ? "UTF-16LE" : "UTF-16BE");
    }
    }
    return std::nullopt;
}

XMLIndexer parseWith(const OptionsPtr& options, std::string_view data, const char* encoding) {
    if (options->shouldProcessLazily) {
        // The lazy parser has to be owned by a shared_ptr, because its parse() calls
        // shared_from_this().
        auto parser = LazyXMLParser::create(options);
        parser->encodingOverride = encoding;
        // The lazy parser copies the bytes, so data need not outlive this call even though the
        // document is read later. parseText() depends on this, as its converted buffer is local.
        return parser->parse(data);
    }
    FullXMLParser parser(options);
    parser.encodingOverride = encoding;
    return parser.parse(data);
}

} // namespace

Treeloom::Treeloom() : options(std::make_shared<TreeloomOptions>()) {}

Treeloom Treeloom::config(const std::function<void(TreeloomOptions&)>& configure) {
    Treeloom entry;
    // Calling an empty std::function would throw, so an empty one just leaves the default options.
    if (configure) configure(*entry.options);
    return entry;
}

XMLIndexer Treeloom::parse(std::string_view data) const {
    // With a null override expat works out the encoding from the byte order mark or the XML
    // declaration, and otherwise assumes UTF-8.
    return parseWith(options, data, nullptr);
}

XMLIndexer Treeloom::parseText(std::string_view text) const {
    auto encoded = encode(text, options->encoding);
    if (!encoded) return XMLIndexer::fromError(IndexingError::encoding());
    // The encoding names are string literals, so the override outlives every pass.
    return parseWith(options, encoded->first, encoded->second);
}

XMLIndexer Treeloom::lazy(std::string_view data) {
    return config([](TreeloomOptions& o) { o.shouldProcessLazily = true; }).parse(data);
}

XMLIndexer Treeloom::lazyText(std::string_view text) {
    return config([](TreeloomOptions& o) { o.shouldProcessLazily = true; }).parseText(text);
}

XMLIndexer parse(std::string_view data) {
    return Treeloom().parse(data);
}
XMLIndexer parseText(std::string_view text) {
    return Treeloom().parseText(text);
}

} // namespace treeloom
