#include <mapvault/Mapvault.h>
#include <storymapgen/HostileMaps.h>
#include <storymapgen/StoryMapGenerator.h>
#include <treeloom/Treeloom.h>

#include <gtest/gtest.h>

#include <thread>

using mapvault::Mapvault;
using treeloom::XMLNodeElement;

namespace {

std::vector<std::string> ids(const std::vector<XMLNodeElement>& nodes) {
    std::vector<std::string> out;
    for (const auto& n : nodes)
        out.push_back(n.id);
    return out;
}

// The story's successor rule read straight off a fully built tree, to hold the store against.
void referenceSearch(const treeloom::XMLElement& element, const std::string& attribute,
                     const std::string& value, std::vector<XMLNodeElement>& out) {
    for (const auto& child : element.xmlChildren()) {
        auto found = child->allAttributes.find(attribute);
        if (found != child->allAttributes.end() && !value.empty() &&
            found->second.text.find(value) != std::string::npos) {
            if (auto node = XMLNodeElement::fromElement(child)) out.push_back(*node);
            continue;
        }
        referenceSearch(*child, attribute, value, out);
    }
}

const std::string story = R"(<map version="1.0.1">
<node ID="central" TEXT="Vesperholm">
  <node ID="N12" TEXT="Decoy that shares a prefix" COLOR="#038003"/>
  <node ID="start" TEXT="Hello? Is anyone there?">
    <node ID="A" TEXT="Yes" COLOR="#FF0303"><node ID="A1" TEXT="Yes indeed"/></node>
    <font BOLD="true"/>
    <node ID="B" TEXT="Who is this?" COLOR="#FF0303"/>
    <thing ID="W" TEXT="Any element with ID and TEXT"/>
    <node ID="notext"><node ID="hidden" TEXT="unreachable"/></node>
    <arrowlink DESTINATION="C" ENDARROW="Default"/>
    <arrowlink DESTINATION="nobody"/>
    <arrowlink DESTINATION="N1"/>
    <arrowlink DESTINATION="C"/>
  </node>
  <node ID="C" TEXT="Again: who is this?"/>
  <node ID="N1" TEXT="The real N1"/>
</node>
</map>)";

TEST(Mapvault, SuccessorsAreChildNodesThenLinkTargets) {
    Mapvault vault(story);
    auto start = vault.getStartElement();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->id, "N12"); // the first node child of the central node

    auto node = vault.findWithId("start");
    ASSERT_EQ(node.size(), 1u);
    // No TEXT: not a successor, and what is below it is out of reach. An arrowlink to a missing
    // id adds nothing; one to N1 finds N12 first, since identifiers match by containment; a node
    // linked twice follows twice.
    EXPECT_EQ(ids(vault.allChilds(*node[0].element)),
              (std::vector<std::string>{"A", "B", "W", "C", "N12", "C"}));
    auto targets = vault.allChilds(*node[0].element);
    EXPECT_EQ(targets[3].text, "Again: who is this?");
    EXPECT_TRUE(targets[3].element->xmlChildren().empty());

    // Shared between calls, targets are looked up once: the same elements come back, and a
    // destination nothing has stays known as such.
    Mapvault::LinkTargets known;
    auto once = vault.allChilds(*node[0].element, known);
    auto again = vault.allChilds(*node[0].element, known);
    EXPECT_EQ(ids(once), ids(targets));
    EXPECT_EQ(ids(again), ids(targets));
    EXPECT_EQ(once[3].element, again[3].element);
    EXPECT_EQ(once[3].element, once[5].element);
    ASSERT_EQ(known.found.count("nobody"), 1u);
    EXPECT_FALSE(known.found.at("nobody"));
}

TEST(Mapvault, FindMatchesByContainmentAndHidesWhatIsBelowAMatch) {
    Mapvault vault(story);
    EXPECT_EQ(ids(vault.findWithId("N1")), (std::vector<std::string>{"N12", "N1"}));
    EXPECT_EQ(ids(vault.findWithId("A")), (std::vector<std::string>{"A"})); // A1 is below A
    EXPECT_TRUE(vault.findWithId("").empty());
    EXPECT_TRUE(vault.findWithId("zzz").empty());
    EXPECT_EQ(ids(vault.findWithText("Yes")), (std::vector<std::string>{"A"}));
    EXPECT_EQ(ids(vault.findWithText("who is this")), (std::vector<std::string>{"C"}));

    // Whole subtrees come along, at their place among their siblings.
    auto a = vault.findWithId("A").at(0);
    EXPECT_EQ(a.type, "#FF0303");
    EXPECT_EQ(a.element->index, 0);
    EXPECT_EQ(a.element->xmlChildren().at(0)->allAttributes.at("TEXT").text, "Yes indeed");
    EXPECT_EQ(vault.findWithId("B").at(0).element->index, 2); // after A and the font element
}

