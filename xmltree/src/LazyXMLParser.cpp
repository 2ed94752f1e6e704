#include "treeloom/LazyXMLParser.h"

#include "ExpatSession.h"
#include "RootName.h"
#include "TreeBuilding.h"

#include <cstdint>

namespace treeloom {

namespace {

// A pass along recorded steps. Only what the walk by those steps can reach is built: on each
// level of the path, every element named by the step is added (so the walk still sees how many
// there are and where each stands among them), but only the one the walk will select is entered;
// the results get their whole subtrees. Everything else is read past without allocating.
class PathPass {
public:
    enum class Mode : std::uint8_t { chain, build, skip };

    PathPass(const std::vector<IndexOp>& steps, Stack<ElementPtr>& parents, bool ignoreCase)
        : steps_(steps), parents_(parents), matches_(steps.size() + 1, 0), ignoreCase_(ignoreCase) {
        modes_.push_back(steps.empty() ? Mode::build : Mode::chain);
    }

    void attach(detail::ExpatSession& session) {
        session_ = &session;
        XML_SetElementHandler(session.parser(), onStart, onEnd);
        XML_SetCdataSectionHandler(session.parser(), onCdataStart, onCdataEnd);
        followMode();
    }

private:
    static void onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
        static_cast<PathPass*>(data)->start(name, attributes);
    }
    static void onEnd(void* data, const XML_Char*) { static_cast<PathPass*>(data)->end(); }
    static void onCharacters(void* data, const XML_Char* text, int length) {
        auto& pass = *static_cast<PathPass*>(data);
        if (pass.cdata_.inside)
            pass.cdata_.text.append(text, static_cast<std::size_t>(length));
        else
            pass.parents_.top()->addText(std::string(text, static_cast<std::size_t>(length)));
    }
    static void onCdataStart(void* data) {
        auto& pass = *static_cast<PathPass*>(data);
        if (pass.modes_.back() != Mode::build) return;
        pass.cdata_.inside = true;
        pass.cdata_.text.clear();
    }
    static void onCdataEnd(void* data) {
        auto& pass = *static_cast<PathPass*>(data);
        if (!pass.cdata_.inside) return;
        pass.cdata_.inside = false;
        pass.parents_.top()->addText(std::move(pass.cdata_.text));
        pass.cdata_.text.clear();
    }

    void start(const XML_Char* name, const XML_Char** attributes) {
        Mode parent = modes_.back();
        Mode mode = Mode::skip;
        if (parent == Mode::build) {
            parents_.push(detail::appendElement(*parents_.top(), name, attributes));
            mode = Mode::build;
        } else if (parent == Mode::chain) {
            std::size_t level = modes_.size() - 1; // the step this element answers
            const IndexOp& step = steps_[level];
            std::string_view local = detail::ExpatSession::localName(name);
            if (!step.invalid && (ignoreCase_ ? equalsIgnoringCase(local, step.key) : local == step.key)) {
                int seen = matches_[level]++;
                bool last = level + 1 == steps_.size();
                bool selected = step.index >= 0 ? seen == step.index : (last || seen == 0);
                if (selected) {
                    parents_.push(detail::appendElement(*parents_.top(), name, attributes));
                    mode = last ? Mode::build : Mode::chain;
                } else {
                    // Counted in place, never entered: it can only make the walk fail.
                    static const char* none[] = {nullptr};
                    detail::appendElement(*parents_.top(), name, none);
                }
            }
        }
        modes_.push_back(mode);
        followMode();
    }

    void end() {
        Mode mode = modes_.back();
        modes_.pop_back();
        if (mode != Mode::skip) parents_.drop();
        followMode();
    }

    // Text is only wanted inside results; elsewhere expat need not hand it over at all.
    void followMode() {
        XML_SetCharacterDataHandler(session_->parser(),
                                    modes_.back() == Mode::build ? onCharacters : nullptr);
    }

    const std::vector<IndexOp>& steps_;
    Stack<ElementPtr>& parents_;
    std::vector<int> matches_;
    bool ignoreCase_; // names on the path match as the walk will compare them
    std::vector<Mode> modes_;
    detail::CdataCollector cdata_;
    detail::ExpatSession* session_ = nullptr;
};

// A pass collecting story nodes by attribute. Only the matches' subtrees are built; the position
// of each match among its parent's child elements is counted on the way.
class SearchPass {
public:
    SearchPass(std::string_view attribute, std::string_view value, std::size_t limit,
               OptionsPtr options)
        : attribute_(attribute), value_(value), limit_(limit), options_(std::move(options)) {
        frames_.push_back({Mode::search, 0});
    }

    void attach(detail::ExpatSession& session) {
        session_ = &session;
        XML_SetElementHandler(session.parser(), onStart, onEnd);
        XML_SetCdataSectionHandler(session.parser(), onCdataStart, onCdataEnd);
    }

    std::vector<XMLNodeElement> results;

private:
    enum class Mode : std::uint8_t { search, capture, skip };
    struct Frame {
        Mode mode;
        int childElements;
    };

