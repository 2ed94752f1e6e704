// Feeds arbitrary bytes to every reader of Treeloom and Mapvault.
//
// Input layout: the first byte holds flags, the rest is the document.
//   bit 0  detectParsingErrors
//   bit 1  caseInsensitive
//   bit 2  shouldProcessNamespaces
//   bits 3-4  encoding for parseText: UTF-16LE, UTF-16BE, ISO-8859-1, ASCII
//   bits 5-7  length of the search needles (0-7)
//
// Besides "no crash", a few cheap invariants are checked: a lazy read of a well-formed document
// must give what the full tree gives, and Mapvault must keep its own promises.

#include <mapvault/Mapvault.h>
#include <treeloom/Deserialization.h>
#include <treeloom/EventScan.h>
#include <treeloom/Treeloom.h>
#include <treeloom/XMLNodeElement.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using treeloom::ElementPtr;
using treeloom::XMLIndexer;

namespace {

// Counts the flag byte too, so the longest document is 65535 bytes.
constexpr std::size_t maxInput = 64 * 1024;

// Ends in abort() so that a broken invariant reaches the fuzzer the same way a crash does. The
// details go through %s and stop at their first zero byte, so two texts that differ may look alike
// when printed.
[[noreturn]] void fail(const char* what, const std::string& a = {}, const std::string& b = {}) {
    std::fprintf(stderr, "xml_fuzz: %s\n", what);
    if (!a.empty()) std::fprintf(stderr, "--- first:\n%s\n", a.c_str());
    if (!b.empty()) std::fprintf(stderr, "--- second:\n%s\n", b.c_str());
    std::abort();
}

// The document is a view into the fuzzer's buffer, so an Input is valid only during the call that
// received the bytes.
struct Input {
    bool detectErrors;
    bool caseInsensitive;
    bool namespaces;
    treeloom::Encoding textEncoding;
    std::size_t needleLength;
    std::string_view doc;
};

// Accepts each size: with no bytes all flags are 0, and with one byte the document is empty. For
// example, a first byte of 77 (binary 01001101) sets detectErrors and namespaces, clears
// caseInsensitive, picks encoding (77 >> 3) & 3 = 1, which is UTF-16BE, and gives a needle length
// of 77 >> 5 = 2.
Input split(const std::uint8_t* data, std::size_t size) {
    std::uint8_t flags = size > 0 ? data[0] : 0;
    static constexpr treeloom::Encoding encodings[] = {
        treeloom::Encoding::utf16LittleEndian, treeloom::Encoding::utf16BigEndian,
        treeloom::Encoding::isoLatin1, treeloom::Encoding::ascii};
    std::string_view doc;
    // The guard also keeps size - 1 from wrapping around when size is 0.
    if (size > 1) doc = {reinterpret_cast<const char*>(data) + 1, size - 1};
    return {(flags & 1) != 0,
            (flags & 2) != 0,
            (flags & 4) != 0,
            encodings[(flags >> 3) & 3],
            static_cast<std::size_t>(flags >> 5),
            doc};
}

// The value of the `skip`+1-th (else the first) `attr="..."` in the document, cut to `limit`
// bytes, so searches and attribute filters have a chance to hit something real.
std::string valueOf(std::string_view doc, std::string_view attr, std::size_t limit, int skip = 0) {
    // A plain byte search that works on malformed documents too. It sees only double-quoted values
    // with no space around the equals sign, and it also matches the end of a longer attribute
    // name.
    std::string marker = std::string(attr) + "=\"";
    auto at = doc.find(marker);
    // The min keeps the offset from wrapping: a 3-byte document with a limit of 7 is taken whole
    // from offset 0.
    if (at == std::string_view::npos) // then the tail, which the fuzzer is free to shape
        return std::string(doc.substr(doc.size() - std::min(limit, doc.size())));
    // The position moves only on a hit, so when the occurrences run out it stays on the last one
    // found. With skip 1 and a single occurrence, that is the first.
    for (auto next = at; skip > 0 && next != std::string_view::npos; --skip) {
        next = doc.find(marker, next + 1);
        if (next != std::string_view::npos) at = next;
    }
    auto rest = doc.substr(at + marker.size());
    auto end = rest.find('"');
    // Without a closing quote, end is npos, so the limit alone decides, and substr stops at the
    // end of the document.
    return std::string(rest.substr(0, std::min(end, limit)));
}

// The first few start-tag names of the document, to index by names it really uses.
std::vector<std::string> tagNames(std::string_view doc, std::size_t wanted) {
    std::vector<std::string> names;
    auto nameChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == ':' || c == '-' || c == '.';
    };
    // The condition i + 1 < size keeps the look-ahead in bounds and holds for an empty document.
    // End tags, comments and declarations are passed over because '/', '!' and '?' are not name
    // characters. Repeated names are kept, so nested equal tags still form a usable path.
    for (std::size_t i = 0; i + 1 < doc.size() && names.size() < wanted; ++i) {
        if (doc[i] != '<' || !nameChar(doc[i + 1])) continue;
        std::size_t j = i + 1;
        // Cuts a name to 32 characters: the loop stops at the latest when j - i is 33, and the
        // name is one shorter than that.
        while (j < doc.size() && nameChar(doc[j]) && j - i <= 32)
            ++j;
        names.emplace_back(doc.substr(i + 1, j - i - 1));
    }
    return names;
}

