#include "treeloom/LazyXMLParser.h"

#include "ExpatSession.h"
#include "RootName.h"
#include "TreeBuilding.h"

#include <algorithm>
#include <cstdint>

namespace treeloom {

namespace {

// Text and CDATA handling shared by the passes: text is wanted only while an element is being
// built, and a CDATA section, which expat hands over in pieces, becomes one run.
template <class Pass> class TextHandlers {
protected:
    void attachText(detail::ExpatSession& session) {
        XML_SetCdataSectionHandler(session.parser(), onCdataStart, onCdataEnd);
    }
    // Outside what is built expat need not hand text over at all.
    void followText(detail::ExpatSession& session) {
        XML_SetCharacterDataHandler(session.parser(),
                                    static_cast<Pass*>(this)->building() ? onCharacters : nullptr);
    }

private:
    static void onCharacters(void* data, const XML_Char* text, int length) {
        auto& pass = *static_cast<Pass*>(data);
        if (pass.cdata_.inside)
            pass.cdata_.text.append(text, static_cast<std::size_t>(length));
        else
            pass.parents.top()->addText(std::string(text, static_cast<std::size_t>(length)));
    }
    static void onCdataStart(void* data) {
        auto& pass = *static_cast<Pass*>(data);
        if (!pass.building()) return;
        pass.cdata_.inside = true;
        pass.cdata_.text.clear();
    }
    static void onCdataEnd(void* data) {
        auto& pass = *static_cast<Pass*>(data);
        if (!pass.cdata_.inside) return;
        pass.cdata_.inside = false;
        pass.parents.top()->addText(std::move(pass.cdata_.text));
        pass.cdata_.text.clear();
    }

    detail::CdataCollector cdata_;
};

// Keeps what one pass builds below its results within the options' element budget. An element
// past it is still built, so its parent's children stay complete, but its own children are left
// in the document, with where to read them again. The budget is the pass's, not each result's:
// a pass that finds many nodes holds no more than one that finds a single node.
class Budget {
public:
    Budget(const std::shared_ptr<const std::string>& bytes, const OptionsPtr& options,
           const char* encodingOverride)
        : limit_(options ? options->lazyElementBudget : 0), bytes_(bytes), options_(options),
          encodingOverride_(encodingOverride) {}

    // For an element just built at `depth` whose start tag begins at `offset`: whether its
    // children are built too. `anyway` builds them past the budget: a result's children are
    // always built.
    bool admit(const ElementPtr& element, std::int64_t offset, std::size_t depth,
               bool anyway = false) {
        if (limit_ <= 0 || ++built_ <= limit_ || anyway) return true;
        element->deferred = std::make_shared<DeferredChildren>(
            DeferredChildren{bytes_, options_, encodingOverride_, offset});
        waiting_ = element;
        waitingDepth_ = depth;
        return false;
    }

    // An element at `depth` ends; an empty-element tag (`<a/>`) had nothing to defer.
    void closing(std::size_t depth, XML_Parser parser) {
        if (!waiting_ || depth != waitingDepth_) return;
        // expat reports the end of `<a/>` with no bytes of its own.
        if (XML_GetCurrentByteCount(parser) == 0) waiting_->deferred.reset();
        waiting_.reset();
    }

    static std::int64_t offset(XML_Parser parser) {
        return static_cast<std::int64_t>(XML_GetCurrentByteIndex(parser));
    }

private:
    int limit_;
    int built_ = 0;
    std::shared_ptr<const std::string> bytes_;
    OptionsPtr options_;
    const char* encodingOverride_;
    ElementPtr waiting_; // the one deferred element still open: nothing below it is built
    std::size_t waitingDepth_ = 0;
};

// What the passes that build chosen subtrees share: one frame per open element (how many child
// elements it has had, whether it is being built), the elements being built, and expat's element
// handlers, which call the pass's start() and end().
template <class Pass> class FramedPass : public TextHandlers<Pass> {
public:
    void attach(detail::ExpatSession& session) {
        session_ = &session;
        XML_SetElementHandler(session.parser(), onStart, onEnd);
        this->attachText(session);
    }

    // Whether the element now open is being built with its children.
    bool building() const { return frames_.back().built; }

    Stack<ElementPtr> parents;

protected:
    struct Frame {
        int childElements;
        bool built;
    };

    FramedPass() { frames_.push_back({0, false}); }

    // Opens a frame for the element starting now; a built one takes its children from here on.
    void open(ElementPtr element, bool built) {
        frames_.push_back({0, built});
        if (built) parents.push(std::move(element));
        this->followText(*session_);
    }

    std::vector<Frame> frames_;
    detail::ExpatSession* session_ = nullptr;

private:
    static void onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
        static_cast<Pass*>(data)->start(name, attributes);
    }
    static void onEnd(void* data, const XML_Char*) { static_cast<Pass*>(data)->end(); }
};

// A pass along recorded steps. Only what the walk by those steps can reach is built: on each
// level of the path, every element named by the step is added (so the walk still sees how many
// there are and where each stands among them), but only the one the walk will select is entered;
// the results get their whole subtrees. Everything else is read past without allocating.
class PathPass : public TextHandlers<PathPass> {
public:
    enum class Mode : std::uint8_t { chain, build, skip };