    static void onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
        static_cast<SearchPass*>(data)->start(name, attributes);
    }
    static void onEnd(void* data, const XML_Char*) { static_cast<SearchPass*>(data)->end(); }
    static void onCharacters(void* data, const XML_Char* text, int length) {
        auto& pass = *static_cast<SearchPass*>(data);
        if (pass.cdata_.inside)
            pass.cdata_.text.append(text, static_cast<std::size_t>(length));
        else
            pass.parents_.top()->addText(std::string(text, static_cast<std::size_t>(length)));
    }
    static void onCdataStart(void* data) {
        auto& pass = *static_cast<SearchPass*>(data);
        if (pass.frames_.back().mode != Mode::capture) return;
        pass.cdata_.inside = true;
        pass.cdata_.text.clear();
    }
    static void onCdataEnd(void* data) {
        auto& pass = *static_cast<SearchPass*>(data);
        if (!pass.cdata_.inside) return;
        pass.cdata_.inside = false;
        pass.parents_.top()->addText(std::move(pass.cdata_.text));
        pass.cdata_.text.clear();
    }

    void start(const XML_Char* name, const XML_Char** attributes) {
        Frame& parent = frames_.back();
        if (parent.mode == Mode::capture) {
            parents_.push(detail::appendElement(*parents_.top(), name, attributes));
            frames_.push_back({Mode::capture, 0});
            return;
        }
        if (parent.mode == Mode::skip) {
            frames_.push_back({Mode::skip, 0});
            return;
        }
        int position = parent.childElements++;
        bool matched = false, hasId = false, hasText = false;
        for (const char** a = attributes; a[0]; a += 2) {
            std::string_view key = detail::ExpatSession::localName(a[0]);
            if (key == attribute_ && std::string_view(a[1]).find(value_) != std::string_view::npos)
                matched = true;
            hasId = hasId || key == "ID";
            hasText = hasText || key == "TEXT";
        }
        if (!matched) {
            frames_.push_back({Mode::search, 0});
            return;
        }
        if (!hasId || !hasText) { // a match that is no story node hides its subtree all the same
            frames_.push_back({Mode::skip, 0});
            return;
        }
        auto element = detail::makeElement(name, attributes, position, options_);
        results.push_back(*XMLNodeElement::fromElement(element));
        parents_.push(std::move(element));
        frames_.push_back({Mode::capture, 0});
        XML_SetCharacterDataHandler(session_->parser(), onCharacters);
    }

    void end() {
        Mode mode = frames_.back().mode;
        frames_.pop_back();
        if (mode != Mode::capture) return;
        parents_.drop();
        if (!parents_.empty()) return;
        XML_SetCharacterDataHandler(session_->parser(), nullptr);
        if (limit_ > 0 && results.size() >= limit_) session_->stop();
    }

    std::string attribute_;
    std::string value_;
    std::size_t limit_;
    OptionsPtr options_;
    std::vector<Frame> frames_;
    Stack<ElementPtr> parents_;
    detail::CdataCollector cdata_;
    detail::ExpatSession* session_ = nullptr;
};

} // namespace

std::shared_ptr<LazyXMLParser> LazyXMLParser::create(OptionsPtr options) {
    return std::shared_ptr<LazyXMLParser>(new LazyXMLParser(std::move(options)));
}

XMLIndexer LazyXMLParser::parse(std::string_view bytes) { return parseOwned(std::string(bytes)); }

XMLIndexer LazyXMLParser::parseOwned(std::string bytes) {
    data = std::make_shared<const std::string>(std::move(bytes));
    return XMLIndexer::fromStream(std::make_shared<IndexOps>(shared_from_this()));
}

void LazyXMLParser::startParsing(const std::vector<IndexOp>& steps) {
    root = std::make_shared<XMLElement>(rootElementName, 0, options);
    parentStack.removeAll();
    parentStack.push(root);
    ops = steps;
    if (!data) return;

    PathPass pass(ops, parentStack, options->caseInsensitive);
    detail::ExpatSession session(*options, encodingOverride, &pass);
    pass.attach(session);
    session.run(*data); // a malformed document yields what was built before the error
}

std::vector<XMLNodeElement> LazyXMLParser::searchNodes(std::string_view attribute,
                                                       std::string_view value, std::size_t limit) {
    if (!data || value.empty()) return {};
    SearchPass pass(attribute, value, limit, options);
    detail::ExpatSession session(*options, encodingOverride, &pass);
    pass.attach(session);
    session.run(*data);
    return std::move(pass.results);
}

XMLIndexer IndexOps::findElements() {
    std::vector<IndexOp> steps = std::move(ops);
    ops.clear();
    parser->startParsing(steps);
    XMLIndexer current = XMLIndexer::fromElement(parser->root);
    for (const auto& step : steps) {
        if (!step.key.empty()) current = current[step.key];
        if (step.invalid)
            current = XMLIndexer::fromError(IndexingError::indexError(step.index));
        else if (step.index >= 0)
            current = current[step.index];
    }
    return current;
}

} // namespace treeloom
