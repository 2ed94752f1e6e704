#include "storymapgen/StoryMapGenerator.h"

#include <treeloom/Treeloom.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using storymapgen::GeneratedMap;
using storymapgen::MapOptions;

TEST(StoryMapGenerator, SameSeedSameBytesOtherSeedOtherBytes) {
    const MapOptions a{500, 7, 25};
    EXPECT_EQ(storymapgen::generateStoryMap(a).xml, storymapgen::generateStoryMap(a).xml);
    EXPECT_NE(storymapgen::generateStoryMap(a).xml, storymapgen::generateStoryMap({500, 8, 25}).xml);
}

struct Walked {
    std::vector<std::string> ids;
    std::vector<std::string> withLinks;
    std::vector<std::string> destinations;
};

// Pre-order over the story nodes below the central node, as a reader of the map sees them.
Walked walk(const treeloom::ElementPtr& central) {
    Walked w;
    std::vector<treeloom::ElementPtr> stack;
    auto pushChildren = [&](const treeloom::XMLElement& e) {
        auto kids = e.xmlChildren();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if ((*it)->name == "node") stack.push_back(*it);
    };
    pushChildren(*central);
    while (!stack.empty()) {
        auto e = stack.back();
        stack.pop_back();
        const auto* id = e->attribute("ID");
        w.ids.push_back(id ? id->text : "");
        bool linked = false;
        for (const auto& c : e->xmlChildren())
            if (c->name == "arrowlink") {
                linked = true;
                const auto* d = c->attribute("DESTINATION");
                w.destinations.push_back(d ? d->text : "");
            }
        if (linked) w.withLinks.push_back(w.ids.back());
        pushChildren(*e);
    }
    return w;
}

TEST(StoryMapGenerator, ParsedMapMatchesWhatItReports) {
    const MapOptions cases[] = {{1, 1, 25}, {300, 1, 25}, {2000, 42, 25}, {1500, 3, 4}};
    for (const auto& options : cases) {
        SCOPED_TRACE(testing::Message() << "nodes " << options.nodes << " seed " << options.seed);
        const GeneratedMap map = storymapgen::generateStoryMap(options);
        const auto doc = treeloom::Treeloom::config([](auto& o) { o.detectParsingErrors = true; }).parse(map.xml);
        ASSERT_EQ(doc.parsingError(), nullptr) << doc.parsingError()->description();
        const auto central = doc["map"]["node"].element();
        ASSERT_NE(central, nullptr);
        ASSERT_EQ(central->attribute("TEXT")->text, "Vesperholm");

        const Walked w = walk(central);
        EXPECT_EQ(w.ids, map.ids);
        EXPECT_NEAR(double(map.ids.size()), options.nodes, options.nodes * 0.01 + 0.5);
        EXPECT_EQ(map.startId, map.ids.front());
        EXPECT_EQ(w.withLinks, map.idsWithArrowLinks);

        const std::set<std::string> unique(map.ids.begin(), map.ids.end());
        EXPECT_EQ(unique.size(), map.ids.size());
        for (const auto& d : w.destinations) EXPECT_TRUE(unique.count(d)) << d;
        if (options.nodes >= 1000) {
            EXPECT_FALSE(map.idsWithArrowLinks.empty());
            bool prefixPair = false;
            for (const auto& id : map.ids)
                for (std::size_t len = 4; len < id.size() && !prefixPair; ++len)
                    prefixPair = unique.count(id.substr(0, len)) > 0;
            EXPECT_TRUE(prefixPair) << "no id is a prefix of another";
        }
    }
}

} // namespace