// Everything an element can say about itself. The text is compared between parses.
std::string describe(const ElementPtr& e) {
    // A missing element gets a text of its own, so a hit in one read and a miss in the other shows
    // up as a difference.
    if (!e) return "(null)";
    std::string s = e->description();
    s += "|" + e->text() + "|" + e->recursiveText() + "|" + e->innerXML();
    s += "|" + std::to_string(e->xmlChildren().size());
    for (const auto& [key, attr] : e->allAttributes)
        s += "|" + key + ":" + attr.description();
    if (const auto* id = e->attribute("ID")) s += "|id=" + id->text;
    if (auto node = treeloom::XMLNodeElement::fromElement(e)) s += "|node=" + node->type;
    return s;
}

// Errors and lists are added only when present, so the text also records which kind of answer came
// back. Of the user info only the number of entries counts.
std::string describe(const XMLIndexer& x) {
    std::string s = std::to_string(static_cast<int>(x.kind())) + ":" + x.description();
    if (const auto* e = x.error()) s += "|err=" + e->description();
    if (const auto* p = x.parsingError()) s += "|perr=" + p->description();
    if (const auto* l = x.list()) s += "|n=" + std::to_string(l->size());
    s += "|u=" + std::to_string(x.userInfo().size());
    return s;
}

// The count comes first, so an empty list reads "[0]" and still differs from a null element or a
// single answer.
std::string describe(const std::vector<XMLIndexer>& xs) {
    std::string s = "[" + std::to_string(xs.size());
    for (const auto& x : xs)
        s += "," + describe(x);
    return s + "]";
}

// Each chain starts at the document and ends in a read, so on a stream no two chains mix their
// steps. The returned text must not depend on whether the document was read lazily.
using Chain = std::function<std::string(const XMLIndexer&)>;

