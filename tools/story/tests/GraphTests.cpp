// The picture of a story: every node one shape and every link one edge in what Graphviz draws,
// acts on their own with stubs where arrow links cross their border, and clear refusals.
#include "ToolRun.h"

#include <storytool/StoryGraph.h>
#include <storytool/StoryModel.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace {

// Holds one side of the comparison: readSvg fills it from the picture, expectedFor from the model.
// The sets are multisets so that a shape or an edge drawn twice fails the test instead of merging
// into one. Only readSvg sets wellFormed, so the test checks it apart from the two sets.
struct Drawn {
    std::multiset<std::string> nodes, edges; // dot's own names: "n3", "n3->n4"
    bool wellFormed = false;
};

// The node and edge groups dot writes into an SVG, each named by its <title>.
Drawn readSvg(const QByteArray& svg) {
    Drawn drawn;
    QXmlStreamReader xml(svg);
    // The set that takes the next title, null while no node or edge group is waiting for one. The
    // title of the whole graph comes while it is null and so is passed over.
    std::multiset<std::string>* group = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QStringLiteral("g")) {
            const auto cls = xml.attributes().value(QStringLiteral("class"));
            // A group of another class leaves the choice as it was, so a plain g nested in a node
            // does not lose the node's pending title.
            group = cls == QStringLiteral("node")   ? &drawn.nodes
                    : cls == QStringLiteral("edge") ? &drawn.edges
                                                    : group;
        } else if (xml.name() == QStringLiteral("title") && group) {
            // The reader decodes entities, so an edge written as "n3-&gt;n4" arrives as "n3->n4".
            // Resetting the group afterwards lets only the first title after each group's start
            // count.
            group->insert(xml.readElementText().toStdString());
            group = nullptr;
        }
    }
    // A parse error ends the loop just as the end of the document does; only hasError tells the
    // two apart.
    drawn.wellFormed = !xml.hasError();
    return drawn;
}

// Binary mode hands the model the file's exact bytes. A file that cannot be opened gives an empty
// string.
std::string bytesOf(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// What the model says must be drawn: every node of the act (or all but the central node), every
// child link inside, every arrow link with an end inside, and a stub for each far end.
Drawn expectedFor(const storytool::StoryModel& model, int actNode) {
    // An act is the half-open range of elements from its first node up to that element's end: a
    // first element 5 with end 9 takes in 5 to 8. A negative actNode means the whole story, and
    // the central node is outside in either case.
    auto inside = [&](int n) {
        if (n == model.central) return false;
        if (actNode < 0) return true;
        int first = model.nodes[std::size_t(actNode)].element;
        int e = model.nodes[std::size_t(n)].element;
        return e >= first && e < model.elements[std::size_t(first)].end;
    };
    Drawn expected;
    // Several links may share a far end that is still one shape, so repeats must fold here before
    // the names go into the multiset.
    std::set<int> stubs;
    auto name = [](int n) { return "n" + std::to_string(n); };
    for (int n = 0; n < int(model.nodes.size()); ++n) {
        const auto& node = model.nodes[std::size_t(n)];
        if (inside(n)) {
            expected.nodes.insert(name(n));
            for (int c : node.children)
                expected.edges.insert(name(n) + "->" + name(c));
        }
        // Runs for nodes outside the act too, because a link coming in from elsewhere is drawn as
        // well. With nodes 3 to 5 inside, a link from 7 to 4 gives the edge "n7->n4" and the stub
        // n7, while one from 7 to 8 gives nothing. A negative target has no node and is skipped.
        for (int t : node.linkTargets) {
            if (t < 0 || (!inside(n) && !inside(t))) continue;
            expected.edges.insert(name(n) + "->" + name(t));
            for (int end : {n, t})
                if (!inside(end)) stubs.insert(end);
        }
    }
    for (int s : stubs)
        expected.nodes.insert(name(s));
    return expected;
}

// Keeps the two streams apart, which ToolRun does not: refusals are looked for in err, while out
// must hold the graph text or nothing.
struct RunResult {
    int exitCode = -1;
    QByteArray out, err;
};

RunResult runWith(const QStringList& arguments, const QString& path = {}) {
    QProcess tool;
    // A null path keeps the inherited environment. An empty but non-null one would still replace
    // PATH, hence isNull and not isEmpty.
    if (!path.isNull()) {
        // Setting an environment replaces all of it, so the change starts from a copy of the
        // current one and touches PATH alone.
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), path);
        tool.setProcessEnvironment(environment);
    }
    tool.start(QStringLiteral(STORY_TOOL), arguments);
    tool.waitForFinished(120000);
    // After a crash exitCode has no meaning, so -1 stands for it and matches none of the codes the
    // tests expect.
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            tool.readAllStandardOutput(), tool.readAllStandardError()};
}