    PathPass(const std::vector<IndexOp>& steps, Stack<ElementPtr>& parents, bool ignoreCase,
             Budget budget)
        : parents(parents), steps_(steps), matches_(steps.size() + 1, 0), ignoreCase_(ignoreCase),
          budget_(std::move(budget)) {
        modes_.push_back(steps.empty() ? Mode::build : Mode::chain);
    }

    void attach(detail::ExpatSession& session) {
        session_ = &session;
        XML_SetElementHandler(session.parser(), onStart, onEnd);
        attachText(session);
        followText(session);
    }

    bool building() const { return modes_.back() == Mode::build; }

    Stack<ElementPtr>& parents;

private:
    static void onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
        static_cast<PathPass*>(data)->start(name, attributes);
    }
    static void onEnd(void* data, const XML_Char*) { static_cast<PathPass*>(data)->end(); }
    void start(const XML_Char* name, const XML_Char** attributes) {
        Mode parent = modes_.back();
        Mode mode = Mode::skip;
        if (parent == Mode::build) {
            auto element = detail::appendElement(*parents.top(), name, attributes);
            if (budget_.admit(element, Budget::offset(session_->parser()), modes_.size())) {
                parents.push(std::move(element));
                mode = Mode::build;
            }
        } else if (parent == Mode::chain) {
            std::size_t level = modes_.size() - 1; // the step this element answers
            const IndexOp& step = steps_[level];
            std::string_view local = detail::ExpatSession::localName(name);
            if (!step.invalid &&
                (ignoreCase_ ? equalsIgnoringCase(local, step.key) : local == step.key)) {
                int seen = matches_[level]++;
                bool last = level + 1 == steps_.size();
                bool selected = step.index >= 0 ? seen == step.index : (last || seen == 0);
                if (selected) {
                    parents.push(detail::appendElement(*parents.top(), name, attributes));
                    mode = last ? Mode::build : Mode::chain;
                } else {
                    // Counted in place, never entered: it can only make the walk fail.
                    static const char* none[] = {nullptr};
                    detail::appendElement(*parents.top(), name, none);
                }
            }
        }
        modes_.push_back(mode);
        followText(*session_);
    }

    void end() {
        Mode mode = modes_.back();
        modes_.pop_back();
        budget_.closing(modes_.size(), session_->parser());
        if (mode != Mode::skip) parents.drop();
        followText(*session_);
    }

    const std::vector<IndexOp>& steps_;
    std::vector<int> matches_;
    bool ignoreCase_; // names on the path match as the walk will compare them
    Budget budget_;
    std::vector<Mode> modes_;
    detail::ExpatSession* session_ = nullptr;
};

// A pass looking for story nodes by attribute containment, for one or several values at once.
// For each value, a matching element is never looked into again for that value, whether or not it
// is a story node; a value that wants only its first node is done once that one is found. Only the
// matches' subtrees are built (within the budget), and the pass stops once every value is done and
// nothing is being built.
class MatchPass : public FramedPass<MatchPass> {
public:
    struct Needle {
        std::string value;
        bool firstOnly;
        int hiddenAt = -1; // depth of the match whose subtree this value skips
        bool done = false;
        std::vector<XMLNodeElement> found;
    };

    MatchPass(std::string_view attribute, std::vector<Needle> needles, OptionsPtr options,
              Budget budget)
        : needles(std::move(needles)), attribute_(attribute), options_(std::move(options)),
          budget_(std::move(budget)) {
        for (const auto& n : this->needles)
            open_ += n.done ? 0 : 1;
    }

    std::vector<Needle> needles;

private:
    friend class FramedPass<MatchPass>;

    void start(const XML_Char* name, const XML_Char** attributes) {
        int depth = static_cast<int>(frames_.size());
        int position = frames_.back().childElements++;
        bool inside = building();
        ElementPtr element;
        if (inside) element = detail::appendElement(*parents.top(), name, attributes);

        bool found = false;
        if (open_ > 0) {
            const char* value = nullptr;
            bool hasId = false, hasText = false;
            for (const char** a = attributes; a[0]; a += 2) {
                std::string_view key = detail::ExpatSession::localName(a[0]);
                if (key == attribute_) value = a[1];
                hasId = hasId || key == "ID";
                hasText = hasText || key == "TEXT";
            }
            if (value)
                found = match(std::string_view(value), hasId && hasText, depth, position, name,
                              attributes, element);
        }

        bool enter = false;
        if (element && !inside)
            enter = true; // a result of its own
        else if (element)
            enter =
                budget_.admit(element, Budget::offset(session_->parser()), frames_.size(), found);
        open(std::move(element), enter);
    }

