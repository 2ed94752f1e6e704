// The check reads the story once into memory instead of asking the store a pass per question;
// its answers must be the store's.
#include <storymapgen/StoryMapGenerator.h>
#include <storytool/StoryModel.h>

#include <mapvault/Mapvault.h>

#include <gtest/gtest.h>

namespace {

TEST(StoryModel, FindsWhatTheStoreFinds) {
    // Generated ids include ones that extend others by a digit, and arrow links to any node.
    auto map = storymapgen::generateStoryMap({3000, 5, 10});
    auto model = storytool::StoryModel::read(map.xml);
    ASSERT_TRUE(model);
    mapvault::Mapvault store(map.xml);

    std::vector<std::string> asked;
    for (std::size_t i = 0; i < map.ids.size(); i += 37)
        asked.push_back(map.ids[i]);
    for (const auto& id : map.ids) // ids with a shorter id inside them, the hard case
        for (std::size_t length = 4; length < id.size() && asked.size() < 200; ++length)
            if (model->findWithId(id.substr(0, length)) >= 0) asked.push_back(id.substr(0, length));
    for (const auto& id : asked) {
        auto stored = store.findWithId(id);
        int n = model->findWithId(id);
        ASSERT_EQ(n >= 0, !stored.empty()) << id;
        if (n >= 0) {
            EXPECT_EQ(model->nodes[std::size_t(n)].id, stored.front().id) << id;
        }
    }

    int checked = 0;
    for (const auto& holder : map.idsWithArrowLinks) {
        int n = model->findWithId(holder);
        auto from = store.findWithId(holder);
        if (n < 0 || from.empty() || model->nodes[std::size_t(n)].id != holder || ++checked > 60)
            continue;
        std::vector<std::string> expected, got;
        for (const auto& s : store.allChilds(*from.front().element))
            expected.push_back(s.id);
        for (int s : model->nodes[std::size_t(n)].successors)
            got.push_back(model->nodes[std::size_t(s)].id);
        EXPECT_EQ(got, expected) << holder;
    }
    EXPECT_GT(checked, 20);
}

} // namespace