// The position of a chain in this list is the number printed when two reads differ, counted from
// 0. The chains capture their names by value and so do not depend on the caller's variables.
std::vector<Chain> chains(const std::vector<std::string>& names, const std::string& root,
                          const std::string& idValue) {
    std::vector<Chain> c;
    c.push_back(
        [](const XMLIndexer& d) { return describe(d["map"]["node"]["node"][0].element()); });
    c.push_back([root](const XMLIndexer& d) { return describe(d[root]["a"][1]["b"].all()); });
    c.push_back([](const XMLIndexer& d) { return describe(d.all()); });
    // Takes further steps from the indexers that children() returned, not only from the document
    // itself.
    c.push_back([](const XMLIndexer& d) {
        std::string s;
        for (const auto& child : d.children()) {
            s += describe(child) + describe(child.children());
            s += describe(child["node"][0].element());
        }
        return s;
    });
    c.push_back([](const XMLIndexer& d) {
        auto nodes = d["map"]["node"].all();
        std::string s = describe(nodes);
        for (const auto& n : nodes)
            s += describe(n["node"].all()) + describe(n["arrowlink"][0]);
        return s;
    });
    // Describes the indexer and then its element, so a miss is compared by its error as well.
    c.push_back([idValue](const XMLIndexer& d) {
        auto hit = d["map"]["node"]["node"].withAttribute("ID", idValue);
        return describe(hit) + describe(hit.element());
    });
    c.push_back([](const XMLIndexer& d) {
        return describe(d["map"].withAttribute("version", "1.0.1").element());
    });
    // Spells the names in another letter case than the other chains, so the caseInsensitive flag
    // can change the answer.
    c.push_back([](const XMLIndexer& d) { return describe(d["MAP"]["Node"].element()); });
    // This chain and the next try positions no list can have or is likely to reach: a negative one
    // and the largest 32-bit int, where adding one would overflow.
    c.push_back([root](const XMLIndexer& d) { return describe(d[root]["a"][-1].all()); });
    c.push_back(
        [root](const XMLIndexer& d) { return describe(d[root]["a"]["b"][2147483647].element()); });
    c.push_back([](const XMLIndexer& d) {
        auto even = [](const treeloom::XMLElement&, int i) { return i % 2 == 0; };
        return describe(d.filterChildren(even));
    });
    // The limit separates the usual names: "map" has 3 letters and passes, "node" has 4 and does
    // not.
    c.push_back([](const XMLIndexer& d) {
        auto shortName = [](const treeloom::XMLElement& e, int) { return e.name.size() < 4; };
        return describe(d["map"]["node"].filterAll(shortName));
    });
    c.push_back([](const XMLIndexer& d) {
        auto first = [](const treeloom::XMLElement&, int i) { return i == 0; };
        return describe(d["map"]["node"]["node"].filter(first));
    });
    // The second chain below reads names[0], so an empty list must not get here.
    if (!names.empty()) {
        // Treats the tag names as one nested path: map, node, node becomes
        // d["map"]["node"]["node"]. If the tags are really siblings the path misses, and the miss
        // is compared too.
        c.push_back([names](const XMLIndexer& d) {
            XMLIndexer x = d;
            for (const auto& n : names)
                x = x[n];
            return describe(x.element());
        });
        // Walks the same path but picks position 0 before each further name, as in
        // d["map"][0]["node"][0]["node"], and reads all matches at the end.
        c.push_back([names](const XMLIndexer& d) {
            XMLIndexer x = d[names[0]];
            for (std::size_t i = 1; i < names.size(); ++i)
                x = x[0][names[i]];
            return describe(x.all());
        });
    }
    return c;
}

// Result i belongs to chain i, which the comparison relies on. All chains run on the same indexer,
// so a lazy document must cope with one read after another.
std::vector<std::string> runChains(const XMLIndexer& doc, const std::vector<Chain>& cs) {
    std::vector<std::string> out;
    for (const auto& chain : cs)
        out.push_back(chain(doc));
    return out;
}

// Full and lazy parsers built from the same input differ only in shouldProcessLazily, so a
// difference in their answers comes from the lazy read.
treeloom::Treeloom configured(const Input& in, bool lazily) {
    return treeloom::Treeloom::config([&](treeloom::TreeloomOptions& o) {
        o.shouldProcessLazily = lazily;
        o.detectParsingErrors = in.detectErrors;
        o.caseInsensitive = in.caseInsensitive;
        o.shouldProcessNamespaces = in.namespaces;
    });
}