bool dotMissing() {
    return QStandardPaths::findExecutable(QStringLiteral("dot")).isEmpty();
}

// Names the same act twice: the tool is given act, the expected picture is built from node. The
// expectation thus does not lean on the tool's own search for acts.
struct Scope {
    const char* act;  // --act value, empty for the whole story
    const char* node; // ID of the act's first node, empty for the whole story
};

// In test names: the act asked for, or the whole story.
void PrintTo(const Scope& scope, std::ostream* out) {
    *out << (*scope.act ? scope.act : "whole story");
}

class GraphScope : public testing::TestWithParam<Scope> {};

// Compares the SVG the tool gets from dot with what the model, read here in the test, says should
// be there. Both sides name a node by its index in the model, so the tool must use that numbering
// in its graph text.
TEST_P(GraphScope, DrawsOneShapePerNodeAndOneEdgePerLink) {
    if (dotMissing()) GTEST_SKIP() << "Graphviz dot is not installed";
    const Scope scope = GetParam();
    const QString story = fixture("graph.xml");
    auto model = storytool::StoryModel::read(bytesOf(story));
    ASSERT_TRUE(model);
    // The ID has to exist in the fixture: findWithId answers a missing one with a negative number,
    // which expectedFor reads as the whole story.
    int actNode = *scope.node ? model->findWithId(scope.node) : -1;
    QTemporaryDir dir;
    const QString svg = dir.filePath("story.svg");
    QStringList arguments{"graph", story, "-o", svg};
    if (*scope.act) arguments << "--act" << scope.act;

    RunResult run = runWith(arguments);

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    Drawn drawn = readSvg(file.readAll());
    EXPECT_TRUE(drawn.wellFormed);
    Drawn expected = expectedFor(*model, actNode);
    EXPECT_EQ(drawn.nodes, expected.nodes);
    EXPECT_EQ(drawn.edges, expected.edges);
}

