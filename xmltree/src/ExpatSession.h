#pragma once

#include "treeloom/Errors.h"
#include "treeloom/TreeloomOptions.h"

#include <expat.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace treeloom::detail {

// One expat parser, set up the same hardened way for every pass: external entities are never
// loaded (a reference to one is an error), and expat's entity-amplification limits stay on.
class ExpatSession {
public:
    ExpatSession(const TreeloomOptions& options, const char* encodingOverride, void* userData);
    ~ExpatSession();
    ExpatSession(const ExpatSession&) = delete;
    ExpatSession& operator=(const ExpatSession&) = delete;

    XML_Parser parser() const { return parser_; }

    // Feeds the whole document; the error where expat gave up. A pass ended by stop() is no error.
    std::optional<ParsingError> run(std::string_view data);
    void stop();

    // With namespace processing on, expat reports "uri\nlocal"; callers see the local name only.
    static std::string_view localName(const char* name) {
        std::string_view n(name);
        auto cut = n.rfind(namespaceSeparator);
        return cut == std::string_view::npos ? n : n.substr(cut + 1);
    }
    static std::vector<std::pair<std::string, std::string>> attributes(const char** raw);

    static constexpr char namespaceSeparator = '\n';

private:
    XML_Parser parser_;
    bool stopped_ = false;
};

} // namespace treeloom::detail
