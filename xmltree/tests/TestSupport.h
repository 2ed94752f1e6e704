#pragma once

#include <treeloom/LazyXMLParser.h>
#include <treeloom/Treeloom.h>

#include <string>
#include <variant>
#include <vector>

namespace treeloom::testing {

using Step = std::variant<std::string, int>; // a name or a position

inline XMLIndexer applyChain(XMLIndexer indexer, const std::vector<Step>& steps) {
    for (const auto& step : steps) {
        if (const auto* key = std::get_if<std::string>(&step))
            indexer = indexer[*key];
        else
            indexer = indexer[std::get<int>(step)];
    }
    // A stream is read here, so both modes end in an ordinary indexer.
    if (auto ops = indexer.stream()) return ops->findElements();
    return indexer;
}

// One line that says what an indexer holds, for comparing the two modes.
inline std::string render(const XMLIndexer& indexer) {
    switch (indexer.kind()) {
    case XMLIndexer::Kind::element:
        return "element " + indexer.description();
    case XMLIndexer::Kind::list: {
        std::string out = "list";
        for (const auto& e : *indexer.list())
            out += " | " + e->description();
        return out;
    }
    case XMLIndexer::Kind::xmlError:
        return indexer.error()->description();
    case XMLIndexer::Kind::parsingError:
        return "parse error at " + std::to_string(indexer.parsingError()->line) + ":" +
               std::to_string(indexer.parsingError()->column);
    case XMLIndexer::Kind::stream:
        return "stream";
    }
    return {};
}

inline XMLIndexer parseIn(bool lazy, const std::string& xml, bool caseInsensitive = false) {
    return Treeloom::config([&](TreeloomOptions& o) {
               o.shouldProcessLazily = lazy;
               o.caseInsensitive = caseInsensitive;
           })
        .parse(xml);
}

} // namespace treeloom::testing
