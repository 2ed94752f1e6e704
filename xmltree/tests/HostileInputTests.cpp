// Documents built to hurt a parser: each must end as an error value, never as a crash, a loaded
// file or unbounded memory.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace treeloom;
using namespace treeloom::testing;

namespace {

// Each of the nine levels refers ten times to the one below, so lol9 stands for 10^9 copies of the
// three bytes "lol", about 3 GB, from a document of less than a kilobyte.
std::string billionLaughs() {
    std::string xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n<!ENTITY lol0 \"lol\">\n";
    for (int i = 1; i <= 9; ++i) {
        xml += "<!ENTITY lol" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k)
            xml += "&lol" + std::to_string(i - 1) + ";";
        xml += "\">\n";
    }
    return xml + "]>\n<lolz>&lol9;</lolz>";
}

// Gives depth opening tags, and with closed set the same number of closing tags, which is 7
// characters a level. Without it every element stays open, and the document is malformed for any
// depth above 0.
std::string nested(int depth, bool closed) {
    std::string xml;
    for (int i = 0; i < depth; ++i)
        xml += "<a>";
    if (closed)
        for (int i = 0; i < depth; ++i)
            xml += "</a>";
    return xml;
}

// A full parse that reports malformed input as a parsingError; by default such input yields the
// part that was built.
XMLIndexer detecting(const std::string& xml) {
    return Treeloom::config([](TreeloomOptions& o) { o.detectParsingErrors = true; }).parse(xml);
}

TEST(HostileInput, EntityAmplificationIsAParseError) {
    auto result = detecting(billionLaughs());
    ASSERT_EQ(result.kind(), XMLIndexer::Kind::parsingError);
    EXPECT_NE(result.parsingError()->reason.find("amplification"), std::string::npos)
        << result.parsingError()->reason;

    // Without error detection both modes keep only what was read before the limit tripped.
    for (bool lazy : {false, true}) {
        auto lolz = applyChain(parseIn(lazy, billionLaughs()), {"lolz"});
        // The element may or may not exist when parsing stops early. If it does, its text must
        // stay under 64 MiB, far below the 3 GB of a full expansion.
        if (auto e = lolz.element()) {
            EXPECT_LT(e->recursiveText().size(), 64u << 20);
        }
    }
}

TEST(HostileInput, ExternalEntitiesAreNeverLoaded) {
    // The file really exists and is closed before parsing starts, so its content would show up in
    // the text if the entity were loaded.
    auto secretFile = std::filesystem::temp_directory_path() / "treeloom-secret.txt";
    { std::ofstream(secretFile) << "SECRET"; }
    const std::string xml =
        "<!DOCTYPE a [<!ENTITY e SYSTEM \"file://" + secretFile.string() + "\">]><a>&e;</a>";

    auto result = detecting(xml);
    ASSERT_EQ(result.kind(), XMLIndexer::Kind::parsingError);
    // Without error detection the document element is still there, and the reference has
    // contributed none of the file's text.
    for (bool lazy : {false, true}) {
        auto root = applyChain(parseIn(lazy, xml), {});
        ASSERT_TRUE(root.element());
        EXPECT_EQ(root.element()->recursiveText().find("SECRET"), std::string::npos);
    }
    // An external DTD is simply not fetched.
    EXPECT_EQ(detecting("<!DOCTYPE a SYSTEM \"http://example.invalid/a.dtd\"><a/>").kind(),
              XMLIndexer::Kind::element);
    std::filesystem::remove(secretFile);
}

TEST(HostileInput, TruncatedDocumentsAreParseErrors) {
    for (const std::string xml :
         {"", "<", "<map><node ID=\"a\" TEXT=\"b\">", "<a x=\"1", "<a><![CDATA[x"}) {
        auto result = detecting(xml);
        EXPECT_EQ(result.kind(), XMLIndexer::Kind::parsingError) << xml;
        // The lazy parse does not report the truncation itself. None of these inputs has a node
        // inside a node inside map, so the search ends as an indexing error.
        auto lazy = applyChain(Treeloom::lazy(xml), {"map", "node", "node", 0});
        EXPECT_EQ(lazy.kind(), XMLIndexer::Kind::xmlError) << xml;
    }
}

TEST(HostileInput, DeepNestingNeitherOverflowsNorFails) {
    auto deep = parse(nested(10000, true));
    auto top = deep["a"].element();
    ASSERT_TRUE(top);
    // Each level prints as a 3-character opening tag and a 4-character closing tag, 70000
    // characters in all.
    EXPECT_EQ(top->description().size(), 10000u * 7);
    EXPECT_TRUE(top->recursiveText().empty());

    auto lazy = Treeloom::lazy(nested(10000, true));
    EXPECT_TRUE(lazy["a"]["a"][0].element());
    EXPECT_EQ(detecting(nested(10000, false)).kind(), XMLIndexer::Kind::parsingError);

    // Freeing a very deep tree must not recurse once per level either.
    auto deeper = parse(nested(200000, true));
    EXPECT_TRUE(deeper["a"].element());
}

} // namespace
