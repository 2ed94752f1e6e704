// Loads arbitrary bytes as a story and walks it the way the game does: the start node, the
// successors of each node reached (child nodes, then arrow-link targets), lookups by ID and TEXT,
// a moved start, and on request one engine step.
//
// Input layout: the first byte holds flags, the rest is the document.
//   bit 0     also take one engine step (Driver) from the start node
//   bits 1-2  how many nodes the walk visits: 4, 16, 64 or 256
//
// Besides "no crash", the store must keep its promises: a successor list is the node's child
// nodes followed by the first node each arrow link names, whether or not link targets are shared
// between calls; a lookup hit contains what was looked for; a moved start is the start.

#include <mapvault/Mapvault.h>
#include <plotwheel/Diagnostics.h>
#include <plotwheel/Driver.h>
#include <plotwheel/DriverObjectParser.h>
#include <treeloom/LazyXMLParser.h>
#include <treeloom/XMLElement.h>

#include <async/Futures.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using treeloom::XMLNodeElement;

namespace {

constexpr std::size_t maxInput = 64 * 1024;

[[noreturn]] void fail(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "story_fuzz: %s\n", what);
    if (!detail.empty()) std::fprintf(stderr, "--- %s\n", detail.c_str());
    std::abort();
}

std::string identity(const XMLNodeElement& n) {
    return n.id + '\n' + n.text + '\n' + n.type;
}

bool sameList(const std::vector<XMLNodeElement>& a, const std::vector<XMLNodeElement>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!a[i].sameNode(b[i])) return false;
    return true;
}

void checkHits(const std::vector<XMLNodeElement>& hits, std::string_view needle, bool byId) {
    if (needle.empty() && !hits.empty()) fail("an empty needle found something");
    for (const auto& h : hits)
        if ((byId ? h.id : h.text).find(needle) == std::string::npos)
            fail("a lookup hit does not contain the needle", std::string(needle));
}

// The successors as the store promises them, read from the element itself.
void checkSuccessors(mapvault::Mapvault& vault, const treeloom::XMLElement& from,
                     const std::vector<XMLNodeElement>& successors) {
    auto reread = treeloom::LazyXMLParser::readDeferred(from);
    const treeloom::XMLElement& node = reread ? *reread : from;
    std::vector<XMLNodeElement> expected;
    std::vector<std::string> destinations;
    for (const auto& child : node.xmlChildren()) {
        if (auto found = XMLNodeElement::fromElement(child)) expected.push_back(*found);
        if (child->name == "arrowlink")
            if (auto d = child->allAttributes.find("DESTINATION"); d != child->allAttributes.end())
                destinations.push_back(d->second.text);
    }
    for (const auto& destination : destinations) {
        auto hits = vault.findWithId(destination);
        checkHits(hits, destination, true);
        if (!hits.empty()) expected.push_back(hits.front());
    }
    if (!sameList(successors, expected))
        fail("successors are not the child nodes and then the link targets",
             std::to_string(successors.size()) + " vs " + std::to_string(expected.size()));
}

// Answers every item name with one record whose state the name decides, so that some
// conditions hold and others do not.
class HashedRecords final : public plotwheel::ArtefactProviderDelegate {
public:
    vesperholm::async::Future<std::vector<plotwheel::ArtefactWithoutElement>>
    artefactsWithName(const std::string& name) override {
        std::vector<plotwheel::ArtefactWithoutElement> records;
        std::size_t h = std::hash<std::string>()(name);
        if (h % 3 != 0) records.push_back({"ID", name, h % 3 == 1, {}});
        return vesperholm::async::ready(std::move(records));
    }
};

void driverStep(const std::shared_ptr<mapvault::Mapvault>& vault, const XMLNodeElement& start) {
    plotwheel::Driver driver(start, vault, std::make_shared<HashedRecords>());
    auto successors =
        start.element ? vault->allChilds(*start.element) : std::vector<XMLNodeElement>();
    auto future = driver.next();
    // With no application object every continuation runs on the pool; the records are ready, so
    // once the pool is idle the step is done.
    vesperholm::async::waitForBackground();
    if (!future.isFinished()) fail("a step with ready records did not finish");
    const auto& objects = future.result();

    bool anyCondition = false;
    for (const auto& s : successors)
        anyCondition = anyCondition || s.type == driver.conditionType.name;
    if (anyCondition) return; // what a condition node adds depends on the records
    auto expected = plotwheel::DriverObjectParser().objects(
        plotwheel::Driver::selectByRule(driver.types, successors));
    if (objects.size() != expected.size())
        fail("a step without conditions delivered other objects");
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (!plotwheel::elementOf(objects[i]).sameNode(plotwheel::elementOf(expected[i])))
            fail("a step without conditions delivered other nodes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > maxInput) return -1;
    static const bool quiet = [] {
        plotwheel::setDiagnosticSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    std::uint8_t flags = size > 0 ? data[0] : 0;
    std::string doc;
    if (size > 1) doc.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t visits = std::size_t(4) << (2 * ((flags >> 1) & 3));

    auto vault = std::make_shared<mapvault::Mapvault>(doc);
    auto layoutError = vault->checkLayout();
    if (layoutError && layoutError->message.empty()) fail("a layout error without words");
    auto start = vault->getStartElement();
    if (!layoutError && !start) fail("layout accepted but no start element");
    if (!start) return 0;
    if (auto again = vault->getStartElement(); !again || !again->sameNode(*start))
        fail("the start changed between reads");
    checkHits(vault->findWithId(start->id), start->id, true);
    checkHits(vault->findWithText(start->text), start->text, false);

    // Breadth first from the start, each node once; link targets shared across the walk as a
    // story step shares them.
    mapvault::Mapvault::LinkTargets shared;
    std::set<std::string> seen{identity(*start)};
    std::deque<XMLNodeElement> queue{*start};
    std::optional<XMLNodeElement> last;
    for (std::size_t visited = 0; !queue.empty() && visited < visits; ++visited) {
        XMLNodeElement node = std::move(queue.front());
        queue.pop_front();
        if (!node.element) fail("a successor without its element", node.id);
        auto withShared = vault->allChilds(*node.element, shared);
        auto fresh = vault->allChilds(*node.element);
        if (!sameList(withShared, fresh))
            fail("shared link targets changed the successors", node.id);
        if (visited < 8) checkSuccessors(*vault, *node.element, fresh);
        for (auto& next : fresh) {
            last = next;
            if (seen.insert(identity(next)).second) queue.push_back(std::move(next));
        }
    }

    if (flags & 1) driverStep(vault, *start);

    if (last) {
        vault->changeStartElement(last->element);
        auto moved = vault->getStartElement();
        if (!moved || !moved->sameNode(*last)) fail("the moved start is not the start", last->id);
    }
    return 0;
}
