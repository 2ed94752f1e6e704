/*
 * Checks that elements, attributes and whole indexers convert to C++ values, and that a failed
 * conversion comes back as an error with an exact description. Most lookups run over one shared
 * document, parsed fully in one test and lazily in another. Point shows how a type defined outside
 * the library joins in through its own ElementDeserializer specialisation.
 */
#include <treeloom/Deserialization.h>
#include <treeloom/Treeloom.h>

#include <gtest/gtest.h>

using namespace treeloom;

namespace {

struct Point {
    int x = 0;
    int y = 0;
};

} // namespace

// The specialisation must stand outside the unnamed namespace and ahead of the first use of
// value<Point> or values<Point>.
template <> struct treeloom::ElementDeserializer<Point> {
    static Deserialized<Point> deserialize(const XMLElement& e) {
        int xy[2] = {0, 0};
        // Reads x for i = 0 and y for i = 1. The first failure returns at once, so a missing x
        // hides a bad y.
        for (int i = 0; i < 2; ++i) {
            std::string name(1, "xy"[i]);
            const XMLAttribute* found = e.attribute(name);
            if (!found) return XMLDeserializationError::attributeDoesNotExist(e, name);
            auto number = AttributeDeserializer<int>::deserialize(*found);
            // The inner error is passed on unchanged, which is why the expected message for a bad
            // point names Int and not Point.
            if (!number.ok()) return number.error();
            xy[i] = number.value();
        }
        return Point{xy[0], xy[1]};
    }
};

namespace {

const std::string doc = R"(<r><i>42</i><i>7</i><d>2.5</d><s></s><w>ten</w><b> +007</b><f>no</f>
<p x="1" y="2"/><p x="3" y="q"/></r>)";

TEST(Deserialization, BuiltInValues) {
    auto r = parse(doc)["r"];
    EXPECT_EQ(value<int>(r["i"][0]).value(), 42);
    // 2.5 has an exact binary form, so comparing with == is reliable for both double and float.
    EXPECT_EQ(value<double>(r["d"]).value(), 2.5);
    EXPECT_EQ(value<float>(r["d"]).value(), 2.5f);
    EXPECT_EQ(value<std::string>(r["w"]).value(), "ten");
    EXPECT_TRUE(value<bool>(r["b"]).value());
    EXPECT_FALSE(value<bool>(r["f"]).value());
    EXPECT_EQ(values<int>(r["i"]).value(), (std::vector<int>{42, 7}));
    EXPECT_FALSE(optionalValue<int>(r["missing"]).value().has_value());
    EXPECT_EQ(attributeValue<int>(r["p"][0], "y").value(), 2);
    EXPECT_FALSE(optionalAttributeValue<int>(r["p"][0], "z").value().has_value());
}

TEST(Deserialization, FailuresAreDescribed) {
    // The rows share one stream and a read empties its steps, so each row spells its path from the
    // top again.
    auto r = Treeloom::lazy(doc);
    const std::pair<std::string, std::string> rows[] = {
        {value<int>(r["r"]["w"]).error().description(),
         "Can't convert node <w>ten</w> to value of type Int"},
        {value<int>(r["r"]["s"]).error().description(), "This node is empty"},
        {value<int>(r["r"]["i"]).error().description(), "This node is invalid: <i>42</i><i>7</i>"},
        {attributeValue<int>(r["r"]["p"][1], "y").error().description(),
         "Can't convert attribute y=\"q\" to value of type Int"},
        {attributeValue<int>(r["r"]["w"], "y").error().description(),
         "Element <w>ten</w> does not contain attribute: y"},
        {indexerValue<Point>(r["r"]).error().description(),
         "This deserialization method is not implemented: "
         "XMLIndexerDeserializable.deserialize(element: XMLIndexer)"},
        {value<Point>(r["r"]["p"][1]).error().description(),
         "Can't convert attribute y=\"q\" to value of type Int"},
    };
    for (const auto& [got, want] : rows)
        EXPECT_EQ(got, want);
}

TEST(Deserialization, TypesOfTheirOwn) {
    // A single element converts to a vector of one.
    auto points = values<Point>(parse(doc)["r"]["p"][0]);
    ASSERT_TRUE(points.ok());
    EXPECT_EQ(points.value().at(0).y, 2);
}

} // namespace