TEST(Mapvault, StartIsKeptWhileLookupsBuildAfresh) {
    Mapvault vault(story);
    EXPECT_EQ(vault.getStartElement()->element, vault.getStartElement()->element);
    auto first = vault.findWithId("C").at(0);
    auto second = vault.findWithId("C").at(0);
    EXPECT_NE(first.element, second.element);
    EXPECT_TRUE(first.sameNode(second));

    vault.changeStartElement(first.element);
    EXPECT_EQ(vault.getStartElement()->id, "C");
}

TEST(Mapvault, AgreesWithAFullTreeOnAGeneratedStory) {
    auto map = storymapgen::generateStoryMap({.nodes = 3000, .seed = 11, .arrowLinkEvery = 20});
    Mapvault vault(map.xml);
    ASSERT_FALSE(vault.checkLayout().has_value());
    EXPECT_EQ(vault.getStartElement()->id, map.startId);

    auto full = treeloom::parse(map.xml).element();
    for (std::size_t i = 0; i < map.ids.size(); i += 97) {
        std::vector<XMLNodeElement> expected;
        referenceSearch(*full, "ID", map.ids[i], expected);
        auto found = vault.findWithId(map.ids[i]);
        ASSERT_EQ(found.size(), expected.size()) << map.ids[i];
        for (std::size_t k = 0; k < found.size(); ++k) {
            EXPECT_TRUE(found[k].sameNode(expected[k]));
            EXPECT_EQ(found[k].element->description(), expected[k].element->description());
            EXPECT_EQ(found[k].element->index, expected[k].element->index);
        }
    }
    Mapvault::LinkTargets known; // shared by every node, as by one step's nested steps
    for (const auto& id : map.idsWithArrowLinks) {
        auto found = vault.findWithId(id);
        auto exact =
            std::find_if(found.begin(), found.end(), [&](const auto& n) { return n.id == id; });
        if (exact == found.end()) continue; // hidden inside a node whose id contains it
        const auto& node = *exact;
        // Child nodes in order, then the first node each link's destination finds.
        std::vector<XMLNodeElement> expected, targets;
        for (const auto& child : node.element->xmlChildren()) {
            if (auto direct = XMLNodeElement::fromElement(child)) expected.push_back(*direct);
            if (child->name != "arrowlink") continue;
            std::vector<XMLNodeElement> found;
            referenceSearch(*full, "ID", child->allAttributes.at("DESTINATION").text, found);
            if (!found.empty()) targets.push_back(found.front());
        }
        ASSERT_FALSE(targets.empty());
        expected.insert(expected.end(), targets.begin(), targets.end());
        auto successors = vault.allChilds(*node.element);
        ASSERT_EQ(ids(successors), ids(expected)) << id;
        ASSERT_EQ(ids(vault.allChilds(*node.element, known)), ids(expected)) << id;
        for (std::size_t k = 0; k < successors.size(); ++k)
            EXPECT_EQ(successors[k].element->description(), expected[k].element->description());
    }
}

int elementsHeld(const treeloom::ElementPtr& top) {
    int count = 0;
    std::vector<treeloom::ElementPtr> stack{top};
    while (!stack.empty()) {
        auto e = std::move(stack.back());
        stack.pop_back();
        ++count;
        for (auto& child : e->xmlChildren())
            stack.push_back(std::move(child));
    }
    return count;
}

// A chain far deeper than one lookup builds: walked successor by successor, each node's children
// are read when they are needed, and the last line leads back to the first through its link.
TEST(Mapvault, WalksAChainDeeperThanALookupBuilds) {
    auto map = storymapgen::generateChain({.length = 20000, .loopBackTo = 0});
    Mapvault vault(map.xml);
    ASSERT_FALSE(vault.checkLayout().has_value());
    auto at = vault.getStartElement();
    ASSERT_TRUE(at);
    for (const auto& id : map.ids) {
        ASSERT_EQ(at->id, id);
        auto next = vault.allChilds(*at->element);
        ASSERT_EQ(next.size(), 1u) << id;
        at = next[0];
    }
    EXPECT_EQ(at->id, map.ids.front());
    EXPECT_EQ(ids(vault.allChilds(*at->element)), (std::vector<std::string>{map.ids[1]}));

    // What a lookup holds does not grow with what lies below the node it finds.
    EXPECT_LT(elementsHeld(vault.findWithId(map.ids.front()).at(0).element), 5000);
    EXPECT_LT(elementsHeld(vault.getStartElement()->element), 5000);
}

TEST(Mapvault, ReadsFromSeveralThreadsAtOnce) {
    auto map = storymapgen::generateStoryMap({.nodes = 500, .seed = 3});
    Mapvault vault(map.xml);
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i) {
                const auto& id = map.ids[static_cast<std::size_t>((t * 37 + i * 11) % 500)];
                auto found = vault.findWithId(id);
                if (found.empty() || found[0].id.find(id) == std::string::npos) ++failures;
                if (!vault.getStartElement()) ++failures;
                if (!found.empty()) vault.allChilds(*found[0].element);
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
}

} // namespace