// Counts element events; a well-formed document must balance them.
class Balance final : public treeloom::EventHandler {
public:
    // Keeps only the length of the ID, so nothing from the attribute view is held after the event.
    void startElement(std::string_view, const treeloom::AttributeView& attributes, int) override {
        ++starts;
        if (auto id = attributes.get("ID")) ids += id->size();
    }
    void endElement(std::string_view) override { ++ends; }
    long starts = 0;
    long ends = 0;
    std::size_t ids = 0;
};

// Typed reads parse numbers and booleans out of arbitrary text.
void typedReads(const XMLIndexer& doc, const std::string& root) {
    // Asks a failed read for its error description, so the error path runs as well. The values
    // themselves are not checked.
    auto dig = [](const auto& result) {
        return result.ok() ? 1 : result.error().description().size();
    };
    dig(treeloom::value<int>(doc[root]["a"]["b"]));
    dig(treeloom::value<double>(doc[root]["a"]["b"][1]));
    dig(treeloom::value<float>(doc[root]["a"][0]));
    dig(treeloom::value<bool>(doc[root]["a"]["b"][0]));
    dig(treeloom::value<std::string>(doc["map"]));
    dig(treeloom::optionalValue<int>(doc["map"]["node"]));
    dig(treeloom::values<int>(doc[root]["a"]["b"]));
    dig(treeloom::values<double>(doc[root]["a"]));
    dig(treeloom::attributeValue<int>(doc[root]["a"], "i"));
    dig(treeloom::attributeValue<double>(doc["map"]["node"], "ID"));
    dig(treeloom::attributeValue<bool>(doc["map"], "version"));
    dig(treeloom::optionalAttributeValue<float>(doc[root]["a"]["b"], "i"));
    dig(treeloom::indexerValue<int>(doc));
}

void parses(const Input& in, const std::vector<Chain>& cs, const std::string& root,
            bool wellFormed) {
    auto compare = [&](const char* what, const std::vector<std::string>& full,
                       const std::vector<std::string>& lazy) {
        // The chains have already run on a malformed document by now; only the comparison is
        // skipped.
        if (!wellFormed) return;
        // Both lists come from the same chains and have equal length, so the index is valid for
        // each.
        for (std::size_t i = 0; i < full.size(); ++i)
            if (full[i] != lazy[i]) {
                std::fprintf(stderr, "chain %zu\n", i);
                fail(what, full[i], lazy[i]);
            }
    };

    auto fullDefault = runChains(treeloom::parse(in.doc), cs);
    auto lazyDefault = runChains(treeloom::Treeloom::lazy(in.doc), cs);
    compare("lazy read differs from the full tree (default options)", fullDefault, lazyDefault);

    auto fullFlagged = runChains(configured(in, false).parse(in.doc), cs);
    auto lazyFlagged = runChains(configured(in, true).parse(in.doc), cs);
    compare("lazy read differs from the full tree (flagged options)", fullFlagged, lazyFlagged);

    // The typed reads run on a fresh tree and a fresh stream, and their results are not compared.
    typedReads(treeloom::parse(in.doc), root);
    typedReads(treeloom::Treeloom::lazy(in.doc), root);

    // Where full and lazy answers differ by design (a position before any name), or a stream is
    // read twice, only safety is checked.
    auto stream = treeloom::Treeloom::lazy(in.doc);
    describe(stream[0]["a"].element());
    describe(treeloom::parse(in.doc)[0]["a"].element());
    // Keeps one path and reads it several ways, then reads the stream it came from, so later reads
    // start from whatever state the earlier ones left.
    auto path = stream["map"]["node"];
    describe(path.element());
    describe(path.all());
    describe(path["node"].element());
    describe(stream.element());
}