// The whole story, then acts asked for by number, by ID and by the start of their text in another
// letter case.
INSTANTIATE_TEST_SUITE_P(Graph, GraphScope,
                         testing::Values(Scope{"", ""}, Scope{"1", "start"}, Scope{"2", "hall"},
                                         Scope{"hall", "hall"}, Scope{"the ATTIC", "attic"}),
                         [](const auto& info) {
                             std::string name =
                                 *info.param.act ? std::string("act_") + info.param.act : "whole";
                             // Test names may hold only letters, digits and underscores, so "the
                             // ATTIC" becomes "act_the_ATTIC".
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// Asks for the graph text, so it runs without Graphviz too. The labels are markup to dot, where a
// bare & or < from a story text would break the parse.
TEST(Graph, MarksWhatTheReaderMustSeeAndEscapesTexts) {
    RunResult run = runWith({"graph", fixture("graph.xml"), "--format", "dot"});
    const std::string dot = run.out.toStdString();

    ASSERT_EQ(run.exitCode, 0);
    EXPECT_NE(dot.find("Tom &amp; Jerry say &quot;hi&quot;"), std::string::npos);
    EXPECT_EQ(dot.find("Tom & Jerry say \"hi\">"), std::string::npos);
    EXPECT_NE(dot.find("<B>ending 1</B><BR/>Fin &amp; farewell &lt;theend.1&gt;"),
              std::string::npos);
    EXPECT_NE(dot.find("<B>ending 2</B>"), std::string::npos);
    EXPECT_NE(dot.find("<B>if key</B>"), std::string::npos);
    EXPECT_NE(dot.find("<B>if not key</B>"), std::string::npos);
    EXPECT_NE(dot.find("Nothing here.<BR/><B>dead end</B>"), std::string::npos);
    EXPECT_NE(dot.find("The attic<BR/><B>unreachable</B>"), std::string::npos);
    EXPECT_NE(dot.find("Dust &amp; cobwebs<BR/><B>unreachable</B>"), std::string::npos);
    EXPECT_NE(dot.find("label=\" time out \""), std::string::npos); // the auto-answer
}

// The same seed and run count must give the same bytes, which the second run at the end compares.
// The attic is unreachable, so its share stays 0% whatever the seed.
TEST(Graph, ShadesNodesByHowOftenTheWalkReachedThem) {
    RunResult run = runWith({"graph", fixture("graph.xml"), "--format", "dot", "--walk", "--runs",
                             "40", "--seed", "5", "--strings", fixture("no-tables")});
    const std::string dot = run.out.toStdString();

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_NE(dot.find("r1 · 100%"), std::string::npos); // every playthrough says hello
    EXPECT_NE(dot.find("attic · 0%"), std::string::npos);
    EXPECT_NE(dot.find("of 40 playthroughs"), std::string::npos);
    EXPECT_EQ(run.out, runWith({"graph", fixture("graph.xml"), "--format", "dot", "--walk",
                                "--runs", "40", "--seed", "5", "--strings", fixture("no-tables")})
                           .out);
}

TEST(Graph, RefusesWhatItCannotDraw) {
    RunResult badAct = runWith({"graph", fixture("graph.xml"), "--act", "4"});
    EXPECT_EQ(badAct.exitCode, 2);
    // The refusal has to list each act with its number, ID and text, so that the author can pick a
    // valid one.
    for (const char* act : {"1  start  Start", "2  hall  The hall", "3  attic  The attic"})
        EXPECT_NE(badAct.err.toStdString().find(act), std::string::npos) << act;

    // With an empty folder as the whole PATH no dot can be found, even on a machine that has
    // Graphviz.
    QTemporaryDir empty;
    RunResult noDot = runWith({"graph", fixture("graph.xml")}, empty.path());
    EXPECT_EQ(noDot.exitCode, 2);
    EXPECT_NE(noDot.err.toStdString().find("no 'dot' program on PATH"), std::string::npos);
    EXPECT_TRUE(noDot.out.isEmpty());
    // The graph text itself needs no Graphviz.
    EXPECT_EQ(runWith({"graph", fixture("graph.xml"), "--format", "dot"}, empty.path()).exitCode,
              0);
}

// The act is an index from 0 while the number asked for counts from 1, so "1" finds act 0. No
// value means that no single act fits.
struct ActName {
    const char* which;
    std::optional<std::size_t> act;
};

// In test names: what was asked for and the act it should find.
void PrintTo(const ActName& name, std::ostream* out) {
    *out << "which=" << name.which << " act=";
    if (name.act)
        *out << *name.act;
    else
        *out << "none";
}

class FindAct : public testing::TestWithParam<ActName> {};

TEST_P(FindAct, ByNumberIdOrTextStart) {
    const std::vector<storytool::StoryAct> acts = {
        {0, "VHSTART", "The story starts"}, {1, "VH0018", "The island"}, {2, "VH0036", "Right."}};
    EXPECT_EQ(storytool::findAct(acts, GetParam().which), GetParam().act) << GetParam().which;
}

// With three acts "0" and "4" lie just outside the range, and 99999999999 is too big for a 32-bit
// number and must not wrap round to an act. An empty text would start every act, so it finds none.
INSTANTIATE_TEST_SUITE_P(Graph, FindAct,
                         testing::Values(ActName{"1", 0}, ActName{"3", 2},
                                         ActName{"0", std::nullopt}, ActName{"4", std::nullopt},
                                         ActName{"99999999999", std::nullopt}, ActName{"VH0018", 1},
                                         ActName{"right", 2}, ActName{"THE ISLAND", 1},
                                         ActName{"the", std::nullopt}, // two acts start so
                                         ActName{"", std::nullopt},
                                         ActName{"VH9999", std::nullopt}));

} // namespace