    // Whether a needle took the element as one of its results.
    bool match(std::string_view value, bool storyNode, int depth, int position,
               const XML_Char* name, const XML_Char** attributes, ElementPtr& element) {
        bool taken = false;
        for (auto& needle : needles) {
            if (needle.done || needle.hiddenAt >= 0 ||
                value.find(needle.value) == std::string_view::npos)
                continue;
            needle.hiddenAt = depth;
            if (!storyNode) continue;
            if (!element) element = detail::makeElement(name, attributes, position, options_);
            needle.found.push_back(*XMLNodeElement::fromElement(element));
            taken = true;
            if (needle.firstOnly) {
                needle.done = true;
                --open_;
            }
        }
        return taken;
    }

    void end() {
        int depth = static_cast<int>(frames_.size()) - 1;
        bool built = frames_.back().built;
        frames_.pop_back();
        budget_.closing(frames_.size(), session_->parser());
        for (auto& needle : needles)
            if (needle.hiddenAt == depth) needle.hiddenAt = -1;
        if (built) parents.drop();
        followText(*session_);
        if (built && open_ == 0 && parents.empty()) session_->stop();
    }

    std::string attribute_;
    OptionsPtr options_;
    Budget budget_;
    int open_ = 0;
};

// A pass that builds again the element whose start tag begins at a known byte offset, and stops
// at its end.
class RebuildPass : public FramedPass<RebuildPass> {
public:
    RebuildPass(const DeferredChildren& where, Budget budget)
        : where_(where), budget_(std::move(budget)) {}

    ElementPtr result;

private:
    friend class FramedPass<RebuildPass>;

    void start(const XML_Char* name, const XML_Char** attributes) {
        int position = frames_.back().childElements++;
        std::int64_t offset = Budget::offset(session_->parser());
        ElementPtr element;
        bool enter = false;
        if (building()) {
            element = detail::appendElement(*parents.top(), name, attributes);
            enter = budget_.admit(element, offset, frames_.size());
        } else if (!result && offset == where_.offset) {
            element = result = detail::makeElement(name, attributes, position, where_.options);
            enter = true;
        }
        open(std::move(element), enter);
    }

    void end() {
        bool built = frames_.back().built;
        frames_.pop_back();
        budget_.closing(frames_.size(), session_->parser());
        if (built) parents.drop();
        followText(*session_);
        if (result && parents.empty()) session_->stop();
    }

    const DeferredChildren& where_;
    Budget budget_;
};

} // namespace

std::shared_ptr<LazyXMLParser> LazyXMLParser::create(OptionsPtr options) {
    return std::shared_ptr<LazyXMLParser>(new LazyXMLParser(std::move(options)));
}

XMLIndexer LazyXMLParser::parse(std::string_view bytes) {
    return parseOwned(std::string(bytes));
}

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

    PathPass pass(ops, parentStack, options->caseInsensitive,
                  Budget(data, options, encodingOverride));
    detail::ExpatSession session(*options, encodingOverride, &pass);
    pass.attach(session);
    session.run(*data); // a malformed document yields what was built before the error
}

namespace {
std::vector<MatchPass::Needle> runMatchPass(const LazyXMLParser& parser, std::string_view attribute,
                                            std::vector<MatchPass::Needle> needles) {
    MatchPass pass(attribute, std::move(needles), parser.options,
                   Budget(parser.data, parser.options, parser.encodingOverride));
    detail::ExpatSession session(*parser.options, parser.encodingOverride, &pass);
    pass.attach(session);
    session.run(*parser.data);
    return std::move(pass.needles);
}
} // namespace

std::vector<XMLNodeElement> LazyXMLParser::searchNodes(std::string_view attribute,
                                                       std::string_view value) {
    if (!data || value.empty()) return {};
    return std::move(
        runMatchPass(*this, attribute, {{std::string(value), false, -1, false, {}}}).front().found);
}

std::vector<std::optional<XMLNodeElement>>
LazyXMLParser::firstNodes(std::string_view attribute, const std::vector<std::string>& values) {
    std::vector<std::optional<XMLNodeElement>> firsts(values.size());
    bool anything =
        std::any_of(values.begin(), values.end(), [](const auto& v) { return !v.empty(); });
    if (!data || !anything) return firsts; // nothing to look for: no pass at all
    std::vector<MatchPass::Needle> needles;
    for (const auto& value : values)
        needles.push_back({value, true, -1, value.empty(), {}});
    auto done = runMatchPass(*this, attribute, std::move(needles));
    for (std::size_t i = 0; i < done.size(); ++i)
        if (!done[i].found.empty()) firsts[i] = std::move(done[i].found.front());
    return firsts;
}

ElementPtr LazyXMLParser::readDeferred(const XMLElement& element) {
    if (!element.deferred || !element.deferred->bytes) return nullptr;
    const DeferredChildren& where = *element.deferred;
    RebuildPass pass(where, Budget(where.bytes, where.options, where.encodingOverride));
    detail::ExpatSession session(*where.options, where.encodingOverride, &pass);
    pass.attach(session);
    session.run(*where.bytes);
    return pass.result;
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