// Hands the same bytes over as text to be parsed in the chosen encoding. The results are dropped;
// describe() is called because it reads every part of the answer it is given.
void textParses(const Input& in) {
    auto text = treeloom::Treeloom::config(
        [&](treeloom::TreeloomOptions& o) { o.encoding = in.textEncoding; });
    auto doc = text.parseText(in.doc);
    describe(doc);
    describe(doc["map"]["node"].element());
    describe(doc.children());

    auto lazyText = treeloom::Treeloom::config([&](treeloom::TreeloomOptions& o) {
        o.encoding = in.textEncoding;
        o.shouldProcessLazily = true;
        o.detectParsingErrors = in.detectErrors;
    });
    describe(lazyText.parseText(in.doc)["map"]["node"].element());
    describe(treeloom::Treeloom::lazyText(in.doc).all());
    describe(treeloom::parseText(in.doc).element());
}

void vault(const Input& in) {
    mapvault::Mapvault v{std::string(in.doc)};
    auto layoutError = v.checkLayout();
    auto start = v.getStartElement();
    // Holds in one direction only: a document with a layout error may still have a start element.
    if (!layoutError && !start) fail("layout accepted but no start element");
    if (start) {
        auto again = v.getStartElement();
        if (!again || !again->sameNode(*start)) fail("start element changed between reads");
        // An absent element is tolerated here, but it must be tested because allChilds takes a
        // reference.
        if (start->element) {
            // A few steps on, not all: a node may have thousands of successors.
            auto next = v.allChilds(*start->element);
            for (std::size_t i = 0; i < next.size() && i < 3; ++i)
                if (next[i].element) v.allChilds(*next[i].element);
        }
    }

    // Checks that each hit contains the needle, not that it equals it: "ID_1" may find "ID_12".
    // Nodes the search should have found but did not are not noticed.
    auto checkHits = [](const std::vector<treeloom::XMLNodeElement>& hits,
                        const std::string& needle, bool byId) {
        for (const auto& h : hits) {
            const std::string& field = byId ? h.id : h.text;
            if (field.find(needle) == std::string::npos)
                fail("search hit does not contain the needle", field, needle);
        }
    };
    // The needle is a short prefix of a real ID: "ID_123" with length 4 searches for "ID_1", which
    // may hit several nodes. Without an ID attribute it is the tail of the document.
    auto id = valueOf(in.doc, "ID", in.needleLength);
    auto hits = v.findWithId(id);
    checkHits(hits, id, true);
    // Asks for successors from found nodes too, which the walk from the start may not have
    // reached.
    for (std::size_t i = 0; i < hits.size() && i < 3; ++i)
        if (hits[i].element) v.allChilds(*hits[i].element);
    // The needle is the raw source of the attribute, with entity references left as written.
    auto text = valueOf(in.doc, "TEXT", in.needleLength);
    checkHits(v.findWithText(text), text, false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > maxInput) return -1; // not worth keeping in the corpus
    Input in = split(data, size);

    // Error detection is on whatever bit 0 says, because the event counts need to match only when
    // the scan could report an error and did not.
    treeloom::TreeloomOptions strict;
    strict.detectParsingErrors = true;
    strict.caseInsensitive = in.caseInsensitive;
    strict.shouldProcessNamespaces = in.namespaces;
    Balance balance;
    // The scan is the left operand, so the counters are filled before they are compared, and a
    // reported error skips the comparison.
    if (!treeloom::scanEvents(in.doc, balance, strict) && balance.starts != balance.ends)
        fail("unbalanced element events in a well-formed document");
    // Works on a copy, so the later parses still see the error flag the input asked for while
    // well-formedness is judged with detection on.
    Input strictInput = in;
    strictInput.detectErrors = true;
    bool wellFormed = configured(strictInput, false).parse(in.doc).parsingError() == nullptr;

    auto names = tagNames(in.doc, 4);
    // The fallback keeps the chains that start at the root name usable when the document has no
    // start tag.
    std::string root = names.empty() ? "a" : names[0];
    // Skips one ID where it can, so in a document whose first ID is on the outer node the filter
    // looks for a later one.
    auto cs = chains(names, root, valueOf(in.doc, "ID", 32, 1));
    parses(in, cs, root, wellFormed);
    textParses(in);
    vault(in);
    return 0;
}
